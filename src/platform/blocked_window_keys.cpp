#include "platform/blocked_window_keys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Marks a key sent again in its state: a bit the core protocol leaves unused (above the buttons
// and the keyboard group), which the X server passes on unchanged and Qt hands over as the
// key's native modifiers.
constexpr uint16_t kSentAgainMark = 0x8000;
constexpr int kLongestWayBackMs = 1000;

// Lives with the application: a child of it, as the application's other filters.
class BlockedKeyFilter : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    BlockedKeyRule rule;
    std::vector<xcb_key_press_event_t> held; // a release has the same layout
    std::size_t onTheirWay = 0;              // keys sent again, not read back yet
    std::size_t dropOnArrival = 0;           // of those, the ones dropped meanwhile
    unsigned round = 0;                      // sendings so far

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!rule || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (sentAgain(*key) && onTheirWay > 0) {
            --onTheirWay;
            if (dropOnArrival > 0) {
                --dropOnArrival;
                return true;
            }
            // Held again (a box blocks its window once more), it goes behind the keys sent
            // with it and held again before it, ahead of the keys typed after it.
            const auto behind = std::find_if(held.rbegin(), held.rend(), [](const auto& k) { return sentAgain(k); });
            if (behind == held.rend() && rule(quintptr(key->event)) != BlockedKey::Hold)
                return false;
            held.insert(behind.base(), *key);
            return true;
        }
        // A key sent again comes behind what the X server had queued already: a key typed
        // after it, or after keys held here, waits behind them, so that none overtakes them;
        // a key for the window that owns the keyboard now goes to it all the same.
        const BlockedKey what = rule(quintptr(key->event));
        if (what == BlockedKey::Hold || (what == BlockedKey::InTurn && (onTheirWay > 0 || !held.empty()))) {
            held.push_back(*key);
            return true;
        }
        return false;
    }

    static bool sentAgain(const xcb_key_press_event_t& key) { return (key.state & kSentAgainMark) != 0; }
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
    return f && (!f->held.empty() || f->onTheirWay > 0);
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
        key.state |= kSentAgainMark;
        xcb_send_event(connection, 0, key.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    }
    f->held.erase(f->held.begin(), f->held.begin() + std::ptrdiff_t(sent));
    f->onTheirWay += sent;
    xcb_flush(connection);
    // A key sent to a window destroyed meanwhile never comes back: the keys behind it go on
    // after a while all the same.
    const unsigned round = ++f->round;
    QTimer::singleShot(kLongestWayBackMs, f, [f, round] {
        if (f->round == round)
            f->onTheirWay = f->dropOnArrival = 0;
    });
}

bool keySentAgain(quint32 nativeModifiers)
{
    return (nativeModifiers & kSentAgainMark) != 0;
}

void dropBlockedKeys()
{
    if (BlockedKeyFilter* f = filter()) {
        f->held.clear();
        f->dropOnArrival = f->onTheirWay;
    }
}

} // namespace platform
