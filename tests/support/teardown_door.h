#pragma once
// The tests' way to close every window as it stands, as a killed program
// leaves them: the test window without its door, nothing stored. Defined in
// zeltmark_test_doors, a library only tests link.
#include "framework/windows.h"

namespace test_support {

struct TeardownDoor {
    static void CloseAll();
    static void Close(fw::Window& window);
};

} // namespace test_support
