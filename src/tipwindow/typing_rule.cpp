#include "tipwindow/typing_rule.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace tipwindow {

TypingRule::TypingRule(QSpinBox* box, bool& typingFlag, std::function<void(bool typed)> apply)
    : QObject(box), box_(box), typing_(typingFlag), apply_(std::move(apply))
{
    // Focus and keys may reach the box or its inner edit field.
    box->installEventFilter(this);
    if (auto* edit = box->findChild<QLineEdit*>())
        edit->installEventFilter(this);
    connect(box, &QSpinBox::valueChanged, this, [this] {
        if (!typing_)
            apply_(false);
    });
}

bool TypingRule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        focusGained();
        break;
    case QEvent::FocusOut:
        focusLost();
        break;
    case QEvent::KeyPress: {
        // The arrow and page keys step like the spin buttons; moving on is no typing either.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool step = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        const bool leave = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (!step && !leave)
            typing_ = true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TypingRule::focusGained()
{
    if (hasFocus_)
        return;
    hasFocus_ = true;
    valueAtFocus_ = box_->value();
}

void TypingRule::focusLost()
{
    if (!hasFocus_)
        return;
    hasFocus_ = false;
    if (!typing_)
        return;
    box_->interpretText(); // the typed text becomes the value (it changes nothing while typing)
    typing_ = false;
    if (box_->value() != valueAtFocus_)
        apply_(true);
}

} // namespace tipwindow
