#include "systems/window_link.h"

namespace systems {

namespace {
WindowOpener& opener()
{
    static WindowOpener o;
    return o;
}
WindowQuery& query()
{
    static WindowQuery q;
    return q;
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

void setWindowQuery(WindowQuery q)
{
    query() = std::move(q);
}

bool windowAvailable(const QString& sFensterName)
{
    return query() && query()(sFensterName);
}

} // namespace systems
