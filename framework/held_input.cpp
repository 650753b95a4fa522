#include "framework/held_input.h"

#include "framework/dispatch.h"
#include "framework/modal_window.h"
#include "framework/window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace fw {
namespace {

// Touch and pen input reach widgets as the mouse events Qt makes of them,
// which are held; their own events pass.
bool IsHeldKind(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default: return false;
    }
}

enum class Gate {
    kNow,     // the window takes it now
    kBlocked, // behind the modal window on screen: Qt turns it away
    kLater,   // a handler of ours runs: it waits until that has returned
};

Gate GateOf(const QWindow* target)
{
    if (target->type() == Qt::Popup || target->type() == Qt::ToolTip)
        return Gate::kNow;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal->windowHandle() != target)
        return Gate::kBlocked;
    if (DispatchDepth() == 0)
        return Gate::kNow;
    if (!modal)
        return Gate::kLater;
    // The modal window is the target. A box of Qt's waits for the user; a
    // modal window of ours waits while no handler runs inside its loop.
    if (!IsModalLoopFrame(modal))
        return Gate::kNow;
    const Window* atRest = ModalWindowAtRest();
    return atRest && atRest->NativeWindow() == modal ? Gate::kNow : Gate::kLater;
}

// What it takes to give the event again. A pointer event is made anew just
// before it is given: Qt's events of one pointer share its point, which the
// next event of that pointer moves, so a copy kept meanwhile would be
// given at the pointer's place now (a release, off the button it let go of).
using Remade = std::function<std::unique_ptr<QEvent>()>;

// A device may go (unplugged) while its input waits.
QPointer<const QPointingDevice> DeviceOf(const QSinglePointEvent* event)
{
    return event->pointingDevice();
}
const QPointingDevice* Present(const QPointer<const QPointingDevice>& device)
{
    return device ? device.data() : QPointingDevice::primaryPointingDevice();
}

Remade RemakeOf(const QEvent* event)
{
    const auto* input = static_cast<const QInputEvent*>(event);
    const quint64 time = input->timestamp();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        std::shared_ptr<QEvent> key(event->clone()); // keys carry no point
        return [key] { return std::unique_ptr<QEvent>(key->clone()); };
    }
    if (event->type() == QEvent::Wheel) {
        const auto* e = static_cast<const QWheelEvent*>(event);
        return [=, at = e->position(), global = e->globalPosition(), pixels = e->pixelDelta(),
                angle = e->angleDelta(), buttons = e->buttons(), modifiers = e->modifiers(), phase = e->phase(),
                inverted = e->inverted(), source = e->source(), device = DeviceOf(e)] {
            auto wheel = std::make_unique<QWheelEvent>(at, global, pixels, angle, buttons, modifiers, phase, inverted,
                                                       source, Present(device));
            wheel->setTimestamp(time);
            return std::unique_ptr<QEvent>(std::move(wheel));
        };
    }
    const auto* e = static_cast<const QMouseEvent*>(event);
    return [=, type = e->type(), at = e->position(), scene = e->scenePosition(), global = e->globalPosition(),
            button = e->button(), buttons = e->buttons(), modifiers = e->modifiers(), device = DeviceOf(e)] {
        auto mouse =
            std::make_unique<QMouseEvent>(type, at, scene, global, button, buttons, modifiers, Present(device));
        mouse->setTimestamp(time);
        return std::unique_ptr<QEvent>(std::move(mouse));
    };
}

struct Held {
    QPointer<QWindow> target;
    Remade remake;
    std::uint64_t serial; // in the order held
    int depth;            // the handler running when it was held
};

class InputHold : public QObject {
public:
    InputHold()
    {
        OnHandlerReturn([this](int) {
            if (!held_.empty())
                PostReplay();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system's input, as it reaches a window; what is handed
        // on again (below) is no longer spontaneous and passes.
        if (!IsHeldKind(event->type()) || !event->spontaneous() || !watched->isWindowType())
            return false;
        auto* target = static_cast<QWindow*>(watched);
        switch (GateOf(target)) {
        case Gate::kBlocked:
            return false; // Qt turns it away, as ever
        case Gate::kNow:
            // The modal window and its menus answer at once, whatever waits
            // for the windows behind them; elsewhere input keeps its order
            // behind input that waits.
            if (held_.empty() || DispatchDepth() > 0)
                return false;
            break;
        case Gate::kLater: break;
        }
        held_.push_back({target, RemakeOf(event), ++lastSerial_, DispatchDepth()});
        if (DispatchDepth() == 0)
            PostReplay(); // no handler's return will ask
        return true;
    }

    std::size_t Count() const { return held_.size(); }
    void Drop() { held_.clear(); }

    HeldInputMark Mark() const { return {lastSerial_, DispatchDepth()}; }

    void DropUpTo(const HeldInputMark& mark)
    {
        if (mark.depth == 0)
            return; // no handler ran: nothing was given for one
        // Input held before the handler began (for a window behind the modal
        // window it runs in) is not its own.
        std::erase_if(held_, [&](const Held& held) { return held.serial <= mark.last && held.depth >= mark.depth; });
    }

private:
    void PostReplay()
    {
        if (replayPosted_)
            return;
        replayPosted_ = true;
        QTimer::singleShot(0, this, [this] {
            replayPosted_ = false;
            Replay();
        });
    }

    void Replay()
    {
        while (!held_.empty()) {
            // Until its window takes input: a handler's return asks again.
            if (held_.front().target && GateOf(held_.front().target) != Gate::kNow)
                return;
            Held next = std::move(held_.front());
            held_.pop_front();
            if (next.target) {
                const std::unique_ptr<QEvent> event = next.remake();
                QCoreApplication::sendEvent(next.target, event.get());
            }
        }
    }

    std::deque<Held> held_;
    std::uint64_t lastSerial_ = 0;
    bool replayPosted_ = false;
};

InputHold* g_hold = nullptr;

xcb_connection_t* XConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A mark sent through the X server: a property of a window of our own
// changed, whose notice comes back on the program's connection behind every
// input event the server gave before it. Waiting for it takes that input in.
class ServerMark : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || window_ == XCB_NONE)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY ||
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->window != window_)
            return false;
        ++seen_;
        // The input before the mark is delivered in this same pass of the
        // event loop, before a loop told to quit returns.
        for (const Waiting& waiting : waiting_)
            if (waiting.mark <= seen_)
                waiting.loop->quit();
        return true;
    }

    void SendAndWait(xcb_connection_t* c)
    {
        if (window_ == XCB_NONE && !Create(c))
            return;
        const std::uint64_t mark = ++sent_;
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        QEventLoop loop;
        // A connection that broke meanwhile never brings the mark.
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(2000);
        waiting_.push_back({mark, &loop});
        if (seen_ < mark)
            loop.exec();
        waiting_.pop_back();
    }

private:
    struct Waiting {
        std::uint64_t mark;
        QEventLoop* loop;
    };

    bool Create(xcb_connection_t* c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
        if (!screen.rem)
            return false;
        window_ = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, window_, screen.data->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        return true;
    }

    xcb_window_t window_ = XCB_NONE;
    std::uint64_t sent_ = 0;
    std::uint64_t seen_ = 0;
    std::vector<Waiting> waiting_;
};

ServerMark* g_mark = nullptr;

} // namespace

void HoldInputWhileHandlersRun()
{
    if (g_hold || !qApp)
        return;
    g_hold = new InputHold; // for the program's run: the application keeps it
    g_hold->setParent(qApp);
    qApp->installEventFilter(g_hold);
}

void TakeInputGivenSoFar()
{
    if (!g_hold || DispatchDepth() == 0)
        return;
    xcb_connection_t* c = XConnection(); // other window systems: nothing to take in this way
    if (!c || xcb_connection_has_error(c))
        return;
    if (!g_mark) {
        g_mark = new ServerMark; // for the program's run, as the hold
        g_mark->setParent(qApp);
        QObject::connect(g_mark, &QObject::destroyed, [] { g_mark = nullptr; });
        qApp->installNativeEventFilter(g_mark);
    }
    g_mark->SendAndWait(c);
}

HeldInputMark MarkHeldInput()
{
    return g_hold ? g_hold->Mark() : HeldInputMark{};
}

void DropInputHeldUpTo(const HeldInputMark& mark)
{
    if (g_hold)
        g_hold->DropUpTo(mark);
}

std::size_t HeldInputCount()
{
    return g_hold ? g_hold->Count() : 0;
}

void DropHeldInput()
{
    if (g_hold)
        g_hold->Drop();
}

} // namespace fw
