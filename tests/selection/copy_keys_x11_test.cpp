// A saved session's copy names its question by the key it keeps only when
// that question holds the copy's text, answer and options; any other copy is
// matched by its text, else by its chapter and number, else counts by its
// position. Earth Science's question 1 answered wrongly, question 2 rightly,
// the session saved; then its copies changed as an earlier version or an
// edit leaves them. Loaded, saved again, drilled (Ctrl+I) and resumed, the
// questions it answered count once, read back from the file.
#include "clicked_roads.h"
#include "tests/support/database_files.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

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
        otherChapter = Column("World Geography question 1", "ID");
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

    // The copies of a saved session, in their order: key and answered mark.
    QStringList Copies(const QString& bookmark)
    {
        QStringList copies;
        for (db::RecordSet rows = test_support::Rows(
                 Db().SQLSelect("SELECT Clone, XX FROM Clone WHERE Bookmark = ? ORDER BY rowid", {bookmark}));
             !rows.AtEOF(); rows.MoveNext())
            copies.append(rows.IdxField(1).StringValue() + "|" + rows.IdxField(2).StringValue());
        return copies;
    }

    QStringList KeptKeys()
    {
        QStringList kept;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT \"Key\" FROM KeptMark ORDER BY 1"));
             !rows.AtEOF(); rows.MoveNext())
            kept.append(rows.IdxField(1).StringValue());
        return kept;
    }

    QStringList QuestionTexts()
    {
        QStringList texts;
        for (const QString& key : std::as_const(keys))
            texts.append(test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE ID = ?", {key}))
                             .IdxField(1)
                             .StringValue());
        return texts;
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
        ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    // A copy of session 1, by its position, given another key.
    void SetCopyKey(int position, const QString& key)
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Clone SET Clone = ? WHERE rowid = (SELECT rowid FROM Clone WHERE "
                                    "Bookmark = '1' ORDER BY rowid LIMIT 1 OFFSET ?)",
                                    {key, position - 1}));
    }

    QStringList keys; // Earth Science's questions 1 to 3
    QString otherChapter; // World Geography's question 1
};

struct CopyCase {
    const char* name;
    std::function<void(CopyKeys&)> beforeTest; // the bank before the session is answered
    std::function<void(CopyKeys&)> afterSave;   // its copies or questions after it was saved
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

void Nothing(CopyKeys&) {}

// Question 3 made alike question 1 in text, answer and options.
void MakeAlike(CopyKeys& t)
{
    ASSERT_TRUE(t.Db().SQLExecute("UPDATE Questions SET (Question, Answer, A, B, C, D) = (SELECT Question, Answer, "
                                  "A, B, C, D FROM Questions WHERE ID = ?) WHERE ID = ?",
                                  {t.keys[0], t.keys[2]}));
}

const CopyCase kCases[] = {
    {"a right key", Nothing, Nothing},
    {"a key of another question of the session", Nothing, [](CopyKeys& t) { t.SetCopyKey(1, t.keys[2]); }},
    {"a key of another chapter's question", Nothing, [](CopyKeys& t) { t.SetCopyKey(1, t.otherChapter); }},
    {"a key of no question", Nothing, [](CopyKeys& t) { t.SetCopyKey(1, "99999"); }},
    {"a key not written as the save writes it", Nothing, [](CopyKeys& t) { t.SetCopyKey(1, "0" + t.keys[0]); }},
    {"no key", Nothing,
     [](CopyKeys& t) {
         for (int position = 1; position <= 3; ++position)
             t.SetCopyKey(position, "");
     }},
    {"a question edited since, its copy keyed", Nothing,
     [](CopyKeys& t) { t.SetColumn("Earth Science question 1", "Question", "Earth Science question 1, edited"); }},
    {"a question edited since, its copy without a key", Nothing,
     [](CopyKeys& t) {
         t.SetCopyKey(1, "");
         t.SetColumn("Earth Science question 1", "Question", "Earth Science question 1, edited");
     }},
    {"two alike copies, keyed", MakeAlike, Nothing},
    {"two alike copies, without keys", MakeAlike,
     [](CopyKeys& t) {
         t.SetCopyKey(1, "");
         t.SetCopyKey(3, "");
     }},
};

class CopiesCountOnce : public CopyKeys, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopiesCountOnce, LoadedSavedAgainDrilledAndResumed)
{
    const CopyCase& c = GetParam();
    c.beforeTest(*this);
    ASSERT_NO_FATAL_FAILURE(AnswerAndSave());
    c.afterSave(*this);

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    ASSERT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2");

    // Saved again: the copies answered are the questions answered, each
    // named by its own key.
    Save(w);
    EXPECT_EQ(Copies("2"), (QStringList{keys[0] + "|X", keys[1] + "|X", keys[2] + "|"}));

    // The chapter's wrong answers: question 1, answered in the session.
    Modal().ClearRecord();
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.LoadedCount(), 1);
    ASSERT_EQ(w.txtQuestion->Text(), QuestionTexts()[0]);
    EXPECT_EQ(w.lblX->Text(), "X") << "answered in the saved session";
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w).section('/', 0, 2), "1/1/2") << "not counted again";
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    EXPECT_EQ(StoredSession(), "Earth Science 1/1/2");
    QStringList answered{keys[0], keys[1]};
    answered.sort();
    EXPECT_EQ(KeptKeys(), answered);

    // Resumed, every question answered again: only question 3 counts.
    EXPECT_EQ(ResumeAndAnswerAgain(QuestionTexts()), "2/1/3");
}

INSTANTIATE_TEST_SUITE_P(Copies, CopiesCountOnce, testing::ValuesIn(kCases));

// An edit on a copy whose key names another question reaches the copy's own
// question, and leaves the other as it was.
TEST_F(CopyKeys, AnEditOnACopyReachesTheQuestionItHolds)
{
    ASSERT_NO_FATAL_FAILURE(AnswerAndSave());
    SetCopyKey(1, keys[2]);
    const QString otherA = Column("Earth Science question 3", "A");

    frmMain& w = LoadChapterByHand("Earth Science");
    LoadSession(w);
    user::Click(w.cmdFirst);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 1");
    const QString ownA = w.txtA->Text();
    user::Key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    user::Click(w.txtA);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    ASSERT_TRUE(w.cmdSave2->Enabled());
    user::Click(w.cmdSave2);

    EXPECT_EQ(Column("Earth Science question 1", "A"), ownA + " (edited)");
    EXPECT_EQ(Column("Earth Science question 3", "A"), otherA);
}

} // namespace
} // namespace session_test
