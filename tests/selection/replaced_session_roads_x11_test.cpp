// Every road that puts a session of its own in place of the test the window
// holds (a new test from the chapter pop-up, a saved session, the resume),
// walked with real clicks and keys: the test it replaces is filed first as
// every road that replaces a test files it (its counts, its date, the
// questions it answered; a high score only by the Exit button), then the new
// set counts its answers from its own counters.
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"
#include "tests/support/layout_change.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

class ReplacedSessionRoads : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;

protected:
    // "Earth Science" three questions, "Alpha" four; the answers in their
    // own mode.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 3).Chapter("Alpha", 4);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
    }

    // Before each road: the last session one of Alpha, 5/2/7; a saved copy of
    // Alpha's questions, 1/0; every high score at 50.
    void Arrange()
    {
        SetLastSession({.chapter = "Alpha",
                        .total = "3",
                        .correct = "5",
                        .incorrect = "2",
                        .count = "7",
                        .score = "71",
                        .mode = "Bypass Answer Button"});
        SetSetting("Date1", "an earlier day");
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        StoreSession("1", "0", "100");
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '50'"));
    }

    // Load Chapter Earth Science, two questions answered rightly.
    frmMain& TwoRightAnswers()
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerRightly(w);
        user::Click(w.cmdNext);
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), "2/0/2/100");
        return w;
    }

    QString StoredSession()
    {
        return Setting("Chapter") + " " + Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count") +
            " " + Setting("Score");
    }

    static QString Counts(const frmMain& w)
    {
        return w.txtCorrect->Text() + "/" + w.txtIncorrect->Text() + "/" + w.txtCount1->Text();
    }
};

struct ReplacingRoad {
    const char* name;
    std::function<void(ReplacedSessionRoads&, frmMain&)> road;
    const char* chapter; // the window's chapter afterwards
    const char* counts;  // right/wrong/answered of the new set, before and after one right answer
    const char* countsAfterAnswer;
};

TEST_F(ReplacedSessionRoads, TheReplacedTestIsFiledAndTheNewSetCountsOnItsOwn)
{
    // The hub's Resume Test beside an open test stores it and reopens it
    // (hub_roads_another_chapter_x11_test.cpp); these roads replace it in place.
    const ReplacingRoad roads[] = {
        {"the pop-up's other chapter", [](ReplacedSessionRoads&, frmMain& w) { PopUp(w, "Alpha"); }, "Alpha",
         "0/0/0", "1/0/1"},
        {"the pop-up's own chapter", [](ReplacedSessionRoads&, frmMain& w) { PopUp(w, "Earth Science"); },
         "Earth Science", "0/0/0", "1/0/1"},
        {"a saved session", [](ReplacedSessionRoads& t, frmMain& w) { t.LoadSession(w); }, "Alpha", "1/0/1",
         "2/0/2"},
    };
    for (const ReplacingRoad& r : roads) {
        SCOPED_TRACE(r.name);
        Arrange();
        frmMain& w = TwoRightAnswers();
        const QString began = w.lblDate->Text();
        ASSERT_NE(began, "an earlier day");

        r.road(*this, w);
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        ASSERT_EQ(&Test(), &w) << "the window stays open for the new set";
        EXPECT_EQ(StoredSession(), "Earth Science 2/0/2 100") << "the replaced test, filed";
        EXPECT_EQ(Setting("Date1"), began);
        EXPECT_EQ(Line("Earth Science"), "50") << "no high score but by the Exit button";
        EXPECT_EQ(Line("Alpha"), "50");
        EXPECT_EQ(MarkedCount(), 0);
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue(), "2")
            << "its two answered questions kept with it";

        EXPECT_EQ(w.txtK->Text(), r.chapter);
        EXPECT_EQ(Counts(w), r.counts);
        AnswerRightly(w);
        EXPECT_EQ(Counts(w), r.countsAfterAnswer) << "the new set's answer counted once";
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        EXPECT_EQ(Setting("Chapter"), r.chapter);
        EXPECT_EQ(Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count"), r.countsAfterAnswer);
        fw::registry::FlushClosed();
    }
}

// A window that holds a printout's questions holds no session: a new test
// from its pop-up files none, and the last session stays.
TEST_F(ReplacedSessionRoads, APrintoutsWindowFilesNoSession)
{
    Arrange();
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'")); // a report with questions to list
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::Click(hub.cmdPrint);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& w = Test();
    ASSERT_FALSE(w.SessionTaken());
    ASSERT_TRUE(user::Activate(w));
    PopUp(w, "Earth Science");
    EXPECT_EQ(StoredSession(), "Alpha 5/2/7 71");
    EXPECT_EQ(Setting("Date1"), "an earlier day");
    EXPECT_EQ(Line("Alpha"), "50");
}

// When the replaced test cannot be filed, the user is told and the test goes
// on as it was: nothing replaced, nothing lost.
TEST_F(ReplacedSessionRoads, ATestThatCannotBeFiledStays)
{
    Arrange();
    frmMain& w = TwoRightAnswers();
    const QString question = w.txtQuestion->Text();
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Modal().ClearRecord();
    {
        test_support::ExpectedDbFailures expected;
        user::Click(w.cmb1);
        user::Type("Alpha");
        user::Key(Qt::Key_Return);
    }
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "DROP TRIGGER refuse"));
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith(
        "The test could not be stored, so the new one was not started and the test stays as it was because"))
        << Modal().MessageTexts().first().toStdString();
    EXPECT_EQ(w.txtK->Text(), "Earth Science");
    EXPECT_EQ(w.cmb1->ListIndex(), 0) << "the pop-up back on its heading";
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");
    EXPECT_EQ(StoredSession(), "Alpha 5/2/7 71");
    EXPECT_EQ(Line("Earth Science"), "50");
    user::Click(w.cmdExit);
    EXPECT_EQ(StoredSession(), "Earth Science 2/0/2 100") << "stored by Exit at last";
    EXPECT_EQ(Line("Earth Science"), "100");
}

} // namespace
} // namespace session_test
