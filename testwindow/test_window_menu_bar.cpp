/*
 * Keeps the handed-over getter in a file-scope pointer and calls it on every request; the bar
 * itself is never stored here.
 */
#include "testwindow/test_window_menu_bar.h"

#include <stdexcept>

namespace {
MenuBarGetter g_getter = nullptr;
}

void SetTestWindowMenuBar(MenuBarGetter getter)
{
    g_getter = getter;
}

fw::MenuBar& TestWindowMenuBar()
{
    if (!g_getter)
        throw std::logic_error("the test window's menu bar was never handed over (SetTestWindowMenuBar)");
    return g_getter();
}
