#pragma once
#include "testwindow/frm_main.h"

namespace selection {

// A test window menu item's handler that runs `action` on the window; the
// choice is passed on.
inline auto RunsOnWindow(frmMain& w, void (*action)(frmMain&))
{
    return [&w, action] {
        action(w);
    };
}

} // namespace selection
