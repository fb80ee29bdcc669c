#include "fixturewindow/entry_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace fixturewindow {

EntryDelegate::EntryDelegate(QObject* parent, EditStart start, KeyHandler keys)
    : widgets::FinishingDelegate(parent), start_(std::move(start)), keys_(std::move(keys))
{
}

QWidget* EntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (start_ && !start_(index.row() + 1, index.column() + 1))
        return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && setup_)
        setup_(line, index.row() + 1, index.column() + 1);
    return editor;
}

bool EntryDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress && keys_ && keys_(editor, *static_cast<QKeyEvent*>(event)))
        return true;
    // A message box that takes the focus ends no entry: the editor keeps what was typed, and
    // the entry goes on in it once the box is answered.
    if (editor && event->type() == QEvent::FocusOut && QApplication::activeModalWidget() &&
        QApplication::activeModalWidget() != editor->window())
        return false;
    return widgets::FinishingDelegate::eventFilter(object, event);
}

} // namespace fixturewindow
