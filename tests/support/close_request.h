#pragma once
// The close request a window manager sends when a window's close box is
// clicked (WM_PROTOCOLS' WM_DELETE_WINDOW), sent as the window manager sends
// it: from a client of its own, stamped with the server's time, on a
// connection kept until the server holds the request. Sent on a connection
// closed at once, most requests were seen never to reach the program.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace test_support {

namespace close_request_detail {

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The server's time now, learnt as a client learns it: a property of a
// window of its own changed, and the time of the notice that comes back.
inline xcb_timestamp_t ServerTime(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_window_t clock = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, clock, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &events);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, clock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME; // kept when the connection breaks
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const bool ours = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notice->window == clock;
        if (ours)
            time = notice->time;
        std::free(event);
        if (ours)
            break;
    }
    xcb_destroy_window(connection, clock);
    return time;
}

} // namespace close_request_detail

// Sends the close request to `window` on this process's display; returns
// once the server holds it. False when the display cannot be reached.
inline bool RequestClose(xcb_window_t window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = close_request_detail::Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = close_request_detail::Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = close_request_detail::ServerTime(connection, root);
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip: the server has handled the request once it answers.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const bool held = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return held;
}

} // namespace test_support
