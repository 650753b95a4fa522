#pragma once
// A test program runs its tests one after another in one process: what a
// test leaves behind (a window of any kind shown, a modal or a popup, a grab,
// a button held, a timer or a single shot still due, a handler unfinished,
// every later event loop ended at once) spoils the tests after it, where the
// failure shows far from its cause. The check, run after each test once its
// fixture is gone, fails the test that left it and undoes what it can, so the
// next test starts clean. A quit the test asked is forgotten (the program's
// end is no leftover of a test that ends the program).
#include <QStringList>

namespace test_support {

// What the process holds that no test should leave to the next, in words;
// each undone as far as it can be.
QStringList TakeLeftovers();

// Adds the check after every test of the program (once, however often called).
// Called once the application object is made: the objects there are then are
// Qt's own, whose single shots (the platform's) are let fire, not told.
void CheckEveryTestLeavesACleanProcess();

} // namespace test_support
