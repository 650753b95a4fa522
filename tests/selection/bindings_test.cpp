// Every event the windows' tables leave to the feature folders finds its
// handler once the features are registered, as at start-up.
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "selection/frm_input.h"

namespace session_test {
namespace {

using Bindings = SessionTest;

TEST_F(Bindings, NoEventOfTheWindowsIsLeftWithoutAHandler)
{
    frmMain& w = OpenTest("Alpha");
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    EXPECT_TRUE(Hub().UnboundEvents().isEmpty()) << Hub().UnboundEvents().join(", ").toStdString();
    frmInput& dialog = fw::Win<frmInput>();
    EXPECT_TRUE(dialog.UnboundEvents().isEmpty()) << dialog.UnboundEvents().join(", ").toStdString();
    for (const char* handler :
         {"cmdSearch_Action", "txtInput_KeyDown", "cmdInput_Action", "_RandomAll_Action", "_RandomMultiple_Action",
          "List12_DropObject", "cmdClone_Action", "cmdLoad_Action", "Timer7_Action"})
        EXPECT_TRUE(w.HasHandlerNamed(handler)) << handler;
    for (const char* handler : {"cmdChange_Action", "cmdFindNew_Action", "cmdScene_Action"})
        EXPECT_TRUE(Hub().HasHandlerNamed(handler)) << handler;
}

} // namespace
} // namespace session_test
