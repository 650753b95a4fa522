#include "session/failed_connection_end.h"

#include "desktop/database_connection.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace session {

void FailedConnectionEnd::After(const desktop::Connection& attempt)
{
    const desktop::FailedConnection* failed = attempt.Failed();
    if (!failed)
        return;
    // A test window still opening (the hub built for its skin, say) holds no
    // test yet: nothing to file, nothing to show again.
    const bool testHeld = fw::IsOpen<frmMain>() && fw::Win<frmMain>().SessionTaken();
    if (testHeld && frmMain::LeaveOpenTest(frmMain::Road::kProgramEnd).What() == frmMain::LeavingPassage::Outcome::kCancelled)
        return;
    failed->Quit();
}

} // namespace session
