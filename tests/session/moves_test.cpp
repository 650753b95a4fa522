// Moving through the loaded questions: the question cursor, the marks
// cursor, the position and the progress bar move together.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

namespace session_test {
namespace {

using Moves = SessionTest;

// Two Nexts from the first question reach position 3. The question text, txtSet, txtKey and the
// progress bar must all agree on it, and one Previous brings every one of them back to 2.
TEST_F(Moves, NextAndBackWalkTheChapterWithThePosition)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
    EXPECT_EQ(w.ProgressBar1->Value(), 3);
    w.cmdPrevious->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtKey->Text(), "2");
    EXPECT_EQ(w.ProgressBar1->Value(), 2);
}

// Last followed by First must reset both the question cursor and the marks cursor. Otherwise the
// Next that follows would land past position 2.
TEST_F(Moves, FirstThenNextStandsOnTheSecondPosition)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdLast->Push();
    w.cmdFirst->Push();
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1");
    w.cmdNext->Push();
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtKey->Text(), "2");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.ProgressBar1->Value(), 2);
}

// Beta has two questions, so the second Next is one past the end. It shows the last-question
// message once, keeps the card on position 2, and still clears the pick, which stays cleared after
// the timers have had a second to run.
TEST_F(Moves, NextAtTheLastQuestionSaysSoAndStays)
{
    frmMain& w = OpenTest("Beta");
    w.cmdNext->Push();
    Pick(w, 'A');
    w.cmdNext->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"This is the last question."}));
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(w.txtKey->Text(), "2");
    Wait(1);
    EXPECT_FALSE(w.optA->Value()) << "the pick is still cleared";
}

TEST_F(Moves, BackAtTheFirstQuestionDoesNothingAtAll)
{
    frmMain& w = OpenTest("Alpha");
    // The answer box is made visible first, so the test can tell whether Previous on the first
    // question reset anything. It must stay visible.
    w.txtAnswer->SetVisible(true);
    w.cmdPrevious->Push();
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    EXPECT_TRUE(w.txtAnswer->Visible());
}

TEST_F(Moves, LastStandsBothCursorsOnTheLastPosition)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdLast->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtSet->Text(), "4");
    // txtKey equal to txtCount shows that the marks cursor stands on its last row, just as the
    // question cursor does.
    EXPECT_EQ(w.txtKey->Text(), w.txtCount->Text());
    EXPECT_EQ(w.ProgressBar1->Value(), 4);
    w.cmdPrevious->Push();
    EXPECT_EQ(w.txtKey->Text(), "3");
}

// The whole bank holds Alpha's four questions followed by Beta's two, so the sixth and last
// position is "Beta question 2". After moving to First and back to Last, that position's mark must
// still show, and a second pick on it leaves the Incorrect count at 0.
TEST_F(Moves, LastOverTheWholeBankKeepsTheMarksInStep)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("All");
    w.cmdLast->Push();
    Pick(w, 'B'); // marks the sixth position
    w.cmdFirst->Push();
    w.cmdLast->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(w.txtSet->Text(), "6");
    EXPECT_EQ(w.txtKey->Text(), "6");
    EXPECT_EQ(w.lblX->Text(), "X") << "the mark of the sixth position";
    Pick(w, 'A');
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
}

TEST_F(Moves, FirstBackAndLastClearTheAnswerStateAtOnce)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'C');
    w.cmdAnswer2->Push();
    ASSERT_TRUE(w.txtSA->Visible());
    // First must at once clear the pick, the shown answer in txtSA and the answer box.
    w.cmdFirst->Push();
    EXPECT_FALSE(w.optC->Value());
    EXPECT_FALSE(w.txtSA->Visible());
    EXPECT_FALSE(w.txtAnswer->Visible());
}

TEST_F(Moves, TheMediaButtonsFollowTheQuestionOnTheCard)
{
    SetColumn("Alpha question 2", "Picture", "heart.jpg");
    SetColumn("Alpha question 2", "Video", "heart.mov");
    SetColumn("Alpha question 2", "Teach", "The heart has four chambers.");
    frmMain& w = OpenTest("Alpha");
    // The lambda encodes the visibility of the picture, video and teach buttons as three
    // characters, with "-" for a hidden button. Only question 2 has media columns set, so only
    // position 2 shows "PVT".
    auto buttons = [&w] {
        return QString(w.cmdPicture->Visible() ? "P" : "-") + (w.cmdVideo->Visible() ? "V" : "-") +
            (w.cmdTeach2->Visible() ? "T" : "-");
    };
    EXPECT_EQ(buttons(), "---");
    w.cmdNext->Push();
    EXPECT_EQ(buttons(), "PVT");
    EXPECT_EQ(w.txtImage->Text(), "heart.jpg");
    // Canvas4 is forced visible so the test can check that moving to a question without a picture
    // hides it again, along with the movie.
    w.Canvas4->SetVisible(true);
    w.cmdNext->Push();
    EXPECT_EQ(buttons(), "---");
    EXPECT_EQ(w.txtImage->Text(), "") << "no picture name left over";
    EXPECT_FALSE(w.Canvas4->Visible());
    EXPECT_FALSE(w.mov1->Visible());
    w.cmdPrevious->Push();
    EXPECT_EQ(buttons(), "PVT");
}

TEST_F(Moves, BackShowsTheMarkOfAnAnsweredPosition)
{
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'A');
    w.cmdAnswer2->Push();
    w.cmdNext->Push();
    // Each position shows its own mark: the next position is unmarked, and going back shows the
    // "X" again. A further pick on the marked position does not count as incorrect.
    EXPECT_EQ(w.lblX->Text(), "") << "the next position has its own mark";
    w.cmdPrevious->Push();
    EXPECT_EQ(w.lblX->Text(), "X");
    Pick(w, 'B');
    EXPECT_EQ(w.txtIncorrect->Text(), "0");
}

TEST_F(Moves, Timer5PressesFirstOnceMore)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    // Once the single-shot Timer5 fires, the card stands back on position 1, as it would after
    // pressing First.
    w.Timer5->SetMode(fw::Timer::kSingle);
    Wait(1);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
}

// A chapter without questions: no move reads past the end.
TEST_F(Moves, OnAnEmptyTestNoMoveLeavesTheFirstPosition)
{
    // Gamma gets a row in Chapters but no questions. Across all four moves the card must stay on
    // position 1 with empty text, and the last-question message must appear exactly once.
    Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Gamma', '')");
    frmMain& w = OpenTest("Gamma");
    Modal().AnswerYes();
    Wait(10);
    w.cmdNext->Push();
    w.cmdLast->Push();
    w.cmdPrevious->Push();
    w.cmdFirst->Push();
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtQuestion->Text(), "");
    EXPECT_EQ(Modal().MessageTexts().count("This is the last question."), 1);
}

class FindFast : public SessionTest {
protected:
    // The hub's request to find a question in the open test.
    void Find(const QString& question)
    {
        // The request asks the open test window to show a question by its text, within the chapter
        // that the open test is on.
        frmMain::Request request;
        request.chapter = Test().Chapter();
        request.set = frmMain::Request::Set::kQuestion;
        request.question = question;
        frmMain::ShowQuestionOfOpenTest(request);
    }
};

TEST_F(FindFast, MovesToTheChosenQuestionWithItsPosition)
{
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'B');
    Find("Alpha question 3");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
    EXPECT_EQ(w.ProgressBar1->Value(), 3);
    // The pick made on question 1 is cleared when the card moves to question 3. Next then goes on
    // from 3 to 4, and one more Next at 4 gives the last-question message.
    EXPECT_FALSE(w.optB->Value()) << "the pick belonged to the first question";
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtSet->Text(), "4");
    w.cmdNext->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"This is the last question."}));
}

// From the card on first; a question only before it is found there, never
// passed over in silence.
TEST_F(FindFast, SearchesOnFromTheQuestionOnTheCardThenBeforeIt)
{
    frmMain& w = OpenTest("Alpha");
    // The card starts on position 4, so "Alpha question 2" can only be found by searching from the
    // beginning after the positions past the card run out.
    w.cmdLast->Push();
    Find("Alpha question 2");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

TEST_F(FindFast, AQuestionNotFoundLeavesTheCardWhereItWas)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    Find("No such question");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    // A failed search leaves the card on position 2, and the cursor returns to its own row, so the
    // following Next goes to 3 with the marks cursor in step.
    EXPECT_EQ(w.txtSet->Text(), "2");
    w.cmdNext->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3") << "the cursor came back to its row";
    EXPECT_EQ(w.txtKey->Text(), "3");
}

TEST_F(FindFast, OpensTheTestWindowOnTheHubsChapterFirst)
{
    frmContents& hub = Hub();
    hub.ChooseChapter("Beta");
    // The request built from the hub carries the hub's chapter, Beta. Opening the test with it
    // must show "Beta question 2" at position 2.
    frmMain::Request request = hub.RequestFor(frmMain::Request::Set::kQuestion);
    request.question = "Beta question 2";
    ASSERT_TRUE(frmMain::Open(request, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest)));
    EXPECT_EQ(Test().txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(Test().txtSet->Text(), "2");
}

} // namespace
} // namespace session_test
