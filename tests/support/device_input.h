#pragma once
// Input given to the X server as the mouse and keyboard give it (XTEST's
// FakeInput): the server sends it to the window under the pointer or with the
// keyboard, in its order among everything else the server does, as a user's
// own input comes. Each step returns once the server has handled it.
#include <QPoint>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace test_support {

class DeviceInput {
public:
    // On a connection of the caller's, which outlives this.
    explicit DeviceInput(xcb_connection_t* connection) : connection_(connection)
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &XTest());
        hasXTest_ = xtest && xtest->present;
        ReadKeyboardMap();
    }

    bool Usable() const { return !xcb_connection_has_error(connection_) && hasXTest_; }

    // The pointer moved to a point of the screen, pressed and let go there.
    void Click(QPoint at)
    {
        FakeInput(XCB_MOTION_NOTIFY, 0, at);
        FakeInput(XCB_BUTTON_PRESS, 1);
        FakeInput(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection_);
        Sync();
    }

    // The pointer moved to a point of the screen, the buttons held as they are.
    void MoveTo(QPoint at)
    {
        FakeInput(XCB_MOTION_NOTIFY, 0, at);
        xcb_flush(connection_);
        Sync();
    }

    // The left button pressed, or let go, where the pointer is.
    void Press()
    {
        FakeInput(XCB_BUTTON_PRESS, 1);
        xcb_flush(connection_);
        Sync();
    }
    void Release()
    {
        FakeInput(XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection_);
        Sync();
    }

    // A key pressed and let go while the modifiers are held, in the window
    // the X server gives the keyboard focus.
    void Key(uint32_t keysym, std::initializer_list<uint32_t> modifiers = {})
    {
        for (const uint32_t modifier : modifiers)
            FakeInput(XCB_KEY_PRESS, KeycodeOf(modifier));
        FakeInput(XCB_KEY_PRESS, KeycodeOf(keysym));
        FakeInput(XCB_KEY_RELEASE, KeycodeOf(keysym));
        for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
            FakeInput(XCB_KEY_RELEASE, KeycodeOf(*modifier));
        xcb_flush(connection_);
        Sync();
    }

    // A round trip: the server has handled every request sent before.
    void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

private:
    static xcb_extension_t& XTest()
    {
        static xcb_extension_t xtest = {"XTEST", 0};
        return xtest;
    }

    void ReadKeyboardMap()
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        firstKeycode_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr);
        if (!map)
            return;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map);
        const int perKeycode = map->keysyms_per_keycode;
        for (int i = 0; i < count; ++i)
            keysyms_.push_back(keysyms[i * perKeycode]);
        std::free(map);
    }

    uint8_t KeycodeOf(uint32_t keysym) const
    {
        for (size_t i = 0; i < keysyms_.size(); ++i)
            if (keysyms_[i] == keysym)
                return uint8_t(firstKeycode_ + i);
        ADD_FAILURE() << "no key gives keysym " << std::hex << keysym;
        return 0;
    }

    // XTEST FakeInput: a key or button pressed or let go, or the pointer
    // moved to `at` on the screen, as the devices do.
    void FakeInput(uint8_t type, uint8_t detail, QPoint at = QPoint())
    {
        struct {
            uint8_t majorOpcode;
            uint8_t minorOpcode;
            uint16_t length;
            uint8_t type;
            uint8_t detail;
            uint8_t pad0[2];
            uint32_t time;
            xcb_window_t root;
            uint8_t pad1[8];
            int16_t rootX;
            int16_t rootY;
            uint8_t pad2[7];
            uint8_t deviceId;
        } request = {};
        static_assert(sizeof(request) == 36);
        request.type = type;
        request.detail = detail;
        request.root = type == XCB_MOTION_NOTIFY ? root_ : xcb_window_t(XCB_NONE);
        request.rootX = int16_t(at.x());
        request.rootY = int16_t(at.y());
        static const xcb_protocol_request_t kFakeInput = {1, &XTest(), 2, 1};
        iovec parts[4] = {};
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        xcb_send_request(connection_, 0, parts + 2, &kFakeInput);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    bool hasXTest_ = false;
    int firstKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
};

} // namespace test_support
