#pragma once

namespace fw {
class MenuBar;
}

// The test window's menu bar belongs to the application shell, which links
// the windows and so cannot be linked by them. The shell hands its getter
// over at start-up; the test window asks for the bar each time it is built.
using MenuBarGetter = fw::MenuBar& (*)();
void SetTestWindowMenuBar(MenuBarGetter getter);

// The bar handed over; throws std::logic_error when none was.
fw::MenuBar& TestWindowMenuBar();
