// The road a user takes: three wrong answers in a chapter, leaving, drilling
// exactly those from the hub and the Questions menu, resuming the last test
// on its question with its counts, and clearing the chapter's memory, after
// which the drill is empty.
#include "memory_bank_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

namespace selection_test {
namespace {

using session_test::Pick;
using session_test::ScoreBox;

class WrongAnswersRoad : public session_test::SessionTest {};

TEST_F(WrongAnswersRoad, DrillResumeAndClearOfAChapter)
{
    SetSetting("state", "Bypass Answer Button");
    frmContents& hub = Hub();
    hub.ChooseChapter("Alpha");
    hub.cmdGet->Push();
    hub.cmdLoadChapter->Push();
    frmMain& w = Test();
    // Alpha's answers are A, B, C, D: D is wrong for the first three.
    for (int i = 0; i < 3; ++i) {
        Pick(w, 'D');
        w.cmdNext->Push();
        Wait(1);
    }
    ASSERT_EQ(ScoreBox(w), "0/3/3/0");
    w.cmdExit->Push();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    const QStringList wrong = {"Alpha question 1", "Alpha question 2", "Alpha question 3"};

    // "Resume Test" reopens the last test on its question with its counts.
    Modal().AnswerYes();
    hub.cmdReLoad->Push();
    frmMain& resumed = Test();
    EXPECT_EQ(ScoreBox(resumed), "0/3/3/0");
    EXPECT_EQ(resumed.txtK->Text(), "Alpha");
    EXPECT_EQ(resumed.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(resumed.txtSet->Text(), "4");

    // The Questions menu's drill of the chapter holds exactly those three.
    resumed.ChooseMenu(TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
    EXPECT_EQ(Loaded(resumed), wrong);
    resumed.ChooseMenu(TestWindowMenu::FileExit);

    // So does "Load Incorrect Questions Only", beside the hub.
    hub.cmdMistakes->Push();
    frmMain& drilled = Test();
    EXPECT_EQ(Loaded(drilled), wrong);
    EXPECT_TRUE(hub.Visible());

    // Clearing the chapter's memory empties the drill.
    Modal().AnswerYes();
    drilled.ChooseMenu(TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter);
    EXPECT_EQ(Modal().MessageTexts().last(), "Please exit out of chapter for changes to take effect.");
    Modal().ClearRecord();
    hub.cmdMistakes->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"You have no incorrectly answered questions currently stored."});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
}

} // namespace
} // namespace selection_test
