// A duplicate of a record set: the same snapshot, a cursor of its own, rows
// that change apart from the original's.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db/rows_view.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

using DuplicateTest = AwkwardBankTest<>;

// Compares chapters case-insensitively; the tests rely on the set holding a1, a2 and a3 in that
// order, starting on a1.
RecordSet Alpha(Database& db)
{
    return test_support::Rows(db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"alpha"}));
}

TEST_F(DuplicateTest, HoldsTheSameRowsAndStandsOnTheFirst)
{
    RecordSet rs = Alpha(db_);
    rs.MoveLast();
    // The write goes through another connection after the select, so a twin that still reads a1
    // copied the loaded rows rather than querying the table again.
    RawExec(path_, "UPDATE Questions SET Question = 'changed' WHERE Question = 'a1'");
    // The original stands on its last row, yet the twin reads a1: a duplicate starts on the first
    // row, not at the original's cursor.
    RecordSet twin = rs.Duplicate();
    EXPECT_EQ(twin.RecordCount(), rs.RecordCount());
    EXPECT_EQ(twin.FieldCount(), rs.FieldCount());
    EXPECT_EQ(twin.Field("Question").StringValue(), "a1") << "the snapshot, not the table read again";
    EXPECT_FALSE(twin.AtBOF());
}

TEST_F(DuplicateTest, MovesApartFromTheOriginal)
{
    RecordSet rs = Alpha(db_);
    RecordSet twin = rs.Duplicate();
    twin.MoveNext();
    twin.MoveNext();
    EXPECT_EQ(twin.Field("Question").StringValue(), "a3");
    EXPECT_EQ(rs.Field("Question").StringValue(), "a1");
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(rs.AtEOF());
    EXPECT_FALSE(twin.AtEOF());
}

TEST_F(DuplicateTest, ChangesThroughOneLeaveTheOthersRowsAlone)
{
    RecordSet rs = Alpha(db_);
    RecordSet twin = rs.Duplicate();
    twin.Edit();
    twin.Field("Question").SetStringValue("edited");
    ASSERT_TRUE(twin.Update()) << twin.ErrorMessage().toStdString();
    EXPECT_EQ(twin.Field("Question").StringValue(), "edited");
    EXPECT_EQ(rs.Field("Question").StringValue(), "a1");
    EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Questions WHERE Question = 'edited'"), "1");

    // Deleting through the original drops the row from it alone: its three rows become two, while
    // the twin keeps all three.
    ASSERT_TRUE(rs.DeleteRecord());
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(twin.RecordCount(), 3);
}

TEST_F(DuplicateTest, AnEditInProgressIsNotDuplicated)
{
    RecordSet rs = Alpha(db_);
    rs.Edit();
    rs.Field("Question").SetStringValue("pending");
    // The pending value stays with the original; the twin reads the stored a1 and is not in edit
    // mode.
    RecordSet twin = rs.Duplicate();
    EXPECT_EQ(twin.Field("Question").StringValue(), "a1");
    twin.Field("Question").SetStringValue("ignored");
    EXPECT_TRUE(twin.Error()) << "setting a field needs Edit on the duplicate itself";
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Questions WHERE Question = 'pending'"), "1");
}

// A reader's copy of a view: it walks on its own cursor and reads the
// snapshot, and a value set through it reaches neither the rows nor the file.
TEST_F(DuplicateTest, AViewsCopyWalksAndReadsButWritesNothing)
{
    RecordSet rs = Alpha(db_);
    rs.MoveNext();
    RowsCopy copy = RowsView(rs).Duplicate();
    // Positions count from 1: the copy starts on the first row although the viewed set moved once,
    // to position 2.
    EXPECT_EQ(copy.Position(), 1);
    QStringList walked;
    for (; !copy.AtEOF(); copy.MoveNext())
        walked << copy.Field(questions::Question).StringValue();
    EXPECT_EQ(walked, QStringList({"a1", "a2", "a3"}));
    EXPECT_EQ(rs.Position(), 2) << "the viewed set keeps its cursor";

    copy.MoveFirst();
    // Both ways of setting a value, by name here and by index on the next line, are tried; neither
    // reaches the copy's row or the file.
    copy.Field(questions::Question).SetStringValue("through the copy");
    copy.IdxField(copy.FieldPosition(questions::Question)).SetStringValue("through the copy");
    EXPECT_EQ(copy.Field(questions::Question).StringValue(), "a1");
    EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Questions WHERE Question = 'through the copy'"), "0");
}

} // namespace
} // namespace db
