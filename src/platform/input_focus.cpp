#include "platform/input_focus.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

bool repeatInputFocus(const QWindow* window)
{
    if (!window || !window->handle())
        return false;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool holds = focus && focus->focus == id;
    std::free(focus);
    if (!holds)
        return false;
    xcb_focus_in_event_t e{};
    e.response_type = XCB_FOCUS_IN;
    e.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    e.event = id;
    e.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(connection, 0, id, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&e));
    xcb_flush(connection);
    return true;
}

} // namespace platform
