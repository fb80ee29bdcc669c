#include "systems/window_link.h"

namespace systems {

namespace {
WindowOpener& opener()
{
    static WindowOpener o;
    return o;
}
} // namespace

void setWindowOpener(WindowOpener o)
{
    opener() = std::move(o);
}

bool openWindow(const QString& sFensterName)
{
    return opener() && opener()(sFensterName);
}

} // namespace systems
