// Every road by which the test window closes itself, walked with the user's
// clicks and keys after one answer and ">Next>": the test is stored as its
// session as File > Exit stores it (the marks cleared, no high score), on the
// question it stood on. A window the hub opened only for a drill that found
// nothing held no test: the last session stays. On a test of the whole bank
// the chapter's drills drill the bank.
#include "clicked_roads.h"

#include "framework/windows.h"

#include <functional>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kNoWrongAnswers = "You have no incorrectly answered questions currently stored.";

class RoadsOut : public ClickedRoads {
public:
    using ClickedRoads::Db;
    using ClickedRoads::Modal;

    void Arrange()
    {
        ASSERT_NO_FATAL_FAILURE(ForgetAnswers());
        SetLastSession({.chapter = "Stored before",
                        .total = "9",
                        .correct = "7",
                        .incorrect = "2",
                        .count = "9",
                        .score = "78",
                        .mode = "Bypass Answer Button"});
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '10'"));
    }

    // "Load All Chapters" or the chapter's row and "Load Chapter".
    frmMain& Load(const QString& chapter)
    {
        if (chapter != "All")
            return LoadChapterByHand(chapter);
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::Click(hub.cmdLoadAll);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    QString Session()
    {
        return Setting("Chapter") + " at " + Setting("Total") + ": " + Setting("Correct") + "/" +
            Setting("Incorrect") + "/" + Setting("Count");
    }
};

using Road = std::function<void(RoadsOut&, frmMain&)>;

void Keys(frmMain&, Qt::Key key)
{
    user::Key(key, Qt::ControlModifier);
}

struct Case {
    const char* name;
    const char* chapter; // loaded from the hub; its first question answered, then ">Next>"
    bool rightly;
    Road road;
    QStringList messages;
    const char* session; // stored afterwards; nullptr: the window stays open
};

TEST_F(RoadsOut, AWindowThatClosesItselfStoresItsTestAsFileExitDoes)
{
    const Case cases[] = {
        {"Ctrl+I without wrong answers",
         "Beta",
         true,
         [](RoadsOut&, frmMain& w) { Keys(w, Qt::Key_I); },
         {kNoWrongAnswers},
         "Beta at 2: 1/0/1"},
        {"the chapter's Elephant drill without questions",
         "Beta",
         true,
         [](RoadsOut& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
         },
         {kNoWrongAnswers},
         "Beta at 2: 1/0/1"},
        {"every wrong answer of a bank without any",
         "Beta",
         true,
         [](RoadsOut& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
         },
         {kNoWrongAnswers},
         "Beta at 2: 1/0/1"},
        {"Ctrl+E without Elephant questions",
         "Beta",
         true,
         [](RoadsOut&, frmMain& w) { Keys(w, Qt::Key_E); },
         {kNoWrongAnswers},
         "Beta at 2: 1/0/1"},
        {"level 2 of a chapter without any",
         "Alpha",
         false,
         [](RoadsOut& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly); },
         {"THERE ARE NO LEVEL 2 QUESTIONS."},
         "Alpha at 2: 0/1/1"},
        {"the hub's Load Incorrect Questions Only without any",
         "Beta",
         true,
         [](RoadsOut& t, frmMain&) { t.ClickOnHub(&frmContents::cmdMistakes); },
         {kNoWrongAnswers},
         "Beta at 2: 1/0/1"},
        // A test of the whole bank: the chapter's drills are the bank's.
        {"Ctrl+I on the bank without wrong answers",
         "All",
         true,
         [](RoadsOut&, frmMain& w) { Keys(w, Qt::Key_I); },
         {kNoWrongAnswers},
         "All at 2: 1/0/1"},
        {"Ctrl+I on the bank drills its wrong answers",
         "All",
         false,
         [](RoadsOut&, frmMain& w) {
             Keys(w, Qt::Key_I);
             EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
             EXPECT_EQ(w.Questions().RecordCount(), 1);
         },
         {},
         nullptr},
        {"the chapter's Elephant drill on the bank drills the bank's",
         "All",
         false,
         [](RoadsOut& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
             EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
             EXPECT_EQ(w.Questions().RecordCount(), 1);
         },
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        frmMain& w = Load(c.chapter);
        if (c.rightly)
            AnswerRightly(w);
        else
            ClickOption(w, 'C');
        user::Click(w.cmdNext);
        Wait(20);
        ASSERT_EQ(MarkedCount(), 1);
        Modal().ClearRecord();

        c.road(*this, w);
        EXPECT_EQ(Modal().MessageTexts(), c.messages);
        if (!c.session) {
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
            fw::registry::FlushClosed();
            continue;
        }
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_TRUE(Hub().Visible());
        EXPECT_EQ(Session(), c.session);
        EXPECT_EQ(MarkedCount(), 0) << "the answered marks cleared";
        EXPECT_EQ(Line(c.chapter == QString("All") ? "Alpha" : c.chapter), "10") << "no high score";
    }
}

// The hub's launchers into a closed window that go back at once (a drill
// that finds nothing, "Resume Test" answered No): the window opened for them
// held no test, and the last session stays for "Resume Test".
TEST_F(RoadsOut, AWindowOpenedForALauncherThatGoesBackLeavesTheLastSession)
{
    struct Launcher {
        const char* name;
        fw::PushButton* frmContents::*button;
        QString message;
        bool asks; // a question, answered No
    };
    const Launcher launchers[] = {
        {"Load Incorrect Questions Only", &frmContents::cmdMistakes, kNoWrongAnswers, false},
        {"Resume Test answered No", &frmContents::cmdReLoad,
         "Are you sure you would like to resume the last saved test? ", true},
    };
    for (const Launcher& launcher : launchers) {
        SCOPED_TRACE(launcher.name);
        Arrange();
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        Modal().ClearRecord();
        if (launcher.asks)
            Modal().AnswerNo();
        user::Click(hub.*launcher.button);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{launcher.message});
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_TRUE(hub.Visible());
        EXPECT_EQ(Session(), "Stored before at 9: 7/2/9");
        EXPECT_EQ(hub.txtK->Text(), "Beta") << "the hub keeps its choice";
    }
}

} // namespace
} // namespace session_test
