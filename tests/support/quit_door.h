#pragma once
// The tests' own way to end the program: the framework's tests of Quit
// itself, and child programs that stand in for the program's end. Defined in
// zeltmark_test_doors, a library only tests link.

namespace test_support {

struct QuitDoor {
    static void Quit();
};

} // namespace test_support
