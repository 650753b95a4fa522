#pragma once
// The tests' own way to end the program: the framework's tests of Quit
// itself, and child programs that stand in for the program's end.
#include "framework/dispatch.h"

namespace test_support {

struct QuitDoor {
    static void Quit() { fw::Quit(fw::QuitToken()); }
};

} // namespace test_support
