#include "platform/blocked_window_keys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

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

void sendBlockedKeysAgain()
{
    BlockedKeyFilter* f = filter();
    if (!f || f->held.empty())
        return;
    const std::vector<xcb_key_press_event_t> keys = std::exchange(f->held, {});
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    for (const xcb_key_press_event_t& key : keys)
        xcb_send_event(connection, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    xcb_flush(connection);
}

void dropBlockedKeys()
{
    if (BlockedKeyFilter* f = filter())
        f->held.clear();
}

} // namespace platform
