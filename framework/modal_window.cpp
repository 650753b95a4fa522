#include "framework/modal_window.h"

#include "framework/dispatch.h"
#include "framework/held_input.h"
#include "framework/window.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace fw {
namespace {

struct ModalLoop {
    Window* window;
    int depth; // the handler depth the loop runs at
};

std::vector<ModalLoop>& Loops()
{
    static auto* loops = new std::vector<ModalLoop>;
    return *loops;
}

// Ends the loop when the window's frame is hidden (Hide, or Close, which
// hides); minimising it is the window system's own hiding and ends nothing.
class EndOnHide : public QObject {
public:
    explicit EndOnHide(QEventLoop& loop) : loop_(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

} // namespace

void ShowModal(Window& window)
{
    QPointer<QWidget> frame = window.NativeWindow();
    if (!frame || window.Closed())
        return;
    // Modality takes effect when the frame is shown.
    if (frame->isVisible())
        window.Hide();
    TakeInputGivenSoFar();
    if (!frame || window.Closed())
        return;
    frame->setWindowModality(Qt::ApplicationModal);
    window.Show();
    if (!frame->isVisible())
        return;

    QEventLoop loop;
    EndOnHide endOnHide(loop);
    frame->installEventFilter(&endOnHide);
    QObject::connect(frame, &QObject::destroyed, &loop, &QEventLoop::quit);
    Loops().push_back({&window, DispatchDepth()});
    loop.exec();
    Loops().pop_back();
    // The window may be closed by now: only its frame, if still there, is touched.
    if (frame) {
        frame->removeEventFilter(&endOnHide);
        frame->setWindowModality(Qt::NonModal);
    }
}

Window* ModalWindowAtRest()
{
    const auto& loops = Loops();
    if (loops.empty() || loops.back().depth != DispatchDepth())
        return nullptr;
    return loops.back().window;
}

bool IsModalLoopFrame(const QWidget* frame)
{
    for (const ModalLoop& loop : Loops())
        if (loop.window->NativeWindow() == frame)
            return true;
    return false;
}

} // namespace fw
