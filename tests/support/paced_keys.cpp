#include "support/paced_keys.h"

#include "widgets/message_box_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kvtest {

namespace {

// The X key code of Return.
xcb_keycode_t returnKeyCode(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), uint8_t(count)), nullptr);
    xcb_keycode_t code = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count * map->keysyms_per_keycode && code == 0; ++k)
            if (syms[k] == 0xff0d)
                code = xcb_keycode_t(first + k / map->keysyms_per_keycode);
        std::free(map);
    }
    return code;
}

// Return, press and release, to the window with the X input focus, through a connection of
// its own.
void returnOnItsOwn()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        const xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_NONE);
        std::free(focus);
        for (const bool press : {true, false}) {
            xcb_key_press_event_t e{}; // a release has the same layout
            e.response_type = press ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
            e.detail = returnKeyCode(connection);
            e.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            e.event = window;
            e.same_screen = 1;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
}

} // namespace

FirstBoxWatch::FirstBoxWatch()
{
    qApp->installEventFilter(this);
}

bool FirstBoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && qobject_cast<widgets::MessageBoxWindow*>(watched))
        shown = true;
    return false;
}

ReturnTyped::ReturnTyped(int ms, const FirstBoxWatch& boxes)
{
    if (ms == 0) {
        DesktopUser::typeThroughX(QStringLiteral("\n"));
        return;
    }
    typist_ = std::thread([this, ms, &boxes] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        beforeTheBox_ = !boxes.shown;
        returnOnItsOwn();
    });
}

ReturnTyped::~ReturnTyped()
{
    if (typist_.joinable())
        typist_.join();
}

void settleAfterBoxes(DesktopUser& user, const QString& what)
{
    auto since = std::make_shared<QElapsedTimer>();
    user.once(
        what,
        [since] {
            if (DesktopUser::shown(QStringLiteral("frmMeldung")))
                since->invalidate();
            else if (!since->isValid())
                since->start();
            return since->isValid() && since->elapsed() > 1000;
        },
        [] {});
}

} // namespace kvtest
