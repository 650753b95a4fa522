#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace fw {

class Window;

// Thrown by Quit() so that nothing more of the running handler runs.
struct QuitSignal {};

// An error the program raises on purpose; reported like any other exception.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one event handler, menu handler or timer action. Handlers nest (a Push
// inside a handler, a handler run by a modal loop); at every level an escaping
// exception is reported and the caller goes on. Quit() unwinds every level and
// the outermost turns it into the end of the program.
void Dispatch(const std::function<void()>& handler);
// How deeply handlers are nested right now (0 outside any handler).
int DispatchDepth();

// Runs `task` from the event loop at a moment when no handler runs: posted at
// once when none runs now, otherwise when the outermost handler has returned.
// A handler that runs meanwhile makes it wait again; waiting costs nothing.
void PostWhenNoHandlerRuns(std::function<void()> task);
// Framework bookkeeping: told each time a handler returns, with the depth it
// returns to (0: no handler runs any more). Lives for the run; must not throw.
void OnHandlerReturn(std::function<void(int depth)> listener);

// The right to end the program. Its makers are functions, each declared only
// here (no lookup finds them; the home declares its own again) and defined
// once, out of line, at its home: the hub's End, once the open test has passed
// its door (QuitFromHub, contents/closing.cpp); a bank that cannot be opened
// (QuitWithoutABank, desktop/database_connection.cpp, behind the
// desktop::FailedConnection only a failed attempt hands out); a bank file
// replaced or moved under the program (QuitFromReplacedBank,
// desktop/replaced_bank.cpp, behind the desktop::ReplacedBank found only
// then); the splash
// window's Exit before anything opens (QuitFromSplash, shell/frm_splash.cpp);
// the platform's own Quit item, which the hub takes first when it has a
// handler (QuitFromQuitItem, framework/window.cpp); and the tests' door
// (QuitFromTests, tests/support/quit_door.cpp, in a library only tests link).
// A class, a member template or a second definition makes none; the
// link_seams test refuses a maker defined or called, or a token's taker
// called, outside those homes.
class QuitToken {
    friend void QuitFromHub();
    friend void QuitWithoutABank();
    friend void QuitFromReplacedBank();
    friend void QuitFromSplash();
    friend void QuitFromQuitItem();
    friend void QuitFromTests();
    constexpr QuitToken() = default;

public:
    QuitToken(const QuitToken&) = delete;
    QuitToken& operator=(const QuitToken&) = delete;
};

// Ends the program with `status` (not 0: it ended for want of something).
// Inside a handler the rest of the handler is skipped (the call does not
// return); outside any handler it returns.
void Quit(const QuitToken&, int status = 0);
// True once Quit() was called (tests observe it instead of exiting).
bool QuitRequested();
// Tests: forget an earlier Quit().
void ResetQuit();

// Where reports of escaping exceptions go; the default writes to stderr and,
// with windows on screen, shows them. Tests install a recorder.
using ErrorReporter = std::function<void(const QString& message)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

} // namespace fw
