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
#include <QCursor>
#include <QDeadlineTimer>
#include <QDrag>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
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

// The top-level window on the screen at a point, as the X server finds it.
xcb_window_t TopWindowAt(xcb_connection_t* connection, QPoint at)
{
    if (xcb_connection_has_error(connection))
        return XCB_NONE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, root, root, int16_t(at.x()), int16_t(at.y())), nullptr);
    const xcb_window_t child = reply ? reply->child : XCB_NONE;
    std::free(reply);
    return child;
}

// Far beyond the time any program takes to read what the server gave it:
// only input never taken reaches it.
constexpr double kTakenAsleepBoundMs = 120000;

// A drag runs a loop of Qt's own until the button is let go, or Escape: one
// begun with the button already up waits for a release nobody gives, and the
// test program with it. The watch sees every drag begin (its QDrag, a child
// of the widget dragged from, checked once made) and what reaches the
// windows of a drag the test gives (the drag's loop takes the window
// system's release and hands it on after the drop). A drag the test's input
// did not begin fails the test at once and is ended; one it gave ends with
// its release, or, never taken, after a bound of this thread's sleep.
class DragWatch : public QObject {
public:
    static DragWatch& Instance()
    {
        static DragWatch* watch = [] {
            auto* made = new DragWatch; // for the process: the application keeps it
            made->setParent(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        return *watch;
    }

    // What the windows took of the drag the test gives while it lives; the
    // drags that begin meanwhile are the test's.
    class Giving {
    public:
        explicit Giving(DragWatch& watch) : watch_(watch) { watch_.current_ = this; }
        ~Giving() { watch_.current_ = nullptr; }
        Giving(const Giving&) = delete;
        Giving& operator=(const Giving&) = delete;

        QPoint lastMove{-1, -1}; // on the screen
        bool pressed = false;
        int released = 0;
        int dragsBegun = 0;

        QString Seen() const
        {
            return QStringLiteral("the last move taken at (%1, %2), the press %3, %4 drag(s) begun")
                .arg(lastMove.x())
                .arg(lastMove.y())
                .arg(pressed ? QStringLiteral("taken") : QStringLiteral("never taken"))
                .arg(dragsBegun);
        }

    private:
        DragWatch& watch_;
    };

    // Runs the event loop until `taken`, also from inside a drag's loop;
    // false, every drag ended with Escape, once the thread slept the bound
    // without it.
    bool UntilTaken(const std::function<bool()>& taken)
    {
        const std::optional<ThreadTimes> from = TimesOf(ThisThread());
        const double started = MonotonicMs();
        bool gaveUp = false;
        QTimer bound;
        bound.setInterval(20);
        QObject::connect(&bound, &QTimer::timeout, [&] {
            const std::optional<ThreadTimes> now = TimesOf(ThisThread());
            const double asleep = from && now ? AsleepMs(*from, *now) : MonotonicMs() - started;
            if (gaveUp || asleep <= kTakenAsleepBoundMs)
                return;
            gaveUp = true;
            EndDrags();
        });
        bound.start();
        while (!taken() && !gaveUp)
            QTest::qWait(5);
        return !gaveUp;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched->isWidgetType()) {
            // Still being made: what it is shows once it is.
            born_.emplace_back(static_cast<QChildEvent*>(event)->child());
            if (!checkPosted_) {
                checkPosted_ = true;
                QTimer::singleShot(0, this, [this] { CheckBorn(); });
            }
        }
        if (!current_ || !watched->isWindowType())
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseMove: current_->lastMove = mouse->globalPosition().toPoint(); break;
        case QEvent::MouseButtonPress:
            current_->pressed = current_->pressed || mouse->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: current_->released += mouse->button() == Qt::LeftButton ? 1 : 0; break;
        default: break;
        }
        return false;
    }

private:
    void CheckBorn()
    {
        checkPosted_ = false;
        drags_.erase(std::remove_if(drags_.begin(), drags_.end(), [](const QPointer<QDrag>& d) { return d.isNull(); }),
                     drags_.end());
        std::vector<QPointer<QObject>> born;
        born.swap(born_);
        for (const QPointer<QObject>& child : born) {
            auto* drag = qobject_cast<QDrag*>(child.data());
            if (!drag)
                continue;
            drags_.emplace_back(drag);
            if (current_) {
                ++current_->dragsBegun;
                continue;
            }
            ADD_FAILURE() << "a drag began that no input of the test gave, from " << Named(drag->source()).toStdString()
                          << ", the left button " << (QGuiApplication::mouseButtons() & Qt::LeftButton ? "held" : "up")
                          << "; ended with Escape";
            EndDrags();
        }
    }

    // The object and the nearest one holding it that is named after a
    // control (Qt names some parts of its own widgets "qt_...").
    static QString Named(const QObject* object)
    {
        if (!object)
            return QStringLiteral("nowhere");
        const QString named = QString::fromLatin1(object->metaObject()->className());
        for (const QObject* holder = object; holder; holder = holder->parent())
            if (!holder->objectName().isEmpty() && !holder->objectName().startsWith(QLatin1String("qt_")))
                return named + QStringLiteral(" of ") + holder->objectName();
        return named;
    }

    // Escape ends a drag's loop: its filter takes the key before any window.
    void EndDrags()
    {
        for (const QPointer<QDrag>& drag : drags_) {
            if (!drag)
                continue;
            auto* source = qobject_cast<QWidget*>(drag->source());
            QWindow* window = source && source->window() ? source->window()->windowHandle() : nullptr;
            if (window)
                QTest::keyClick(window, Qt::Key_Escape);
        }
        drags_.clear();
    }

    std::vector<QPointer<QObject>> born_;
    std::vector<QPointer<QDrag>> drags_;
    bool checkPosted_ = false;
    Giving* current_ = nullptr; // the drag the test gives now
};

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
    QWidget* source = from ? from->Widget() : nullptr;
    QWidget* target = to ? to->Widget() : nullptr;
    if (!source || !target) {
        ADD_FAILURE() << "no control to drag from or to";
        return;
    }
    const QPoint start = source->mapToGlobal(fromAt);
    const QPoint end = target->mapToGlobal(toAt);
    // The pointer comes to the press from a little way off, within the
    // control, as a hand brings it: the press is then never taken for the
    // second click of one given before at the same point (given by QTest on
    // a clock of its own, which the server's times may come close to).
    const int off = QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2;
    const QPoint near = start + QPoint(fromAt.x() < source->width() / 2 ? off : -off, 0);
    DragWatch& watch = DragWatch::Instance();
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    {
        DeviceInput devices(connection);
        const xcb_window_t under = TopWindowAt(connection, start);
        if (!devices.Usable()) {
            ADD_FAILURE() << "no X server's devices to give input through";
        } else if (under != static_cast<xcb_window_t>(source->window()->winId())) {
            ADD_FAILURE() << "the point the drag starts from is not on its window's screen area (window " << under
                          << " is there)";
        } else {
            DragWatch::Giving giving(watch);
            // Where the pointer goes: a little way off, to the press, then
            // in steps to the end.
            std::vector<QPoint> path{near, start};
            const int steps = 8;
            for (int i = 1; i <= steps; ++i)
                path.push_back(start + (end - start) * i / steps);
            if (QCursor::pos() == near)
                devices.MoveTo(start); // the first move must be one
            // Each step once the program has taken the one before, as it
            // takes a hand's moves when it keeps up: moves that came together
            // would reach it as one, and a list begins a drag only at its
            // second move. Once a drag began, its loop takes the rest, and
            // the steps go on from inside it.
            std::size_t next = 0;
            bool released = false;
            QTimer feed;
            feed.setInterval(5);
            QObject::connect(&feed, &QTimer::timeout, [&] {
                if (next > 0 && giving.lastMove != path[next - 1] && giving.dragsBegun == 0)
                    return;
                if (next == 2)
                    devices.Press();
                if (next < path.size()) {
                    devices.MoveTo(path[next++]);
                } else if (!released) {
                    devices.Release();
                    released = true;
                }
            });
            feed.start();
            const bool taken = watch.UntilTaken([&] { return giving.released > 0; });
            feed.stop();
            if (!taken)
                ADD_FAILURE() << "the program did not take the drag within " << kTakenAsleepBoundMs / 1000
                              << " s of this thread's sleep: " << giving.Seen().toStdString();
        }
    }
    xcb_disconnect(connection);
    Settle();
}

void WatchDrags()
{
    DragWatch::Instance();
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
