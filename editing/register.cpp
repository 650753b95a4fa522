#include "editing/register.h"

#include "editing/edit_lock.h"
#include "framework/window_extensions.h"
#include "testwindow/frm_main.h"

namespace editing {

void Register()
{
    fw::Extend<frmMain>(&AddEditLock);
}

} // namespace editing
