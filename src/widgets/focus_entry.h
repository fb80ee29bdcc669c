#pragma once
// Whether an event is a control being entered: the focus arriving by a click, Tab, a shortcut
// or the program moving it there, not the focus coming back when a box, a menu or another
// window closes (a box must not act like a new entry of the field it covered).
#include <QEvent>
#include <QFocusEvent>

namespace widgets {

inline bool focusEntered(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The counterpart: a control being left because the focus moves on inside its window, not the
// window losing the focus to a box, a menu or a popup that comes up (the field is still the one
// being edited, and a check run on that would ask again for what its own box asks).
inline bool focusLeft(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace widgets
