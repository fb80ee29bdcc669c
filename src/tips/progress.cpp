#include "tips/progress.h"

namespace tips {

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

} // namespace tips
