// Every road that reads the bank and then acts on what it read, walked with
// the user's clicks and keys while another program (a process of its own)
// holds the whole file: the user is told within one wait, in plain words;
// the test window stays on its card, nothing is stored that the user did not
// do, the last session stays; once the lock is gone the same road works.
#include "clicked_roads.h"

#include "framework/dispatch.h"
#include "db/lock_wait.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_review.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

// Long enough to tell one wait from two on a busy machine; the program's own
// is 5 s (db::Database::kDefaultBusyTimeoutMs).
constexpr int kBusyTimeoutMs = 1500;
const QString kRefused = "could not be read because another program is using the database; please try again.";
// A window that opens its own connection asks instead, Retry or Cancel.
const QString kBusy = "The question database is busy: another program is using";

class RefusedReads : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;
};

using Road = std::function<void(RefusedReads&, frmMain&)>;

void Nothing(RefusedReads&, frmMain&) {}

struct Case {
    const char* name;
    Road prepare; // the steps before the one that reads, with no lock
    Road act;     // the click or key that reads and then acts
    // The card's question once the lock is gone; nullptr: a test of one question.
    const char* afterwards;
    // For a road of the hub: what the bank holds once it has worked.
    const char* bankAfterwards = nullptr;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

void ChooseInPopUp(RefusedReads&, frmMain& w)
{
    user::Click(w.cmb1);
    user::Type("Beta");
    user::Key(Qt::Key_Return);
}

// Beta's row chosen on the hub, the operation's button, the destination typed.
void PendingOnHub(RefusedReads& t, fw::PushButton* frmContents::*operation)
{
    frmContents& hub = t.Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
    user::Click(hub.*operation);
    ASSERT_TRUE(user::HasFocus(hub.txtRename));
    user::Type("Alpha");
}

void CommitOnHub(RefusedReads& t)
{
    t.Modal().AnswerYes();
    user::Click(t.Hub().cmdRename);
}

const Case kCases[] = {
    {"Ctrl+I drill", Nothing, [](RefusedReads&, frmMain&) { user::Key(Qt::Key_I, Qt::ControlModifier); },
     "Alpha question 2"},
    {"Level 1 filter", Nothing,
     [](RefusedReads& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly); },
     "Alpha question 3"},
    {"Search",
     [](RefusedReads&, frmMain& w) {
         user::Click(w.cmdSearch);
         user::Type("question 4");
     },
     [](RefusedReads&, frmMain&) { user::Key(Qt::Key_Return); }, "Alpha question 4"},
    {"Chapter pop-up", Nothing, ChooseInPopUp, "Beta question 1"},
    {"Random test of the chapter",
     [](RefusedReads& t, frmMain& w) {
         t.Menu(w, TestWindowMenu::RandomFromCurrent);
         ASSERT_TRUE(fw::IsOpen<frmInput>());
         frmInput& dialog = fw::Win<frmInput>();
         ASSERT_TRUE(user::Activate(dialog));
         user::Click(dialog.txtInput);
         user::Type("1");
     },
     [](RefusedReads&, frmMain&) { user::Click(fw::Win<frmInput>().cmdOK); }, nullptr},
    {"Multi-chapter test",
     [](RefusedReads& t, frmMain& w) {
         t.Menu(w, TestWindowMenu::RandomMultiple);
         user::DoubleClickRow(w.List11, user::RowOf(w.List11, "Alpha"));
         user::Click(w.txtNum);
         user::Type("1");
     },
     [](RefusedReads&, frmMain& w) { user::Click(w.cmdCreate); }, nullptr},
    {"Merge on the hub", [](RefusedReads& t, frmMain&) { PendingOnHub(t, &frmContents::cmdMerge); },
     [](RefusedReads& t, frmMain&) { CommitOnHub(t); }, "Alpha question 1", "Alpha 6"},
    {"Copy on the hub",
     [](RefusedReads& t, frmMain&) {
         PendingOnHub(t, &frmContents::cmdCopy);
         t.Modal().AnswerYes(); // "Are you sure you want to copy ...", asked before anything is read
     },
     [](RefusedReads& t, frmMain&) { CommitOnHub(t); }, "Alpha question 1", "Alpha 6, Beta 2"},
    {"Rename on the hub",
     [](RefusedReads& t, frmMain&) {
         frmContents& hub = t.Hub();
         ASSERT_TRUE(user::Activate(hub));
         user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
         user::Click(hub.cmdInput);
         ASSERT_TRUE(user::HasFocus(hub.txtRename));
         user::Type("Gamma");
     },
     [](RefusedReads& t, frmMain&) { CommitOnHub(t); }, "Alpha question 1", "Alpha 4, Gamma 2"},
    {"Delete on the hub",
     [](RefusedReads& t, frmMain&) {
         frmContents& hub = t.Hub();
         ASSERT_TRUE(user::Activate(hub));
         user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
     },
     [](RefusedReads& t, frmMain&) {
         t.Modal().AnswerYes();
         user::Click(t.Hub().cmdDelete);
     },
     "Alpha question 1", "Alpha 4"},
};

QString ChapterCounts(db::Database& db)
{
    return test_support::Rows(db.SQLSelect("SELECT group_concat(n, ', ') FROM (SELECT Chapter || ' ' || COUNT(*) "
                                           "AS n FROM Questions GROUP BY Chapter ORDER BY Chapter)"))
        .IdxField(1)
        .StringValue();
}

class RefusedRoad : public RefusedReads, public ::testing::WithParamInterface<Case> {};

TEST_P(RefusedRoad, IsToldWithinOneWaitChangesNothingAndWorksOnceTheLockIsGone)
{
    const Case& c = GetParam();
    // Two wrong answers and a level-1 question stored, a last session
    // resuming on Alpha's third question.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X' WHERE Question IN ('Alpha question 2', "
                                "'Alpha question 4')"));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET FF = CASE Question WHEN 'Alpha question 3' THEN '1' ELSE '2' "
                                "END"));
    for (const auto& [column, value] : {std::pair{"Chapter", "Alpha"}, std::pair{"Total", "3"},
                                        std::pair{"Correct", "2"}, std::pair{"Incorrect", "1"},
                                        std::pair{"Count", "3"}, std::pair{"Score", "67"}})
        SetSetting(column, value);
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Hub().ZelD.SetBusyTimeout(kBusyTimeoutMs);
    const QStringList session = {Setting("Chapter"), Setting("Total"), Setting("Correct"), Setting("Count")};
    const QString bank = test_support::Rows(Db().SQLSelect("SELECT group_concat(X || FF || Remember, ',') FROM "
                                                           "(SELECT * FROM Questions ORDER BY ID)"))
                             .IdxField(1)
                             .StringValue();
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this, w));
    Modal().ClearRecord();

    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        const quint64 waits = db::LockWaitsBegun();
        c.act(*this, w);
        EXPECT_LE(db::LockWaitsBegun() - waits, 1u) << "one wait";
        ASSERT_FALSE(Modal().MessageTexts().isEmpty()) << "the user is told";
        const QString told = Modal().MessageTexts().join("\n");
        // A question asked before the read is no refusal.
        const QStringList texts = Modal().MessageTexts();
        const auto refusals = std::count_if(texts.begin(), texts.end(), [](const QString& text) {
            return text.contains(kRefused) || text.contains(kBusy);
        });
        EXPECT_EQ(refusals, 1) << "one box for one refusal: " << told.toStdString();
        EXPECT_TRUE(told.contains(kRefused) || told.contains(kBusy)) << told.toStdString();
        EXPECT_FALSE(told.contains("Would you like me to create it")) << "no offer to create a chapter that exists";
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test goes on";
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the card as it was";
        EXPECT_EQ(w.txtK->Text(), "Alpha");
    }
    EXPECT_EQ(QStringList({Setting("Chapter"), Setting("Total"), Setting("Correct"), Setting("Count")}), session)
        << "the last session stays";
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT group_concat(X || FF || Remember, ',') FROM "
                                                "(SELECT * FROM Questions ORDER BY ID)"))
                  .IdxField(1)
                  .StringValue(),
              bank)
        << "nothing stored";

    EXPECT_EQ(ChapterCounts(Db()), "Alpha 4, Beta 2");

    // The lock is gone: the same step works, on what the user left open (a
    // window given up on the busy prompt opened again).
    if (c.name == std::string("Random test of the chapter") && !fw::IsOpen<frmInput>()) {
        ASSERT_TRUE(user::Activate(w));
        ASSERT_NO_FATAL_FAILURE(c.prepare(*this, w));
    }
    if (c.bankAfterwards) {
        if (c.name == std::string("Copy on the hub"))
            Modal().AnswerYes();
        ASSERT_TRUE(user::Activate(Hub()));
    } else if (fw::IsOpen<frmInput>()) {
        ASSERT_TRUE(user::Activate(fw::Win<frmInput>()));
    } else {
        ASSERT_TRUE(user::Activate(w));
    }
    if (w.txtInput->Visible()) {
        ASSERT_TRUE(user::HasFocus(w.txtInput));
    }
    Modal().ClearRecord();
    c.act(*this, w);
    EXPECT_FALSE(Modal().MessageTexts().join("\n").contains(kRefused))
        << Modal().MessageTexts().join(" | ").toStdString();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    if (c.bankAfterwards) {
        EXPECT_EQ(ChapterCounts(Db()), c.bankAfterwards);
    }
    if (c.afterwards)
        EXPECT_EQ(w.txtQuestion->Text(), c.afterwards);
    else
        EXPECT_EQ(w.Questions().RecordCount(), 1) << "a test of one question";
}

// A hub launcher beside an open test stores that test before it starts
// anything; under another program's lock it cannot, and then starts nothing:
// the test stays on its card, told, with nothing of it lost.
struct LauncherCase {
    const char* name;
    fw::PushButton* frmContents::*button;
    bool asks; // Resume Test asks before it stores the open test
};

void PrintTo(const LauncherCase& c, std::ostream* os)
{
    *os << c.name;
}

class LauncherUnderALock : public RefusedReads, public ::testing::WithParamInterface<LauncherCase> {};

TEST_P(LauncherUnderALock, KeepsTheOpenTestItCouldNotStore)
{
    const LauncherCase& c = GetParam();
    SetSetting("Chapter", "Beta");
    SetSetting("Count", "7");
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Hub().ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        if (c.asks)
            Modal().AnswerYes();
        ClickOnHub(c.button);
        const QString told = Modal().MessageTexts().join("\n");
        // What was not done, and why: the user changed nothing.
        EXPECT_TRUE(told.contains("The open test could not be stored, so what you chose was not started and the test "
                                  "stays open because another program is using the database"))
            << told.toStdString();
        EXPECT_FALSE(told.contains("The change was not saved")) << told.toStdString();
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test goes on";
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the card as it was";
        EXPECT_EQ(w.txtK->Text(), "Alpha");
    }
    EXPECT_EQ(Setting("Chapter"), "Beta") << "the last session stays";
    EXPECT_EQ(Setting("Count"), "7");
}

INSTANTIATE_TEST_SUITE_P(Launchers, LauncherUnderALock,
                         ::testing::Values(LauncherCase{"ResumeTest", &frmContents::cmdReLoad, true},
                                           LauncherCase{"LoadChapter", &frmContents::cmdLoadChapter, false},
                                           LauncherCase{"IncorrectOnly", &frmContents::cmdMistakes, false},
                                           LauncherCase{"PrintTestResults", &frmContents::cmdPrint, false}),
                         [](const ::testing::TestParamInfo<LauncherCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Roads, RefusedRoad, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// Another program reading the bank (its read lock lets this one read, not
// write): every road that puts new questions before the user shows them, and
// the answered marks it could not clear are told as that, never as a change
// of the user's that was not saved.
const QString kMarksNotCleared = "The questions are shown, but the marks of those answered before could not be "
                                 "cleared because another program is using the database; please try again.";

std::vector<Case> NewSetRoads()
{
    std::vector<Case> roads;
    // The pop-up begins a session of its own: it files the open test first,
    // a write, which a read lock refuses and which is told as not saved
    // (chapter_popup_test.cpp).
    for (const Case& c : kCases)
        if (!c.bankAfterwards && std::string(c.name) != "Chapter pop-up")
            roads.push_back(c);
    return roads;
}

class ReadLockedRoad : public RefusedReads, public ::testing::WithParamInterface<Case> {};

TEST_P(ReadLockedRoad, ShowsItsQuestionsAndTellsTheMarksItCouldNotClear)
{
    const Case& c = GetParam();
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X' WHERE Question IN ('Alpha question 2', "
                                "'Alpha question 4')"));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET FF = CASE Question WHEN 'Alpha question 3' THEN '1' ELSE '2' "
                                "END"));
    // Picks count at once.
    for (const auto& [column, value] :
         {std::pair{"Chapter", "Alpha"}, std::pair{"Total", "3"}, std::pair{"state", "Bypass Answer Button"}})
        SetSetting(column, value);
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Hub().ZelD.SetBusyTimeout(kBusyTimeoutMs);
    // The card's question answered: its position is marked.
    AnswerRightly(w);
    ASSERT_EQ(MarkedCount(), 1);
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this, w));
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath(), test_support::LockingProcess::Hold::kReading);
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        c.act(*this, w);
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        if (c.afterwards)
            EXPECT_EQ(w.txtQuestion->Text(), c.afterwards) << "the questions are shown";
        else
            EXPECT_EQ(w.Questions().RecordCount(), 1) << "a test of one question";
        const QString told = Modal().MessageTexts().join("\n");
        EXPECT_FALSE(told.contains("The change was not saved")) << told.toStdString();
        EXPECT_TRUE(told.contains(kMarksNotCleared)) << told.toStdString();
    }
    EXPECT_EQ(MarkedCount(), 1) << "the mark as stored";
}

INSTANTIATE_TEST_SUITE_P(Roads, ReadLockedRoad, ::testing::ValuesIn(NewSetRoads()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// Exit under another program's lock: the hub's list of wrongly answered
// questions says it could not be read, never that there are none, and its
// row opens nothing; once the lock is gone the list is read again.
TEST_F(RefusedReads, TheHubsWrongAnswersSayTheyCouldNotBeRead)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X' WHERE Question IN ('Alpha question 2', "
                                "'Alpha question 4')"));
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Hub().ZelD.SetBusyTimeout(kBusyTimeoutMs);
    auto listed = [this] {
        QStringList rows;
        for (int row = 0; row < Hub().List2->ListCount(); ++row)
            rows.append(Hub().List2->List(row));
        return rows;
    };
    const QStringList wrong = {"Alpha question 2", "", "Alpha question 4", ""};
    ASSERT_EQ(listed(), wrong);
    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    ASSERT_EQ(listed(), wrong);
    Modal().ClearRecord();
    {
        // A test whose session cannot be stored stays open, so the hub reads
        // its figures again under the lock at a click on a chapter.
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        ASSERT_TRUE(user::Activate(Hub()));
        user::ClickRow(Hub().List1, user::RowOf(Hub().List1, "Beta"));
        EXPECT_EQ(listed(), QStringList{"The wrongly answered questions could not be read."});
        EXPECT_TRUE(Hub().staCount->Text().contains(kRefused)) << Hub().staCount->Text().toStdString();
    }
    ASSERT_TRUE(user::Activate(Hub()));
    user::DoubleClickRow(Hub().List2, 0);
    EXPECT_FALSE(fw::IsOpen<frmMain>()) << "the row is no question to find";
    user::ClickRow(Hub().List1, user::RowOf(Hub().List1, "Beta"));
    user::ClickRow(Hub().List1, user::RowOf(Hub().List1, "Alpha"));
    EXPECT_EQ(listed(), wrong) << "read once the lock is gone";
}

// A window that opens its own connection asks Retry or Cancel while another
// program holds the bank; Cancel gives up that window, nothing more: the
// program runs on, the test beside it and the last session as they were.
struct Opening {
    const char* name;
    std::function<void(RefusedReads&, frmMain&)> click;
    std::function<bool()> open;
};

void PrintTo(const Opening& o, std::ostream* os)
{
    *os << o.name;
}

const Opening kOpenings[] = {
    {"Printing centre", [](RefusedReads&, frmMain& w) { user::Click(w.cmdBuild); },
     [] { return fw::IsOpen<frmBuild>(); }},
    // The hub lays these buttons below its visible area: pressed, not clicked.
    {"Chapter review", [](RefusedReads& t, frmMain&) { t.Hub().cmdReview->Push(); },
     [] { return fw::IsOpen<frmReview>(); }},
    {"Registry exam", [](RefusedReads& t, frmMain&) { t.Hub().cmdNR->Push(); }, [] { return fw::IsOpen<frmNR>(); }},
};

class CancelledOpening : public RefusedReads, public ::testing::WithParamInterface<Opening> {};

TEST_P(CancelledOpening, GivesUpOnlyTheWindowBeingOpened)
{
    const Opening& o = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    const QStringList session = {Setting("Chapter"), Setting("Total"), Setting("Correct"), Setting("Count")};
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        Modal().AnswerCancel();
        o.click(*this, w);
        ASSERT_FALSE(Modal().MessageTexts().isEmpty());
        EXPECT_TRUE(Modal().MessageTexts().front().startsWith(kBusy)) << Modal().MessageTexts().front().toStdString();
        EXPECT_EQ(Modal().MessageTexts().size(), 1) << Modal().MessageTexts().join(" | ").toStdString();
        EXPECT_FALSE(fw::QuitRequested()) << "the program runs on";
        EXPECT_FALSE(o.open());
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
        EXPECT_TRUE(Hub().Visible() || w.Visible()) << "a window stays in front of the user";
    }
    EXPECT_EQ(QStringList({Setting("Chapter"), Setting("Total"), Setting("Correct"), Setting("Count")}), session);
    ASSERT_TRUE(user::Activate(w));
    o.click(*this, w);
    EXPECT_TRUE(o.open()) << "opens once the lock is gone";
}

// The saved sessions that cannot be read are told, and no panel opens on an
// empty list, as if there were none to load or delete.
TEST_F(RefusedReads, TheSavedSessionsPanelIsToldAndStaysShut)
{
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(w.cmdRecall);
        EXPECT_TRUE(Modal().MessageTexts().join("\n").contains(kRefused))
            << Modal().MessageTexts().join(" | ").toStdString();
        EXPECT_FALSE(w.CanRecall->Visible()) << "no panel";
        EXPECT_TRUE(w.Canvas1->Visible()) << "the card stays";
    }
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdRecall);
    EXPECT_TRUE(w.CanRecall->Visible()) << "opens once the lock is gone";
}

// "CL" saves the test as a session; under another program's lock it is the
// session that was not saved, once, and nothing of it is stored: the user
// changed nothing. Once the lock is gone the same click saves it.
TEST_F(RefusedReads, SavingTheSessionIsToldAsTheSessionNotSaved)
{
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    const QString sessions = "SELECT count(*) FROM Clone";
    ASSERT_EQ(test_support::Rows(Db().SQLSelect(sessions)).IdxField(1).StringValue(), "0");
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(w.cmdClone);
        EXPECT_EQ(Modal().MessageTexts(),
                  QStringList{"The session was not saved because another program is using the database; please "
                              "try again."});
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the card stays";
    }
    EXPECT_EQ(test_support::Rows(Db().SQLSelect(sessions)).IdxField(1).StringValue(), "0");
    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    EXPECT_EQ(test_support::Rows(Db().SQLSelect(sessions)).IdxField(1).StringValue(), "4");
}

// A saved session's Load and Delete under another program's lock: told,
// and the test, the session's copies and its record of what it counted
// stay as they were. Once the lock is gone the same clicks work.
TEST_F(RefusedReads, ASavedSessionsLoadAndDeleteAreToldAndChangeNothing)
{
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    const auto stored = [this] {
        return test_support::Rows(Db().SQLSelect("SELECT (SELECT count(*) FROM Clone) || '|' || (SELECT "
                                                 "group_concat(Bookmark) FROM CloneCounted)"))
            .IdxField(1)
            .StringValue();
    };
    ASSERT_EQ(stored(), "4|1");
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    user::ClickRow(w.List2, 0);
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(w.cmdLoad);
        EXPECT_TRUE(Modal().MessageTexts().join("\n").contains(kRefused))
            << Modal().MessageTexts().join(" | ").toStdString();
        EXPECT_TRUE(w.CanRecall->Visible()) << "the panel stays, nothing loaded";
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(w.cmdDelete2);
        EXPECT_TRUE(Modal().MessageTexts().join("\n").contains("another program is using the database"))
            << Modal().MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(w.List2->ListCount(), 1) << "the session stays listed";
    }
    EXPECT_EQ(stored(), "4|1");
    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    Modal().AnswerYes();
    user::Click(w.cmdLoad);
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "on the question it was saved at";
    EXPECT_EQ(stored(), "4|1");
}

INSTANTIATE_TEST_SUITE_P(Windows, CancelledOpening, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace
} // namespace session_test
