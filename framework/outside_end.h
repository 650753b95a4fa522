#pragma once
#include <QLoggingCategory>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace fw {

// The ways the program is ended from outside while it runs.
struct OutsideEndActions {
    // Leaves the running work so that nothing is lost. It runs whatever the
    // windows are doing (even after the display has gone), so it may touch
    // no window: files and the database only.
    std::function<void()> leave;
    // The desktop's log-out asks for the work to be saved; the log-out may
    // still be cancelled and the program go on. Files and the database only.
    std::function<void()> save;
};

// Watches for ends from outside: SIGTERM, SIGINT and SIGHUP; the desktop's
// log-out (the application told to quit other than by Quit()); a broken
// display connection; and a window of the program destroyed by another
// program. Each runs `leave` and ends the program at once, with
// 128 + the signal's number for a signal and 1 otherwise, running no more
// window code and no static destructors. A signal is only noted by its
// handler; `leave` runs from the event loop (of whatever modal box is open).
// Install once, after the application object exists.
void WatchOutsideEnds(OutsideEndActions actions);

// How long ago the end from outside running now began (its first signal,
// however many came after it); nothing while no such end runs. The end,
// waits included, is over within kOutsideEndWithinMs of its beginning, by
// the process's own clock.
std::optional<qint64> OutsideEndAgeMs();
inline constexpr qint64 kOutsideEndWithinMs = 5000;

// The end's steps and how long it took, as info lines ("zeltmark.end",
// off unless QT_LOGGING_RULES turns it on): "over N ms after it began" as
// the last line before the exit, by the clock OutsideEndAgeMs reads.
Q_DECLARE_LOGGING_CATEGORY(lcOutsideEnd)

// Whether an end from outside has begun: its first signal has come (the
// event loop may not have taken it up yet), or the end runs.
bool OutsideEndBegun();

// Runs the end from outside that has begun (OutsideEndBegun: its signal
// noted, the event loop not yet come to it) at once, from where this is
// called: for work that stops for it and must let nothing else of the
// program run before the end. Does nothing while no end has begun.
void EndBegunFromOutsideNow();

// Runs `noted` in the signal handler of the first signal that ends the
// program, before the event loop takes the end up: only async-signal-safe
// work (a lock wait of the operation running then is cut short by it).
void OnFirstSignal(void (*noted)());

// Runs `release` as the last step of an end from outside, after `leave`
// (which the test window sets and resets): for what the program holds for
// its whole run (a lock file), whose destructor such an end never reaches.
void ReleaseAtOutsideEnd(std::function<void()> release);

// The status a signal ends the program with.
constexpr int StatusForSignal(int signalNumber)
{
    return 128 + signalNumber;
}
inline constexpr int kStatusOutsideQuit = 1;

// Whether a message Qt logs says the display connection broke.
bool SaysDisplayConnectionBroke(const char* message);

} // namespace fw
