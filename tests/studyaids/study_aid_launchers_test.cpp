// The buttons the studyaids folder adds: the hub's hidden ones and the test
// window's "Review".
#include "tests/support/hub_fixture.h"
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_read.h"
#include "studyaids/frm_review.h"
#include "studyaids/frm_skill.h"

namespace hub_test {
namespace {

using LauncherTest = TwoChapterHubTest;

TEST_F(LauncherTest, HiddenButtonsOpenTheirWindows)
{
    frmContents& hub = Hub();
    hub.cmdSkill->Push();
    hub.cmdNR->Push();
    EXPECT_TRUE(fw::IsOpen<frmSkill>());
    EXPECT_TRUE(fw::IsOpen<frmNR>());
    EXPECT_TRUE(hub.Visible());
    hub.cmdFindNew->Push();
    EXPECT_TRUE(TestWindow().Visible());
    EXPECT_TRUE(hub.Visible());
    // The review hides the hub: its Exit shows it again.
    hub.cmdReview->Push();
    EXPECT_TRUE(fw::Win<frmReview>().Visible());
    EXPECT_FALSE(hub.Visible());
}

} // namespace
} // namespace hub_test

namespace session_test {
namespace {

using OtherWindows = SessionTest;

TEST_F(OtherWindows, ReviewOpensTheReadingWindowForAChapter)
{
    frmMain& w = OpenTest("Beta");
    w.cmdReview->Push();
    EXPECT_TRUE(fw::IsOpen<frmRead>());
    EXPECT_TRUE(Modal().Shown().empty());
}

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
