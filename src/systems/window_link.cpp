#include "systems/window_link.h"

namespace systems {

namespace {
// How a system window reaches the windows of the shell, installed at start-up.
struct WindowLink {
    WindowOpener opener;
    WindowQuery query;
};
WindowLink& windowLink()
{
    static WindowLink l;
    return l;
}
WindowOpener& opener() { return windowLink().opener; }
WindowQuery& query() { return windowLink().query; }
} // namespace

void setWindowOpener(WindowOpener o)
{
    opener() = std::move(o);
}

bool openWindow(const QString& sFensterName)
{
    return opener() && opener()(sFensterName);
}

void setWindowQuery(WindowQuery q)
{
    query() = std::move(q);
}

bool windowAvailable(const QString& sFensterName)
{
    return query() && query()(sFensterName);
}

} // namespace systems
