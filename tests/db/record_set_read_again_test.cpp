// A record set's rows read again in place: each by its rowid, in the order
// the set had, with what other connections wrote; rows gone leave the set,
// and the cursor stays on its row (on the one that followed, when its own
// is gone). A set of no single table is refused, its rows as they were.
// Rows close together in their table and rows far apart are read by
// different statements: every case runs on both.
#include "db/database.h"
#include "db/rows_view.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/selected_rows.h"

#include <QMap>
#include <gtest/gtest.h>
#include <ostream>

namespace db {
namespace {

using namespace db_test;

using ReadAgainTest = AwkwardBankTest<>;

// Alpha's questions, newest first (an order no plain select of the table
// gives), the cursor on the middle one.
RecordSet AlphaBackwards(Database& db)
{
    RecordSet rs = test_support::Rows(
        db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY ID DESC", {"alpha"}));
    rs.MoveNext();
    return rs;
}

// Each row's text (a '+' a write added taken off) with its own rowid.
QMap<QString, qint64> RowIds(RecordSet& rs)
{
    QMap<QString, qint64> ids;
    for (RecordSet row = rs.Duplicate(); !row.AtEOF(); row.MoveNext())
        ids.insert(row.Field("Question").StringValue().remove('+'), row.RowId().value_or(-1));
    return ids;
}

QStringList Texts(RecordSet& rs)
{
    QStringList texts;
    for (RecordSet row = rs.Duplicate(); !row.AtEOF(); row.MoveNext())
        texts.append(row.Field("Question").StringValue());
    return texts;
}

struct Case {
    const char* name;
    const char* writtenMeanwhile; // by another connection
    QStringList rows;             // after the read
    const char* onCursor;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The set read again after `c`'s write, then written through by rowid.
void ExpectReadAgain(Database& db, const QString& path, const Case& c)
{
    RecordSet rs = AlphaBackwards(db);
    const QMap<QString, qint64> ids = RowIds(rs);
    if (*c.writtenMeanwhile)
        RawExec(path, c.writtenMeanwhile);
    ASSERT_TRUE(rs.ReadRowsAgain()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(Texts(rs), c.rows);
    // Each row read again keeps its own identity, wherever it stands now.
    for (const auto& [text, id] : RowIds(rs).asKeyValueRange())
        EXPECT_EQ(id, ids.value(text)) << text.toStdString();
    EXPECT_EQ(rs.Field("Question").StringValue(), c.onCursor);
    rs.Edit();
    rs.Field("Memo").SetStringValue("kept");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(RawValue(path, "SELECT Memo FROM Questions WHERE Question = '" + QString(c.onCursor) + "'"), "kept");
}

class ReadsAgain : public AwkwardBankTest<::testing::TestWithParam<Case>> {};

TEST_P(ReadsAgain, EveryRowInPlaceAndDropsTheGone)
{
    ExpectReadAgain(db_, path_, GetParam());
}

// Alpha's rows a thousand rowids apart from one another.
class ReadsAgainFarApart : public ReadsAgain {
protected:
    void PrepareFile() override { RawExec(path_, "UPDATE Questions SET ID = ID * 1000 + 7 WHERE Chapter = 'Alpha'"); }
};

TEST_P(ReadsAgainFarApart, EveryRowInPlaceAndDropsTheGone)
{
    ExpectReadAgain(db_, path_, GetParam());
}

const auto kCases = ::testing::Values(
    Case{"nothing changed", "", {"a3", "a2", "a1"}, "a2"},
    Case{"rows changed", "UPDATE Questions SET Question = Question || '+'", {"a3+", "a2+", "a1+"}, "a2+"},
    Case{"a row before the cursor gone", "DELETE FROM Questions WHERE Question = 'a3'", {"a2", "a1"}, "a2"},
    Case{"the cursor's row gone", "DELETE FROM Questions WHERE Question = 'a2'", {"a3", "a1"}, "a1"},
    Case{"a row added", "INSERT INTO Questions (Question, Chapter) VALUES ('a4', 'Alpha')", {"a3", "a2", "a1"}, "a2"});

INSTANTIATE_TEST_SUITE_P(Cases, ReadsAgain, kCases);
INSTANTIATE_TEST_SUITE_P(Cases, ReadsAgainFarApart, kCases);

// Close rows with one the set does not hold between them: that row stays
// out, whatever another program wrote to it.
TEST_F(ReadAgainTest, RowsBetweenTheSetsOwnStayOut)
{
    QString rows;
    for (int id = 200; id <= 208; ++id)
        rows += QStringLiteral("%1(%2, 'w%2', '%3')")
                    .arg(rows.isEmpty() ? "" : ", ")
                    .arg(id)
                    .arg(id == 204 ? "Other" : "Wide");
    RawExec(path_, "INSERT INTO Questions (ID, Question, Chapter) VALUES " + rows);
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Wide'"));
    rs.MoveLast();
    RawExec(path_,
            "UPDATE Questions SET Question = Question || '+' WHERE ID IN (203, 204); "
            "DELETE FROM Questions WHERE ID = 208");
    ASSERT_TRUE(rs.ReadRowsAgain()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(Texts(rs), QStringList({"w200", "w201", "w202", "w203+", "w205", "w206", "w207"}));
    EXPECT_TRUE(rs.AtEOF()) << "past the last row, as the cursor stood on the one gone";
}

TEST_F(ReadAgainTest, ASetOfNoSingleTableIsRefusedAsItWas)
{
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT COUNT(*) AS n, Chapter FROM Questions GROUP BY Chapter"));
    const int rows = rs.RecordCount();
    ASSERT_GT(rows, 0);
    test_support::ExpectedDbFailures refused;
    EXPECT_FALSE(rs.ReadRowsAgain());
    EXPECT_TRUE(rs.Error());
    EXPECT_EQ(rs.RecordCount(), rows);
    EXPECT_EQ(rs.RowId(), std::nullopt) << "its rows have no identity of their own";
}

// A row deleted: the row that followed it stands in its place with its own
// identity, and past the last row there is none.
TEST_F(ReadAgainTest, ADeletedRowLeavesEveryOtherRowItsIdentity)
{
    RecordSet rs = AlphaBackwards(db_);
    const QMap<QString, qint64> ids = RowIds(rs);
    ASSERT_EQ(rs.Field("Question").StringValue(), "a2");
    ASSERT_TRUE(rs.DeleteRecord());
    EXPECT_EQ(rs.Field("Question").StringValue(), "a1");
    EXPECT_EQ(rs.RowId(), ids.value("a1"));
    rs.MoveFirst();
    EXPECT_EQ(rs.RowId(), ids.value("a3"));
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_EQ(rs.RowId(), std::nullopt);
}

} // namespace
} // namespace db
