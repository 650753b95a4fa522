// The chosen chapter's high score, kept in Chapters.Line, shown beside the
// chapter field: the chosen row's own, also beside a twin in other capitals.
#include "tests/support/hub_fixture.h"

namespace hub_test {
namespace {

class HighScoreTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 2}, {"ANATOMY", 1}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"60", "Anatomy"}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"35", "ANATOMY"}));
    }
};

TEST_F(HighScoreTest, TheChosenRowsOwnIsShown)
{
    frmContents& hub = Hub();
    const std::pair<const char*, const char*> cases[] = {
        {"Anatomy", "60"},
        {"ANATOMY", "35"},
        {"aNATOMY", "60"}, // no row of this spelling: the first of the name
        {"Cardiology", ""},
    };
    for (const auto& [chosen, shown] : cases) {
        SCOPED_TRACE(chosen);
        if (ListRows(hub.List1).contains(chosen))
            Choose(chosen);
        else
            hub.ChooseChapter(chosen);
        hub.GetLastScore();
        EXPECT_EQ(hub.txtLastScore->Text(), shown);
        EXPECT_EQ(hub.lblScore->Text(), *shown ? "High Score -->" : "");
        EXPECT_EQ(hub.lblPercent->Visible(), *shown != 0);
    }
}

class NoRowTest : public HighScoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoRowTest, WithoutAChaptersRowNoHighScoreIsShown)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.ChooseChapter(GetParam());
    hub.GetLastScore();
    EXPECT_EQ(hub.txtLastScore->Text(), "");
    EXPECT_EQ(hub.lblScore->Text(), "");
    EXPECT_FALSE(hub.lblPercent->Visible());
}

INSTANTIATE_TEST_SUITE_P(Choices, NoRowTest, ::testing::Values("All", "Deleted Chapter"));

} // namespace
} // namespace hub_test
