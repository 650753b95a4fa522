// The tool bar's buttons that open another window over the test.
#include "session_fixture.h"

#include "framework/windows.h"
#include "printing/frm_build.h"
#include "studyaids/frm_read.h"
#include "terms/frm_terms.h"

namespace session_test {
namespace {

using OtherWindows = SessionTest;

// For a chapter and then the whole bank, pressing Terms or Build a second time yields the same
// window object. Both windows stay visible over the test, which remains open on question 1.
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
        // Closing and flushing every window ensures the next chapter's pass opens fresh windows.
        fw::registry::CloseAll();
        fw::registry::FlushClosed();
    }
}

// Review on a single chapter opens the reading window without any message.
TEST_F(OtherWindows, ReviewOpensTheReadingWindowForAChapter)
{
    frmMain& w = OpenTest("Beta");
    w.cmdReview->Push();
    EXPECT_TRUE(fw::IsOpen<frmRead>());
    EXPECT_TRUE(Modal().Shown().empty());
}

// Review on the whole bank is refused with a message, and no reading window opens.
TEST_F(OtherWindows, ReviewRefusesTheWholeBank)
{
    frmMain& w = OpenTest("All");
    w.cmdReview->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this "
                           "feature"}));
    EXPECT_FALSE(fw::IsOpen<frmRead>());
}

} // namespace
} // namespace session_test
