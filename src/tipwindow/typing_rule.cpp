#include "tipwindow/typing_rule.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include "widgets/text_box.h"

namespace tipwindow {

TypingRule::TypingRule(QSpinBox* box, bool& typingFlag, std::function<void(bool typed)> apply)
    : QObject(box), spin_(box), typing_(typingFlag), apply_(std::move(apply))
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

TypingRule::TypingRule(QLineEdit* box, bool& typingFlag, std::function<void(bool typed)> apply, bool applyCodeChanges)
    : QObject(box), edit_(box), typing_(typingFlag), apply_(std::move(apply))
{
    box->installEventFilter(this);
    if (applyCodeChanges)
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!typing_)
                apply_(false);
        });
}

int TypingRule::value() const
{
    if (spin_)
        return spin_->value();
    return edit_->text().trimmed().toInt();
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
    valueAtFocus_ = value();
}

void TypingRule::focusLost()
{
    if (!hasFocus_)
        return;
    hasFocus_ = false;
    if (!typing_)
        return;
    // The typed text becomes the value (it changed nothing while typing), within the box's limits.
    if (spin_)
        spin_->interpretText();
    else if (auto* box = qobject_cast<widgets::TextBox*>(edit_))
        box->applyNumberRules();
    typing_ = false;
    if (value() != valueAtFocus_)
        apply_(true);
}

} // namespace tipwindow
