// The chosen chapter's high score: shown by GetLastScore, stored by
// SaveLastScore.
#include "tests/support/hub_fixture.h"

namespace hub_test {
namespace {

class HighScoreTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"60", "Anatomy"}));
    }
};

TEST_F(HighScoreTest, StoresTheTrimmedScoreAndAnnouncesIt)
{
    frmContents& hub = Hub();
    Choose("Cardiology");
    ASSERT_FALSE(hub.lblPercent->Visible());
    hub.txtLastScore->SetText(" 85 ");
    hub.SaveLastScore();
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = ?", {"Cardiology"}), "85");
    EXPECT_EQ(hub.lblScore->Text(), "New High Score --> ");
    EXPECT_EQ(hub.txtLastScore->Text(), " 85 ");
    EXPECT_FALSE(hub.lblPercent->Visible()) << "the % waits for the next look-up";
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = ?", {"Anatomy"}), "60");

    hub.GetLastScore();
    EXPECT_EQ(hub.lblScore->Text(), "High Score -->");
    EXPECT_EQ(hub.txtLastScore->Text(), "85");
    EXPECT_TRUE(hub.lblPercent->Visible());
}

TEST_F(HighScoreTest, ChapterIsFoundIgnoringCapitals)
{
    frmContents& hub = Hub();
    hub.txtK->SetText("aNATOMY");
    hub.GetLastScore();
    EXPECT_EQ(hub.txtLastScore->Text(), "60");
    hub.txtLastScore->SetText("90");
    hub.SaveLastScore();
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = ?", {"Anatomy"}), "90");
}

class NoRowTest : public HighScoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoRowTest, WithoutAChaptersRowNothingIsRecordedOrAnnounced)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.txtK->SetText(GetParam());
    hub.txtLastScore->SetText("95");
    hub.SaveLastScore();
    EXPECT_EQ(hub.lblScore->Text(), "High Score -->");
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Chapters"), 2) << "no row is created";
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Chapters WHERE Line = '95'"), 0);

    hub.GetLastScore();
    EXPECT_EQ(hub.txtLastScore->Text(), "");
    EXPECT_EQ(hub.lblScore->Text(), "");
    EXPECT_FALSE(hub.lblPercent->Visible());
}

INSTANTIATE_TEST_SUITE_P(Choices, NoRowTest, ::testing::Values("All", "Deleted Chapter"));

} // namespace
} // namespace hub_test
