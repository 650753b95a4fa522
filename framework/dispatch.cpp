#include "framework/dispatch.h"
#include "framework/program_loop.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

namespace fw {
namespace {

int g_depth = 0;
bool g_quit = false;
int g_quitStatus = 0; // from Quit inside a handler to the outermost
// The program's end, asked and not yet taken by the program's loop.
std::optional<int> g_endWaiting;
bool g_programLoopRuns = false;

ErrorReporter& Reporter()
{
    static ErrorReporter reporter = [](const QString& message) {
        std::fprintf(stderr, "zeltmark: unhandled error: %s\n", qPrintable(message));
    };
    return reporter;
}

// Made once and never destroyed: windows and timers still reach them while
// the program ends, whatever order the statics go in.
std::vector<std::function<void()>>& Waiting()
{
    static auto* waiting = new std::vector<std::function<void()>>;
    return *waiting;
}

std::vector<std::function<void(int)>>& ReturnListeners()
{
    static auto* listeners = new std::vector<std::function<void(int)>>;
    return *listeners;
}

void RunOrWait(std::function<void()> task)
{
    if (g_depth > 0)
        Waiting().push_back(std::move(task));
    else
        task();
}

void Post(std::function<void()> task)
{
    QTimer::singleShot(0, [task = std::move(task)]() mutable { RunOrWait(std::move(task)); });
}

void HandlerReturned()
{
    --g_depth;
    // By index: a listener may add another.
    auto& listeners = ReturnListeners();
    for (size_t i = 0; i < listeners.size(); ++i) {
        const auto listener = listeners[i];
        listener(g_depth);
    }
    if (g_depth == 0 && !Waiting().empty()) {
        auto tasks = std::move(Waiting());
        Waiting().clear();
        for (auto& task : tasks)
            Post(std::move(task));
    }
}

// The end ends the program's loop, and every loop run inside it, from the
// event loop. Any other loop is no program's: an end taken there would end
// every event loop run after it in the process (Qt's exit stays), a test's
// wait, a modal window's or a drag's. Asked before the program's loop runs,
// the end waits for it; forgotten (ResetQuit), it ends nothing.
void TakeTheEnd()
{
    if (!g_programLoopRuns || !g_endWaiting)
        return;
    const int status = *g_endWaiting;
    g_endWaiting.reset();
    QCoreApplication::exit(status);
}

void PostTheEnd()
{
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &TakeTheEnd, Qt::QueuedConnection);
}

void EndProgram(int status)
{
    g_quit = true;
    g_endWaiting = status;
    PostTheEnd();
}

} // namespace

int DispatchDepth()
{
    return g_depth;
}

void Dispatch(const std::function<void()>& handler)
{
    const bool outermost = g_depth == 0;
    if (outermost && g_quit)
        return; // the program is ending: no more handlers
    ++g_depth;
    try {
        handler();
    } catch (const QuitSignal&) {
        if (!outermost) {
            HandlerReturned();
            throw; // the handlers around this one end too
        }
        EndProgram(g_quitStatus);
    } catch (const std::exception& e) {
        Reporter()(QString::fromUtf8(e.what()));
    } catch (...) {
        Reporter()(QStringLiteral("unknown error"));
    }
    HandlerReturned();
}

void PostWhenNoHandlerRuns(std::function<void()> task)
{
    if (g_depth > 0)
        Waiting().push_back(std::move(task));
    else
        Post(std::move(task));
}

void OnHandlerReturn(std::function<void(int depth)> listener)
{
    ReturnListeners().push_back(std::move(listener));
}

void Quit(const QuitToken&, int status)
{
    if (g_depth > 0) {
        g_quit = true;
        g_quitStatus = status;
        throw QuitSignal{};
    }
    EndProgram(status);
}

bool QuitRequested()
{
    return g_quit;
}
void ResetQuit()
{
    g_quit = false;
    g_quitStatus = 0;
    g_endWaiting.reset();
}

int RunProgramLoop()
{
    g_programLoopRuns = true;
    if (g_endWaiting)
        PostTheEnd();
    const int status = QApplication::exec();
    g_programLoopRuns = false;
    return status;
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter old = Reporter();
    Reporter() = std::move(reporter);
    return old;
}

} // namespace fw
