// The chapter pop-up of the test window: a new test of the chosen chapter,
// every cursor on its first question, marks and counters back to the start.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/menu.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/database_files.h"

namespace session_test {
namespace {

// Fixture for the test window's chapter pop-up (cmb1): it answers part of a test first, chooses a
// pop-up row by its text, and asks whether a menu item is really offered.
class ChapterPopup : public SessionTest {
protected:
    // Answers the first three questions of the open test (two right, one wrong).
    frmMain& TestWithAnswers(const QString& chapter)
    {
        SetSetting("state", "Bypass Answer Button");
        frmMain& w = OpenTest(chapter);
        // The letters give two right answers and one wrong, so the score box reads 2/1/3/66: 2
        // right, 1 wrong, 3 answered, and 2 of 3 shown as 66. After three Next pushes the card is
        // on question 4.
        for (const char letter : {'A', 'B', 'D'}) {
            Pick(w, letter);
            w.cmdNext->Push();
            Wait(1);
        }
        EXPECT_EQ(ScoreBox(w), "2/1/3/66");
        EXPECT_EQ(MarkedCount(), 3);
        return w;
    }

    static void Choose(frmMain& w, const QString& row)
    {
        for (int i = 0; i < w.cmb1->ListCount(); ++i) {
            if (w.cmb1->List(i) == row) {
                // Picking the row shown already raises Change all the same.
                if (w.cmb1->ListIndex() == i)
                    w.cmb1->Raise("Change");
                else
                    w.cmb1->SetListIndex(i);
                return;
            }
        }
        // This is a non-fatal failure, so a missing row is reported and the test goes on with the
        // pop-up unchanged.
        ADD_FAILURE() << "no row " << row.toStdString();
    }

    static bool Offered(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
    {
        // An item counts as offered only when it is both visible and enabled.
        return w.Menu(item)->Visible() && w.Menu(item)->Enabled();
    }
};

TEST_F(ChapterPopup, TheHeadingChangesNothing)
{
    frmMain& w = TestWithAnswers("Alpha");
    // Row 0 is the heading. Raising Change on it leaves the score, the three marks and position 4
    // as they were.
    w.cmb1->SetListIndex(0);
    w.cmb1->Raise("Change");
    EXPECT_EQ(ScoreBox(w), "2/1/3/66");
    EXPECT_EQ(MarkedCount(), 3);
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
}

TEST_F(ChapterPopup, AChapterStartsANewTestOnItsFirstQuestion)
{
    frmMain& w = TestWithAnswers("Alpha");
    // These controls are made visible first, so the checks below show that the new test hides them
    // again.
    w.cmdSave2->SetVisible(true);
    w.Menu(TestWindowMenu::QuestionsLockQuestions)->SetVisible(true);
    w.txtAnswer->SetVisible(true);
    w.txtSA->SetVisible(true);
    Choose(w, "Beta");

    EXPECT_EQ(w.txtK->Text(), "Beta");
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 1");
    // Every counter starts again from zero for Beta.
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1") << "the marks cursor is on the first position";
    // Beta has two questions, so the count and the progress maximum are both 2.
    EXPECT_EQ(w.txtCount->Text(), "2");
    EXPECT_EQ(w.txtSqlCall->Text(), "6");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 2);
    EXPECT_EQ(w.ProgressBar1->Value(), 1);
    EXPECT_FALSE(w.cmdSave2->Visible());
    EXPECT_FALSE(w.Menu(TestWindowMenu::QuestionsLockQuestions)->Visible());
    EXPECT_FALSE(w.txtAnswer->Visible());
    EXPECT_FALSE(w.txtSA->Visible());
    // For a single chapter, Renumber Questions is offered and Renumber Database is hidden and
    // disabled. A row named "all" reverses this further down.
    EXPECT_TRUE(Offered(w, TestWindowMenu::RenumberQuestions));
    EXPECT_FALSE(w.Menu(TestWindowMenu::RenumberDatabase)->Visible());
    EXPECT_FALSE(w.Menu(TestWindowMenu::RenumberDatabase)->Enabled());
    EXPECT_TRUE(Modal().Shown().empty());

    // The first answer of the new test counts, and the moves stay in step.
    Pick(w, 'B');
    // One right out of one answered gives a score of 100.
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    w.cmdNext->Push();
    Wait(1);
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(w.txtKey->Text(), "2");
    w.cmdNext->Push();
    // Next on the last of Beta's two questions shows this message instead of moving.
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"This is the last question."});
}

TEST_F(ChapterPopup, TheSameChapterAgainRunsTheWholeNewTestAgain)
{
    frmMain& w = TestWithAnswers("Alpha");
    Choose(w, "Alpha");
    Pick(w, 'A');
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");
    // Choosing the chapter already open starts it over, and the answer just given is dropped.
    Choose(w, "Alpha");
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
}

TEST_F(ChapterPopup, ARowNamedAllIsTheWholeBank)
{
    // "all" gets one question of its own. The expected 7 shows that choosing it loads the whole
    // bank, not that single question.
    WriteBank(test_support::BankBuilder(FixtureBank()).Chapter("all", 1));
    frmMain& w = OpenTest("Alpha");
    Choose(w, "all");
    EXPECT_EQ(w.Questions().RecordCount(), 7);
    EXPECT_EQ(w.txtCount->Text(), "7");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 7);
    EXPECT_TRUE(Offered(w, TestWindowMenu::RenumberDatabase));
    EXPECT_FALSE(w.Menu(TestWindowMenu::RenumberQuestions)->Visible());
    EXPECT_FALSE(w.Menu(TestWindowMenu::RenumberQuestions)->Enabled());
}

TEST_F(ChapterPopup, AChapterWithoutQuestionsShowsAnEmptyCardWithoutAMessage)
{
    // The chapter row is added with no questions under it.
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')", {"Empty"}));
    frmMain& w = OpenTest("Alpha");
    Choose(w, "Empty");
    EXPECT_EQ(w.txtQuestion->Text(), "");
    EXPECT_EQ(w.txtChapter->Text(), "");
    EXPECT_EQ(w.txtCount->Text(), "0");
    // The position stays at 1 while the progress maximum drops to 0.
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.ProgressBar1->Maximum(), 0);
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(ChapterPopup, NamesWithAQuoteOrLettersBeyondAsciiGoInAsTheyAre)
{
    // The second name differs only in case and suffix. Expecting 2 questions, not 3, shows that
    // the name with its quote was matched exactly.
    WriteBank(test_support::BankBuilder(FixtureBank()).Chapter("Pat's Öl", 2).Chapter("PAT'S ÖL extra", 1));
    frmMain& w = OpenTest("Alpha");
    Choose(w, "Pat's Öl");
    EXPECT_EQ(w.Questions().RecordCount(), 2);
    EXPECT_EQ(w.txtQuestion->Text(), "Pat's Öl question 1");
    EXPECT_TRUE(Modal().Shown().empty());
}

// The pop-up files the open test's session, marks included, before it starts
// a new one: when the marks cannot be written, what was not done is told,
// nothing is replaced, and the marks stay as stored.
TEST_F(ChapterPopup, MarksThatCouldNotBeStoredKeepTheTestAsItWas)
{
    frmMain& w = TestWithAnswers("Alpha");
    // The trigger is created through another connection and aborts every UPDATE of Mark, so filing
    // the session's marks fails.
    ASSERT_TRUE(test_support::AsAnotherProgram(
        Db().DatabaseFile(), "CREATE TRIGGER fail BEFORE UPDATE ON Mark BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    // The guard records the database failures this test expects, and the last check requires at
    // least one of them.
    test_support::ExpectedDbFailures expected;
    Choose(w, "Alpha");
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith(
        "The test could not be stored, so the new one was not started and the test stays as it was because"))
        << Modal().MessageTexts().front().toStdString();
    // The marks, the score and position 4 are all unchanged by the failed choice.
    EXPECT_EQ(MarkedCount(), 3);
    EXPECT_EQ(ScoreBox(w), "2/1/3/66") << "the test goes on as it was";
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_FALSE(expected.Failures().empty());
}

} // namespace
} // namespace session_test
