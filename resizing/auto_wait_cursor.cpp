/*
 * A shared count of holders; the busy pointer counts as on only at zero.
 */
#include "resizing/auto_wait_cursor.h"

namespace resizing {
namespace {
int g_heldOff = 0;
} // namespace

void DisableAutoWaitCursor()
{
    ++g_heldOff;
}

void EnableAutoWaitCursor()
{
    if (g_heldOff > 0)
        --g_heldOff;
}

bool AutoWaitCursorEnabled()
{
    return g_heldOff == 0;
}

} // namespace resizing
