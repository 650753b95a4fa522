// The question-copy panel's own "Answer": pick, count, store and score in one pass.
#include "session_fixture.h"
#include "test_steps.h"

namespace session_test {
namespace {

class OnePassAnswer : public SessionTest {
protected:
    frmMain& OpenIn(const QString& mode)
    {
        SetSetting("state", mode);
        frmMain& w = OpenTest("Alpha");
        w.grpQuillfin->SetVisible(true);
        return w;
    }
};

TEST_F(OnePassAnswer, JudgesCountsStoresAndReveals)
{
    frmMain& w = OpenIn("Use Answer Button");
    Pick(w, 'B'); // counted by the pick: wrong
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "0/2/1/0");
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_EQ(w.lblX->Text(), "X");
    EXPECT_EQ(Column("Alpha question 1", "X"), "X");
    EXPECT_EQ(Column("Alpha question 1", "Elephant"), "X");
    EXPECT_EQ(Column("Alpha question 1", "Snoop"), "B");
    EXPECT_EQ(Column("Alpha question 1", "Remember"), "X");
}

TEST_F(OnePassAnswer, PressedAgainOnTheSameQuestionCountsNothingMore)
{
    frmMain& w = OpenIn("Use Answer Button");
    Pick(w, 'A');
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "2/0/1/100") << "the pick and the first press each count";
    EXPECT_EQ(MarkOf(1), "X");
    w.cmdAnswer->Push();
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "2/0/1/100");
    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "2/0/1/100") << "nor does the Answer step count it again";
}

TEST_F(OnePassAnswer, WithoutAPickOnlyTheQuestionIsCounted)
{
    frmMain& w = OpenIn("Use Answer Button");
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "0/0/1/0");
    EXPECT_EQ(w.txtSA->Text(), "");
    EXPECT_EQ(Column("Alpha question 1", "Remember"), "X");
    EXPECT_EQ(Column("Alpha question 1", "Snoop"), "");
    EXPECT_EQ(Column("Alpha question 1", "X"), "");
}

TEST_F(OnePassAnswer, InTurboAnswerItMovesOn)
{
    frmMain& w = OpenIn("Turbo-Answer");
    w.cmdAnswer->Push();
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_TRUE(w.txtSA->Visible());
}

} // namespace
} // namespace session_test
