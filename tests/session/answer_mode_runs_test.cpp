// One test run per answer mode through the fixture chapter "Alpha", whose
// answers are A, B, C and D: what each pick counts, reveals and stores.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/dialogs.h"

namespace session_test {
namespace {

// Each run stores its mode before the test opens, then checks the score box, the bank's memory
// columns and the per-position marks.
class ModeRun : public SessionTest {
protected:
    frmMain& OpenIn(const QString& mode)
    {
        // The setting is written before OpenTest because the window takes its mode when it opens.
        SetSetting("state", mode);
        return OpenTest("Alpha");
    }
    // The memory columns of a question: X, Elephant, E, Snoop, Remember.
    QString Memory(const QString& question)
    {
        QStringList values;
        for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
            values << Column(question, column);
        // Empty columns keep their slots, so ",,,B,X" means only Snoop and Remember hold a value.
        return values.join(",");
    }
    QStringList Marks()
    {
        QStringList marks;
        // Position 5 lies past Alpha's four questions, so its mark is expected empty in every run.
        for (int position = 1; position <= 5; ++position)
            marks << MarkOf(position);
        return marks;
    }
};

TEST_F(ModeRun, UseAnswerButtonCountsEveryPickUntilAnswerIsPressed)
{
    frmMain& w = OpenIn("Use Answer Button");

    Pick(w, 'B'); // wrong
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_FALSE(w.txtAnswer->Visible());
    // Before Answer a wrong pick raises only the second number; the count and the percentage stay
    // 0, and the verdict is set but hidden.
    EXPECT_EQ(ScoreBox(w), "0/1/0/0");
    Pick(w, 'A'); // right
    EXPECT_EQ(ScoreBox(w), "1/1/0/0");
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(MarkOf(1), "");

    w.cmdAnswer2->Push();
    // Answer counts the position and works out the percentage: 1 right out of 1 + 1 picks gives
    // 50.
    EXPECT_EQ(ScoreBox(w), "1/1/1/50");
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.lblX->Text(), "X");
    EXPECT_EQ(MarkOf(1), "X");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the question stays";

    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "1/1/1/50") << "a position counts once";
    Pick(w, 'C');
    EXPECT_EQ(ScoreBox(w), "1/1/1/50") << "a pick after Answer is not counted";
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    Pick(w, 'A');

    w.cmdNext->Push();
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_TRUE(w.optA->Value()) << "cleared once the event is over";
    // Waiting lets the deferred clearing of the pick run.
    Wait(1);
    EXPECT_FALSE(w.optA->Value());
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.txtSA->Visible());

    Pick(w, 'B');
    w.cmdAnswer2->Push();
    // 2 right out of 3 picks is 66.67, shown with the fraction dropped.
    EXPECT_EQ(ScoreBox(w), "2/1/2/66");
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'A');
    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "2/2/3/50");
    w.cmdNext->Push();
    Wait(1);
    // Answer without a pick: the position is counted, nothing is judged.
    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "2/2/4/50");
    EXPECT_EQ(w.txtSA->Text(), "");

    // Question 1 keeps A, the last pick even after Answer, in Snoop; question 3, picked only
    // wrongly, alone has X first; question 4, answered without a pick, gets R and nothing else.
    EXPECT_EQ(Memory("Alpha question 1"), ",X,X,A,X");
    EXPECT_EQ(Memory("Alpha question 2"), ",,,B,X");
    EXPECT_EQ(Memory("Alpha question 3"), "X,X,X,A,X");
    EXPECT_EQ(Memory("Alpha question 4"), ",,,,R");
    EXPECT_EQ(Marks(), QStringList({"X", "X", "X", "X", ""}));
}

TEST_F(ModeRun, BypassAnswerButtonRevealsAtOnceAndCountsTheFirstPickOnly)
{
    frmMain& w = OpenIn("Bypass Answer Button");

    Pick(w, 'C');
    // The first pick is counted and revealed at once; the later right pick only changes the
    // verdict text.
    EXPECT_EQ(ScoreBox(w), "0/1/1/0");
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    Pick(w, 'A');
    EXPECT_EQ(ScoreBox(w), "0/1/1/0");
    EXPECT_EQ(w.txtSA->Text(), "Correct");

    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'B');
    EXPECT_EQ(ScoreBox(w), "1/1/2/50");

    EXPECT_EQ(Memory("Alpha question 1"), ",X,X,A,X");
    EXPECT_EQ(Memory("Alpha question 2"), ",,,B,X");
    // Only two positions were answered, so only two marks are set.
    EXPECT_EQ(Marks(), QStringList({"X", "X", "", "", ""}));
}

TEST_F(ModeRun, TurboAnswerMovesOnShowingTheVerdict)
{
    frmMain& w = OpenIn("Turbo-Answer");

    // A right pick moves on at once while the verdict for the question just left stays shown; the
    // answer text does not.
    Pick(w, 'A');
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.optA->Value()) << "cleared at once";
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");

    Pick(w, 'A');
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_TRUE(w.txtSA->Visible());
    Pick(w, 'C');
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    Pick(w, 'D');
    // At question 4 the pick cannot move on, so a message is shown instead, but the pick still
    // counts: 3 right out of 4 is 75.
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"This is the last question."}));
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(ScoreBox(w), "3/1/4/75");

    // A wrong pick puts X in the first column, and the correct answer leaves it empty.
    EXPECT_EQ(Memory("Alpha question 2"), "X,X,X,A,X");
    EXPECT_EQ(Memory("Alpha question 4"), ",,,D,X");
    EXPECT_EQ(Marks(), QStringList({"X", "X", "X", "X", ""}));
}

TEST_F(ModeRun, DontTellMovesOnRevealingNothingUntilTheEnd)
{
    frmMain& w = OpenIn("Don't Tell Me How I'm Doing");
    // The score box is hidden from the moment the test opens in this mode.
    EXPECT_FALSE(w.grp1->Visible());

    Pick(w, 'B');
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_FALSE(w.txtAnswer->Visible());
    Wait(1);
    EXPECT_FALSE(w.optB->Value());
    Pick(w, 'B');
    Wait(1);
    Pick(w, 'C');
    Wait(1);
    EXPECT_FALSE(w.grp1->Visible());
    EXPECT_EQ(ScoreBox(w), "2/1/3/66") << "counted while hidden";

    Pick(w, 'D');
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"This is the last question."}));
    // At the last question the score box comes back and the cheat button is hidden.
    EXPECT_TRUE(w.grp1->Visible());
    EXPECT_FALSE(w.cmdCheat->Visible());
    EXPECT_EQ(ScoreBox(w), "3/1/4/75");
    EXPECT_EQ(Memory("Alpha question 1"), "X,X,X,B,X");
}

TEST_F(ModeRun, ShowOnlyCorrectAnswerKeepsTheQuestionAndShowsOnlyItsAnswer)
{
    frmMain& w = OpenIn("Show Only Correct Answer");
    // Builds a four-character map of the option areas: each shown area gives the last letter of
    // its name, each hidden one a dash.
    auto shownAreas = [&w] {
        QString shown;
        for (const fw::RectControl* area : {w.txtA, w.txtB, w.txtC, w.txtD})
            shown += area->Visible() ? area->Name().right(1) : QString("-");
        return shown;
    };
    // On question 1 only area A, its answer, is shown.
    EXPECT_EQ(shownAreas(), "A---");

    Pick(w, 'B');
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_FALSE(w.txtAnswer->Visible());
    // The wrong pick is counted, but the window stays on the question and reveals no verdict.
    EXPECT_EQ(ScoreBox(w), "0/1/1/0");

    w.cmdNext->Push();
    EXPECT_EQ(shownAreas(), "-B--");
    Wait(1);
    Pick(w, 'B');
    EXPECT_EQ(ScoreBox(w), "1/1/2/50");
    w.cmdNext->Push();
    EXPECT_EQ(shownAreas(), "--C-");
    w.cmdNext->Push();
    EXPECT_EQ(shownAreas(), "ABCD") << "option D reads \"All the above.\"";
    EXPECT_EQ(Memory("Alpha question 1"), "X,X,X,B,X");
    EXPECT_EQ(Marks(), QStringList({"X", "X", "", "", ""}));
}

} // namespace
} // namespace session_test
