#pragma once

namespace resizing {

// The switch for an automatic busy pointer during long handlers. The framework
// shows none of its own, so the switch only keeps count of who holds it off;
// the kit holds it off while it records or rescales controls.
void DisableAutoWaitCursor();
void EnableAutoWaitCursor();
bool AutoWaitCursorEnabled();

// Holds the busy pointer off for a scope, so it is back on every way out.
class AutoWaitCursorOff {
public:
    AutoWaitCursorOff() { DisableAutoWaitCursor(); }
    ~AutoWaitCursorOff() { EnableAutoWaitCursor(); }
    AutoWaitCursorOff(const AutoWaitCursorOff&) = delete;
    AutoWaitCursorOff& operator=(const AutoWaitCursorOff&) = delete;
};

} // namespace resizing
