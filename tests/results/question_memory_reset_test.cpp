// The hidden "Reset Stats" button.
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "framework/cursor.h"
#include "framework/text.h"
#include "framework/windows.h"

namespace hub_test {
namespace {

// This explanation is appended after two CRs to both confirmation questions.
const QString kWhy = fw::CR() + fw::CR() +
    "The Question Memory remembers all the questions you incorrectly answered and displays the "
    "statitics on the Table Of Content Window.  Deleting it will reset your questions statistics to 0.";

class MemoryResetTest : public HubTest {
protected:
    // Every question starts out answered and marked wrong, and its Elephant, E and Snoop columns
    // are filled. Each chapter also has a high score of 75, so it can be checked that a reset
    // touches only X and Remember.
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X', Elephant = 'X', E = 'X', "
                                    "Snoop = 'C'"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '75'"));
    }

    // A cleared row has an empty X and Remember set to 'R'. An untouched row still has 'X' in
    // both.
    int Cleared() { return CountWhere("SELECT COUNT(*) FROM Questions WHERE X = '' AND Remember = 'R'"); }
    int Untouched() { return CountWhere("SELECT COUNT(*) FROM Questions WHERE X = 'X' AND Remember = 'X'"); }
    // All four questions keep their other columns, and both chapter rows keep their high score.
    void ExpectOtherColumnsKept()
    {
        EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions WHERE Elephant = 'X' AND E = 'X' AND Snoop = 'C'"), 4);
        EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Chapters WHERE Line = '75'"), 2);
    }
};

// Answering Yes for Anatomy clears its two rows and leaves Cardiology's two alone. The statistics
// are counted again (no wrong answers, two unanswered), and the cursor shows wait and then returns
// to standard.
TEST_F(MemoryResetTest, ChapterYesClearsOnlyItsRowsAndRefreshes)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    ASSERT_EQ(hub.txtN->Text(), "2");
    Modal().AnswerYes();
    hub.cmdReset->Push();
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_EQ(Modal().Shown()[0].text, "Are you sure you want to delete the Question Memory For This Chapter? " + kWhy);
    EXPECT_EQ(Modal().Shown()[0].buttons, fw::kYesNo | fw::kQuestionIcon);
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Anatomy' AND X = '' AND Remember = 'R'"), 2);
    EXPECT_EQ(Untouched(), 2);
    ExpectOtherColumnsKept();
    EXPECT_EQ(hub.txtN->Text(), "0");
    EXPECT_EQ(hub.txtUn->Text(), "2");
    EXPECT_EQ(hub.List2->ListCount(), 0);
    EXPECT_EQ(services_->cursor.Changes(),
              (std::vector<fw::MouseCursor>{fw::MouseCursor::kWait, fw::MouseCursor::kStandard}));
}

// With "All" in txtK, the question asks about the entire database, and Yes clears all four rows.
TEST_F(MemoryResetTest, WholeBankYesClearsEveryRow)
{
    frmContents& hub = Hub();
    ASSERT_EQ(hub.txtK->Text(), "All");
    Modal().AnswerYes();
    hub.cmdReset->Push();
    EXPECT_EQ(Modal().Shown()[0].text,
              "Are you sure you want to delete the Question Memory For The Entire Database? " + kWhy);
    EXPECT_EQ(Cleared(), 4);
    ExpectOtherColumnsKept();
    EXPECT_TRUE(hub.staCount->Text().contains("You have not answered any question incorrectly in chapter All."));
    EXPECT_TRUE(hub.staCount->Text().contains("0  Total Questions Answered."));
    EXPECT_TRUE(hub.staCount->Text().contains("4 Unanswered Questions."));
}

// The test window is open and two Cardiology rows are cleared outside the hub between counts, so
// txtN falls from 3 to 2. Only the Anatomy rows stay untouched, which shows that No cleared
// nothing itself.
TEST_F(MemoryResetTest, NoChangesNothingButLeavesTheTestAndRefreshes)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    TestWindow();
    SetQuestion("Cardiology question 1", "X", ""); // changed behind the hub's back
    hub.Reset->Raise("MouseDown");
    ASSERT_EQ(hub.txtN->Text(), "3");
    SetQuestion("Cardiology question 2", "X", "");
    Modal().AnswerNo();
    hub.cmdReset->Push();
    EXPECT_EQ(Untouched(), 2);
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(hub.txtN->Text(), "2") << "the statistics were counted again";
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Chapter FROM Settings1")).IdxField(1).StringValue(), "Anatomy")
        << "the test left through its way out, its session stored";
}

} // namespace
} // namespace hub_test
