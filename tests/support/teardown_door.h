#pragma once
// The tests' way to close every window as it stands, as a killed program
// leaves them: the test window without its door, nothing stored.
#include "framework/windows.h"

namespace test_support {

struct TeardownDoor {
    static void CloseAll() { fw::registry::CloseAll(fw::registry::TeardownToken()); }
    static void Close(fw::Window& window) { fw::registry::CloseTornDown(window, fw::registry::TeardownToken()); }
};

} // namespace test_support
