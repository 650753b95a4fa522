// A session is filed by one rule on every end: the Exit button, File > Exit,
// the hub's End and an end from outside (a signal) store the same chapter,
// counts, question and kept keys. The chapter is the window's when every
// counted question and the card's are of it; else the one chapter that holds
// them all; else the whole bank.
#include "clicked_roads.h"

#include "contents/frm_contents.h"
#include "db/question_columns.h"
#include "framework/windows.h"
#include "session/end_from_outside.h"
#include "tests/support/user_input.h"
#include "tests/support/database_files.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kQ1 = "Earth Science question 1";
const QString kQ2 = "Earth Science question 2";
const QString kW1 = "World Geography question 1";
const QString kW2 = "World Geography question 2";

class OneFiling : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 3).Chapter("World Geography", 3);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Remember = 'R'"));
        SetLastSessionFiveTwoSeven("World Geography");
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
    }

    void TearDown() override
    {
        end_from_outside::Forget();
        ClickedRoads::TearDown();
    }

    // What the last filing stored: chapter|right|wrong|answered|question left at.
    QString Filed()
    {
        return QStringList{Setting("Chapter"), Setting("Correct"), Setting("Incorrect"), Setting("Count"),
                           Setting("Total")}
            .join('|');
    }
};

// How the test is ended.
struct End {
    const char* name;
    std::function<void(OneFiling&, frmMain&)> end;
    bool startsAnother = false; // a test of its own follows, which files its own session
};

const End kEnds[] = {
    {"the Exit button", [](OneFiling&, frmMain& w) { user::Click(w.cmdExit); }},
    {"File > Exit", [](OneFiling&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit)); }},
    {"the hub's Load Chapter of another chapter",
     [](OneFiling& t, frmMain&) {
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::ClickRow(t.Hub().List1, user::RowOf(t.Hub().List1, "World Geography"));
         user::Click(t.Hub().cmdLoadChapter);
     },
     true},
    // What a signal does once the handlers have run: the session noted after
    // the last one stored through the database alone.
    {"an end from outside",
     [](OneFiling&, frmMain&) {
         end_from_outside::Note();
         ASSERT_TRUE(end_from_outside::StoreNoted(/*clearMarks=*/true));
     }},
};

// What the user did in a test of Earth Science before it ended.
struct Answered {
    const char* name;
    std::function<void(OneFiling&, frmMain&)> steps;
    const char* filed; // chapter|right|wrong|answered|question left at
    QStringList kept;
};

const Answered kAnswered[] = {
    {"its own questions only",
     [](OneFiling&, frmMain& w) {
         OneFiling::AnswerRightly(w);
         user::Click(w.cmdNext);
         OneFiling::ClickOption(w, 'A');
     },
     "Earth Science|1|1|2|2", {kQ1, kQ2}},
    {"its own question, then a searched question of another chapter",
     [](OneFiling& t, frmMain& w) {
         OneFiling::AnswerRightly(w);
         t.Search(w, kW1);
         ASSERT_EQ(w.txtQuestion->Text(), kW1);
         OneFiling::AnswerRightly(w);
     },
     // Two chapters: the whole bank, at the card's question's number in it.
     "All|2|0|2|4", {kQ1, kW1}},
    {"only a searched question of another chapter",
     [](OneFiling& t, frmMain& w) {
         t.Search(w, kW2);
         ASSERT_EQ(w.txtQuestion->Text(), kW2);
         OneFiling::AnswerRightly(w);
     },
     "World Geography|1|0|1|2", {kW2}},
    {"its own question, then Clear Question Markers",
     [](OneFiling& t, frmMain& w) {
         OneFiling::AnswerRightly(w);
         t.Modal().AnswerYes();
         t.Menu(w, TestWindowMenu::ClearMarkers);
         t.Modal().ClearRecord();
         ASSERT_TRUE(user::Activate(w));
     },
     // The user never left the chapter.
     "Earth Science|1|0|1|1", {kQ1}},
};

struct Case {
    const Answered* answered;
    const End* end;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.answered->name << ", ended by " << c.end->name;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Answered& answered : kAnswered)
        for (const End& end : kEnds)
            cases.push_back({&answered, &end});
    return cases;
}

class FiledByOneRule : public OneFiling, public testing::WithParamInterface<Case> {};

TEST_P(FiledByOneRule, EveryEndFilesWhatExitWould)
{
    const Case& c = GetParam();
    frmMain& w = LoadChapterByHand("Earth Science");
    c.answered->steps(*this, w);
    c.end->end(*this, w);

    EXPECT_EQ(Filed(), c.answered->filed);
    EXPECT_EQ(KeptQuestions(), c.answered->kept);
    EXPECT_EQ(MarkedCount(), 0) << "no running mark left behind";
    if (c.end->startsAnother)
        return;
    // Resume opens a set that holds every counted question: none counts again.
    const QString counted = QString(c.answered->filed).section('|', 1, 3).replace('|', '/');
    EXPECT_EQ(ResumeAndAnswerAgain(c.answered->kept), counted);
}

INSTANTIATE_TEST_SUITE_P(Ends, FiledByOneRule, testing::ValuesIn(Cases()));

// New's empty card holds no question: no "X" of the one shown before, and a
// pick or Answer there counts nothing and writes nothing into the question
// shown before it.
TEST_F(OneFiling, NewsEmptyCardShowsNoCountedMarkAndTakesNoAnswer)
{
    frmMain& w = LoadChapterByHand("Earth Science");
    AnswerRightly(w);
    ASSERT_EQ(w.lblX->Text(), "X");
    const QString before = Column(kQ1, "X") + "|" + Column(kQ1, "Snoop");
    user::Key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    user::Click(w.cmdNew);
    ASSERT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(w.lblX->Text(), "");

    ClickOption(w, 'C');
    w.cmdAnswer2->Push(); // the Answer button of "Use Answer Button", pressed by code in this mode
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_EQ(Column(kQ1, "X") + "|" + Column(kQ1, "Snoop"), before);
    EXPECT_EQ(MarkedCount(), 1) << "only question 1's mark";
}

// A saved session written by an earlier version: its copies carry no key.
// World Geography's three questions, the first two answered in it.
class KeylessSession : public OneFiling {
public:
    void SetUp() override
    {
        OneFiling::SetUp();
        for (int n = 1; n <= 3; ++n) {
            db::RecordSet q = test_support::Rows(Db().SQLSelect(
                "SELECT * FROM Questions WHERE Question = ?", {QStringLiteral("World Geography question %1").arg(n)}));
            db::ColumnValues row;
            for (const char* column : {"Question", "Answer", "QNUM", "Call", "A", "B", "C", "D", "Chapter"})
                row.emplace_back(QLatin1String(column), q.Field(QLatin1String(column)).StringValue());
            row.emplace_back("Clone", QString());
            row.emplace_back("Bookmark", "1");
            row.emplace_back("Right", "2");
            row.emplace_back("Wrong", "0");
            row.emplace_back("Score", "100");
            row.emplace_back("XX", n <= 2 ? "X" : "");
            row.emplace_back("MarkLast", Column("World Geography question 1", "Call"));
            ASSERT_TRUE(Db().InsertRecord("Clone", row));
        }
        // The first is remembered as answered wrongly: Ctrl+I drills it.
        SetColumn(kW1, "X", "X");
    }
};

TEST_F(KeylessSession, WhatItCountedCountsOnceThroughADrillASaveAndResume)
{
    frmMain& w = LoadChapterByHand("World Geography");
    LoadSession(w);
    ASSERT_EQ(w.txtQuestion->Text(), kW1);
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");
    EXPECT_EQ(w.lblX->Text(), "X") << "answered in the saved session";
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "2/0/2/100") << "not counted again";

    // A drill of the bank's questions: the copies' questions are the same ones.
    Modal().ClearRecord();
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.txtQuestion->Text(), kW1);
    EXPECT_EQ(w.lblX->Text(), "X");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");

    // The chapter again: the third question counts, the first two do not.
    PopUp(w, "World Geography");
    EXPECT_EQ(ScoreBox(w), "0/0/0/0") << "the chapter pop-up starts a test of its own";
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    EXPECT_EQ(KeptQuestions(), QStringList{}) << "the new test counted nothing";

    // Loaded again, answered through, left: what it counted is kept by key.
    frmMain& again = LoadChapterByHand("World Geography");
    LoadSession(again);
    user::Click(again.cmdFirst);
    for (int position = 1; position <= 3; ++position) {
        AnswerRightly(again);
        if (position < 3)
            user::Click(again.cmdNext);
    }
    EXPECT_EQ(ScoreBox(again), "3/0/3/100") << "only the third counted";
    user::Click(again.cmdExit);
    EXPECT_EQ(KeptQuestions(), QStringList({kW1, kW2, "World Geography question 3"}));
    EXPECT_EQ(ResumeAndAnswerAgain({kW1, kW2, "World Geography question 3"}), "3/0/3");
}

TEST_F(KeylessSession, SavedAgainItsCopiesNameTheirQuestions)
{
    frmMain& w = LoadChapterByHand("World Geography");
    LoadSession(w);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    const db::RecordSet copies = test_support::Rows(Db().SQLSelect(
        "SELECT COUNT(*) FROM Clone c JOIN Questions q ON q.ID = CAST(c.Clone AS INTEGER) "
        "WHERE c.Bookmark = '2' AND q.Question = c.Question"));
    EXPECT_EQ(copies.IdxField(1).StringValue(), "3");
    const db::RecordSet answered =
        test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Clone WHERE Bookmark = '2' AND XX = 'X'"));
    EXPECT_EQ(answered.IdxField(1).StringValue(), "2");
}

} // namespace
} // namespace session_test
