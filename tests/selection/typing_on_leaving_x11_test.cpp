// Typing on the test's card that Update has not stored yet, while a road of
// the table of contents leaves the test or ends the program, walked with real
// clicks and keys: every such road asks first. Cancel keeps the test and the
// typing (and the hub) as they were; Yes stores the typing as Update does,
// then the road goes on; No drops it, the bank keeping the question as it
// was, then the road goes on.
#include "clicked_roads.h"
#include "tests/support/teardown_door.h"

#include "framework/dispatch.h"
#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"
#include "tests/support/layout_change.h"

#include <QWidget>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kQuestion = "Earth Science question 1";
const QString kTyped = "Earth Science question 1 and more";
const QString kAsked = "The question has changes that are not stored yet. Store them before leaving the test?";
const QString kAskedAtTheEnd = "The question has changes that are not stored yet. Store them before the program ends?";

class TypingOnLeaving : public ClickedRoads {
public:
    using ClickedRoads::Modal;

protected:
    // "Earth Science" and "Alpha" two questions each, answered wrongly
    // before; the last session one of Alpha.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        WriteEarthScienceAndAlpha();
    }

    void Arrange()
    {
        fw::ResetQuit();
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Question = ? WHERE Question = ?", {kQuestion, kTyped}));
        SetLastSessionFiveTwoSeven("Alpha");
    }

    // Earth Science's wrong answers beside the hub, one answered rightly; its
    // card unlocked and typed into at the end of the question.
    frmMain& TypingBesideTheHub()
    {
        frmMain& w = DrillWrongAnswersAndAnswerOne("Earth Science");
        EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
        user::Click(w.txtQuestion);
        user::Key(Qt::Key_End);
        user::Type(" and more");
        EXPECT_EQ(w.txtQuestion->Text(), kTyped);
        EXPECT_FALSE(w.cmdExit->Enabled()) << "Exit waits for Update";
        return w;
    }

    QString StoredSession()
    {
        return Setting("Chapter") + " " + Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count");
    }
    QString QuestionInBank()
    {
        return test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE Chapter = 'Earth Science' "
                                                 "ORDER BY QNUM LIMIT 1"))
            .IdxField(1)
            .StringValue();
    }
    // The question about the typing, in the words of what follows: the end
    // of the program, or leaving the test.
    int Asked(bool ends = false)
    {
        int asked = 0;
        for (const fw::ModalRecord& shown : Modal().Shown())
            if (shown.text == (ends ? kAskedAtTheEnd : kAsked)) {
                EXPECT_TRUE(fw::IsQuestionWithCancel(shown.buttons));
                ++asked;
            }
        return asked;
    }
};

struct LeavingRoad {
    const char* name;
    std::function<void(TypingOnLeaving&, frmContents&, frmMain&)> road;
    bool ends; // the program ends once the test has left
};

TEST_F(TypingOnLeaving, EveryHubRoadAsksAndCancelKeepsYesStoresNoDropsTheTyping)
{
    const LeavingRoad roads[] = {
        {"Escape",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             user::Key(Qt::Key_Escape);
         },
         true},
        {"Exit",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             user::Click(hub.cmdExit);
         },
         true},
        {"Ctrl+Q",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             user::Key(Qt::Key_Q, Qt::ControlModifier);
         },
         true},
        {"File > End",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             ASSERT_TRUE(hub.ChooseMenu(HubMenu::FileEnd));
         },
         true},
        {"Print Test Results",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             user::Click(hub.cmdPrint);
         },
         false},
        {"the statistics' Print",
         [](TypingOnLeaving&, frmContents& hub, frmMain&) {
             ASSERT_TRUE(user::Activate(hub));
             user::Click(hub.cmdReport2);
         },
         false},
        {"the hub's close box, the test window hidden",
         [](TypingOnLeaving&, frmContents& hub, frmMain& w) {
             w.Hide();
             EXPECT_TRUE(user::CloseBox(hub));
             if (fw::IsOpen<frmMain>() && &fw::Win<frmMain>() == &w)
                 w.Show();
         },
         true},
        {"the test window's File > Exit",
         [](TypingOnLeaving&, frmContents&, frmMain& w) {
             ASSERT_TRUE(user::Activate(w));
             ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
         },
         false},
    };
    for (const LeavingRoad& r : roads) {
        SCOPED_TRACE(r.name);

        // Cancel, then the same road again with Yes.
        Arrange();
        frmMain* w = &TypingBesideTheHub();
        Modal().ClearRecord();
        Modal().AnswerCancelToQuestion();
        r.road(*this, Hub(), *w);
        EXPECT_EQ(Asked(r.ends), 1);
        EXPECT_FALSE(fw::QuitRequested());
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        EXPECT_EQ(&Test(), w) << "the test stays";
        EXPECT_TRUE(w->Visible());
        EXPECT_TRUE(fw::IsOpen<frmContents>() && Hub().Visible()) << "so does the hub";
        EXPECT_EQ(w->txtQuestion->Text(), kTyped);
        EXPECT_FALSE(w->cmdExit->Enabled()) << "Update still waits";
        EXPECT_EQ(ScoreBox(*w), "1/0/1/100");
        EXPECT_EQ(QuestionInBank(), kQuestion);
        EXPECT_EQ(StoredSession(), "Alpha 5/2/7");

        Modal().ClearRecord();
        Modal().AnswerYes();
        r.road(*this, Hub(), *w);
        EXPECT_EQ(Asked(r.ends), 1);
        EXPECT_EQ(QuestionInBank(), kTyped) << "stored as Update stores it";
        EXPECT_EQ(StoredSession(), "Earth Science 1/0/1") << "then the test left";
        EXPECT_EQ(fw::QuitRequested(), r.ends);
        EXPECT_TRUE(!fw::IsOpen<frmMain>() || &Test() != w);
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();

        // No.
        Arrange();
        w = &TypingBesideTheHub();
        Modal().ClearRecord();
        Modal().AnswerNo();
        r.road(*this, Hub(), *w);
        EXPECT_EQ(Asked(r.ends), 1);
        EXPECT_EQ(QuestionInBank(), kQuestion) << "the typing dropped";
        EXPECT_EQ(StoredSession(), "Earth Science 1/0/1");
        EXPECT_EQ(fw::QuitRequested(), r.ends);
        EXPECT_TRUE(!fw::IsOpen<frmMain>() || &Test() != w);
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

// Beside a test on screen, the hub's close box closes the hub alone: the
// program goes on, and so do the test and its typing, without a question.
TEST_F(TypingOnLeaving, TheCloseBoxBesideTheTestOnScreenLeavesItAndItsTypingAlone)
{
    Arrange();
    frmMain& w = TypingBesideTheHub();
    Modal().ClearRecord();
    ASSERT_TRUE(user::CloseBox(Hub()));
    EXPECT_EQ(Asked(), 0);
    EXPECT_FALSE(fw::QuitRequested());
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(&Test(), &w);
    EXPECT_EQ(w.txtQuestion->Text(), kTyped);
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdSave2);
    EXPECT_EQ(QuestionInBank(), kTyped);
}

// Yes when Update cannot store the typing: told, and the test stays with it.
TEST_F(TypingOnLeaving, TypingThatCannotBeStoredKeepsTheTest)
{
    Arrange();
    frmMain& w = TypingBesideTheHub();
    Modal().ClearRecord();
    Modal().AnswerYes();
    // Another program refuses every change of the questions meanwhile.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ASSERT_TRUE(user::Activate(Hub()));
    {
        test_support::ExpectedDbFailures expected;
        user::Click(Hub().cmdExit);
    }
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "DROP TRIGGER refuse"));
    EXPECT_EQ(Asked(/*ends=*/true), 1);
    EXPECT_EQ(Modal().MessageTexts().size(), 2) << "the failure told";
    EXPECT_FALSE(fw::QuitRequested());
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(&Test(), &w);
    EXPECT_EQ(w.txtQuestion->Text(), kTyped);
    EXPECT_FALSE(w.cmdExit->Enabled());
    EXPECT_EQ(QuestionInBank(), kQuestion);
    EXPECT_EQ(StoredSession(), "Alpha 5/2/7");
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdSave2);
    EXPECT_EQ(QuestionInBank(), kTyped);
}

} // namespace
} // namespace session_test
