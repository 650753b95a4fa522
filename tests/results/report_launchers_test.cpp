// The hub's two print buttons hand their chapter to the test window and
// press its report buttons.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"

namespace hub_test {
namespace {

// The stored session is on Cardiology while the hub is later set to Anatomy, so each test can see
// which of the two chapters a button hands on.
class ReportLauncherTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {"Cardiology"}));
    }

    // The test window the press left open, and the printouts it made.
    QString KeyOfTheOpenTest() { return fw::IsOpen<frmMain>() ? TestWindow().txtK->Text() : QString(); }
    size_t Printouts() const { return services_->printer.Jobs().size(); }
};

// Print Test Results reports the stored session's chapter, not the hub's choice, and it moves txtK
// to that chapter as well. The hub stays visible.
TEST_F(ReportLauncherTest, PrintTestResultsReportsTheLastSessionsChapter)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.chkQuestions->SetValue(true);
    hub.cmdPrint->Push();
    EXPECT_EQ(Printouts(), 1u);
    EXPECT_EQ(KeyOfTheOpenTest(), "Cardiology");
    EXPECT_EQ(hub.txtK->Text(), "Cardiology");
    EXPECT_TRUE(hub.chkQuestions->Value()) << "the statistics have counted wrong answers";
    EXPECT_TRUE(hub.Visible());
}

// An empty txtN unticks the list, but one job is still printed.
TEST_F(ReportLauncherTest, PrintTestResultsUnticksTheListWhenNothingWasCounted)
{
    frmContents& hub = Hub();
    hub.txtN->SetText("");
    hub.chkQuestions->SetValue(true);
    hub.cmdPrint->Push();
    EXPECT_FALSE(hub.chkQuestions->Value());
    EXPECT_EQ(Printouts(), 1u);
}

// The statistics print hands on txtChapter's text in place of txtK's spelling. After Reset chooses
// the whole bank it hands on "All", even though txtChapter still reads Anatomy.
TEST_F(ReportLauncherTest, StatisticsPrintHandsTheShownChapterOrAll)
{
    frmContents& hub = Hub();
    hub.txtK->SetText("anatomy");
    hub.txtChapter->SetText("Anatomy");
    hub.cmdReport2->Push();
    EXPECT_EQ(hub.txtK->Text(), "Anatomy");
    EXPECT_EQ(KeyOfTheOpenTest(), "Anatomy");

    hub.Reset->Raise("MouseDown");
    hub.txtChapter->SetText("Anatomy");
    hub.cmdReport2->Push();
    EXPECT_EQ(KeyOfTheOpenTest(), "All");
    EXPECT_EQ(Printouts(), 2u);
    EXPECT_TRUE(hub.Visible());
}

} // namespace
} // namespace hub_test
