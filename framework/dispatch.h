#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace fw {

// Thrown by Quit() so that nothing more of the running handler runs.
struct QuitSignal {};

// An error the program raises on purpose; reported like any other exception.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one event handler, menu handler or timer action. Nested calls (a Push
// inside a handler) run straight through; the outermost call reports an
// escaping exception and goes on, and turns Quit() into the end of the program.
void Dispatch(const std::function<void()>& handler);
// How deeply handlers are nested right now (0 outside any handler).
int DispatchDepth();

// Ends the program. Inside a handler the rest of the handler is skipped
// (the call does not return); outside any handler it returns.
void Quit();
// True once Quit() was called (tests observe it instead of exiting).
bool QuitRequested();
// Tests: forget an earlier Quit().
void ResetQuit();

// Where reports of escaping exceptions go; the default writes to stderr and,
// with windows on screen, shows them. Tests install a recorder.
using ErrorReporter = std::function<void(const QString& message)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

} // namespace fw
