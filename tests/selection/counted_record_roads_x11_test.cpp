// A saved session counts, at every load, what its test had counted, kept in
// its record; deleting a copy takes nothing from it. A key the record names
// is never given to a new question, and a word of it that is no key counts
// nothing. A session an earlier
// version saved (no key in its copies, no record) counts, at its load or at
// the opening that makes the record, each copy with the one question that is
// its own, or by its own row where none is. Driven with real clicks and keys:
// the counts read from the score box, the kept keys, the session's record
// and its copies read back at each step.
#include "saved_session_roads.h"
#include "tests/support/database_files.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>
#include <ostream>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

class CountedRecordRoads : public SavedSessionRoads {
public:
    // Keys named by the number their question had when the bank was written
    // ("none" for no key, "other" for a question added since).
    QString Named(const QString& key) const
    {
        if (key.isEmpty())
            return "none";
        const qsizetype at = keys.indexOf(key);
        return at < 0 ? QStringLiteral("other") : QString::number(at + 1);
    }

    QString NamedSorted(const QStringList& read) const
    {
        QStringList named;
        for (const QString& key : read)
            named.append(Named(key));
        named.sort();
        return named.join(' ');
    }

    QString Kept() { return NamedSorted(KeptKeys()); }

    // The session's record; "no record" when it has none.
    QString Record(const QString& bookmark)
    {
        const QStringList read = Rows("SELECT Keys FROM CloneCounted WHERE Bookmark = ?", {bookmark});
        return read.isEmpty() ? QStringLiteral("no record") : NamedSorted(read[0].split(' ', Qt::SkipEmptyParts));
    }

    // The key each copy of the session holds, in its order.
    QString CopyKeys(const QString& bookmark)
    {
        QStringList named;
        for (const QString& key : Rows("SELECT Clone FROM Clone WHERE Bookmark = ? ORDER BY rowid", {bookmark}))
            named.append(Named(key));
        return named.join('|');
    }

    // Earth Science loaded by hand, the card moved to question n.
    frmMain& OnQuestion(int n)
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        for (int i = 1; i < n; ++i)
            user::Click(w.cmdNext);
        EXPECT_EQ(w.txtQuestion->Text(), Question(n));
        return w;
    }

    // Question n deleted from the bank on the card: Ctrl+U, Delete, Yes, Exit.
    void DeleteQuestion(int n)
    {
        frmMain& w = OnQuestion(n);
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        Modal().AnswerYes();
        user::Click(w.cmdDelete);
        ASSERT_TRUE(Rows("SELECT ID FROM Questions WHERE ID = ?", {keys[n - 1]}).isEmpty());
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }

    // Question `into` typed again as question `from` on the card, as a user
    // who keyed one question twice: Ctrl+U, its text and options replaced
    // (Ctrl+A, typed), Update, Exit.
    void TypeQuestionAgain(int from, int into)
    {
        const char* const texts = "SELECT Question || '|' || A || '|' || B || '|' || C || '|' || D FROM Questions WHERE "
                                  "ID = ?";
        const QString wanted = Rows(texts, {keys[from - 1]}).value(0);
        frmMain& w = OnQuestion(into);
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        const std::vector<fw::TextEdit*> fields{w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD};
        const QStringList typed = wanted.split('|');
        ASSERT_EQ(typed.size(), qsizetype(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) {
            user::Click(fields[i]);
            user::Key(Qt::Key_A, Qt::ControlModifier);
            user::Type(typed[qsizetype(i)]);
        }
        Modal().ClearRecord();
        user::Click(w.cmdSave2);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{});
        ASSERT_EQ(Rows(texts, {keys[into - 1]}).value(0), wanted);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }

    // Text typed at the end of question n's option D, and of its text too,
    // Update, Exit.
    void MendQuestion(int n, bool textToo)
    {
        frmMain& w = OnQuestion(n);
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        std::vector<fw::TextEdit*> fields{w.txtD};
        if (textToo)
            fields.push_back(w.txtQuestion);
        for (fw::TextEdit* field : fields) {
            user::Click(field);
            user::Key(Qt::Key_End);
            user::Type(" (mended)");
        }
        Modal().ClearRecord();
        user::Click(w.cmdSave2);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{});
        ASSERT_TRUE(Rows("SELECT D FROM Questions WHERE ID = ?", {keys[n - 1]}).value(0).endsWith(" (mended)"));
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }

    // Every question of the resumed set answered rightly: the numbers of
    // those shown answered ("X"), and the counts after.
    QString AnswerEveryQuestion(frmMain& w)
    {
        QStringList marked;
        user::Click(w.cmdFirst);
        for (int position = 1; position <= w.LoadedCount(); ++position) {
            if (w.lblX->Text() == "X")
                marked.append(QStringLiteral("%1:%2").arg(w.txtChapter->Text(), w.txtQuestion->Text()));
            Answer(w);
            if (position < w.LoadedCount())
                user::Click(w.cmdNext);
        }
        marked.sort();
        return marked.join('|') + " -> " + Counts(w);
    }
};

// This version's session: question 1 wrong, 2 right, 3 wrong, CL on
// question 3 (1|2|3); loaded, a copy deleted; maybe CL again; the session
// loaded once more, Exit, Resume, a drill and a search: every question of
// the three counted once, whatever became of its copy.
struct DeletedCopy {
    const char* name;
    int copy;       // the copy deleted, by its place in the session
    bool saveAgain; // CL after the Delete, and that session loaded instead
};

void PrintTo(const DeletedCopy& road, std::ostream* os)
{
    *os << road.name;
}

const DeletedCopy kDeletedCopies[] = {
    {"the first copy deleted", 1, false},
    {"a middle copy deleted", 2, false},
    {"the copy saved at deleted", 3, false},
    {"the first copy deleted, then CL", 1, true},
    {"a middle copy deleted, then CL", 2, true},
    {"the copy saved at deleted, then CL", 3, true},
};

class SessionWithACopyDeleted : public CountedRecordRoads, public testing::WithParamInterface<DeletedCopy> {};

TEST_P(SessionWithACopyDeleted, CountsWhatItsTestCounted)
{
    const DeletedCopy& road = GetParam();
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        user::Click(w.cmdNext);
        Answer(w);
        user::Click(w.cmdNext);
        AnswerWrongly(w);
        ASSERT_EQ(Counts(w), "1/2/3");
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    EXPECT_EQ(Record("1"), "1 2 3");
    QStringList left{"1", "2", "3"};
    left.removeAt(road.copy - 1);

    {
        frmMain& w = LoadChapterByHand("Earth Science");
        ASSERT_NO_FATAL_FAILURE(Load(w, 0));
        EXPECT_EQ(w.txtQuestion->Text(), Question(3));
        EXPECT_EQ(Counts(w), "1/2/3");
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        user::Click(w.cmdFirst);
        for (int i = 1; i < road.copy; ++i)
            user::Click(w.cmdNext);
        ASSERT_EQ(w.txtQuestion->Text(), Question(road.copy));
        Modal().AnswerYes();
        user::Click(w.cmdDelete);
        EXPECT_EQ(w.LoadedCount(), 2);
        EXPECT_EQ(Counts(w), "1/2/3");
        EXPECT_EQ(CopyKeys("1"), left.join('|'));
        EXPECT_EQ(Record("1"), "1 2 3") << "a copy deleted takes nothing from the record";
        if (road.saveAgain) {
            Save(w);
            EXPECT_EQ(CopyKeys("2"), left.join('|'));
            EXPECT_EQ(Record("2"), "1 2 3");
        }
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    EXPECT_EQ(StoredSession(), "Earth Science 1/2/3");
    EXPECT_EQ(Kept(), "1 2 3");

    // Loaded once more: left as it was.
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        ASSERT_NO_FATAL_FAILURE(Load(w, road.saveAgain ? 1 : 0));
        EXPECT_EQ(w.LoadedCount(), 2);
        EXPECT_EQ(Counts(w), "1/2/3");
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    EXPECT_EQ(StoredSession(), "Earth Science 1/2/3");
    EXPECT_EQ(Kept(), "1 2 3");

    // Resumed: question 1 answered already; a drill and a search bring
    // nothing that counts.
    frmMain& w = Resume();
    EXPECT_EQ(Counts(w), "1/2/3");
    user::Click(w.cmdFirst);
    ASSERT_EQ(w.txtQuestion->Text(), Question(1));
    EXPECT_EQ(w.lblX->Text(), "X");
    Answer(w);
    EXPECT_EQ(Counts(w), "1/2/3");
    user::Key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_GE(w.LoadedCount(), 1);
    for (int position = 1; position <= w.LoadedCount(); ++position) {
        EXPECT_EQ(w.lblX->Text(), "X") << w.txtQuestion->Text().toStdString();
        Answer(w);
        if (position < w.LoadedCount())
            user::Click(w.cmdNext);
    }
    EXPECT_EQ(Counts(w), "1/2/3");
    Search(w, Question(2));
    ASSERT_EQ(w.txtQuestion->Text(), Question(2));
    EXPECT_EQ(w.lblX->Text(), "X");
    Answer(w);
    EXPECT_EQ(Counts(w), "1/2/3");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science 1/2/3");
    EXPECT_EQ(Kept(), "1 2 3");
    EXPECT_EQ(Record("1"), "1 2 3");
    EXPECT_EQ(CopyKeys("1"), left.join('|'));
}

INSTANTIATE_TEST_SUITE_P(Roads, SessionWithACopyDeleted, testing::ValuesIn(kDeletedCopies));

// An earlier version's session of Earth Science's five questions: question
// 1 wrong, 2 and 3 right, CL on question 4 (2|1|3); loaded, question 4
// answered, Exit, Resume with every question answered, and loaded again.
struct Earlier {
    const char* name;
    std::function<void(CountedRecordRoads&)> change; // what its user did after the save
    const char* loadFrom;                            // the chapter the session is loaded from
    const char* chapter;                             // the session's chapter, stored at the Exit
    // At the Exit, the questions kept as answered, by their first numbers.
    const char* kept;
    // Resumed, the questions shown answered, and the counts once every
    // question of the set is answered; none when its chapter is gone.
    const char* resumed;
    // What its user did before the test that was saved.
    std::function<void(CountedRecordRoads&)> before = {};
};

void PrintTo(const Earlier& earlier, std::ostream* os)
{
    *os << earlier.name;
}

class EarlierVersionsRoads : public CountedRecordRoads {
public:
    EarlierVersionsRoads() { earthScience = 5; }

    static QString Marked(std::initializer_list<int> numbers, const char* chapter = "Earth Science")
    {
        QStringList marked;
        for (int n : numbers)
            marked.append(QStringLiteral("%1:%2").arg(QLatin1String(chapter), Question(n)));
        return marked.join('|');
    }

    // Session 1 loaded: on question 4's copy, never answered, which counts.
    void LoadAndAnswerQuestionFour(const char* chapter)
    {
        frmMain& w = LoadChapterByHand(chapter);
        ASSERT_NO_FATAL_FAILURE(Load(w, 0));
        EXPECT_EQ(Counts(w), "2/1/3");
        EXPECT_EQ(w.txtQuestion->Text(), Question(4)) << "on the copy saved at";
        EXPECT_EQ(w.lblX->Text(), "");
        Answer(w);
        EXPECT_EQ(Counts(w), "3/1/4");
        EXPECT_EQ(w.lblX->Text(), "X");
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }

    void Road(const Earlier& earlier)
    {
        const QString copies = CopyKeys("1");
        const QString record = Record("1");
        ASSERT_NO_FATAL_FAILURE(LoadAndAnswerQuestionFour(earlier.loadFrom));
        EXPECT_EQ(StoredSession(), QString::fromLatin1(earlier.chapter) + " 3/1/4");
        EXPECT_EQ(Kept(), earlier.kept);
        EXPECT_EQ(CopyKeys("1"), copies) << "nothing written by the load";
        EXPECT_EQ(Record("1"), record);

        if (earlier.resumed) {
            frmMain& w = Resume();
            EXPECT_EQ(Counts(w), "3/1/4");
            EXPECT_EQ(AnswerEveryQuestion(w), earlier.resumed);
            ASSERT_NO_FATAL_FAILURE(Exit(w));
            fw::registry::FlushClosed();
        }

        ASSERT_NO_FATAL_FAILURE(LoadAndAnswerQuestionFour(earlier.loadFrom));
        EXPECT_EQ(Kept(), earlier.kept);
        EXPECT_EQ(CopyKeys("1"), copies);
        EXPECT_EQ(Record("1"), record);
    }
};

using T = CountedRecordRoads;

const Earlier kEarlier[] = {
    // Question 3 gone: its copy names none; question 4's names its own.
    {"question 3 deleted", [](T& t) { t.DeleteQuestion(3); }, "Earth Science", "Earth Science", "1 2 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 4 -> 4/1/5"},
    {"question 1 deleted", [](T& t) { t.DeleteQuestion(1); }, "Earth Science", "Earth Science", "2 3 4",
     "Earth Science:Earth Science question 2|Earth Science:Earth Science question 3|Earth Science:Earth Science "
     "question 4 -> 4/1/5"},
    // One text mended: the question at the copy's number is its own.
    {"question 3's option D mended", [](T& t) { t.MendQuestion(3, false); }, "Earth Science",
     "Earth Science", "1 2 3 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 3|Earth Science:Earth Science question 4 -> 4/1/5"},
    // Two mended: none is; question 3's answer lives in the counts only, and
    // counts again when the bank's question is answered after Resume.
    {"question 3's text and option D mended", [](T& t) { t.MendQuestion(3, true); },
     "Earth Science", "Earth Science", "1 2 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 4 -> 5/1/6"},
    // Mended, then moved to number 2: not at its copy's number, so none.
    {"question 3's option D mended, then question 1 deleted",
     [](T& t) {
         t.MendQuestion(3, false);
         t.DeleteQuestion(1);
     },
     "Earth Science", "Earth Science", "2 4",
     "Earth Science:Earth Science question 2|Earth Science:Earth Science question 4 -> 5/1/6"},
    // Twins: each copy names the first question holding its texts; no twin
    // is kept, and each counts when answered.
    {"the hub's Copy of its chapter into itself", [](T& t) { t.OnTheHub(&frmContents::cmdCopy, "Earth Science"); },
     "Earth Science", "Earth Science", "1 2 3 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 3|Earth Science:Earth Science question 4 -> 9/1/10"},
    {"the hub's Copy of its chapter into another", [](T& t) { t.OnTheHub(&frmContents::cmdCopy, "Geology"); },
     "Earth Science", "Earth Science", "1 2 3 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 3|Earth Science:Earth Science question 4 -> 4/1/5"},
    // A question keyed twice before the test: a copy names a question only
    // when nothing else could be it. Question 2's copy names question 2,
    // mended since, as question 5's copy pairs with question 5 at its number.
    {"question 5 typed again as question 2 before, question 2's option D mended after",
     [](T& t) { t.MendQuestion(2, false); }, "Earth Science", "Earth Science", "1 2 3 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 3|Earth Science:Earth Science question 4 -> 4/1/5",
     [](T& t) { t.TypeQuestionAgain(2, 5); }},
    // Question 2 deleted: both copies of its texts could be question 5, now
    // at number 4, so neither names it; question 2's answer lives in the
    // counts alone, and question 5 counts when answered.
    {"question 5 typed again as question 2 before, question 2 deleted after", [](T& t) { t.DeleteQuestion(2); },
     "Earth Science", "Earth Science", "1 3 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 3|Earth Science:Earth Science "
     "question 4 -> 4/1/5",
     [](T& t) { t.TypeQuestionAgain(2, 5); }},
    // Question 3's copy could be its twin (all texts) or question 3 (one
    // mended): it names neither.
    {"the hub's Copy of its chapter into itself, then question 3's option D mended",
     [](T& t) {
         t.OnTheHub(&frmContents::cmdCopy, "Earth Science");
         t.MendQuestion(3, false);
     },
     "Earth Science", "Earth Science", "1 2 4",
     "Earth Science:Earth Science question 1|Earth Science:Earth Science question 2|Earth Science:Earth Science "
     "question 4 -> 10/1/11",
    },
    {"its chapter renamed", [](T& t) { t.OnTheHub(&frmContents::cmdInput, "Geology"); }, "Geology", "Geology", "1 2 3 4",
     "Geology:Earth Science question 1|Geology:Earth Science question 2|Geology:Earth Science question 3|"
     "Geology:Earth Science question 4 -> 4/1/5"},
    // The copies' chapter is gone: each names none, and counts by its row;
    // Resume finds no chapter to resume.
    {"its chapter merged into another", [](T& t) { t.OnTheHub(&frmContents::cmdMerge, "World Geography"); },
     "World Geography", "Earth Science", "", nullptr},
};

class EarlierSessionNamedAtLoad : public EarlierVersionsRoads, public testing::WithParamInterface<Earlier> {};

// Made earlier after the change: its keys emptied and its record deleted, as
// a session an earlier version saved that reaches the bank after the
// opening that named the sessions then in it.
TEST_P(EarlierSessionNamedAtLoad, NamedAtItsLoadCountsEachAnswerOnce)
{
    const Earlier& earlier = GetParam();
    if (earlier.before) {
        ASSERT_NO_FATAL_FAILURE(earlier.before(*this));
    }
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerWrongly(w);
        for (int n = 2; n <= 3; ++n) {
            user::Click(w.cmdNext);
            Answer(w);
        }
        user::Click(w.cmdNext);
        ASSERT_EQ(Counts(w), "2/1/3");
        Save(w);
        ASSERT_NO_FATAL_FAILURE(Exit(w));
    }
    ASSERT_EQ(Record("1"), "1 2 3");
    ASSERT_NO_FATAL_FAILURE(earlier.change(*this));
    ASSERT_NO_FATAL_FAILURE(MakeEarlier("1"));
    ASSERT_EQ(CopyKeys("1"), "none|none|none|none|none");

    ASSERT_NO_FATAL_FAILURE(Road(earlier));
    EXPECT_EQ(Record("1"), "no record");
}

INSTANTIATE_TEST_SUITE_P(Changes, EarlierSessionNamedAtLoad, testing::ValuesIn(kEarlier));

// The same session in the file before this program first opens it, question
// 3 deleted since: the opening names each copy and writes its record.
class EarlierSessionAtTheOpening : public EarlierVersionsRoads {
public:
    void SetUp() override
    {
        beforeOpening =
            "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX, \"Right\", "
            "Wrong, Score, MarkLast) SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', CASE WHEN "
            "QNUM IN ('1', '2', '3') THEN 'X' ELSE '' END, '2', '1', '67', (SELECT Call FROM Questions WHERE "
            "Question = 'Earth Science question 4') FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;"
            "DELETE FROM Questions WHERE Question = 'Earth Science question 3';"
            "UPDATE Questions SET QNUM = QNUM - 1 WHERE Chapter = 'Earth Science' AND CAST(QNUM AS INTEGER) > 3;"
            "DROP TABLE CloneCounted;";
        EarlierVersionsRoads::SetUp();
    }
};

TEST_F(EarlierSessionAtTheOpening, IsNamedOnceAndCountsEachAnswerOnce)
{
    // The third key is gone from the bank: named from the numbers as written.
    ASSERT_TRUE(keys[2].isEmpty());
    keys[2] = "deleted";
    EXPECT_EQ(CopyKeys("1"), "1|2|none|4|5");
    EXPECT_EQ(Record("1"), "1 2");
    ASSERT_NO_FATAL_FAILURE(Road(kEarlier[0]));
}

// Session 1 in the file before this program first opens it, as another
// tool wrote it: Earth Science's three copies by key, saved at question 3,
// 1 right and 2 wrong of 3 answered, and its record. The bank's questions
// took keys 1 to 5, the largest given kept as 5.
struct RecordWrittenBefore {
    const char* name;
    const char* record;
    qint64 above; // the new question's key is above it
    // Kept at the Exit after the new question is answered, sorted, its key
    // as "new".
    const char* kept;
};

void PrintTo(const RecordWrittenBefore& before, std::ostream* os)
{
    *os << before.name;
}

const RecordWrittenBefore kWrittenBefore[] = {
    // Key 6, above the largest given: the first new question took it before,
    // counted already, so its answer counted nothing (1|2|3).
    {"a key above the largest given", "1 2 6", 6, "1 2 6 new"},
    {"words that are no keys", "abc 1 -5 2 1.5 3", 5, "1 2 3 new"},
};

class RecordWrittenByAnotherTool : public CountedRecordRoads, public testing::WithParamInterface<RecordWrittenBefore> {
public:
    void SetUp() override
    {
        beforeOpening = QStringLiteral(
                            "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, "
                            "XX, \"Right\", Wrong, Score, Answered, MarkLast, LastKey) SELECT Question, Answer, QNUM, "
                            "Call, A, B, C, D, Chapter, ID, '1', CASE WHEN QNUM IN ('1', '2') THEN 'X' ELSE '' END, "
                            "'1', '2', '33', '3', '3', (SELECT ID FROM Questions WHERE Question = 'Earth Science "
                            "question 3') FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;"
                            "INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', '%1');")
                            .arg(QLatin1String(GetParam().record));
        CountedRecordRoads::SetUp();
    }
};

// Loaded, a new question entered (Ctrl+U, New, its texts typed, Save) and
// answered rightly: it takes a key no record names and counts (2|2|4); the
// Exit keeps the record's keys and the new one, nothing else.
TEST_P(RecordWrittenByAnotherTool, ANewQuestionTakesAKeyOfItsOwnAndCounts)
{
    const RecordWrittenBefore& before = GetParam();
    frmMain& w = LoadChapterByHand("Earth Science");
    ASSERT_NO_FATAL_FAILURE(Load(w, 0));
    EXPECT_EQ(w.txtQuestion->Text(), Question(3));
    EXPECT_EQ(Counts(w), "1/2/3");

    ASSERT_NO_FATAL_FAILURE(Unlock(w));
    user::Click(w.cmdNew);
    ASSERT_EQ(w.lblState->Text(), "New");
    user::Click(w.txtQuestion);
    user::Type("Earth Science question new");
    user::Click(w.txtA);
    user::Type("new A");
    user::Click(w.txtAnswer);
    user::Type("A");
    user::Click(w.cmdSave);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question new");
    const QStringList added = Rows("SELECT ID FROM Questions WHERE Question = 'Earth Science question new'");
    ASSERT_EQ(added.size(), 1);
    const QString key = added[0];
    EXPECT_GT(key.toLongLong(), before.above) << "a key the session counted was given again";

    EXPECT_EQ(w.lblX->Text(), "");
    Answer(w);
    EXPECT_EQ(Counts(w), "2/2/4");
    EXPECT_EQ(w.lblX->Text(), "X");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), "Earth Science 2/2/4");
    QStringList kept;
    for (const QString& stored : KeptKeys())
        kept.append(stored == key ? QStringLiteral("new") : stored);
    kept.sort();
    EXPECT_EQ(kept.join(' '), before.kept);
}

INSTANTIATE_TEST_SUITE_P(Records, RecordWrittenByAnotherTool, testing::ValuesIn(kWrittenBefore));

} // namespace
} // namespace session_test
