// A click given the moment a box is answered, before the program has gone on
// with the answer, runs once the handler that asked has returned, on what the
// answer left: Resume Test's or a saved session's Yes then >Next> goes on
// from the question loaded, the card's Delete, Yes then >Next> deletes the
// question that was on the card, and the hub's chapter chosen or loaded at
// once after a delete, rename, merge or copy is the chapter as it left it.
// A box the same handler shows afterwards still takes its answer, and a
// click given later still runs. Given through the X server, as a user gives
// it, the click runs so too when the program comes to it only once that
// next box is up. A click given while a pick waits for another program's
// lock goes with the pick once its failure is told.
#include "clicked_roads.h"

#include "db/lock_wait.h"
#include "framework/dialogs.h"
#include "framework/held_input.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

// Any box other than the ones the road answers is closed and noted, so that a
// box the program should not have shown fails the test rather than waits.
class OtherBoxes {
public:
    explicit OtherBoxes(QStringList answered) : answered_(std::move(answered))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && !answered_.contains(box->text())) {
                shown_ << box->text();
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            }
        });
        poll_.start(10);
    }

    QStringList Shown() const { return shown_; }

private:
    QStringList answered_;
    QStringList shown_;
    QTimer poll_;
};

class TypedAhead;

struct Road {
    const char* name;
    // Up to the input that asks.
    std::function<void(TypedAhead&)> before;
    // The input that asks.
    std::function<void(TypedAhead&)> ask;
    const char* asked;
    // Return on the box and, at once, the input the road gives.
    std::function<void(TypedAhead&, QMessageBox&)> atOnce;
    // The box the answer brings before the handler returns, answered by
    // Return; empty when none.
    const char* then;
    const char* shown; // the window on top, once the input given at once has run
    const char* bank;  // the questions of each chapter, in order
    // A click given later, on the window on top, and that window after it.
    std::function<fw::RectControl*(TypedAhead&)> later;
    const char* shownLater;
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

// The program's real boxes, on Alpha's four questions and Zulu's three, each
// answered B, in "Bypass Answer Button".
class OnRealBoxes : public ClickedRoads {
protected:
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Alpha", 4).Chapter("Zulu", 3);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        scripted_ = fw::SetModalProvider(nullptr);
    }
    void TearDown() override
    {
        fw::SetModalProvider(scripted_);
        ClickedRoads::TearDown();
    }

private:
    fw::ModalProvider* scripted_ = nullptr;
};

class TypedAhead : public OnRealBoxes, public ::testing::WithParamInterface<Road> {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::LoadChapterByHand;
    using ClickedRoads::StoreSession;
    using ClickedRoads::Test;

    // The hub active, the chapter's row clicked.
    void ChooseOnHub(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        ASSERT_EQ(hub.txtK->Text(), chapter);
    }

    // The chapter panel's operation (Rename, Merge, Copy) on the chosen
    // chapter, its destination typed.
    void PendOnHub(fw::PushButton* operation, const QString& destination)
    {
        user::Click(operation);
        ASSERT_TRUE(user::HasFocus(Hub().txtRename));
        user::Type(destination);
    }

    // The test window with its chapter, card, position and count, when it
    // is open and shown; else the hub with its chosen chapter.
    QString Shown()
    {
        if (fw::IsOpen<frmMain>() && Test().Visible()) {
            frmMain& w = Test();
            return "test " + w.txtChapter->Text() + ": " + w.txtQuestion->Text() + ", " + w.txtSet->Text() + " of " +
                w.txtCount->Text();
        }
        return "hub " + Hub().txtChapter->Text();
    }

    QString Bank()
    {
        db::RecordSet rows = test_support::Rows(
            Db().SQLSelect("SELECT Chapter, group_concat(Question, ', ') FROM (SELECT Chapter, Question FROM Questions "
                           "ORDER BY Chapter, ID) GROUP BY Chapter ORDER BY Chapter"));
        QStringList chapters;
        for (; !rows.AtEOF(); rows.MoveNext())
            chapters << rows.IdxField(1).StringValue() + ": " + rows.IdxField(2).StringValue();
        return chapters.join(" | ");
    }
};

const char* const kBank = "Alpha: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4 | Zulu: Zulu "
                          "question 1, Zulu question 2, Zulu question 3";

// The test window stands behind the box: its >Next> clicked at once.
void ThenNext(TypedAhead& t, QMessageBox& box)
{
    user::AnswerThenClickAtOnce(box, t.Test().cmdNext);
}
// The same through the X server: the program may come to the click only
// once the handler has shown its next box.
void ThenNextThroughTheServer(TypedAhead& t, QMessageBox& box)
{
    user::AnswerThenClickThroughTheServer(box, t.Test().cmdNext);
}

// Zulu loaded, at its second question.
void ZuluAtItsSecondQuestion(TypedAhead& t)
{
    frmMain& w = t.LoadChapterByHand("Zulu");
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Zulu question 2");
}

const char* const kClearMemory =
    "Are you sure you want to delete the Question Memory For This Chapter? \n\nThe Question Memory remembers all the "
    "questions you incorrectly answered and displays the statitics on the Table Of Content Window.  Deleting it will "
    "reset your questions statistics to 0.";

void ClearMemory(TypedAhead& t)
{
    ASSERT_TRUE(t.Test().ChooseMenu(TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter));
}

fw::RectControl* Next(TypedAhead& t)
{
    return t.Test().cmdNext;
}
fw::RectControl* Back(TypedAhead& t)
{
    return t.Test().cmdPrevious;
}

const Road kRoads[] = {
    {"ResumeTestYesThenNext",
     [](TypedAhead& t) {
         // Zulu left at its second question by File > Exit.
         frmMain& w = t.LoadChapterByHand("Zulu");
         ASSERT_TRUE(user::Activate(w));
         user::Click(w.cmdNext);
         ASSERT_EQ(w.txtQuestion->Text(), "Zulu question 2");
         ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
         fw::registry::FlushClosed();
         ASSERT_TRUE(user::Activate(t.Hub()));
     },
     [](TypedAhead& t) { user::Click(t.Hub().cmdReLoad); },
     "Are you sure you would like to resume the last saved test? ", ThenNext, "", "test Zulu: Zulu question 3, 3 of 3",
     kBank, Back, "test Zulu: Zulu question 2, 2 of 3"},
    {"DeleteQuestionYesThenNext",
     [](TypedAhead& t) {
         frmMain& w = t.LoadChapterByHand("Zulu");
         ASSERT_TRUE(user::Activate(w));
         user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
         ASSERT_EQ(w.lblState->Text(), "Unlocked");
         ASSERT_EQ(w.txtQuestion->Text(), "Zulu question 1");
     },
     [](TypedAhead& t) { user::Click(t.Test().cmdDelete); }, "Do you really want to delete this question? ", ThenNext,
     "", "test Zulu: Zulu question 3, 2 of 2",
     "Alpha: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4 | Zulu: Zulu question 2, Zulu "
     "question 3",
     Back, "test Zulu: Zulu question 2, 1 of 2"},
    // The session saved on Alpha's third question: >Next> goes on from it.
    // The panel closes from under the pointer as the session loads.
    {"LoadSavedSessionYesThenNext",
     [](TypedAhead& t) {
         t.StoreSession("1", "1", "50");
         frmMain& w = t.LoadChapterByHand("Zulu");
         ASSERT_TRUE(user::Activate(w));
         user::Click(w.cmdRecall);
         ASSERT_TRUE(w.CanRecall->Visible());
         ASSERT_EQ(w.List2->ListCount(), 1);
         user::ClickRow(w.List2, 0);
         ASSERT_EQ(w.txtID->Text(), "1");
     },
     [](TypedAhead& t) { user::Click(t.Test().cmdLoad); }, "Are you sure you would like to resume Saved Session 1? ",
     ThenNext, "", "test Alpha: Alpha question 4, 4 of 4", kBank, Back, "test Alpha: Alpha question 3, 3 of 4"},
    // Clearing the chapter's memory starts the chapter again from its first
    // question; >Next> goes on from there once the notice the same handler
    // shows is answered (the handler has run others before it). Given through
    // the X server, the click may reach the program only with the notice up.
    {"ClearChapterMemoryYesThenNext", ZuluAtItsSecondQuestion, ClearMemory, kClearMemory, ThenNext,
     "Please exit out of chapter for changes to take effect.", "test Zulu: Zulu question 2, 2 of 3", kBank, Back,
     "test Zulu: Zulu question 1, 1 of 3"},
    {"ClearChapterMemoryYesThenNextThroughTheServer", ZuluAtItsSecondQuestion, ClearMemory, kClearMemory,
     ThenNextThroughTheServer, "Please exit out of chapter for changes to take effect.",
     "test Zulu: Zulu question 2, 2 of 3", kBank, Back, "test Zulu: Zulu question 1, 1 of 3"},
    // The score hidden: Cheat's question answered, then its notice.
    {"CheatYesThenNextThroughTheServer",
     [](TypedAhead& t) {
         frmMain& w = t.LoadChapterByHand("Zulu");
         ASSERT_TRUE(user::Activate(w));
         ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::OptionsDontTell));
         ASSERT_TRUE(w.cmdCheat->Visible());
     },
     [](TypedAhead& t) { user::Click(t.Test().cmdCheat); },
     "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ",
     ThenNextThroughTheServer, "I am disappointed", "test Zulu: Zulu question 2, 2 of 3", kBank, Back,
     "test Zulu: Zulu question 1, 1 of 3"},
    // The deleted chapter's place goes to the whole bank; the row clicked at
    // once is chosen after it.
    {"DeleteChapterYesThenChooseAnother", [](TypedAhead& t) { t.ChooseOnHub("Zulu"); },
     [](TypedAhead& t) { user::Click(t.Hub().cmdDelete); },
     "Do you really want to delete chapter Zulu? This process will remove not only the chapter, but all the "
     "questions associated with this chapter.  This process cannot be undone.",
     [](TypedAhead& t, QMessageBox& box) {
         user::AnswerThenClickRowAtOnce(box, t.Hub().List1, user::RowOf(t.Hub().List1, "Alpha"));
     },
     "", "hub Alpha", "Alpha: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4",
     [](TypedAhead& t) -> fw::RectControl* { return t.Hub().Reset; }, "hub All"},
    // Load Chapter clicked at once loads the chapter under its new name.
    {"RenameChapterYesThenLoadChapter",
     [](TypedAhead& t) {
         t.ChooseOnHub("Alpha");
         t.PendOnHub(t.Hub().cmdInput, "Bravo");
     },
     [](TypedAhead& t) { user::Click(t.Hub().cmdRename); }, "Do you really want to rename chapter Alpha to Bravo? ",
     [](TypedAhead& t, QMessageBox& box) { user::AnswerThenClickAtOnce(box, t.Hub().cmdLoadChapter); }, "",
     "test Bravo: Alpha question 1, 1 of 4",
     "Bravo: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4 | Zulu: Zulu question 1, Zulu "
     "question 2, Zulu question 3",
     Next, "test Bravo: Alpha question 2, 2 of 4"},
    // The destination double-clicked at once is loaded with the questions
    // merged into it.
    {"MergeChapterYesThenLoadDestination",
     [](TypedAhead& t) {
         t.ChooseOnHub("Alpha");
         t.PendOnHub(t.Hub().cmdMerge, "Zulu");
     },
     [](TypedAhead& t) { user::Click(t.Hub().cmdRename); }, "Do you really want to merge chapter Alpha with Zulu? ",
     [](TypedAhead& t, QMessageBox& box) {
         user::AnswerThenDoubleClickRowAtOnce(box, t.Hub().List1, user::RowOf(t.Hub().List1, "Zulu"));
     },
     "", "test Zulu: Alpha question 1, 1 of 7",
     "Zulu: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4, Zulu question 1, Zulu question 2, "
     "Zulu question 3",
     Next, "test Zulu: Alpha question 2, 2 of 7"},
    // The same with the copies, once "Mission Accomplished" is answered: the
    // notice comes while the double click waits, and takes its Return still.
    {"CopyChapterYesThenLoadDestination",
     [](TypedAhead& t) {
         t.ChooseOnHub("Alpha");
         t.PendOnHub(t.Hub().cmdCopy, "Zulu");
     },
     [](TypedAhead& t) { user::Click(t.Hub().cmdRename); },
     "Are you sure you want to copy the questions from Alpha to Zulu?",
     [](TypedAhead& t, QMessageBox& box) {
         user::AnswerThenDoubleClickRowAtOnce(box, t.Hub().List1, user::RowOf(t.Hub().List1, "Zulu"));
     },
     "Mission Accomplished\nAll questions have been copied from Alpha to Zulu.", "test Zulu: Zulu question 1, 1 of 7",
     "Alpha: Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4 | Zulu: Zulu question 1, Zulu "
     "question 2, Zulu question 3, Alpha question 1, Alpha question 2, Alpha question 3, Alpha question 4",
     Next, "test Zulu: Zulu question 2, 2 of 7"},
};

TEST_P(TypedAhead, InputGivenAsTheBoxIsAnsweredRunsAfterTheAnswer)
{
    const Road& road = GetParam();
    road.before(*this);
    ASSERT_FALSE(HasFailure());
    const QString then = QString::fromLatin1(road.then);
    OtherBoxes others{{QString::fromLatin1(road.asked), then}};
    QString asked;
    QString brought;
    bool broughtTookReturn = true;
    user::WhenBox([&](QMessageBox& box) {
        asked = box.text();
        road.atOnce(*this, box);
        // Once the box asked has gone: the one its answer brings.
        if (!then.isEmpty())
            user::WhenBox([&](QMessageBox& next) {
                brought = next.text();
                // Return on it as a user: the key reaches the box at once.
                QTest::keyClick(next.windowHandle(), Qt::Key_Return);
                broughtTookReturn = !next.isVisible();
                if (!broughtTookReturn)
                    next.done(QMessageBox::Ok); // the test goes on to tell what it found
            });
    });
    road.ask(*this);
    user::Settle(200);
    EXPECT_EQ(asked.toStdString(), road.asked);
    EXPECT_EQ(brought.toStdString(), road.then);
    EXPECT_TRUE(broughtTookReturn) << "the box the answer brought took its Return";
    EXPECT_EQ(others.Shown().join(" / ").toStdString(), "") << "no other box";
    EXPECT_EQ(fw::HeldInputCount(), 0u) << "no input left waiting";
    EXPECT_EQ(Shown().toStdString(), road.shown);
    EXPECT_EQ(Bank().toStdString(), road.bank);
    // Nothing waits in the way of what comes later.
    user::Click(road.later(*this));
    user::Settle(200);
    EXPECT_EQ(Shown().toStdString(), road.shownLater) << "a click given later";
    EXPECT_EQ(others.Shown().join(" / ").toStdString(), "") << "no other box";
}

INSTANTIATE_TEST_SUITE_P(Roads, TypedAhead, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the whole bank: a wrong pick, and Answer clicked at
// once behind it, as users click. The pick waits, fails and is told; the
// Answer given meanwhile was meant for the pick and goes with it once the box
// is answered, whether the other program let go while the box was up or only
// later: nothing of either is counted or stored. The user's next pick and
// Answer, once the lock has gone, are one whole answer.
struct FailedPickRoad {
    const char* name;
    bool lockGoneWhileTold; // the other program lets go while the box is up, else once it is answered
    bool answerAgain;       // once the lock has gone, the wrong pick and Answer again; else Exit at once
    const char* stored;     // the session Exit stores: chapter, right/wrong/answered
    const char* kept;       // the questions its KeptMark names
};

void PrintTo(const FailedPickRoad& road, std::ostream* os)
{
    *os << road.name;
}

class AnswerBehindAFailedPick : public OnRealBoxes, public ::testing::WithParamInterface<FailedPickRoad> {};

const char* const kNotSaved =
    "The change was not saved because another program is using the database; please try again.";

TEST_P(AnswerBehindAFailedPick, IsDroppedWithThePickWhenItsFailureIsAnswered)
{
    const FailedPickRoad& road = GetParam();
    SetSetting("state", "Use Answer Button");
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1"); // answered B
    // Both clicks reach the server before the pick begins: how long it waits
    // changes nothing.
    w.ZelD.SetBusyTimeout(200);
    OtherBoxes others{{kNotSaved}};
    test_support::LockingProcess other(DatabasePath());
    ASSERT_TRUE(other.Held());
    {
        test_support::ExpectedDbFailures expected;
        const quint64 waits = db::LockWaitsBegun();
        QStringList told;
        user::WhenBox([&](QMessageBox& box) {
            told << box.text();
            if (road.lockGoneWhileTold)
                other.Release();
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        });
        user::ClicksThroughTheServer({w.optC, w.cmdAnswer2});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty() && !QApplication::activeModalWidget(); }, 30000))
            << "the failure told";
        user::Settle(200);
        EXPECT_EQ(told.join(" / ").toStdString(), kNotSaved) << "told once";
        EXPECT_EQ(db::LockWaitsBegun() - waits, 1u) << "the pick waited; no Answer after it";
        EXPECT_EQ(fw::HeldInputCount(), 0u) << "no input left waiting";
        EXPECT_EQ(ScoreBox(w).toStdString(), "0/0/0/0");
        EXPECT_FALSE(w.optC->Value());
        EXPECT_FALSE(w.txtSA->Visible()) << "no verdict";
    }
    other.Release();
    if (road.answerAgain) {
        user::Click(w.optC);
        user::Click(w.cmdAnswer2);
        EXPECT_EQ(ScoreBox(w).toStdString(), "0/1/1/0") << "judged and counted once";
        EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    }
    user::Click(w.cmdExit);
    fw::registry::FlushClosed();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(StoredSession().toStdString(), road.stored);
    EXPECT_EQ(KeptQuestions().join(", ").toStdString(), road.kept);
    EXPECT_EQ(others.Shown().join(" / ").toStdString(), "") << "no other box";
}

const FailedPickRoad kFailedPickRoads[] = {
    {"LockGoneWhileToldThenExit", true, false, "Alpha 0/0/0", ""},
    {"LockHeldWhileToldThenExit", false, false, "Alpha 0/0/0", ""},
    {"LockGoneWhileToldThenAnswerAgain", true, true, "Alpha 0/1/1", "Alpha question 1"},
    {"LockHeldWhileToldThenAnswerAgain", false, true, "Alpha 0/1/1", "Alpha question 1"},
};

INSTANTIATE_TEST_SUITE_P(Roads, AnswerBehindAFailedPick, ::testing::ValuesIn(kFailedPickRoads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
