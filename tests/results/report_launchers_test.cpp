// The hub's two print buttons hand their chapter to the test window and
// press its report buttons.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"

namespace hub_test {
namespace {

class ReportLauncherTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {"Cardiology"}));
    }

    void Watch(fw::PushButton* button)
    {
        button->Bind("Action", [this](fw::EventArgs&) {
            ++presses_;
            keyAtPress_ = TestWindow().txtK->Text();
            return false;
        });
    }

    int presses_ = 0;
    QString keyAtPress_;
};

TEST_F(ReportLauncherTest, PrintTestResultsReportsTheLastSessionsChapter)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.chkQuestions->SetValue(true);
    Watch(TestWindow().cmdReport);
    hub.cmdPrint->Push();
    EXPECT_EQ(presses_, 1);
    EXPECT_EQ(hub.txtK->Text(), "Cardiology");
    EXPECT_TRUE(hub.chkQuestions->Value()) << "the statistics have counted wrong answers";
    EXPECT_TRUE(hub.Visible());
}

TEST_F(ReportLauncherTest, PrintTestResultsUnticksTheListWhenNothingWasCounted)
{
    frmContents& hub = Hub();
    hub.txtN->SetText("");
    hub.chkQuestions->SetValue(true);
    Watch(TestWindow().cmdReport);
    hub.cmdPrint->Push();
    EXPECT_FALSE(hub.chkQuestions->Value());
    EXPECT_EQ(presses_, 1);
}

TEST_F(ReportLauncherTest, StatisticsPrintHandsTheShownChapterOrAll)
{
    frmContents& hub = Hub();
    Watch(TestWindow().cmdReport2);
    hub.txtK->SetText("anatomy");
    hub.txtChapter->SetText("Anatomy");
    hub.cmdReport2->Push();
    EXPECT_EQ(hub.txtK->Text(), "Anatomy");
    EXPECT_EQ(keyAtPress_, "Anatomy");

    hub.Reset->Raise("MouseDown");
    hub.txtChapter->SetText("Anatomy");
    hub.cmdReport2->Push();
    EXPECT_EQ(keyAtPress_, "All");
    EXPECT_EQ(presses_, 2);
    EXPECT_TRUE(hub.Visible());
}

} // namespace
} // namespace hub_test
