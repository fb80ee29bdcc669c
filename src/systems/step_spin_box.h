#pragma once
// A number box whose spin buttons (and arrow keys, wheel) only propose the next value: the
// window decides what a step does to the box and to the other box of its pair.
#include <QSpinBox>

namespace systems {

class StepSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override;

signals:
    void stepped(int proposed, bool up);
};

} // namespace systems
