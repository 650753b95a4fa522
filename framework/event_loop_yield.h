#pragma once

namespace fw {

// For loops that walk many rows: lets the windows repaint, and timers run,
// without taking user input, so no click can close a window under the loop.
// Does nothing while yielding is switched off (tests switch it off).
void YieldToEventLoop();

// Switches yielding on or off (on by default); returns the previous setting.
bool SetYieldEnabled(bool enabled);
bool YieldEnabled();

} // namespace fw
