/*
 * A step emits the clamped next value as a signal and leaves the box unchanged.
 */
#include "systems/step_spin_box.h"

#include <algorithm>

namespace systems {

void StepSpinBox::stepBy(int steps)
{
    const int proposed = std::clamp(value() + steps * singleStep(), minimum(), maximum());
    if (steps != 0 && proposed != value())
        emit stepped(proposed, steps > 0);
}

} // namespace systems
