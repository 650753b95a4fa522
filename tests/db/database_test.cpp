// Database: bulk statements, inserting records, commits and the Unicode UPPER.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace db {
namespace {

using namespace db_test;

using DatabaseTest = db_test::AwkwardBankTest<>;

TEST_F(DatabaseTest, BulkStatementsRunWithBoundValues)
{
    // UPPER on both sides makes the match ignore case, so "beta" finds the bank's two "Beta"
    // questions.
    ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = ? where UPPER(Chapter) = UPPER(?)", {"X", "beta"}));
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Remember = 'X'"), "2");
    ASSERT_TRUE(db_.SQLExecute("update Recall set Count=''"));
    EXPECT_FALSE(db_.Error());
}

// The three statements fail on an unknown table, on a second statement in the same string and on
// two placeholders with one value. The matching dumps show that Mark was never dropped.
TEST_F(DatabaseTest, FailingBulkStatementsChangeNothing)
{
    const QStringList before = RawDump(path_);
    EXPECT_FALSE(db_.SQLExecute("update NoSuchTable set X = ''"));
    EXPECT_TRUE(db_.Error());
    EXPECT_FALSE(db_.SQLExecute("update Questions set X = 'X'; DROP TABLE Mark"));
    EXPECT_FALSE(db_.SQLExecute("update Questions set X = ? where Chapter = ?", {"X"}));
    EXPECT_EQ(RawDump(path_), before);
}

TEST_F(DatabaseTest, InsertRecordSetsOnlyTheNamedColumns)
{
    // Column names match regardless of case ("chapter", "QNUM"). The columns left out read as
    // empty text, not "<null>".
    ASSERT_TRUE(db_.InsertRecord("Questions", {{"Question", "new one"}, {"chapter", "Gamma"}, {"QNUM", "1"}}))
        << db_.ErrorMessage().toStdString();
    EXPECT_EQ(RawRows(path_,
                      "SELECT Question, Chapter, QNUM, Answer, Memo, Remember FROM Questions "
                      "WHERE rowid = (SELECT max(rowid) FROM Questions)"),
              QStringList{"new one|Gamma|1|||"});
    ASSERT_TRUE(db_.InsertRecord("Recall", {{"Chapter", "A title"}, {"Time", "A review"}}));
    // The bank already holds one Recall row, so one insert makes two.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Recall"), "2");
}

// Table and column names are checked against the schema. Names carrying SQL, an empty table name
// and unknown names are all refused, and the file stays unchanged.
TEST_F(DatabaseTest, InsertRecordRefusesNamesTheSchemaDoesNotHave)
{
    const QStringList before = RawDump(path_);
    EXPECT_FALSE(db_.InsertRecord("NoSuchTable", {{"Question", "x"}}));
    EXPECT_TRUE(db_.ErrorMessage().contains("NoSuchTable"));
    EXPECT_FALSE(db_.InsertRecord("Questions", {{"NoSuchColumn", "x"}}));
    EXPECT_FALSE(db_.InsertRecord("Questions", {{"Question\" ) ; DROP TABLE Mark; --", "x"}}));
    EXPECT_FALSE(db_.InsertRecord("Questions\"; DROP TABLE Mark; --", {{"Question", "x"}}));
    EXPECT_FALSE(db_.InsertRecord("", {{"Question", "x"}}));
    EXPECT_EQ(RawDump(path_), before);
}

TEST_F(DatabaseTest, CommitIsHarmlessWithNothingPending)
{
    // With no transaction open, Commit still reports success.
    EXPECT_TRUE(db_.Commit());
    EXPECT_FALSE(db_.Error());
    ASSERT_TRUE(db_.SQLExecute("update Questions set X = 'X'"));
    EXPECT_TRUE(db_.Commit());
    // Already committed: another connection sees the change.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), "11");
}

TEST_F(DatabaseTest, CommitFinishesAnExplicitTransaction)
{
    // Between the explicit BEGIN and Commit, the raw connection still sees the old rows: 0 matches
    // before, 1 after.
    ASSERT_TRUE(db_.SQLExecute("BEGIN"));
    ASSERT_TRUE(db_.SQLExecute("update Questions set X = 'X' where Question = 'a1'"));
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), "0");
    EXPECT_TRUE(db_.Commit());
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), "1");
}

TEST_F(DatabaseTest, NotConnectedDatabaseAnswersWithErrors)
{
    // A default-constructed Database has no connection. Selecting, executing, inserting and
    // committing all fail, and Error is set.
    Database none;
    EXPECT_FALSE(none.IsConnected());
    const db::Selected rs = none.SQLSelect("SELECT * FROM Questions");
    EXPECT_TRUE(rs.Failed());
    db::RecordSet unread;
    EXPECT_FALSE(rs.Into(unread));
    EXPECT_FALSE(none.SQLExecute("update Questions set X = ''"));
    EXPECT_FALSE(none.InsertRecord("Questions", {{"Question", "x"}}));
    EXPECT_FALSE(none.Commit());
    EXPECT_TRUE(none.Error());
}

TEST_F(DatabaseTest, MovedDatabaseKeepsItsConnection)
{
    Database moved = std::move(db_);
    EXPECT_TRUE(moved.IsConnected());
    EXPECT_EQ(moved.DatabaseFile(), path_);
    // The moved-to object keeps the connection and file name; the 8 chapters are Alpha, the six
    // awkward ones and Beta.
    EXPECT_EQ(test_support::Rows(moved.SQLSelect("SELECT * FROM Chapters")).RecordCount(), 8);
}

// ---------------------------------------------------------------- UPPER

class UnicodeUpperTest : public DatabaseTest, public ::testing::WithParamInterface<const char*> {};

// The layer's UPPER must agree with QString::toUpper, including changes of length: "straße"
// becomes "STRASSE".
TEST_P(UnicodeUpperTest, FoldsLikeQString)
{
    const QString text = QString::fromUtf8(GetParam());
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT UPPER(?) AS u", {text}));
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(rs.Field("u").StringValue(), text.toUpper());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnicodeUpperTest,
    ::testing::Values("", "abc xyz 123", "Already UPPER", "é", "été à l'île", "straße", "ωμέγα", "привет", "ǆ digraph",
                      "日本語 kana", "mixed Ä ö ü", "x' OR '1'='1", "ALREADY UPPER 42",
                      // Short and long texts take different buffers.
                      "a text of exactly two hundred and fifty-six bytes, which still fits  "
                      "the short buffer of the ascii path: abcdefghijklmnopqrstuvwxyz "
                      "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz "
                      "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz abcdefghijklmnop",
                      "a text of two hundred and fifty-seven bytes, one more than the short "
                      "buffer of the ascii path holds: abcdefghijklmnopqrstuvwxyz "
                      "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz "
                      "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstu"));

// A scan reuses the result's buffer from row to row: each row keeps its own text.
TEST_F(DatabaseTest, UpperOfAColumnGivesEachRowItsOwnText)
{
    // Long, empty and short texts alternate, so any row whose text shared storage with another
    // row's would show the wrong text.
    const QStringList texts = {"a much longer lower-case text than the others",
                               "",
                               "Mixed Case",
                               "UPPER",
                               QString(300, QLatin1Char('q')),
                               "é à",
                               "z"};
    for (const QString& text : texts)
        ASSERT_TRUE(db_.InsertRecord("Terms", {{"terms", text}, {"chapter", "upper scan"}}));
    // Ordering by ID returns the rows in insertion order, so they line up with the expected list.
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT UPPER(terms) AS u FROM Terms WHERE chapter = 'upper scan' ORDER BY ID"));
    QStringList upper;
    for (; !rs.AtEOF(); rs.MoveNext())
        upper.append(rs.Field("u").StringValue());
    QStringList expected;
    for (const QString& text : texts)
        expected.append(text.toUpper());
    EXPECT_EQ(upper, expected);
}

TEST_F(DatabaseTest, UpperOfNullIsNull)
{
    // A bound null stays NULL through UPPER, and the integer 12 comes back as the text "12".
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT UPPER(?) IS NULL AS n, UPPER(12) AS i", {nullptr}));
    EXPECT_EQ(rs.Field("n").StringValue(), "1");
    EXPECT_EQ(rs.Field("i").StringValue(), "12");
}

TEST_F(DatabaseTest, UpperMatchesNonAsciiChapterNamesInEitherCase)
{
    // The bank has exactly one question in chapter "été"; all three spellings fold to "ÉTÉ" and
    // find it.
    for (const char* name : {"été", "ÉTÉ", "Été"}) {
        RecordSet rs =
            test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {QString::fromUtf8(name)}));
        EXPECT_EQ(rs.RecordCount(), 1) << name;
    }
}

} // namespace
} // namespace db
