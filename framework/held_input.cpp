#include "framework/held_input.h"

#include "framework/dispatch.h"
#include "framework/modal_window.h"
#include "framework/window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <memory>

namespace fw {
namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default: return false;
    }
}

// Whether `target` may take input now: no handler runs, or the window is the
// modal one that waits for the user (a box of Qt's while it is up, a modal
// window of ours while no handler runs inside its loop), or a menu popped up.
bool MayTakeInput(const QWindow* target)
{
    if (DispatchDepth() == 0)
        return true;
    if (target->type() == Qt::Popup || target->type() == Qt::ToolTip)
        return true;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (IsModalLoopFrame(modal)) {
        const Window* atRest = ModalWindowAtRest();
        return atRest && atRest->NativeWindow() == modal;
    }
    // Qt gives a box of its own only what is aimed at the box.
    return true;
}

struct Held {
    QPointer<QWindow> target;
    std::unique_ptr<QEvent> event;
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
        if (!IsInput(event->type()) || !event->spontaneous() || !watched->isWindowType())
            return false;
        auto* target = static_cast<QWindow*>(watched);
        // Behind input that waits, input waits too: it keeps its order.
        if (held_.empty() && MayTakeInput(target))
            return false;
        held_.push_back({target, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

    std::size_t Count() const { return held_.size(); }
    void Drop() { held_.clear(); }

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
            if (held_.front().target && !MayTakeInput(held_.front().target))
                return; // a handler's return asks again
            Held next = std::move(held_.front());
            held_.pop_front();
            if (next.target)
                QCoreApplication::sendEvent(next.target, next.event.get());
        }
    }

    std::deque<Held> held_;
    bool replayPosted_ = false;
};

InputHold* g_hold = nullptr;

} // namespace

void HoldInputWhileHandlersRun()
{
    if (g_hold || !qApp)
        return;
    g_hold = new InputHold; // for the program's run: the application keeps it
    g_hold->setParent(qApp);
    qApp->installEventFilter(g_hold);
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
