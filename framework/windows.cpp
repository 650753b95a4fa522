#include "framework/windows.h"

#include "framework/dispatch.h"
#include "framework/timer.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace fw {
namespace {

struct Registry {
    std::vector<std::pair<std::type_index, std::unique_ptr<Window>>> open;
    std::vector<std::unique_ptr<Window>> closed;
};

// Never destroyed: the windows end with the application object (the post
// routine below), and a program that ends without it (exit() deep in Qt)
// must not delete widgets after Qt's own statics are gone.
Registry& TheRegistry()
{
    static auto* r = new Registry;
    return *r;
}

} // namespace

namespace registry {

// The registry's raw ends, the framework's alone: nothing outside this file
// takes a window out or deletes every window.
namespace {

// Deletes every window without running its events (the end of the program).
void DestroyAll()
{
    auto& r = TheRegistry();
    auto open = std::move(r.open);
    r.open.clear();
    open.clear();
    FlushClosed();
}

// Takes a closed window out; it is deleted when the event loop next runs.
void Remove(Window* window)
{
    auto& r = TheRegistry();
    auto it = std::find_if(r.open.begin(), r.open.end(), [window](const auto& e) { return e.second.get() == window; });
    if (it == r.open.end())
        return;
    r.closed.push_back(std::move(it->second));
    r.open.erase(it);
    // Like deleteLater: whoever holds the window keeps it until the event loop
    // runs again, so a handler can close its own window and go on; a handler
    // that yields or shows a message box is still running, so its closed
    // window waits until no handler runs.
    if (r.closed.size() == 1)
        PostWhenNoHandlerRuns([] { FlushClosed(); });
}

} // namespace

Window* Find(std::type_index type)
{
    for (auto& [t, w] : TheRegistry().open)
        if (t == type)
            return w.get();
    return nullptr;
}

void Add(std::type_index type, std::unique_ptr<Window> window)
{
    static const bool teardownRegistered = [] {
        // Windows hold widgets: they must go before the application object does.
        qAddPostRoutine([] { DestroyAll(); });
        return true;
    }();
    (void)teardownRegistered;
    TheRegistry().open.emplace_back(type, std::move(window));
}

std::vector<Window*> OpenWindows()
{
    std::vector<Window*> list;
    for (auto& [t, w] : TheRegistry().open)
        list.push_back(w.get());
    return list;
}

namespace {
bool closingAll = false;
}

void CloseAll(const TeardownToken& token)
{
    for (Window* w : OpenWindows())
        CloseTornDown(*w, token);
    FlushClosed();
}

void CloseTornDown(Window& window, const TeardownToken&)
{
    const bool outer = !closingAll;
    closingAll = true;
    window.Close();
    if (outer)
        closingAll = false;
}

bool ClosingAll()
{
    return closingAll;
}

void FlushClosed()
{
    auto closed = std::move(TheRegistry().closed);
    TheRegistry().closed.clear();
    closed.clear();
}

} // namespace registry

void Window::Close()
{
    if (closed_)
        return;
    bool cancel = false;
    Dispatch([&] { cancel = Event_CancelClose(); });
    if (cancel)
        return;
    Dispatch([this] { Event_Close(); });
    for (const std::function<void()>& action : std::vector<std::function<void()>>(closeActions_))
        Dispatch(action);
    closed_ = true;
    // Timers die with their window: none fires from now on.
    for (const auto& c : controls_)
        if (auto* t = dynamic_cast<Timer*>(c.get()))
            t->SetEnabled(false);
    Hide();
    registry::Remove(this);
}

} // namespace fw
