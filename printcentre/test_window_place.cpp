/*
 * Remembers the test window's card position when built and shows it again when destroyed.
 */
#include "printcentre/test_window_place.h"

#include "framework/text.h"
#include "testwindow/frm_main.h"

namespace printing {

TestWindowPlace::TestWindowPlace(frmMain& test) : test_(test), position_(test.CardPosition()) {}

TestWindowPlace::~TestWindowPlace()
{
    test_.ShowPosition(position_);
}

} // namespace printing
