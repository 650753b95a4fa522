#include "session/failed_connection_end.h"

#include "desktop/database_connection.h"
#include "testwindow/frm_main.h"

namespace session {

void FailedConnectionEnd::After(const desktop::Connection& attempt)
{
    const desktop::FailedConnection* failed = attempt.Failed();
    if (!failed)
        return;
    if (frmMain::LeaveOpenTest(frmMain::Road::kProgramEnd).What() == frmMain::LeavingPassage::Outcome::kCancelled)
        return;
    failed->Quit();
}

} // namespace session
