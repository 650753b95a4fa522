// A key is never given twice: on each road that frees the bank's top keys
// while a session still counts them and then adds questions, the new
// questions take keys above every key given before, read back from the file;
// a new question answered counts once, its "X" shown only once it is
// answered, in the same test and again after File > Exit and Resume Test;
// also when another tool set the kept largest key lower, or deleted its row,
// before the program opened the bank.
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"
#include "tests/support/database_files.h"

#include <functional>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

class GivenKeys : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::LoadChapterByHand;
    using ClickedRoads::Modal;
    using ClickedRoads::Test;

    // "Alpha" keys 1-2, "Beta" 3-4 and, last, "Zulu" 5-7; every answer B,
    // answered by a click on an option.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Alpha", 2).Chapter("Beta", 2).Chapter("Zulu", 3);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Remember = 'R'"));
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
        ASSERT_EQ(Keys("SELECT ID FROM Questions WHERE Chapter = 'Zulu' ORDER BY ID"), (QList<qint64>{5, 6, 7}));
    }

    QList<qint64> Keys(const QString& sql, const db::Values& values = {})
    {
        QList<qint64> keys;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect(sql, values)); !rows.AtEOF(); rows.MoveNext())
            keys.append(rows.IdxField(1).StringValue().toLongLong());
        return keys;
    }

    // Questions > Unlock Questions, by its key.
    static void Unlock(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }

    void Exit(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    // "Resume Test" on the hub, Yes; the test window active.
    frmMain& Resume()
    {
        EXPECT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // A chapter's row clicked on the hub, then its Delete, Yes.
    void DeleteChapter(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdDelete);
        ASSERT_EQ(user::RowOf(hub.List1, chapter), -1);
    }

    // The card moved with Next from the set's first question to the one
    // asked; false when the set does not hold it.
    static bool GoTo(frmMain& w, const QString& question)
    {
        user::Click(w.cmdFirst);
        for (int position = 1; w.txtQuestion->Text() != question; ++position) {
            if (position >= w.LoadedCount())
                return false;
            user::Click(w.cmdNext);
        }
        return true;
    }
};

struct AddingRoad {
    const char* name;
    // From the hub, with no test open: frees the top keys while the last
    // session counts them, adds questions, and leaves a test window open on
    // a set that holds them. Answers the text of the new question to answer.
    std::function<QString(GivenKeys&)> road;
    const char* newQuestions; // the rows that hold the new questions
};

const AddingRoad kRoads[] = {
    {"the card's Delete of the top counted question, then Save of a new one",
     [](GivenKeys& t) -> QString {
         frmMain& w = t.LoadChapterByHand("Zulu");
         GivenKeys::AnswerRightly(w);
         user::Click(w.cmdNext);
         GivenKeys::ClickOption(w, 'A');
         user::Click(w.cmdLast);
         EXPECT_EQ(w.txtQuestion->Text(), "Zulu question 3");
         GivenKeys::AnswerRightly(w);
         EXPECT_EQ(ScoreBox(w).section('/', 0, 2), "2/1/3");
         GivenKeys::Unlock(w);
         t.Modal().ClearRecord();
         t.Modal().AnswerYes();
         user::Click(w.cmdDelete);
         EXPECT_EQ(t.Modal().MessageTexts(), QStringList{"Do you really want to delete this question? "});
         EXPECT_TRUE(t.Keys("SELECT ID FROM Questions WHERE ID = 7").isEmpty());
         user::Click(w.cmdNew);
         EXPECT_EQ(w.lblState->Text(), "New");
         user::Click(w.txtQuestion);
         user::Type("Zulu question new");
         user::Click(w.txtA);
         user::Type("Zulu question new A");
         user::Click(w.txtAnswer);
         user::Type("A");
         user::Click(w.cmdSave);
         EXPECT_EQ(w.txtQuestion->Text(), "Zulu question new");
         return "Zulu question new";
     },
     "SELECT ID FROM Questions WHERE Question = 'Zulu question new'"},
    {"the hub's Delete Chapter of the top keys, then Copy into a chapter it adds",
     [](GivenKeys& t) -> QString {
         frmContents& hub = t.Hub();
         EXPECT_TRUE(user::Activate(hub));
         user::Click(hub.cmdLoadAll);
         frmMain& w = t.Test();
         EXPECT_TRUE(user::Activate(w));
         for (const char* question : {"Alpha question 1", "Zulu question 1", "Zulu question 2", "Zulu question 3"}) {
             EXPECT_TRUE(GivenKeys::GoTo(w, question)) << question;
             GivenKeys::AnswerRightly(w);
         }
         EXPECT_EQ(ScoreBox(w).section('/', 0, 2), "4/0/4");
         t.Exit(w);
         t.DeleteChapter("Zulu");
         // Copy, "Yankee" typed, Yes; Yes to adding it as a new chapter; Yes.
         EXPECT_TRUE(user::Activate(hub));
         user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
         user::Click(hub.cmdCopy);
         user::Type("Yankee");
         t.Modal().ClearRecord();
         for (int yes = 0; yes < 3; ++yes)
             t.Modal().AnswerYes();
         user::Click(hub.cmdRename);
         EXPECT_EQ(t.Modal().PendingAnswers(), 0);
         EXPECT_GE(user::RowOf(hub.List1, "Yankee"), 0);
         // Beta's own questions gone, its copies alone carry its texts.
         t.DeleteChapter("Beta");
         t.Resume();
         return "Beta question 2";
     },
     "SELECT ID FROM Questions WHERE Chapter = 'Yankee'"},
};

// What another tool did to the kept largest key before the program opened
// the bank.
struct KeptKeyBefore {
    const char* name;
    const char* sql;
};

const KeptKeyBefore kKeptKeys[] = {
    {"as the program kept it", ""},
    {"set below the largest question key", "UPDATE QuestionKey SET Largest = '3'"},
    {"its row deleted", "DELETE FROM QuestionKey"},
};

struct KeyCase {
    const AddingRoad* road;
    const KeptKeyBefore* kept;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.road->name << ", the kept key " << c.kept->name;
}

std::vector<KeyCase> KeyCases()
{
    std::vector<KeyCase> cases;
    for (const AddingRoad& road : kRoads)
        for (const KeptKeyBefore& kept : kKeptKeys)
            cases.push_back({&road, &kept});
    return cases;
}

class KeyGivenOnce : public GivenKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyGivenOnce, NewQuestionsTakeNewKeysAndCountOnce)
{
    const AddingRoad& r = *GetParam().road;
    if (const QString sql = QString::fromLatin1(GetParam().kept->sql); !sql.isEmpty()) {
        ASSERT_TRUE(Db().SQLExecute(sql));
    }
    const QString question = r.road(*this);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(fw::IsOpen<frmMain>());

    // Above every key the bank gave before (1 to 7), read back from the file.
    const QList<qint64> added = Keys(r.newQuestions);
    ASSERT_FALSE(added.isEmpty());
    for (const qint64 key : added)
        EXPECT_GT(key, 7) << "a key given before was given again";
    const QList<qint64> answered = Keys("SELECT ID FROM Questions WHERE Question = ?", {question});
    ASSERT_EQ(answered.size(), 1);

    // Answered in the test: it counts, and only then shows "X".
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    ASSERT_TRUE(GoTo(w, question));
    EXPECT_EQ(w.lblX->Text(), "") << "not counted before it was answered";
    const int correct = w.txtCorrect->Text().toInt();
    AnswerRightly(w);
    EXPECT_EQ(w.txtCorrect->Text().toInt(), correct + 1) << "its right answer counts";
    EXPECT_EQ(w.lblX->Text(), "X");
    Exit(w);
    EXPECT_EQ(Keys("SELECT CAST(\"Key\" AS INTEGER) FROM KeptMark WHERE CAST(\"Key\" AS INTEGER) = ?",
                   {answered.front()}),
              answered)
        << "filed once with the session";

    // Resumed: still counted, and answering it again counts nothing.
    frmMain& resumed = Resume();
    ASSERT_TRUE(GoTo(resumed, question));
    EXPECT_EQ(resumed.lblX->Text(), "X");
    const QString counts = ScoreBox(resumed);
    EXPECT_EQ(counts.section('/', 0, 0).toInt(), correct + 1);
    AnswerRightly(resumed);
    EXPECT_EQ(ScoreBox(resumed), counts) << "counted once";
    Exit(resumed);
}

INSTANTIATE_TEST_SUITE_P(Roads, KeyGivenOnce, testing::ValuesIn(KeyCases()));

} // namespace
} // namespace session_test
