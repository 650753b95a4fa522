// The test window's tool bar buttons that open another window over the test:
// "Print" (added by the printing folder) beside "Terminology" (terms).
#include "tests/support/session_fixture.h"
#include "tests/support/teardown_door.h"

#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "terms/frm_terms.h"

namespace session_test {
namespace {

using OtherWindows = SessionTest;

TEST_F(OtherWindows, TerminologyAndPrintOpenTheirWindowOnceForAChapterOrTheBank)
{
    for (const char* chapter : {"Alpha", "All"}) {
        frmMain& w = OpenTest(chapter);
        w.cmdTerms->Push();
        frmTerms* terms = &fw::Win<frmTerms>();
        w.cmdTerms->Push();
        EXPECT_EQ(&fw::Win<frmTerms>(), terms);
        w.cmdBuild->Push();
        frmBuild* build = &fw::Win<frmBuild>();
        w.cmdBuild->Push();
        EXPECT_EQ(&fw::Win<frmBuild>(), build);
        EXPECT_TRUE(terms->Visible() && build->Visible());
        EXPECT_TRUE(fw::IsOpen<frmMain>()) << "the test goes on underneath";
        EXPECT_EQ(w.txtSet->Text(), "1");
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace session_test
