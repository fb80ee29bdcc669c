#include "widgets/popup_menu.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace widgets {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::aboutToShow, this, [this] { itemChosen_ = false; });
    connect(this, &QMenu::triggered, this, [this] {
        if (choosing_ > 0)
            itemChosen_ = true;
    });
}

QAction* PopupMenu::addItem(const QString& caption, QObject* context, std::function<void()> command)
{
    QAction* item = addAction(caption);
    connectMenuItem(item, context, std::move(command));
    return item;
}

void PopupMenu::popupOnce(const QPoint& at)
{
    setAttribute(Qt::WA_DeleteOnClose);
    popup(at);
}

bool PopupMenu::event(QEvent* event)
{
    // Closing with WA_DeleteOnClose asks for deletion while the menu still handles the
    // choice; the deletion waits until that handling has returned.
    if (event->type() == QEvent::DeferredDelete && choosing_ > 0) {
        deletePending_ = true;
        return true;
    }
    return QMenu::event(event);
}

void PopupMenu::leaveChoosing()
{
    if (--choosing_ == 0 && deletePending_) {
        deletePending_ = false;
        deleteLater();
    }
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    ++choosing_;
    QMenu::mouseReleaseEvent(event);
    leaveChoosing();
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    ++choosing_;
    QMenu::keyPressEvent(event);
    leaveChoosing();
}

namespace {

bool chosenInPopupMenu(const QAction* item)
{
    for (QObject* o : item->associatedObjects())
        if (const auto* menu = qobject_cast<const PopupMenu*>(o); menu && menu->choosing())
            return true;
    return false;
}

} // namespace

void connectMenuItem(QAction* item, QObject* context, std::function<void()> command)
{
    QObject::connect(item, &QAction::triggered, context, [item, context, command] {
        if (chosenInPopupMenu(item))
            QMetaObject::invokeMethod(context, command, Qt::QueuedConnection);
        else
            command();
    });
}

} // namespace widgets
