#pragma once
#include "framework/window.h"
#include "framework/window_extensions.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace fw {

// The open windows, one instance per class.
namespace registry {
// The right to close every window as it stands, a window that closes only
// through a door of its own included. Its makers are functions, each declared
// only here (no lookup finds them; the home declares its own again) and
// defined once, out of line: the program's teardown once its end has passed
// (TeardownByProgram, shell/startup.cpp) and the tests' door, which stands in
// for a program killed (TeardownByTests, tests/support/teardown_door.cpp, in
// a library only tests link: `only` that window, or every window when null).
// The link_seams test refuses a maker defined or called, or a taker of the
// token called, anywhere else in the program.
class TeardownToken {
    friend void TeardownByProgram();
    friend void TeardownByTests(Window* only);
    constexpr TeardownToken() = default;

public:
    TeardownToken(const TeardownToken&) = delete;
    TeardownToken& operator=(const TeardownToken&) = delete;
};

Window* Find(std::type_index type);
void Add(std::type_index type, std::unique_ptr<Window> window);
std::vector<Window*> OpenWindows();
// Closes every window (the end of the program, and between tests).
void CloseAll(const TeardownToken&);
// Closes one window as CloseAll closes it (tests).
void CloseTornDown(Window& window, const TeardownToken&);
// True while CloseAll or CloseTornDown runs: the one close a window that
// refuses any other close but its door's takes.
bool ClosingAll();
// Deletes closed windows now (tests, at the top level).
void FlushClosed();
// Taking a closed window out, and deleting every window without its events,
// are the framework's own (framework/windows.cpp): a window leaves only
// through its Close.
} // namespace registry

// The single instance of a window class. The first touch creates it, builds
// it (with the extensions other folders added to its class) and runs its
// Open event before returning; after Close the next touch
// builds a fresh one.
template <class W> W& Win()
{
    if (Window* open = registry::Find(typeid(W)))
        return static_cast<W&>(*open);
    auto owned = std::make_unique<W>();
    W& window = *owned;
    registry::Add(typeid(W), std::move(owned));
    window.BuildAndOpen(QString::fromLatin1(W::kClassName), &InstallExtensions<W>);
    return window;
}

// Whether an instance exists now, without creating one.
template <class W> bool IsOpen()
{
    return registry::Find(typeid(W)) != nullptr;
}

} // namespace fw
