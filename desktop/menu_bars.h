#pragma once
#include "framework/menu.h"

// The program's two menu bars. Each getter builds its bar on the first call
// and returns that one instance for the rest of the run; windows find the
// items by name. Handlers are bound by the windows that show the bars:
// MenuBar1's by the table of contents, MenuBar2's by the test window.

// File, Options, Help: the application's bar and the table of contents' bar.
fw::MenuBar& MenuBar1();
// File, Edit, Options, Questions, Help: the test window's bar.
fw::MenuBar& MenuBar2();

namespace desktop {
// Lets both bars go (the end of the program, once every window is closed).
void ReleaseMenuBars();
} // namespace desktop
