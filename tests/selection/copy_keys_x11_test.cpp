// A saved session's copy names its question by the key it keeps, for life:
// whatever was edited since, and never another question by its chapter and
// number or its text. A copy whose key names no question (deleted) names
// no question of the bank: it counts by that key, never given again, and its
// edit stays in the copy. A copy without a key (an earlier version's), or
// with other text, in a session without the record of what it counted,
// names the one question that holds its text, answer and options, else the
// one at its number with one text edited, else none, and then counts by its
// own row. Earth Science's question 1 answered wrongly, question 2 rightly,
// the session saved; then the bank or its copies changed (where its keys
// were, its record deleted too); loaded, answered, saved again, drilled
// (Ctrl+I) and resumed, with the counts, the kept keys and the bank's rows
// read back from the file. A saved session also comes back with the counts
// it had when it was saved.
#include "clicked_roads.h"
#include "tests/support/database_files.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kGoneMessage = "The question of this saved session is no longer in the question bank: the change was "
                             "stored in the saved session only.";

class CopyKeys : public ClickedRoads {
public:
    using ClickedRoads::Db;
    using ClickedRoads::Modal;
    using ClickedRoads::SetColumn;

    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 3).Chapter("World Geography", 2);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ForgetAnswers();
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
        for (int n = 1; n <= 3; ++n)
            keys.append(Column(QStringLiteral("Earth Science question %1").arg(n), "ID"));
    }

    // The option the card does not name as right.
    static void AnswerWrongly(frmMain& w)
    {
        ClickOption(w, w.txtAnswer->Text() == "A" ? 'B' : 'A');
    }

    // CL, and its message.
    void Save(frmMain& w)
    {
        Modal().ClearRecord();
        user::Click(w.cmdClone);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    }

    // The window left by File > Exit.
    static void Leave(frmMain& w)
    {
        ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    QStringList Rows(const QString& sql, const db::Values& values = {})
    {
        QStringList read;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect(sql, values)); !rows.AtEOF(); rows.MoveNext())
            read.append(rows.IdxField(1).StringValue());
        return read;
    }

    // The copies of a saved session, in their order: key and answered mark.
    QStringList Copies(const QString& bookmark)
    {
        return Rows("SELECT Clone || '|' || XX FROM Clone WHERE Bookmark = ? ORDER BY rowid", {bookmark});
    }

    QStringList KeptKeys() { return Rows("SELECT \"Key\" FROM KeptMark ORDER BY 1"); }

    // Earth Science's questions 1 to 3 as the bank holds them now, by key.
    QStringList QuestionColumn(const char* column)
    {
        QStringList read;
        for (const QString& key : std::as_const(keys))
            read.append(Rows(QStringLiteral("SELECT \"%1\" FROM Questions WHERE ID = ?").arg(column), {key}).value(0));
        return read;
    }

    // Earth Science loaded by hand; question 1 wrong, question 2 right; saved
    // as session 1; left.
    void AnswerAndSave()
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        user::Click(w.cmdNext);
        AnswerRightly(w);
        ASSERT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");
        Save(w);
        Leave(w);
    }

    // A copy of session 1, by its position, given another key.
    void SetCopyKey(int position, const QString& key)
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Clone SET Clone = ? WHERE rowid = (SELECT rowid FROM Clone WHERE "
                                    "Bookmark = '1' ORDER BY rowid LIMIT 1 OFFSET ?)",
                                    {key, position - 1}));
    }

    // The card unlocked, the text typed at the end of option A, Update.
    void EditOptionA(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
        user::Click(w.txtA);
        user::Key(Qt::Key_End);
        user::Type(" (edited)");
        ASSERT_TRUE(w.cmdSave2->Enabled());
        Modal().ClearRecord();
        user::Click(w.cmdSave2);
    }

    // Session 1 without the record of what its test counted: its copies
    // named at each load, as an earlier version's session or another tool's
    // that came after the opening named the sessions then in the bank.
    void ForgetRecord()
    {
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM CloneCounted WHERE Bookmark = ?", {QStringLiteral("1")}));
    }

    QStringList keys; // Earth Science's questions 1 to 3
};

struct CopyCase {
    const char* name;
    std::function<void(CopyKeys&)> beforeTest; // the bank before the session is answered
    std::function<void(CopyKeys&)> afterSave;   // its copies or questions after it was saved
    // The keys its copies are saved with again, once loaded.
    std::function<QStringList(const CopyKeys&)> savedAgain;
    bool firstNamesItsQuestion; // the first copy counts for question 1, and its edit goes there
    const char* keptBesides = "";  // the first copy's own key, kept when it names no question
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

void Nothing(CopyKeys&) {}

QStringList OwnKeys(const CopyKeys& t)
{
    return t.keys;
}

// Question 3 made alike question 1 in text, answer and options.
void MakeAlike(CopyKeys& t)
{
    ASSERT_TRUE(t.Db().SQLExecute("UPDATE Questions SET (Question, Answer, A, B, C, D) = (SELECT Question, Answer, "
                                  "A, B, C, D FROM Questions WHERE ID = ?) WHERE ID = ?",
                                  {t.keys[0], t.keys[2]}));
}

void EditQuestionOne(CopyKeys& t)
{
    t.SetColumn("Earth Science question 1", "Question", "Earth Science question 1, edited");
}

const CopyCase kCases[] = {
    {"its own key", Nothing, Nothing, OwnKeys, true},
    {"its question edited since", Nothing, EditQuestionOne, OwnKeys, true},
    // Only a deleted question's key names none, and it is never given again.
    {"a key of no question", Nothing, [](CopyKeys& t) {
         t.SetCopyKey(1, "99999");
         t.ForgetRecord();
     },
     [](const CopyKeys& t) { return QStringList{"99999", t.keys[1], t.keys[2]}; }, false, "99999"},
    // Text the save never writes names the question that holds the copy.
    {"a key not written as the save writes it", Nothing, [](CopyKeys& t) {
         t.SetCopyKey(1, "0" + t.keys[0]);
         t.ForgetRecord();
     },
     OwnKeys, true},
    // One text edited since: its chapter's question at its number.
    {"other text, its question edited since", Nothing,
     [](CopyKeys& t) {
         t.SetCopyKey(1, "abc");
         EditQuestionOne(t);
         t.ForgetRecord();
     },
     OwnKeys, true},
    {"no key, its question as it was", Nothing,
     [](CopyKeys& t) {
         for (int position = 1; position <= 3; ++position)
             t.SetCopyKey(position, "");
         t.ForgetRecord();
     },
     OwnKeys, true},
    {"no key, its question edited since", Nothing,
     [](CopyKeys& t) {
         t.SetCopyKey(1, "");
         EditQuestionOne(t);
         t.ForgetRecord();
     },
     OwnKeys, true},
    {"two alike questions, the copies keyed", MakeAlike, Nothing, OwnKeys, true},
    // Each copy names the one of the two at its own number.
    {"two alike questions, the copies without keys", MakeAlike,
     [](CopyKeys& t) {
         t.SetCopyKey(1, "");
         t.SetCopyKey(3, "");
         t.ForgetRecord();
     },
     OwnKeys, true},
};

class CopiesNameTheirQuestion : public CopyKeys, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopiesNameTheirQuestion, LoadedSavedAgainDrilledAndResumed)
{
    const CopyCase& c = GetParam();
    c.beforeTest(*this);
    ASSERT_NO_FATAL_FAILURE(AnswerAndSave());
    c.afterSave(*this);
    const QStringList texts = QuestionColumn("Question");

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    ASSERT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");

    // Saved again: the copies answered are still answered, each under the
    // key it names.
    Save(w);
    QStringList saved;
    const QStringList again = c.savedAgain(*this);
    for (int n = 0; n < 3; ++n)
        saved.append(again[n] + (n < 2 ? "|X" : "|"));
    EXPECT_EQ(Copies("2"), saved);

    // The chapter's wrong answers: question 1, counted in the session only
    // when its copy names it.
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.LoadedCount(), 1);
    ASSERT_EQ(w.txtQuestion->Text(), texts[0]);
    EXPECT_EQ(w.lblX->Text(), c.firstNamesItsQuestion ? "X" : "");
    AnswerRightly(w);
    const QString drilled = c.firstNamesItsQuestion ? "1/1/2" : "2/1/3";
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), drilled);
    Leave(w);
    EXPECT_EQ(StoredSession(), "Earth Science " + drilled);
    QStringList kept{keys[0], keys[1]};
    if (*c.keptBesides)
        kept.append(c.keptBesides);
    kept.sort();
    EXPECT_EQ(KeptKeys(), kept);

    // Resumed, every question answered again: only question 3 counts.
    EXPECT_EQ(ResumeAndAnswerAgain(texts), c.firstNamesItsQuestion ? "2/1/3" : "3/1/4");
}

// An edit of the first copy goes to the question it names, and no other;
// a copy that names none keeps its edit, told.
TEST_P(CopiesNameTheirQuestion, AnEditOfTheFirstCopyGoesToItsQuestionOnly)
{
    const CopyCase& c = GetParam();
    c.beforeTest(*this);
    ASSERT_NO_FATAL_FAILURE(AnswerAndSave());
    c.afterSave(*this);
    const QStringList before = QuestionColumn("A");

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    user::Click(w.cmdFirst);
    const QString ownA = w.txtA->Text();
    ASSERT_NO_FATAL_FAILURE(EditOptionA(w));

    EXPECT_EQ(Modal().MessageTexts(), c.firstNamesItsQuestion ? QStringList{} : QStringList{kGoneMessage});
    QStringList after = before;
    if (c.firstNamesItsQuestion)
        after[0] = ownA + " (edited)";
    EXPECT_EQ(QuestionColumn("A"), after);
    EXPECT_EQ(Rows("SELECT A FROM Clone WHERE Bookmark = '1' ORDER BY rowid LIMIT 1"),
              QStringList{ownA + " (edited)"});
}

INSTANTIATE_TEST_SUITE_P(Copies, CopiesNameTheirQuestion, testing::ValuesIn(kCases));

// Question 1 answered wrongly and saved, then deleted on the card: its copy
// names no question of the bank. The next copy's question was never answered
// and counts when answered; an edit of the deleted question's copy stays in
// the copy; both keys the session answered are kept.
TEST_F(CopyKeys, ADeletedQuestionsCopyNamesNone)
{
    frmMain& first = LoadChapterByHand("Earth Science");
    AnswerWrongly(first);
    ASSERT_EQ(ScoreBox(first).section('/', 0, 2), "0/1/1");
    Save(first);
    user::Key(Qt::Key_U, Qt::ControlModifier);
    user::Click(first.cmdFirst);
    Modal().AnswerYes();
    user::Click(first.cmdDelete);
    ASSERT_TRUE(Rows("SELECT ID FROM Questions WHERE ID = ?", {keys[0]}).isEmpty());
    Leave(first);
    const QStringList before = QuestionColumn("D");

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    user::Click(w.cmdFirst);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 2");
    EXPECT_EQ(w.lblX->Text(), "");
    AnswerRightly(w);
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");

    user::Click(w.cmdFirst);
    user::Key(Qt::Key_U, Qt::ControlModifier);
    user::Click(w.txtD);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    Modal().ClearRecord();
    user::Click(w.cmdSave2);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kGoneMessage});
    EXPECT_EQ(QuestionColumn("D"), before);
    EXPECT_TRUE(Rows("SELECT D FROM Clone WHERE Bookmark = '1' ORDER BY rowid LIMIT 1").value(0).endsWith(" (edited)"));

    Leave(w);
    QStringList kept{keys[0], keys[1]};
    kept.sort();
    EXPECT_EQ(KeptKeys(), kept);
    EXPECT_EQ(StoredSession().section(' ', -1), "1/1/2");
}

// A saved session comes back with the counts it had when it was saved, each
// question answered counting once, and a later answer adds once; a session
// an older version saved (no answered count) answered its right and wrong
// ones. "Use Answer Button".
struct CountsCase {
    const char* name;
    std::function<void(CopyKeys&, frmMain&)> answer; // on Earth Science, from its question 1
    const char* saved;                                // right/wrong/answered on the card as saved
    bool olderVersion;                                // the session's answered count cleared
    const char* loaded;                               // as loaded
    const char* afterQuestion3;                       // question 3 answered rightly, twice
};

void PrintTo(const CountsCase& c, std::ostream* os)
{
    *os << c.name;
}

void NoPickAnsweredThenWrong(CopyKeys&, frmMain& w)
{
    user::Click(w.cmdAnswer2);
    user::Click(w.cmdNext);
    CopyKeys::AnswerWrongly(w);
    user::Click(w.cmdAnswer2);
}

const CountsCase kCounts[] = {
    {"answered with no pick", NoPickAnsweredThenWrong, "0/1/2", false, "0/1/2", "1/1/3"},
    {"a pick without Answer",
     [](CopyKeys&, frmMain& w) {
         CopyKeys::AnswerWrongly(w);
         user::Click(w.cmdNext);
         CopyKeys::AnswerRightly(w);
         user::Click(w.cmdAnswer2);
     },
     "1/1/1", false, "1/1/1", "2/1/2"},
    {"saved by an older version", NoPickAnsweredThenWrong, "0/1/2", true, "0/1/1", "1/1/2"},
};

class SavedCounts : public CopyKeys, public testing::WithParamInterface<CountsCase> {};

TEST_P(SavedCounts, ComeBackAsSavedAndALaterAnswerAddsOnce)
{
    const CountsCase& c = GetParam();
    SetSetting("state", "Use Answer Button");
    frmMain& first = LoadChapterByHand("Earth Science");
    c.answer(*this, first);
    ASSERT_EQ(ScoreBox(first).section('/', 0, 2), c.saved);
    Save(first);
    Leave(first);
    if (c.olderVersion) {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Clone SET Answered = ''"));
    }

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), c.loaded);
    user::Click(w.cmdLast);
    for (int times = 0; times < 2; ++times) {
        AnswerRightly(w);
        user::Click(w.cmdAnswer2);
    }
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), c.afterQuestion3);
    Leave(w);
    EXPECT_EQ(StoredSession().section(' ', -1), c.afterQuestion3);
    EXPECT_TRUE(KeptKeys().contains(keys[2]));
}

INSTANTIATE_TEST_SUITE_P(Sessions, SavedCounts, testing::ValuesIn(kCounts));

} // namespace
} // namespace session_test
