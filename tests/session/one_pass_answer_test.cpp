// The question-copy panel's own "Answer": pick, count, store and score in one pass.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

namespace session_test {
namespace {

// The fixture opens chapter Alpha in a chosen answer mode and shows the grpQuillfin panel, whose
// cmdAnswer press every test here exercises.
class OnePassAnswer : public SessionTest {
protected:
    frmMain& OpenIn(const QString& mode)
    {
        // The mode is stored before OpenTest, matching how the opening tests set Settings1.state
        // ahead of the window they check.
        SetSetting("state", mode);
        frmMain& w = OpenTest("Alpha");
        // The panel is made visible by hand before any press, so cmdAnswer can be pushed.
        w.grpQuillfin->SetVisible(true);
        return w;
    }
};

TEST_F(OnePassAnswer, JudgesCountsStoresAndReveals)
{
    frmMain& w = OpenIn("Use Answer Button");
    Pick(w, 'B'); // counted by the pick: wrong
    // A single press judges the pick, counts the question, stores the verdict and reveals the
    // answer.
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "0/1/1/0") << "the press counts the question, not the pick a second time";
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.cmdSave->Enabled());
    // A wrong pick puts X in lblX and in the X, Elephant and Remember columns, while Snoop keeps
    // the picked letter B.
    EXPECT_EQ(w.lblX->Text(), "X");
    EXPECT_EQ(Column("Alpha question 1", "X"), "X");
    EXPECT_EQ(Column("Alpha question 1", "Elephant"), "X");
    EXPECT_EQ(Column("Alpha question 1", "Snoop"), "B");
    EXPECT_EQ(Column("Alpha question 1", "Remember"), "X");
}

// A right pick and one press give 1 right, 0 wrong, 1 question and 100 percent. Further presses of
// cmdAnswer and of the Answer step (cmdAnswer2) must leave that tally exactly as it is.
TEST_F(OnePassAnswer, PressedAgainOnTheSameQuestionCountsNothingMore)
{
    frmMain& w = OpenIn("Use Answer Button");
    Pick(w, 'A');
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "1/0/1/100") << "a right pick and one press: one right answer, one question";
    // Question 1 carries the mark once the first press has counted it.
    EXPECT_EQ(MarkOf(1), "X");
    w.cmdAnswer->Push();
    w.cmdAnswer->Push();
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "1/0/1/100") << "nor does the Answer step count it again";
}

// With no option picked, the press still counts the question. Remember gets X, but Snoop and X
// stay empty and txtSA shows nothing, so no verdict is stored.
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

// In Turbo-Answer the press moves on to question 2 and leaves the judgement panel txtSA shown.
TEST_F(OnePassAnswer, InTurboAnswerItMovesOn)
{
    frmMain& w = OpenIn("Turbo-Answer");
    w.cmdAnswer->Push();
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_TRUE(w.txtSA->Visible());
}

// In every mode a pick followed by the one-pass Answer counts one verdict.
class OnePassAfterAPick : public OnePassAnswer, public ::testing::WithParamInterface<const char*> {};

// Whichever of the four modes counted the wrong pick B, the one-pass press must leave exactly one
// wrong, none right and one question.
TEST_P(OnePassAfterAPick, CountsThePickOnce)
{
    frmMain& w = OpenIn(GetParam());
    Pick(w, 'B'); // wrong: the answer to the first question is A
    // The press has to land on question 1, the question that was picked, so cmdFirst brings a mode
    // that advanced back to it.
    if (w.txtSet->Text() != "1")
        w.cmdFirst->Push(); // the modes that move on left the question
    w.cmdAnswer->Push();
    EXPECT_EQ(w.txtIncorrect->Text(), "1");
    EXPECT_EQ(w.txtCorrect->Text(), "0");
    EXPECT_EQ(w.txtCount1->Text(), "1");
}

// Each stored answer mode that a pick can be made in runs the same check.
INSTANTIATE_TEST_SUITE_P(Modes, OnePassAfterAPick,
                         ::testing::Values("Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                                           "Don't Tell Me How I'm Doing"));

} // namespace
} // namespace session_test
