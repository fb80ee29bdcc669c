#include "widgets/popup_menu.h"

#include <QAction>
#include <QCloseEvent>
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

void PopupMenu::setVisible(bool visible)
{
    if (!visible || isVisible()) {
        QMenu::setVisible(visible);
        return;
    }
    opening_ = true;
    QMenu::setVisible(true);
    opening_ = false;
    if (closeWhenShown_) {
        closeWhenShown_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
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

// Opening takes the focus from the window's field, whose handler may serve events. Input that
// comes then reaches a menu not yet on the screen, and a menu closed then would leave the
// loop it is about to enter with nothing to end it: input is dropped, a close waits.
void PopupMenu::mousePressEvent(QMouseEvent* event)
{
    if (opening_)
        return event->accept();
    QMenu::mousePressEvent(event);
}

void PopupMenu::closeEvent(QCloseEvent* event)
{
    if (opening_) {
        closeWhenShown_ = true;
        return event->ignore();
    }
    QMenu::closeEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (opening_)
        return event->accept();
    ++choosing_;
    QMenu::mouseReleaseEvent(event);
    leaveChoosing();
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    if (opening_)
        return event->accept();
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
