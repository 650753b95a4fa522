// Choosing a chapter in the list, and "Find All".
#include "tests/support/hub_fixture.h"

#include "framework/cursor.h"

#include <QWidget>

namespace hub_test {
namespace {

// The fixture's bank has Anatomy with 3 questions and Cardiology with 2, five in all, and keeps a
// high score of 70 in Anatomy's Line.
class ChapterChoiceTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"70", "Anatomy"}));
        // Adds a chapter row named "All" with no questions, the same name the whole bank goes by.
        ASSERT_TRUE(Db().InsertRecord("Chapters", {{"Chapter", "All"}}));
    }
};

TEST_F(ChapterChoiceTest, ClickSetsTheThreeFieldsEnablesTheButtonsAndRefreshes)
{
    frmContents& hub = Hub();
    // Turned off first, so the click is seen to turn them back on.
    hub.cmdDelete->SetEnabled(false);
    hub.cmdLoadChapter->SetEnabled(false);
    Choose("Anatomy");
    EXPECT_EQ(hub.txtChapter->Text(), "Anatomy");
    EXPECT_EQ(hub.txtNewChapter->Text(), "Anatomy");
    EXPECT_EQ(hub.txtK->Text(), "Anatomy");
    EXPECT_TRUE(hub.cmdDelete->Enabled());
    EXPECT_TRUE(hub.cmdLoadChapter->Enabled());
    EXPECT_TRUE(hub.staCount->Text().startsWith("Anatomy has 3 questions."));
    // Reads 3, the count of Anatomy's questions in this bank.
    EXPECT_EQ(hub.txtUn->Text(), "3");
    EXPECT_EQ(hub.txtLastScore->Text(), "70");
    EXPECT_EQ(hub.lblScore->Text(), "High Score -->");
    EXPECT_TRUE(hub.lblPercent->Visible());

    // Cardiology has no Line value, so the score, its label and the percent label all clear.
    Choose("Cardiology");
    EXPECT_TRUE(hub.staCount->Text().startsWith("Cardiology has 2 questions."));
    EXPECT_EQ(hub.txtLastScore->Text(), "");
    EXPECT_EQ(hub.lblScore->Text(), "");
    EXPECT_FALSE(hub.lblPercent->Visible());
}

TEST_F(ChapterChoiceTest, LeavingNoRowSelectedEmptiesTheChoice)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    // An index of -1 leaves no row selected.
    hub.List1->SetListIndex(-1);
    EXPECT_EQ(hub.txtChapter->Text(), "");
    EXPECT_EQ(hub.txtNewChapter->Text(), "");
    EXPECT_EQ(hub.txtK->Text(), "");
    EXPECT_FALSE(hub.cmdDelete->Enabled());
    EXPECT_TRUE(hub.cmdLoadChapter->Enabled());
    // With the chapter name empty, the panel's text starts with a bare " has".
    EXPECT_TRUE(hub.staCount->Text().startsWith(" has 0 questions."));
}

TEST_F(ChapterChoiceTest, ChapterRowNamedAllDisablesLoadChapter)
{
    frmContents& hub = Hub();
    // The list row "All" counts the whole bank: 3 plus 2.
    Choose("All");
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_FALSE(hub.cmdLoadChapter->Enabled());
    EXPECT_TRUE(hub.cmdDelete->Enabled());
    // "All" still counts the whole bank.
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 5 questions."));
}

TEST_F(ChapterChoiceTest, FindAllChoosesTheBanksRowAndKeepsTheHighScore)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    EXPECT_FALSE(hub.Reset->Raise("MouseDown"));
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_EQ(hub.txtChapter->Text(), "All");
    EXPECT_FALSE(hub.cmdLoadChapter->Enabled());
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 5 questions."));
    // The list leaves Anatomy for the row that chooses the same: "All".
    EXPECT_EQ(hub.List1->Text(), "All");
    EXPECT_EQ(hub.txtNewChapter->Text(), "All");
    // Find All leaves Anatomy's high score of 70 in place.
    EXPECT_EQ(hub.txtLastScore->Text(), "70");
}

TEST_F(ChapterChoiceTest, FindAllIgnoresKeysAndTheListShowsTheFinger)
{
    frmContents& hub = Hub();
    fw::EventArgs key;
    key.key = "a";
    // A key press on Find All leaves the choice on the whole bank.
    EXPECT_FALSE(hub.Reset->Raise("KeyDown", key));
    EXPECT_EQ(hub.txtK->Text(), "All");
    hub.List1->Raise("MouseEnter");
    // Entering the list records a cursor change for the control; the last change must be the
    // finger for List1.
    ASSERT_FALSE(services_->cursor.ControlChanges().empty());
    EXPECT_EQ(services_->cursor.ControlChanges().back(), std::make_pair(QString("List1"), fw::MouseCursor::kFinger));
}

} // namespace
} // namespace hub_test
