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
#include <cstdlib>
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
    // Windows watched for their showing: the X server's time of the mark stamped once the
    // window was exposed (0: not yet).
    struct Showing {
        xcb_window_t window;
        bool marked = false;
        xcb_timestamp_t shownAt = 0;
    };
    std::vector<Showing> showing;
    std::size_t onTheirWay = 0;              // keys sent again, not read back yet
    std::size_t dropOnArrival = 0;           // of those, the ones dropped meanwhile
    unsigned round = 0;                      // sendings so far

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!rule || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_EXPOSE || kind == XCB_PROPERTY_NOTIFY || kind == XCB_CLIENT_MESSAGE)
            return watchedShowing(kind, message);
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
            if (behind == held.rend() && rule(quintptr(key->event), key->time) != BlockedKey::Hold)
                return false;
            held.insert(behind.base(), *key);
            return true;
        }
        // A key sent again comes behind what the X server had queued already: a key typed
        // after it, or after keys held here, waits behind them, so that none overtakes them;
        // a key for the window that owns the keyboard now goes to it all the same.
        const BlockedKey what = rule(quintptr(key->event), key->time);
        if (what == BlockedKey::Hold || (what == BlockedKey::InTurn && (onTheirWay > 0 || !held.empty()))) {
            held.push_back(*key);
            return true;
        }
        return false;
    }

    static bool sentAgain(const xcb_key_press_event_t& key) { return (key.state & kSentAgainMark) != 0; }

    Showing* showingOf(xcb_window_t window)
    {
        const auto it = std::find_if(showing.begin(), showing.end(), [window](const Showing& s) { return s.window == window; });
        return it == showing.end() ? nullptr : &*it;
    }

    // The first exposure of a watched window asks the X server for a stamp of its time (an
    // empty append to a property of the window's own), which comes back as a property change;
    // a close request made before that is dropped.
    bool watchedShowing(uint8_t kind, void* message)
    {
        if (showing.empty())
            return false;
        if (kind == XCB_EXPOSE) {
            Showing* s = showingOf(static_cast<const xcb_expose_event_t*>(message)->window);
            if (s && !s->marked && markAtom()) {
                s->marked = true;
                xcb_change_property(connection(), XCB_PROP_MODE_APPEND, s->window, markAtom(), XCB_ATOM_STRING, 8, 0, nullptr);
                xcb_flush(connection());
            }
            return false;
        }
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
            if (p->atom != markAtom())
                return false;
            if (Showing* s = showingOf(p->window); s && s->shownAt == 0)
                s->shownAt = p->time ? p->time : 1;
            return true;
        }
        const auto* c = static_cast<const xcb_client_message_event_t*>(message);
        if (c->format != 32 || c->type != atom(protocolsAtom, "WM_PROTOCOLS") || c->data.data32[0] != atom(deleteAtom, "WM_DELETE_WINDOW"))
            return false;
        const Showing* s = showingOf(c->window);
        // A request without a time (CurrentTime) counts as made now.
        return s && (s->shownAt == 0 || (c->data.data32[1] != XCB_CURRENT_TIME && c->data.data32[1] < s->shownAt));
    }

    static xcb_connection_t* connection()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }

    // An atom of the X server, asked once.
    static xcb_atom_t atom(xcb_atom_t& known, const char* name)
    {
        if (known != XCB_NONE)
            return known;
        xcb_connection_t* c = connection();
        if (!c)
            return XCB_NONE;
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
        if (reply) {
            known = reply->atom;
            free(reply);
        }
        return known;
    }
    xcb_atom_t markAtom() { return atom(markAtom_, "_KELVORA_SHOWN"); }

    xcb_atom_t markAtom_ = XCB_NONE;
    xcb_atom_t protocolsAtom = XCB_NONE;
    xcb_atom_t deleteAtom = XCB_NONE;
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

void watchShowing(quintptr window)
{
    BlockedKeyFilter* f = filter();
    if (!f || !window || !BlockedKeyFilter::connection())
        return;
    std::erase_if(f->showing, [window](const BlockedKeyFilter::Showing& s) { return s.window == window || !nativeWindowAlive(s.window); });
    f->showing.push_back({xcb_window_t(window)});
    f->markAtom(); // asked now, not while the window's first exposure is handled
}

void forgetShowing(quintptr window)
{
    if (BlockedKeyFilter* f = filter())
        std::erase_if(f->showing, [window](const BlockedKeyFilter::Showing& s) { return s.window == window; });
}

bool typedAfterShown(quintptr window, quint32 time)
{
    BlockedKeyFilter* f = filter();
    const BlockedKeyFilter::Showing* s = f ? f->showingOf(xcb_window_t(window)) : nullptr;
    // Read after the stamp, a key without a time (sent by a client, CurrentTime) came after
    // it. The X server's clock runs in milliseconds and wraps after 49 days.
    return s && s->shownAt != 0 && (time == XCB_CURRENT_TIME || qint32(time - s->shownAt) >= 0);
}

bool showingStamped(quintptr window)
{
    BlockedKeyFilter* f = filter();
    const BlockedKeyFilter::Showing* s = f ? f->showingOf(xcb_window_t(window)) : nullptr;
    return !s || s->shownAt != 0;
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
