// Every road by which the test window's questions are replaced, walked with
// the user's clicks and keys, then one right answer and Exit: a high score is
// recorded only for a test that held its own chapter's questions throughout,
// and for that chapter. A new test of a chapter starts afresh; once a test
// has held other questions, no reload that follows makes it fit again.
#include "clicked_roads.h"

#include "framework/windows.h"
#include "selection/frm_input.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

class HighScoreRoads : public ClickedRoads {
public:
    // The roads below reach the fixture's own.
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;

    // Before each road: Alpha question 2 and Beta question 1 answered wrongly
    // before, in both memories; a stored session of Alpha; a saved copy of
    // it; every high score at 10; the answers in their own mode.
    void Arrange()
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = ''"));
        for (const char* question : {"Alpha question 2", "Beta question 1"}) {
            SetColumn(question, "X", "X");
            SetColumn(question, "Elephant", "X");
        }
        SetColumn("Beta question 2", "Memo", "tagged NTQ");
        SetLastSession({.chapter = "Alpha",
                        .total = "2",
                        .correct = "1",
                        .incorrect = "0",
                        .count = "1",
                        .score = "100",
                        .mode = "Bypass Answer Button"});
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        StoreSession("1", "0", "100");
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '10'"));
    }

public:
    static void Unlock(frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions)); }

    // An option's text changed by typing, then "Update".
    static void EditAndUpdate(frmMain& w)
    {
        Unlock(w);
        user::Click(w.txtA);
        user::Key(Qt::Key_End);
        user::Type(" (edited)");
        ASSERT_TRUE(w.cmdSave2->Enabled());
        user::Click(w.cmdSave2);
    }
};

using Road = std::function<void(HighScoreRoads&, frmMain&)>;

struct Case {
    const char* name;
    Road road;
    const char* alpha; // the high scores after one right answer and Exit
    const char* beta;
};

TEST_F(HighScoreRoads, OnlyATestThatHeldItsOwnChaptersQuestionsRecordsAHighScoreForThatChapter)
{
    const Case cases[] = {
        // New tests.
        {"the chapter opened from the hub", [](HighScoreRoads&, frmMain&) {}, "100", "10"},
        {"the pop-up's other chapter", [](HighScoreRoads&, frmMain& w) { PopUp(w, "Beta"); }, "10", "100"},
        {"the pop-up's other chapter after a search",
         [](HighScoreRoads& t, frmMain& w) {
             t.Search(w, "Beta question 1");
             PopUp(w, "Beta");
         },
         "10", "100"},
        {"the pop-up's own chapter after a search",
         [](HighScoreRoads& t, frmMain& w) {
             t.Search(w, "Beta question 1");
             PopUp(w, "Alpha");
         },
         "100", "10"},

        // The same test narrowed, reordered or read again.
        {"level 1 only",
         [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly); }, "100",
         "10"},
        {"both levels",
         [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsResetToDisplayBothLevels); }, "100",
         "10"},
        {"shuffled", [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsRamdomizeQuestions); },
         "100", "10"},
        {"in stored order", [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsOrderQuestions); },
         "100", "10"},
        {"the chapter's wrong answers",
         [](HighScoreRoads& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
         },
         "100", "10"},
        {"the chapter's Elephant Memory",
         [](HighScoreRoads& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
         },
         "100", "10"},
        {"a random test of the chapter",
         [](HighScoreRoads& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomFromCurrent, "2"); }, "100", "10"},
        {"a multi-chapter test of the chapter alone",
         [](HighScoreRoads& t, frmMain& w) { t.MultiChapterTest(w, {"Alpha"}, "3"); }, "100", "10"},
        {"a search that finds nothing", [](HighScoreRoads& t, frmMain& w) { t.Search(w, "no such words"); }, "100",
         "10"},
        {"an edit and Update", [](HighScoreRoads&, frmMain& w) { EditAndUpdate(w); }, "100", "10"},
        {"a chapter printout", [](HighScoreRoads&, frmMain& w) { w.cmdPrint->Push(); }, "100", "10"},

        // Other questions: unfit until the next new test, whatever follows.
        {"a search", [](HighScoreRoads& t, frmMain& w) { t.Search(w, "Beta question 1"); }, "10", "10"},
        {"a search, then an edit and Update",
         [](HighScoreRoads& t, frmMain& w) {
             t.Search(w, "Alpha question 3");
             EditAndUpdate(w);
         },
         "10", "10"},
        {"a search, then stored order",
         [](HighScoreRoads& t, frmMain& w) {
             t.Search(w, "Beta question 1");
             t.Menu(w, TestWindowMenu::QuestionsOrderQuestions);
         },
         "10", "10"},
        {"a search, then the chapter's wrong answers",
         [](HighScoreRoads& t, frmMain& w) {
             t.Search(w, "Beta question 1");
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
         },
         "10", "10"},
        {"a tagged set", [](HighScoreRoads& t, frmMain&) { t.Hub().cmdFindNew->Push(); }, "10", "10"},
        {"a multi-chapter test",
         [](HighScoreRoads& t, frmMain& w) {
             t.MultiChapterTest(w, {"Alpha", "Beta"}, "6");
         },
         "10", "10"},
        {"a random test of the bank",
         [](HighScoreRoads& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomAll, "3"); }, "10", "10"},
        {"every wrong answer of the bank, then the chapter's",
         [](HighScoreRoads& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
         },
         "10", "10"},
        {"the question markers cleared (the whole bank)",
         [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::ClearMarkers); }, "10", "10"},
        {"a saved session", [](HighScoreRoads& t, frmMain& w) { t.LoadSession(w); }, "10", "10"},
        {"a saved session, then an edit and Update",
         [](HighScoreRoads& t, frmMain& w) {
             t.LoadSession(w);
             EditAndUpdate(w);
         },
         "10", "10"},
        // The hub's Resume Test stores the open test first, then reopens it.
        {"the hub's Resume Test",
         [](HighScoreRoads& t, frmMain&) {
             ASSERT_TRUE(user::Activate(t.Hub()));
             t.Modal().AnswerYes();
             user::Click(t.Hub().cmdReLoad);
             ASSERT_TRUE(fw::IsOpen<frmMain>());
             ASSERT_TRUE(user::Activate(fw::Win<frmMain>()));
         },
         "10", "10"},

        // Roads that change the bank come last.
        {"a new question saved",
         [](HighScoreRoads&, frmMain& w) {
             Unlock(w);
             user::Click(w.cmdNew);
             user::Click(w.txtQuestion);
             user::Type("Alpha question 5");
             user::Click(w.txtAnswer);
             user::Type("B");
             user::Click(w.cmdSave);
             ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 5");
             w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions);
         },
         "100", "10"},
        {"a question copied to another chapter",
         [](HighScoreRoads&, frmMain& w) {
             user::Click(w.cmdTransfer);
             user::ClickRow(w.List1, user::RowOf(w.List1, "Beta"));
             user::Click(w.cmdAdd);
             user::Click(w.cmdCancel);
         },
         "100", "10"},
        {"the chapter renumbered", [](HighScoreRoads& t, frmMain& w) { t.Menu(w, TestWindowMenu::RenumberQuestions); },
         "100", "10"},
        {"the chapter's Question Memory cleared",
         [](HighScoreRoads& t, frmMain& w) {
             t.Modal().AnswerYes();
             t.Menu(w, TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter);
         },
         "100", "10"},
        {"a question deleted",
         [](HighScoreRoads& t, frmMain& w) {
             Unlock(w);
             t.Modal().AnswerYes();
             user::Click(w.cmdDelete);
             ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
             w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions);
         },
         "100", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        frmMain& w = OpenTest("Alpha");
        ASSERT_TRUE(user::Activate(w));
        c.road(*this, w);
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        // A hub launcher's road leaves a window of its own.
        frmMain& now = Test();
        ASSERT_TRUE(user::Activate(now));
        AnswerRightly(now);
        user::Click(now.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_EQ(Line("Alpha"), c.alpha);
        EXPECT_EQ(Line("Beta"), c.beta);
    }
}

} // namespace
} // namespace session_test
