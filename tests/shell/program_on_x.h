#pragma once
// The real program's windows on this test's X server, as another client sees
// them: found by the process that shows them, clicked through the server's
// XTEST extension as the mouse clicks, and the program's display connection
// cut as a dying server or `xkill` cuts it.
#include "tests/support/child_end.h"
#include "tests/support/device_input.h"

#include <QByteArray>
#include <QFile>
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace program_on_x {

// The windows, by their design sizes and titles.
inline const QSize kSplash(850, 631);
inline const QSize kHub(1280, 778);
inline const QSize kTestWindow(1277, 765);
inline const QString kHubTitle = "Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version";
inline const QString kTestWindowTitle = "Ardenvale Zeltmark Quorvane Version 4.0 - Apple Version";


// The X keysyms the test types.
inline constexpr uint32_t kReturn = 0xff0d;

// A top-level window of another process, where it lies on the screen.
struct ShownWindow {
    xcb_window_t id = 0;
    QRect frame;
    QString title;
    // Placed by the program itself, past the window manager: a menu or a
    // tooltip, never a box.
    bool popup = false;
};

// Whether the process still runs: there, and not ended awaiting its parent.
inline bool Alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    return name >= 0 && line.mid(name + 2, 1) != "Z";
}

// Input given to the X server by this test, as the mouse and keyboard give
// it (XTEST's FakeInput), and the windows another process shows.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)), devices_(connection_)
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        pidAtom_ = Atom("_NET_WM_PID");
        nameAtom_ = Atom("_NET_WM_NAME");
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Usable() const { return devices_.Usable(); }

    // The viewable top-level windows of the process, newest last.
    std::vector<ShownWindow> WindowsOf(qint64 pid)
    {
        std::vector<ShownWindow> shown;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (!tree)
            return shown;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t window = children[i];
            if (PidOf(window) != pid)
                continue;
            const std::optional<bool> popup = ViewablePopup(window);
            if (!popup)
                continue;
            shown.push_back({window, FrameOf(window), TitleOf(window), *popup});
        }
        std::free(tree);
        return shown;
    }

    // The process's window `id` as it is shown now; nothing once it is gone.
    std::optional<ShownWindow> Showing(qint64 pid, xcb_window_t id)
    {
        for (const ShownWindow& w : WindowsOf(pid))
            if (w.id == id)
                return w;
        return std::nullopt;
    }

    // The first window of the process that `fits`; nothing when the process
    // ended before it showed one.
    // A window that never comes, the process living on, fails the test
    // within two minutes of this thread's sleep (nothing then too).
    template <typename Fits>
    std::optional<ShownWindow> WaitForWindow(qint64 pid, Fits fits)
    {
        std::optional<ShownWindow> found;
        const bool decided = test_support::UntilAsleepFor(test_support::kChildAsleepBoundMs, [&](int) {
            for (const ShownWindow& window : WindowsOf(pid))
                if (fits(window))
                    found = window;
            if (found || !Alive(pid))
                return true;
            QTest::qWait(50);
            return false;
        });
        if (!decided)
            ADD_FAILURE() << "process " << pid << " lives on without the window waited for";
        return found;
    }

    // Waits until the window shows what it drew: its pixels not all alike,
    // and the same on two reads one after the other. False when they never
    // settle within a minute.
    bool WaitPainted(const ShownWindow& window)
    {
        const QRect area(QPoint(0, 0), window.frame.size());
        QElapsedTimer clock;
        clock.start();
        QByteArray before;
        while (clock.elapsed() < 60000) {
            const QByteArray now = Pixels(window.id, area);
            if (!now.isEmpty() && now == before && now.count(now.at(0)) != now.size())
                return true;
            before = now;
            QTest::qWait(100);
        }
        return false;
    }

    void Click(QPoint at) { devices_.Click(at); }

    // A key pressed and let go while the modifiers are held, in the window
    // the X server gives the keyboard focus.
    void Key(uint32_t keysym, std::initializer_list<uint32_t> modifiers = {}) { devices_.Key(keysym, modifiers); }

    // Whether the X server gives `window` (or a window inside it) the
    // keyboard: a key given before then goes to the window that had it.
    bool HasKeyboard(const ShownWindow& window)
    {
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        xcb_window_t at = focus ? focus->focus : xcb_window_t(XCB_NONE);
        std::free(focus);
        while (at != XCB_NONE && at != root_ && at != window.id) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, at), nullptr);
            at = tree ? tree->parent : xcb_window_t(XCB_NONE);
            std::free(tree);
        }
        return at == window.id;
    }

    // The pixels of an area of a window as the X server holds them.
    QByteArray Pixels(xcb_window_t window, QRect area)
    {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), ~0u),
            nullptr);
        QByteArray pixels;
        if (image)
            pixels = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                                xcb_get_image_data_length(image));
        std::free(image);
        return pixels;
    }

    // The server closes the connection of the client that made `window`, as
    // a dying server or `xkill` cuts it.
    void CutTheConnectionOf(const ShownWindow& window)
    {
        xcb_kill_client(connection_, window.id);
        xcb_flush(connection_);
        Sync();
    }

private:

    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    qint64 PidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    QString TitleOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, nameAtom_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        QString title;
        if (reply)
            title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        std::free(reply);
        return title;
    }

    // Whether the window is a popup, when it is viewable; nothing when not.
    std::optional<bool> ViewablePopup(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
        std::optional<bool> popup;
        if (reply && reply->map_state == XCB_MAP_STATE_VIEWABLE)
            popup = reply->override_redirect != 0;
        std::free(reply);
        return popup;
    }

    QRect FrameOf(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        QRect frame;
        if (geometry && origin)
            frame = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        std::free(geometry);
        std::free(origin);
        return frame;
    }

    // A round trip: the server has handled every request sent before.
    void Sync() { devices_.Sync(); }

    xcb_connection_t* connection_;
    test_support::DeviceInput devices_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    xcb_atom_t nameAtom_ = XCB_ATOM_NONE;
};

// How the process ended, once it has: its status, or -1 when it crashed. A
// process that ended before this was asked is read as it ended. An end that
// never comes fails the test and kills the process (-1).
inline int EndStatus(QProcess& process)
{
    if (!test_support::WaitForEnd(process) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Runs the event loop until `reached()` or the process's end, asking every
// `pollMs`; whether reached, by its last answer. A state that never comes,
// the process living on, fails the test with what it wrote, and the process
// is killed, so every wait after it ends at once.
template <typename Reached>
bool WaitForState(QProcess& process, Reached reached, int pollMs = 50)
{
    bool got = false;
    const bool decided = test_support::UntilAsleepFor(test_support::kChildAsleepBoundMs, [&](int) {
        if ((got = reached()) || process.state() == QProcess::NotRunning)
            return true;
        QTest::qWait(pollMs);
        return false;
    });
    if (!decided)
        test_support::GiveUp(process, "lived on without the state waited for");
    return got;
}

// Kills the process if it still runs, and waits for it to be gone.
inline void Kill(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    test_support::WaitForEnd(process);
}

// Gives `input` until `took` says the program took it, within a minute. Each
// try waits longer for its effect before the next, so a request the window
// was not yet taking is given again, and a slow answer is not taken for none.
template <typename Input, typename Took>
bool GiveUntilTaken(Input input, Took took)
{
    QElapsedTimer clock;
    clock.start();
    for (int patience = 2000; clock.elapsed() < 60000; patience *= 2) {
        input();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < patience) {
            if (took())
                return true;
            QTest::qWait(50);
        }
    }
    return took();
}

// A point of a window's design (its controls' coordinates) on the screen:
// the window's menu bar lies above the design's area.
inline QPoint OnScreen(const ShownWindow& window, QSize design, QPoint point)
{
    const int menuBar = window.frame.height() - design.height();
    return window.frame.topLeft() + QPoint(point.x() * window.frame.width() / design.width(), menuBar + point.y());
}

// The centre of a control declared at left, top, width, height.
inline QPoint Centre(int left, int top, int width, int height)
{
    return {left + width / 2, top + height / 2};
}

} // namespace program_on_x
