// Saving the test as a saved session ("CL") and the saved-sessions panel ("R"):
// numbering, all rows or none, the list, Load on the saved question with its
// counters, Delete and Delete All; CL's record of the keys its test counted,
// which the load counts.
#include "tests/support/same_question_door.h"
#include "tests/support/session_counts_door.h"
#include "tests/support/selected_rows.h"
#include "selection_steps.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"
#include "selection/session_saving.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/db_log.h"
#include "tests/support/layout_change.h"

#include <ostream>

namespace session_test {
namespace {

using namespace selection_test;

// Each test starts on a bank of Alpha's five questions and Beta's three; on "All", Alpha's are
// bank numbers 1 to 5 and Beta's 6 to 8.
class SavedSessions : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::Bank({{"Alpha", 5}, {"Beta", 3}}));
    }

    // A null bookmark, the default, counts every Clone row; any other bookmark, even an empty one,
    // counts only that session's. Each row copies one question, so three saves of Beta give 9.
    int CloneRows(const QString& bookmark = QString())
    {
        db::RecordSet count = bookmark.isNull()
            ? test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Clone"))
            : test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Clone WHERE Bookmark = ?", {bookmark}));
        return count.IdxField(1).StringValue().toInt();
    }

    // The column name is pasted into the SQL inside double quotes, not bound, so it must be a real
    // Clone column; a value the save writes alike on every row reads back as a single entry.
    QStringList Distinct(const QString& column)
    {
        QStringList values;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT DISTINCT \"" + column + "\" FROM Clone ORDER BY rowid"));
             !rows.AtEOF(); rows.MoveNext())
            values.append(rows.IdxField(1).StringValue());
        return values;
    }

    // A saved session of the test window as it stands.
    void Save(frmMain& w)
    {
        // The record is cleared first, so only this push's messages are compared.
        Modal().ClearRecord();
        w.cmdClone->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList({"Cloning Operation Completed"}));
    }

    static QStringList ListColumn(const frmMain& w, int column)
    {
        QStringList cells;
        for (int row = 0; row < w.List2->ListCount(); ++row)
            cells.append(w.List2->Cell(row, column));
        return cells;
    }

    // indexOf gives -1 for a bookmark that the list doesn't hold, and that -1 is passed on to the
    // list as it stands.
    static void Choose(frmMain& w, const QString& bookmark)
    {
        w.List2->SetListIndex(static_cast<int>(ListColumn(w, 0).indexOf(bookmark)));
    }
};

TEST_F(SavedSessions, SavingCopiesEveryQuestionWithTheCountersAndStaysOnTheCard)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdNext->Push();
    test_support::SessionCountsDoor::Set(w, {.right = 2, .wrong = 1, .score = 67});
    // The memo gets spaces around it and the chapter is reloaded so the window reads it; the
    // session's copy must come back trimmed.
    SetColumn("Alpha question 2", "Memo", "  spaced notes  ");
    w.ReloadChapter();
    // Position 3 is shown at the save, so every copy must record MarkLast 3.
    w.ShowPosition(3);
    Save(w);

    // One row per question of the chapter: five for Alpha, all under bookmark 1.
    EXPECT_EQ(CloneRows("1"), 5);
    EXPECT_EQ(Distinct("Bookmark"), QStringList({"1"}));
    EXPECT_EQ(Distinct("MarkLast"), QStringList({"3"}));
    EXPECT_EQ(Distinct("Right"), QStringList({"2"}));
    EXPECT_EQ(Distinct("Wrong"), QStringList({"1"}));
    EXPECT_EQ(Distinct("Score"), QStringList({"67"}));
    EXPECT_EQ(Distinct("Date"), QStringList({w.lblDate->Text()}));
    EXPECT_EQ(Distinct("Time"), QStringList({w.lblTime->Text()}));
    EXPECT_EQ(Distinct("Question"),
              QStringList({"Alpha question 1", "Alpha question 2", "Alpha question 3", "Alpha question 4",
                           "Alpha question 5"}));
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Memo FROM Clone WHERE Question = 'Alpha question 2'")).IdxField(1).StringValue(),
              "spaced notes");
    EXPECT_EQ(Distinct("X"), QStringList({""})) << "memories are not copied";

    // The save doesn't move the card: it stays on question 3 and shows the new session's number,
    // 1.
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    ExpectStandingOn(w, 3, 5);
    EXPECT_EQ(w.lblB->Text(), "3");
    EXPECT_EQ(w.txtCloneNum->Text(), "1");
}

// The next number is the largest bookmark read as a whole number, plus one: "9","10" give 11, and
// rows in any order or repeated give the same. Rows that aren't numbers are passed over, leaving
// 1, and "-7" gives "-6". At the largest whole number or past it, nothing is left.
TEST_F(SavedSessions, TheNewNumberIsOneMoreThanTheLargestNumber)
{
    struct Case {
        QStringList stored; // Bookmark of each row, in table order
        const char* next;   // "" when no number is left
    };
    const Case cases[] = {
        {{}, "1"},
        {{"3", "3"}, "4"},
        {{"1", "3", "2"}, "4"},
        {{"9", "10"}, "11"},
        {{"10", "9"}, "11"},
        {{"abc"}, "1"},
        {{""}, "1"},
        {{"-7"}, "-6"},
        {{"9223372036854775806"}, "9223372036854775807"},
        {{"1", "9223372036854775807"}, ""},
        {{"99999999999999999999"}, ""}, // past the largest whole number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.join(',').toStdString());
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        for (const QString& bookmark : c.stored)
            ASSERT_TRUE(Db().InsertRecord("Clone", {{"Bookmark", bookmark}}));
        const selection::NextNumber next = selection::NextBookmark(Db());
        EXPECT_EQ(next.bookmark, c.next);
        // usedUp is set exactly when the bookmark comes back empty.
        EXPECT_EQ(next.usedUp, QString(c.next).isEmpty());
    }
}

// With a session already at the largest whole number, CL can't number a new one and must add no
// row.
TEST_F(SavedSessions, ASaveWithNoNumberLeftIsRefusedAndWritesNothing)
{
    ASSERT_TRUE(Db().InsertRecord("Clone", {{"Bookmark", "9223372036854775807"}, {"Chapter", "Alpha"}}));
    frmMain& w = OpenTest("Alpha");
    // Pressed twice, so a press after a first refusal is refused too.
    for (int press = 0; press < 2; ++press) {
        Modal().ClearRecord();
        w.cmdClone->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList({selection::NumbersUsedUpMessage()}));
    }
    EXPECT_EQ(CloneRows(), 1) << "no session under a wrapped or repeated number";
    EXPECT_EQ(Distinct("Bookmark"), QStringList({"9223372036854775807"}));
}

// After 3 is deleted the largest left is 2, so the next save takes 3 again; after 2 is deleted the
// largest is still 3, so the next takes 4 and the gap at 2 stays.
TEST_F(SavedSessions, NumberingAfterADeletion)
{
    frmMain& w = OpenTest("Beta");
    for (int save = 0; save < 3; ++save)
        Save(w);
    EXPECT_EQ(Distinct("Bookmark"), QStringList({"1", "2", "3"}));

    w.cmdRecall->Push();
    Choose(w, "3");
    Modal().AnswerYes();
    // Yes answers the delete's question; Cancel then closes the panel, which must happen before CL
    // is enabled again.
    w.cmdDelete2->Push();
    w.cmdCancel2->Push();
    Save(w);
    EXPECT_EQ(Distinct("Bookmark"), QStringList({"1", "2", "3"})) << "the highest was deleted: its number again";

    w.cmdRecall->Push();
    Choose(w, "2");
    Modal().AnswerYes();
    w.cmdDelete2->Push();
    w.cmdCancel2->Push();
    Save(w);
    EXPECT_EQ(Distinct("Bookmark"), QStringList({"1", "3", "4"}));
}

TEST_F(SavedSessions, AFailedSaveIsToldAndLeavesNoHalfSession)
{
    frmMain& w = OpenTest("Alpha");
    // The trigger aborts the third insert into Clone, so the save of Alpha's five questions fails
    // after two rows were written.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail AFTER INSERT ON Clone WHEN (SELECT COUNT(*) FROM Clone) >= 3 "
                                "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    {
        // The push runs inside this scope so that its database failure is counted as expected; at
        // least one must have occurred.
        test_support::ExpectedDbFailures expected;
        w.cmdClone->Push();
        EXPECT_FALSE(expected.Failures().empty());
    }
    // One message is shown, and not the success text; no row of the half-written session may
    // remain.
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_NE(Modal().MessageTexts().first(), "Cloning Operation Completed");
    EXPECT_EQ(CloneRows(), 0);
}

TEST_F(SavedSessions, SavingAnEmptyTestAddsNothing)
{
    frmMain& w = OpenTest("Alpha");
    // Following a chapter name that matches no row leaves a test with no questions once reloaded;
    // CL still reports completion but writes no row.
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "No such chapter")));
    w.ReloadChapter();
    Save(w);
    EXPECT_EQ(CloneRows(), 0);
}

TEST_F(SavedSessions, ThePanelListsOneRowPerSession)
{
    frmMain& w = OpenTest("Beta");
    test_support::SessionCountsDoor::Set(w, {.score = 50});
    Save(w);
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "Alpha")));
    w.ReloadChapter();
    test_support::SessionCountsDoor::Set(w, {.score = 80});
    Save(w);

    // While the panel is open it hides the card and disables R and CL, so neither can be pressed
    // again until Cancel.
    w.cmdRecall->Push();
    EXPECT_TRUE(w.CanRecall->Visible());
    EXPECT_FALSE(w.Canvas1->Visible());
    EXPECT_FALSE(w.GroupBox14->Visible());
    EXPECT_FALSE(w.cmdRecall->Enabled());
    EXPECT_FALSE(w.cmdClone->Enabled());
    EXPECT_EQ(w.List2->Heading(0), "ID");
    EXPECT_EQ(w.List2->Heading(4), "Score");
    EXPECT_EQ(ListColumn(w, 0), QStringList({"1", "2"}));
    EXPECT_EQ(ListColumn(w, 1), QStringList({w.lblTime->Text(), w.lblTime->Text()}));
    EXPECT_EQ(ListColumn(w, 3), QStringList({"Beta", "Alpha"}));
    EXPECT_EQ(ListColumn(w, 4), QStringList({"50", "80"}));

    // Load stays disabled until a row is chosen; choosing session 2 fills its ID and chapter
    // boxes.
    EXPECT_FALSE(w.cmdLoad->Enabled());
    Choose(w, "2");
    EXPECT_EQ(w.txtID->Text(), "2");
    EXPECT_EQ(w.txtChapter2->Text(), "Alpha");
    EXPECT_TRUE(w.cmdLoad->Enabled());
    EXPECT_TRUE(w.cmdDelete2->Enabled());

    w.cmdCancel2->Push();
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_TRUE(w.GroupBox14->Visible());
    EXPECT_TRUE(w.cmdRecall->Enabled());
    EXPECT_TRUE(w.cmdClone->Enabled());
}

TEST_F(SavedSessions, LoadingPutsTheSavedQuestionOnTheCardWithItsCounters)
{
    frmMain& w = OpenTest("All");
    // Session 1 is saved on "All" at position 7 with 10/2/83; switching to Alpha and zeroing the
    // counters makes the load below bring back all of it.
    w.ShowPosition(7); // Beta question 2, bank number 7
    test_support::SessionCountsDoor::Set(w, {.right = 10, .wrong = 2, .score = 83});
    Save(w);
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "Alpha")));
    w.ReloadChapter();
    test_support::SessionCountsDoor::Set(w, {.right = 0, .wrong = 0, .score = 0});

    w.cmdRecall->Push();
    Choose(w, "1");
    // No to the resume question loads nothing: Alpha's five questions stay and the panel stays
    // open.
    Modal().AnswerNo();
    w.cmdLoad->Push();
    EXPECT_TRUE(w.CanRecall->Visible()) << "No leaves the panel open";
    EXPECT_EQ(w.Questions().RecordCount(), 5);

    Modal().AnswerYes();
    w.cmdLoad->Push();
    EXPECT_EQ(Modal().MessageTexts().back(), "Are you sure you would like to resume Saved Session 1? ");
    // Yes loads the session's eight copies, stands on copy 7 and brings back its counters.
    EXPECT_EQ(w.Questions().RecordCount(), 8);
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    ExpectStandingOn(w, 7, 8);
    EXPECT_EQ(w.txtCorrect->Text(), "10");
    EXPECT_EQ(w.txtIncorrect->Text(), "2");
    EXPECT_EQ(w.txtScore->Text(), "83");
    EXPECT_EQ(w.txtLastClone->Text(), "7");
    EXPECT_EQ(w.txtK->Text(), "Beta") << "the chapter of the question on the card";
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_TRUE(w.cmdRecall->Enabled());
    EXPECT_TRUE(w.cmdClone->Enabled());

    // Answers now change the session's rows, not the bank's.
    Pick(w, 'A');
    EXPECT_NE(test_support::Rows(Db().SQLSelect("SELECT X FROM Clone WHERE Call = '7'")).IdxField(1).StringValue(), "");
    EXPECT_EQ(Column("Beta question 2", "X"), "");
}

TEST_F(SavedSessions, ASessionWhoseQuestionIsGoneStartsOnItsFirstRow)
{
    frmMain& w = OpenTest("Alpha");
    w.ShowPosition(4);
    Save(w);
    // The copy of the question shown at the save, position 4, is deleted, so the load can't find
    // it and starts on the first of the four copies left.
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone WHERE Call = '4'"));
    w.cmdRecall->Push();
    Choose(w, "1");
    Modal().AnswerYes();
    w.cmdLoad->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    ExpectStandingOn(w, 1, 4);
}

TEST_F(SavedSessions, LoadWithNothingChosenDoesNothing)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdRecall->Push();
    // With no row chosen, neither Load nor a double-click asks anything or changes the test.
    w.cmdLoad->Push();
    w.List2->Raise("DoubleClick");
    EXPECT_TRUE(Modal().Shown().empty());
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    EXPECT_TRUE(w.CanRecall->Visible());

    // A number typed that names no session: no question, nothing loaded.
    w.txtID->SetText("1' OR '1'='1");
    w.cmdLoad->Push();
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(SavedSessions, DeleteRemovesOneSessionAndDeleteAllEveryOne)
{
    frmMain& w = OpenTest("Beta");
    for (int save = 0; save < 3; ++save)
        Save(w);
    w.cmdRecall->Push();
    Choose(w, "2");
    // No to the delete's question keeps all three sessions, 9 rows.
    Modal().AnswerNo();
    w.cmdDelete2->Push();
    EXPECT_EQ(CloneRows(), 9);

    // Yes deletes only session 2's three rows; the list shows 1 and 3 and the test's card is
    // untouched.
    Modal().AnswerYes();
    w.cmdDelete2->Push();
    EXPECT_EQ(Modal().MessageTexts().back(), "Do you really want to delete Session ID 2? ");
    EXPECT_EQ(CloneRows("2"), 0);
    EXPECT_EQ(CloneRows(), 6);
    EXPECT_EQ(ListColumn(w, 0), QStringList({"1", "3"}));
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 1") << "the test goes on";

    Modal().AnswerNo();
    w.cmdDeleteAll->Push();
    EXPECT_EQ(CloneRows(), 6);
    // A row is chosen before Delete All so the ID and chapter boxes hold text that must be cleared
    // afterwards.
    Choose(w, "3");
    Modal().AnswerYes();
    w.cmdDeleteAll->Push();
    EXPECT_EQ(Modal().MessageTexts().back(), "Do you really want to delete all save Sessions? ");
    EXPECT_EQ(CloneRows(), 0);
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_EQ(w.txtID->Text(), "");
    EXPECT_EQ(w.txtChapter2->Text(), "");
}

// A session saved in one test window, on Alpha, must load in the next one, opened on Beta.
TEST_F(SavedSessions, ASessionSavedMidTestLoadsInTheNextTest)
{
    {
        frmMain& w = OpenTest("Alpha");
        w.cmdNext->Push();
        w.cmdNext->Push();
        test_support::SessionCountsDoor::Set(w, {.right = 1, .score = 100});
        Save(w);
        w.cmdExit->Push();
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }
    frmMain& w = OpenTest("Beta");
    w.cmdRecall->Push();
    ASSERT_EQ(w.List2->ListCount(), 1);
    Choose(w, "1");
    Modal().AnswerYes();
    // A double-click on the chosen row loads as Load does, with Yes queued for its question.
    w.List2->Raise("DoubleClick");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    ExpectStandingOn(w, 3, 5);
    EXPECT_EQ(w.txtCorrect->Text(), "1");
    EXPECT_EQ(w.txtScore->Text(), "100");
}

TEST_F(SavedSessions, TheOldFormLoaderReadsARecallRow)
{
    // A row written straight into Recall: ID 7, Alpha, question 3, counts 4/1/5 and score 80; the
    // old loader is given ID 7 through txtID.
    ASSERT_TRUE(Db().InsertRecord("Recall",
                                  {{"ID", 7},
                                   {"Chapter", "Alpha"},
                                   {"QNUM", "3"},
                                   {"Correct", "4"},
                                   {"Incorrect", "1"},
                                   {"Score", "80"},
                                   {"Count", "5"}}));
    frmMain& w = OpenTest("Beta");
    w.txtID->SetText("7");
    Modal().AnswerYes();
    w.cmdOldLoad->Push();
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    ExpectStandingOn(w, 3, 5);
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    // ScoreBox reads correct/incorrect/count/score, here 4/1/5/80 from the Recall row.
    EXPECT_EQ(ScoreBox(w), "4/1/5/80");

    // No to the same question closes the test window and shows the hub.
    Modal().AnswerNo();
    w.cmdOldLoad->Push();
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
}

TEST_F(SavedSessions, TheTimersNothingStartsWouldLeaveTheTest)
{
    OpenTest("Alpha");
    // Raising Timer6's action by hand closes the test window.
    Test().Timer6->Raise("Action");
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

// What another program did to saved session 1 after its save, and what its
// load then counts: the keys its record names, whatever became of its
// copies; a word of the record that is no key counts nothing, and is logged.
struct RecordRoad {
    const char* name;
    const char* after;  // run after the save
    const char* counts; // the keys the loaded session keeps at the Exit, and records at a second CL
    const char* logged; // the words the load logs as no keys
};

// googletest prints a parameter with this, so a failing case is named by its road, such as "the
// record emptied".
void PrintTo(const RecordRoad& road, std::ostream* os)
{
    *os << road.name;
}

// Saved session 1's record is "1 2". Deleting a copy changes nothing counted; "4 2" counts 2 and
// 4, kept in key order; emptied, nothing. In the last road only 1 and 2 count: a sign, a leading
// zero, a fraction or trailing letters make a word no key, logged in order.
const RecordRoad kRecordRoads[] = {
    {"nothing", "", "1 2", ""},
    {"the first copy deleted", "DELETE FROM Clone WHERE Call = '1'", "1 2", ""},
    {"the record naming another question", "UPDATE CloneCounted SET Keys = '4 2'", "2 4", ""},
    {"the record emptied", "UPDATE CloneCounted SET Keys = ''", "", ""},
    {"words that are no keys beside the keys", "UPDATE CloneCounted SET Keys = 'abc 1 -5 1.5 2 007 +3 4x'", "1 2",
     "\"abc\", \"-5\", \"1.5\", \"007\", \"+3\", \"4x\""},
};

class SavedSessionRecord : public SavedSessions, public testing::WithParamInterface<RecordRoad> {
protected:
    QString Record(const QString& bookmark)
    {
        db::RecordSet row =
            test_support::Rows(Db().SQLSelect("SELECT Keys FROM CloneCounted WHERE Bookmark = ?", {bookmark}));
        // A session without a CloneCounted row reads as "no record", apart from one whose record
        // is empty.
        return row.AtEOF() ? QStringLiteral("no record") : row.IdxField(1).StringValue();
    }

    QString Kept()
    {
        // KeptMark's keys in numeric order, joined by spaces; COALESCE turns the NULL that
        // group_concat gives for no rows into "".
        return test_support::Rows(Db().SQLSelect("SELECT COALESCE(group_concat(\"Key\", ' '), '') FROM (SELECT "
                                                 "\"Key\" FROM KeptMark ORDER BY CAST(\"Key\" AS INTEGER))"))
            .IdxField(1)
            .StringValue();
    }
};

// Alpha's question 1 answered rightly, 2 wrongly, 3 shown: CL records keys 1
// and 2. The session loaded in a new test on Beta counts its record alone:
// kept at the Exit, recorded again by a second CL.
TEST_P(SavedSessionRecord, CLRecordsWhatItsTestCountedAndTheLoadCountsTheRecord)
{
    const RecordRoad& road = GetParam();
    // In this mode Pick alone scores an answer, which the 1/1/2 check below bears out: one right,
    // one wrong, two answered.
    SetSetting("state", "Bypass Answer Button");
    {
        frmMain& w = OpenTest("Alpha");
        Pick(w, 'A');
        w.cmdNext->Push();
        Pick(w, 'B');
        w.cmdNext->Push();
        ASSERT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");
        Save(w);
        w.cmdExit->Push();
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }
    // The record holds the keys of the two questions answered; question 3 was only shown.
    EXPECT_EQ(Record("1"), "1 2");
    // The road's statement runs only when it has one, between the save and the load.
    if (const QString after = QString::fromLatin1(road.after); !after.isEmpty()) {
        ASSERT_TRUE(Db().SQLExecute(after));
    }

    frmMain& w = OpenTest("Beta");
    w.cmdRecall->Push();
    Choose(w, "1");
    Modal().AnswerYes();
    // The log is taken around the load alone, so only the lines the load writes are compared.
    test_support::DbLog log;
    w.cmdLoad->Push();
    log.Stop();
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    // The counters come from the saved rows, so they read 1/1/2 on every road, whatever became of
    // the record.
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");
    const QString logged = QString::fromLatin1(road.logged);
    EXPECT_EQ(test_support::DbLog::Lines(),
              logged.isEmpty() ? QStringList()
                               : QStringList{"Saved session 1's record of what it counted holds words that are no "
                                             "question keys, left out of what its load counts: " +
                                             logged});

    // The second CL numbers session 2, and its record and the keys kept at the Exit must both be
    // exactly the load's counted keys.
    Save(w);
    EXPECT_EQ(Record("2"), road.counts);
    w.cmdExit->Push();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Kept(), road.counts);
}

// Each road of kRecordRoads runs as its own test of the suite.
INSTANTIATE_TEST_SUITE_P(Roads, SavedSessionRecord, testing::ValuesIn(kRecordRoads));

} // namespace
} // namespace session_test
