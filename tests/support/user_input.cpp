#include "tests/support/user_input.h"

#include "tests/support/asleep_clock.h"
#include "tests/support/close_request.h"
#include "tests/support/device_input.h"

#include "framework/control.h"
#include "framework/controls_lists.h"
#include "framework/modal_window.h"
#include "framework/timer.h"
#include "framework/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace test_support::user {
namespace {

// A point of a control in the coordinates of its top-level window, and that window.
struct WindowPoint {
    QWindow* window = nullptr;
    QPoint at;
};

WindowPoint OnWindow(const fw::RectControl* control, QPoint at)
{
    QWidget* widget = control ? control->Widget() : nullptr;
    if (!widget)
        return {};
    QWidget* top = widget->window();
    return {top->windowHandle(), widget->mapTo(top, at)};
}

QTreeWidget* TreeOf(const fw::Listbox* list)
{
    return list ? qobject_cast<QTreeWidget*>(list->Widget()) : nullptr;
}

// The window that takes keys: an open pop-up list, which grabs the keyboard
// as it opens, else the one the window system gave the focus. Qt can still
// name the window beneath as the focus window while the list is up, and a
// Return sent there would both close the list and reach that window.
QWindow* KeyWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        if (QWindow* w = popup->windowHandle())
            return w;
    if (QWindow* w = QGuiApplication::focusWindow())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w->windowHandle();
    return nullptr;
}

xcb_connection_t* XConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the X server gives the keyboard focus to the window now. A round
// trip: every event the server sent before its answer is on its way to Qt.
bool ServerFocusIs(QWidget* frame)
{
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return true; // not on X: Qt's own idea is all there is
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool ours = reply && reply->focus == static_cast<xcb_window_t>(frame->winId());
    std::free(reply);
    return ours;
}

// Takes the keyboard focus from every window and waits until Qt has let go
// of its focus window too (it does 400 ms after the last focus went).
void DropFocus()
{
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_flush(connection);
    // Activating again follows whether or not Qt let go in time.
    (void)QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, 2000);
}

bool HoldsFocus(QWidget* frame)
{
    return QApplication::activeWindow() == frame && frame->windowHandle() && frame->windowHandle()->isActive();
}

} // namespace

void Settle(int ms)
{
    QApplication::processEvents();
    fw::timers::Advance(ms);
    QApplication::processEvents();
}

bool Activate(fw::Window& window)
{
    window.Show();
    QWidget* frame = window.NativeWindow();
    if (!frame)
        return false;
    // On a busy machine the server can still be handing the focus around
    // (a window closed a moment ago, a request with an older time stamp),
    // and Qt drops a focus it lost 400 ms later. So the window asks until
    // the server says it has the focus and Qt, with every event read that
    // came before, agrees; the deadline is only for a window that never can.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        frame->raise();
        frame->activateWindow();
        if (QTest::qWaitFor([frame] { return ServerFocusIs(frame) && HoldsFocus(frame); }, 2000)) {
            Settle(0);
            if (HoldsFocus(frame))
                return true;
        }
        // Seen under load: the server gives it the focus and Qt keeps a focus
        // window, yet has no active window; asking again changes nothing Qt
        // sees. The focus goes away and comes back, as when a user clicks
        // elsewhere and back.
        if (ServerFocusIs(frame))
            DropFocus();
    }
    return false;
}

QPoint Centre(const fw::RectControl* control)
{
    QWidget* widget = control ? control->Widget() : nullptr;
    return widget ? widget->rect().center() : QPoint();
}

void Click(fw::RectControl* control, Qt::KeyboardModifiers modifiers)
{
    ClickAt(control, Centre(control), modifiers);
}

void ClickAt(fw::RectControl* control, QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    const WindowPoint p = OnWindow(control, at);
    if (!p.window)
        return;
    QTest::mouseClick(p.window, button, modifiers, p.at);
    Settle();
}

void DoubleClickAt(fw::RectControl* control, QPoint at)
{
    const WindowPoint p = OnWindow(control, at);
    if (!p.window)
        return;
    QTest::mouseDClick(p.window, Qt::LeftButton, Qt::NoModifier, p.at);
    Settle();
}

QPoint RowCentre(const fw::Listbox* list, int row)
{
    QTreeWidget* tree = TreeOf(list);
    if (!tree || row < 0 || row >= tree->topLevelItemCount())
        return {};
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    return tree->viewport()->mapTo(tree, r.center());
}

int RowOf(const fw::Listbox* list, const QString& text)
{
    for (int row = 0; list && row < list->ListCount(); ++row)
        if (list->List(row) == text)
            return row;
    return -1;
}

QPoint BelowRows(const fw::Listbox* list)
{
    QTreeWidget* tree = TreeOf(list);
    if (!tree)
        return {};
    int bottom = 0;
    if (tree->topLevelItemCount() > 0) {
        QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
        tree->scrollToItem(last);
        bottom = tree->visualItemRect(last).bottom();
    }
    const QRect area = tree->viewport()->rect();
    const QPoint inViewport(area.left() + 10, std::min(area.bottom() - 2, bottom + 6));
    return tree->viewport()->mapTo(tree, inViewport);
}

void ClickRow(fw::Listbox* list, int row, Qt::KeyboardModifiers modifiers)
{
    ClickAt(list, RowCentre(list, row), modifiers);
}

void DoubleClickRow(fw::Listbox* list, int row)
{
    DoubleClickAt(list, RowCentre(list, row));
}

void Drag(fw::RectControl* from, QPoint fromAt, fw::RectControl* to, QPoint toAt)
{
    const WindowPoint start = OnWindow(from, fromAt);
    const WindowPoint end = OnWindow(to, toAt);
    if (!start.window || !end.window)
        return;
    // A drag handed to the window system's drag and drop runs its own loop
    // from inside the first moves; the rest of the drag is given from there.
    const QPoint startGlobal = start.window->mapToGlobal(start.at);
    const QPoint endGlobal = end.window->mapToGlobal(end.at);
    auto finish = std::make_shared<bool>(false);
    auto rest = [=] {
        if (*finish)
            return;
        *finish = true;
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            const QPoint global = startGlobal + (endGlobal - startGlobal) * i / steps;
            QWindow* over = end.window;
            QTest::mouseMove(over, over->mapFromGlobal(global), 10);
        }
        QTest::mouseRelease(end.window, Qt::LeftButton, Qt::NoModifier, end.at, 10);
    };
    QTimer::singleShot(100, qApp, rest);
    QTest::mousePress(start.window, Qt::LeftButton, Qt::NoModifier, start.at);
    const int distance = QApplication::startDragDistance() + 4;
    for (int i = 1; i <= 3 && !*finish; ++i)
        QTest::mouseMove(start.window, start.at + QPoint(0, (endGlobal.y() >= startGlobal.y() ? 1 : -1) * distance * i),
                         10);
    rest();
    Settle();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = KeyWindow();
    if (!window)
        return;
    QTest::keyClick(window, key, modifiers);
    Settle();
}

void Type(const QString& text)
{
    for (const QChar c : text) {
        QWindow* window = KeyWindow();
        if (!window)
            return;
        if (c.unicode() < 0x80)
            QTest::keyClick(window, c.toLatin1());
        else // not on the keyboard: what an input method gives
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Settle();
}

QImage Shown(const fw::RectControl* control)
{
    QWidget* widget = control ? control->Widget() : nullptr;
    if (!widget || !widget->isVisible())
        return QImage();
    QWidget* top = widget->window();
    const QPoint origin = widget->mapTo(top, QPoint(0, 0));
    QScreen* screen = top->screen();
    if (!screen)
        return QImage();
    return screen->grabWindow(top->winId(), origin.x(), origin.y(), widget->width(), widget->height()).toImage();
}

bool HasFocus(const fw::RectControl* control)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = control ? control->Widget() : nullptr;
    return focus && widget && (focus == widget || widget->isAncestorOf(focus));
}

bool CloseBox(fw::Window& window)
{
    // The window may be gone once it had the request.
    const QPointer<QWidget> frame = window.NativeWindow();
    if (!frame)
        return false;
    // Seen as the window has the request, before its handlers run: one that
    // opens a modal window returns only once that window is answered.
    struct Seen : QObject {
        bool closed = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            closed = closed || event->type() == QEvent::Close;
            return false;
        }
    } seen;
    frame->installEventFilter(&seen);
    bool waiting = RequestClose(static_cast<xcb_window_t>(frame->winId()));
    const std::optional<ThreadTimes> from = TimesOf(ThisThread());
    while (waiting && !seen.closed) {
        QTest::qWait(5);
        const std::optional<ThreadTimes> now = TimesOf(ThisThread());
        waiting = from && now && AsleepMs(*from, *now) < 60000;
    }
    if (frame)
        frame->removeEventFilter(&seen);
    Settle();
    return seen.closed;
}

void WhenModal(std::function<void(fw::Window& modal)> steps, int patienceMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, steps = std::move(steps), patienceMs] {
        fw::Window* modal = fw::ModalWindowAtRest();
        if (!modal && clock->elapsed() < patienceMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (modal) {
            // Keys typed into it go where the focus is: it must hold it first.
            Activate(*modal);
            steps(*modal);
        }
    });
    poll->start();
}

void WhenBox(std::function<void(QMessageBox& box)> steps, int patienceMs)
{
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, steps = std::move(steps), patienceMs] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if ((!box || !box->isVisible()) && clock->elapsed() < patienceMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (box && box->isVisible())
            steps(*box);
    });
    poll->start();
}

namespace {

// Return on the box, then at once a click (or a double click) at `p`, read
// before the answer, as the user saw it.
void ReturnThenClick(QMessageBox& box, const WindowPoint& p, bool twice)
{
    QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    if (!p.window)
        return;
    if (twice)
        QTest::mouseDClick(p.window, Qt::LeftButton, Qt::NoModifier, p.at);
    else
        QTest::mouseClick(p.window, Qt::LeftButton, Qt::NoModifier, p.at);
}

} // namespace

void AnswerThenClickAtOnce(QMessageBox& box, fw::RectControl* control)
{
    ReturnThenClick(box, OnWindow(control, Centre(control)), false);
}

void AnswerThenClickRowAtOnce(QMessageBox& box, fw::Listbox* list, int row)
{
    ReturnThenClick(box, OnWindow(list, RowCentre(list, row)), false);
}

void AnswerThenDoubleClickRowAtOnce(QMessageBox& box, fw::Listbox* list, int row)
{
    ReturnThenClick(box, OnWindow(list, RowCentre(list, row)), true);
}

void AnswerThenClickThroughTheServer(QMessageBox& box, fw::RectControl* control)
{
    QWidget* widget = control ? control->Widget() : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no control to click";
        return;
    }
    // Where the user saw it before answering.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    {
        DeviceInput devices(connection);
        if (!devices.Usable()) {
            ADD_FAILURE() << "no X server's devices to give input through";
        } else if (!QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 30000)) {
            ADD_FAILURE() << "the box never took the keyboard";
        } else {
            devices.Key(0xff0d); // Return
            // The click as the box goes, before the handler goes on: the
            // program takes it only after the box's loop has returned.
            if (!QTest::qWaitFor([&box] { return !box.isVisible(); }, 30000))
                ADD_FAILURE() << "the box never took its Return";
            devices.Click(at);
        }
    }
    xcb_disconnect(connection);
}

void ClicksThroughTheServer(std::initializer_list<fw::RectControl*> controls)
{
    std::vector<QPoint> points;
    for (fw::RectControl* control : controls) {
        QWidget* widget = control ? control->Widget() : nullptr;
        if (!widget) {
            ADD_FAILURE() << "no control to click";
            return;
        }
        points.push_back(widget->mapToGlobal(widget->rect().center()));
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    {
        DeviceInput devices(connection);
        if (!devices.Usable())
            ADD_FAILURE() << "no X server's devices to give input through";
        else
            for (const QPoint& at : points)
                devices.Click(at);
    }
    xcb_disconnect(connection);
}

} // namespace test_support::user
