#include "platform/blocked_window_keys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Lives with the application: a child of it, as the application's other filters.
class BlockedKeyFilter : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    BlockedKeyRule rule;
    std::vector<xcb_key_press_event_t> held; // a release has the same layout

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!rule || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (!rule(quintptr(key->event)))
            return false;
        held.push_back(*key);
        return true;
    }
};

BlockedKeyFilter* filter()
{
    static QPointer<BlockedKeyFilter> f;
    if (!f && qApp) {
        f = new BlockedKeyFilter(qApp);
        qApp->installNativeEventFilter(f);
    }
    return f;
}

} // namespace

void holdBackBlockedKeys(BlockedKeyRule rule)
{
    if (BlockedKeyFilter* f = filter())
        f->rule = std::move(rule);
}

bool blockedKeysHeld()
{
    const BlockedKeyFilter* f = filter();
    return f && !f->held.empty();
}

bool nativeWindowAlive(quintptr window)
{
    if (!qGuiApp)
        return false;
    const QWindowList windows = QGuiApplication::allWindows();
    // Only windows that have a native window already: asking others would make one.
    return std::any_of(windows.begin(), windows.end(), [window](const QWindow* w) { return w->handle() && w->winId() == window; });
}

void sendBlockedKeysAgain(quintptr instead)
{
    BlockedKeyFilter* f = filter();
    if (!f || f->held.empty())
        return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        f->held.clear();
        return;
    }
    std::size_t sent = 0;
    for (; sent < f->held.size(); ++sent) {
        xcb_key_press_event_t key = f->held[sent];
        if (!nativeWindowAlive(key.event)) {
            if (!instead)
                break; // in order: the keys after it wait with it
            key.event = xcb_window_t(instead);
            key.child = XCB_NONE;
        }
        xcb_send_event(connection, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    }
    f->held.erase(f->held.begin(), f->held.begin() + std::ptrdiff_t(sent));
    xcb_flush(connection);
}

void dropBlockedKeys()
{
    if (BlockedKeyFilter* f = filter())
        f->held.clear();
}

} // namespace platform
