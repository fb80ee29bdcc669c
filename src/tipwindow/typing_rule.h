#pragma once
// The typing rule of the window's numeric boxes whose change refills long lists: a change
// by the spin buttons or by code applies at once; typing waits until the box is left and
// applies only when the value then differs from the one the box had when it got the focus.
// All boxes of a window share one typing flag, so leaving any of them clears it.
#include <QObject>
#include <functional>

class QLineEdit;
class QSpinBox;

namespace tipwindow {

class TypingRule : public QObject {
public:
    // apply(typed) carries the change out; typed tells a change made by typing.
    TypingRule(QSpinBox* box, bool& typingFlag, std::function<void(bool typed)> apply);
    // A text box holding a whole number. With applyCodeChanges a change made by code applies
    // at once; without, the box's owner shows such changes itself and only typing is handled.
    TypingRule(QLineEdit* box, bool& typingFlag, std::function<void(bool typed)> apply, bool applyCodeChanges);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusGained();
    void focusLost();
    int value() const;

    QSpinBox* spin_ = nullptr;
    QLineEdit* edit_ = nullptr;
    bool& typing_;
    std::function<void(bool)> apply_;
    int valueAtFocus_ = 0;
    bool hasFocus_ = false;
};

} // namespace tipwindow
