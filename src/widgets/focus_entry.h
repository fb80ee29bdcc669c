#pragma once
// Whether an event is a control being entered: the focus arriving by a click, Tab, a shortcut
// or the program moving it there, not the focus coming back when a box, a menu or another
// window closes (a box must not act like a new entry of the field it covered).
#include <QEvent>

namespace widgets {

inline bool focusEntered(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace widgets
