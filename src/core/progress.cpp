/*
 * Rations a long run's turns for the window system by elapsed time and supplies a shared silent
 * sink.
 */
#include "core/progress.h"

namespace core {

void Progress::yieldIfDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastTurn_ >= std::chrono::milliseconds(30)) {
        lastTurn_ = now;
        processEvents();
    }
}

Progress& noProgress()
{
    static Progress none;
    return none;
}

} // namespace core
