#pragma once
// A test program runs its tests one after another in one process: what a
// test leaves behind (a window open, a quit not forgotten, the program's end
// taken by the event loop, a timer still polling) spoils the tests after it,
// where the failure shows far from its cause. The check fails the test that
// leaves it, once its fixture is gone.
#include <QStringList>

namespace test_support {

// What the process holds that no test should leave to the next, in words.
QStringList LeftBehind();

// Adds the check after every test of the program (once, however often called).
void CheckEveryTestLeavesACleanProcess();

} // namespace test_support
