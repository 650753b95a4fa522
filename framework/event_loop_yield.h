#pragma once
#include <QElapsedTimer>

namespace fw {

// For loops that walk many rows: lets the windows repaint, and timers run,
// without taking user input, so no click can close a window under the loop.
// Does nothing while yielding is switched off (tests switch it off).
void YieldToEventLoop();

// Switches yielding on or off (on by default); returns the previous setting.
bool SetYieldEnabled(bool enabled);
bool YieldEnabled();

// A walk's yields, at most one per interval of real time (YieldInterval): a
// long walk still lets the windows repaint several times a second, and a
// short one yields never, instead of paying a repaint per row.
class PacedYield {
public:
    PacedYield() { since_.start(); }
    // Whether the next Yield would yield: the interval has passed since the
    // walk began or last yielded, and yielding is on.
    bool Due() const;
    // Yields when due; true when it did.
    bool Yield();

private:
    QElapsedTimer since_;
};

// The interval of PacedYield, 50 ms unless set; 0 yields at every call (tests
// set it to give other code its turn in the middle of a walk). Returns the
// previous one.
int SetYieldInterval(int ms);
int YieldInterval();

} // namespace fw
