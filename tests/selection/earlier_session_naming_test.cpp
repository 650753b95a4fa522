// The opening that gives a bank the record of what each saved session
// counted names, in the same transaction, the copies of a session an earlier
// version saved (no key in them): each copy keeps the key it names, each
// session's record the keys its answered copies name. Strict: the question
// of the copy's chapter that holds all six of its texts (twins paired in
// order), else the chapter's question at the copy's number with exactly one
// text mended, else none; never one differing in two texts, never two.
// The earlier version's session and what its user changed after are written
// into the file before the program first opens it.
#include "selection/earlier_sessions.h"
#include "tests/support/database_files.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

#include <ostream>

namespace session_test {
namespace {

// Earth Science's questions 1 to 3 saved as session 1 by an earlier version,
// questions 1 and 3 answered; World Geography has two questions.
const char* const kEarlierSession =
    "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX, \"Right\", Wrong, "
    "Score, MarkLast) SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', CASE WHEN QNUM IN ('1', "
    "'3') THEN 'X' ELSE '' END, '1', '1', '50', '' FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;";

const char* const kNoRecord = "DROP TABLE CloneCounted;";

// Question 3 typed again as question 1, before the save.
#define TWIN_OF_QUESTION_1 "UPDATE Questions SET Question = o.Question, Answer = o.Answer, A = o.A, B = o.B, C = o.C, D = o.D FROM " \
    "(SELECT * FROM Questions WHERE Question = 'Earth Science question 1') o WHERE Questions.Question = " \
    "'Earth Science question 3';"

struct Change {
    const char* name;
    const char* sql; // what the earlier version's user did after the save
    // What each copy names, in the session's order: its question's chapter
    // and number ("twin" when it is the later of two questions holding its
    // texts), or "none".
    const char* copies;
    // What the session's record holds, the same way.
    const char* record;
    const char* before = ""; // what the user did before the save
};

void PrintTo(const Change& change, std::ostream* os)
{
    *os << change.name;
}

const Change kChanges[] = {
    {"nothing", "", "Earth Science 1|Earth Science 2|Earth Science 3", "Earth Science 1|Earth Science 3"},
    {"question 2 deleted, question 3 numbered 2",
     "DELETE FROM Questions WHERE Question = 'Earth Science question 2'; UPDATE Questions SET QNUM = '2' WHERE "
     "Question = 'Earth Science question 3';",
     "Earth Science 1|none|Earth Science 2", "Earth Science 1|Earth Science 2"},
    {"question 1 deleted, the others renumbered",
     "DELETE FROM Questions WHERE Question = 'Earth Science question 1'; UPDATE Questions SET QNUM = QNUM - 1 WHERE "
     "Chapter = 'Earth Science';",
     "none|Earth Science 1|Earth Science 2", "Earth Science 2"},
    {"question 1's option A mended", "UPDATE Questions SET A = 'mended' WHERE Question = 'Earth Science question 1';",
     "Earth Science 1|Earth Science 2|Earth Science 3", "Earth Science 1|Earth Science 3"},
    {"question 1's text and option A mended",
     "UPDATE Questions SET A = 'mended', Question = 'mended' WHERE Question = 'Earth Science question 1';",
     "none|Earth Science 2|Earth Science 3", "Earth Science 3"},
    {"the chapter copied into itself",
     "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, "
     "Call, A, B, C, D, Chapter, FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;",
     "Earth Science 1|Earth Science 2|Earth Science 3", "Earth Science 1|Earth Science 3"},
    {"the chapter copied into another",
     "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, "
     "Call, A, B, C, D, 'Geology', FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID; INSERT INTO "
     "Chapters (Chapter) VALUES ('Geology');",
     "Earth Science 1|Earth Science 2|Earth Science 3", "Earth Science 1|Earth Science 3"},
    {"the chapter renamed",
     "UPDATE Questions SET Chapter = 'Geology' WHERE Chapter = 'Earth Science'; UPDATE Clone SET Chapter = 'Geology'; "
     "UPDATE Chapters SET Chapter = 'Geology' WHERE Chapter = 'Earth Science';",
     "Geology 1|Geology 2|Geology 3", "Geology 1|Geology 3"},
    {"the chapter merged into another",
     "UPDATE Questions SET Chapter = 'World Geography' WHERE Chapter = 'Earth Science'; DELETE FROM Chapters WHERE "
     "Chapter = 'Earth Science';",
     "none|none|none", ""},
    {"question 2 held twice",
     "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) SELECT Question, "
     "Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', 'X' FROM Clone WHERE QNUM = '2';",
     "Earth Science 1|Earth Science 2|Earth Science 3|none", "Earth Science 1|Earth Science 3"},
    {"question 2 held twice, the chapter copied into itself",
     "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) SELECT Question, "
     "Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', 'X' FROM Clone WHERE QNUM = '2'; INSERT INTO Questions "
     "(Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, Call, A, B, C, D, "
     "Chapter, FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;",
     "Earth Science 1|Earth Science 2|Earth Science 3|Earth Science 2 twin",
     "Earth Science 1|Earth Science 2 twin|Earth Science 3"},
    // A chapter's name in other capitals is the same chapter: the copies of
    // one text and number under both spellings pair in order with the
    // questions under both, each question once.
    {"the chapter copied under its name in capitals before, its copies saved too",
     "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) SELECT Question, "
     "Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', CASE WHEN QNUM IN ('1', '2') THEN 'X' ELSE '' END FROM "
     "Questions WHERE Chapter = 'EARTH SCIENCE' ORDER BY ID;",
     "Earth Science 1|Earth Science 2|Earth Science 3|EARTH SCIENCE 1|EARTH SCIENCE 2|EARTH SCIENCE 3",
     "EARTH SCIENCE 1|EARTH SCIENCE 2|Earth Science 1|Earth Science 3",
     "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, "
     "Call, A, B, C, D, 'EARTH SCIENCE', FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;"},
    {"the chapter copied under its name in capitals before, its copies saved too, one copy's question deleted",
     "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) SELECT Question, "
     "Answer, QNUM, Call, A, B, C, D, Chapter, '', '1', CASE WHEN QNUM IN ('1', '2') THEN 'X' ELSE '' END FROM "
     "Questions WHERE Chapter = 'EARTH SCIENCE' ORDER BY ID; DELETE FROM Questions WHERE Chapter = 'EARTH SCIENCE' "
     "AND QNUM = '1';",
     "Earth Science 1|Earth Science 2|Earth Science 3|none|EARTH SCIENCE 2|EARTH SCIENCE 3",
     "EARTH SCIENCE 2|Earth Science 1|Earth Science 3",
     "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, "
     "Call, A, B, C, D, 'EARTH SCIENCE', FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID;"},
    // "c" and "C" name one option: only option A counts as mended.
    {"question 1's answer letter lower-cased and its option A mended by another tool",
     "UPDATE Questions SET Answer = lower(Answer), A = 'mended' WHERE Question = 'Earth Science question 1';",
     "Earth Science 1|Earth Science 2|Earth Science 3", "Earth Science 1|Earth Science 3"},
    // Twins of one text: a copy names a question only when nothing else could be it.
    {"a twin typed before, the original's option A mended after",
     "UPDATE Questions SET A = 'mended' WHERE Question = 'Earth Science question 1' AND QNUM = '1';",
     "Earth Science 1|Earth Science 2|Earth Science 3 twin", "Earth Science 1|Earth Science 3 twin",
     TWIN_OF_QUESTION_1},
    {"a twin typed before, the original deleted after and the others renumbered",
     "DELETE FROM Questions WHERE QNUM = '1' AND Chapter = 'Earth Science'; UPDATE Questions SET QNUM = QNUM - 1 "
     "WHERE Chapter = 'Earth Science';",
     "none|Earth Science 1|none", "", TWIN_OF_QUESTION_1},
    {"the chapter copied into itself, the original question 1's option A mended",
     "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, FF) SELECT Question, Answer, QNUM, "
     "Call, A, B, C, D, Chapter, FF FROM Questions WHERE Chapter = 'Earth Science' ORDER BY ID; UPDATE Questions SET "
     "A = 'mended' WHERE ID = (SELECT MIN(ID) FROM Questions WHERE Question = 'Earth Science question 1');",
     "none|Earth Science 2|Earth Science 3", "Earth Science 3"},
};

class EarlierSessionNaming : public SessionTest, public testing::WithParamInterface<Change> {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Box().NameEarlierSessionsWith(&selection::NameEarlierSessions);
        WriteBank(test_support::BankBuilder().Chapter("Earth Science", 3).Chapter("World Geography", 2));
    }

    // The question of key `key` as the expectations name it.
    QString Named(const QString& key)
    {
        if (key.isEmpty())
            return "none";
        db::RecordSet row = test_support::Rows(
            Db().SQLSelect("SELECT Chapter || ' ' || QNUM, (SELECT COUNT(*) FROM Questions o WHERE o.Question = "
                           "q.Question AND o.Chapter = q.Chapter AND o.ID < q.ID) FROM Questions q WHERE ID = ?",
                           {key}));
        if (row.AtEOF())
            return "gone " + key;
        return row.IdxField(1).StringValue() + (row.IdxField(2).StringValue() == "0" ? "" : " twin");
    }

    QString Copies()
    {
        QStringList named;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT Clone FROM Clone ORDER BY rowid"));
             !rows.AtEOF(); rows.MoveNext())
            named.append(Named(rows.IdxField(1).StringValue()));
        return named.join('|');
    }

    // Session 1's record; "no record" when it has none.
    QString Record()
    {
        db::RecordSet row = test_support::Rows(Db().SQLSelect("SELECT Keys FROM CloneCounted WHERE Bookmark = '1'"));
        if (row.AtEOF())
            return "no record";
        QStringList named;
        for (const QString& key : row.IdxField(1).StringValue().split(' ', Qt::SkipEmptyParts))
            named.append(Named(key));
        named.sort();
        return named.join('|');
    }
};

TEST_P(EarlierSessionNaming, TheOpeningNamesEachCopyOnceAndRecordsTheAnsweredOnes)
{
    const Change& change = GetParam();
    const QString path = DatabasePath();
    ASSERT_TRUE(
        test_support::AsAnotherProgram(path, QString(change.before) + kEarlierSession + kNoRecord + change.sql));

    EXPECT_EQ(Copies().toStdString(), change.copies);
    EXPECT_EQ(Record().toStdString(), change.record);
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM CloneCounted")).IdxField(1).StringValue(), "1");
}

INSTANTIATE_TEST_SUITE_P(Changes, EarlierSessionNaming, testing::ValuesIn(kChanges));

} // namespace
} // namespace session_test
