// Record sets: reading, moving, changing and deleting rows.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace db {
namespace {

using namespace db_test;

// Fixture over AwkwardBankTest. PrepareFile writes to the file at path_ through RawExec rather
// than through db_, so the NULL Memo in row a2 comes from outside the Database class. Alpha
// returns the chapter 'alpha' rows, which the read cases expect to be a1, a2 and a3 in that order.
class RecordSetTest : public db_test::AwkwardBankTest<> {
protected:
    // One NULL in the bank, as a foreign tool could leave it.
    void PrepareFile() override { RawExec(path_, "UPDATE Questions SET Memo = NULL WHERE Question = 'a2'"); }

    // UPPER on both sides makes the chapter match ignore case. Rows turns the Selected that
    // SQLSelect returns into the RecordSet the tests move over.
    RecordSet Alpha() { return test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"alpha"})); }
};

// ---------------------------------------------------------------- reading

struct ReadCase {
    // Used as the gtest case name by the generator at the end of INSTANTIATE_TEST_SUITE_P, so each
    // name must be unique and made only of letters, digits and underscores.
    const char* name;
    const char* sql;
    // Bound to the ? placeholders in order: text such as "alpha", or integers such as the 2 used
    // for LIMIT.
    Values values;
    // Runs after the select and before the checks. When it is null, the checks see the row the set
    // stands on straight after the select.
    std::function<void(RecordSet&)> moves;
    const char* column;
    // UTF-8 text compared with StringValue. An empty string is expected for a NULL cell, an
    // unknown column and no current row alike.
    const char* expected;
    bool eof;
    bool bof;
};

// gtest prints a parameter with this in failure messages. Printing only the name avoids a byte
// dump of a struct that holds a std::function.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Inherits RecordSetTest, so every case reads the same bank with the NULL Memo in a2.
class RecordSetReadTest : public RecordSetTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RecordSetReadTest, ReadsTheCurrentRow)
{
    const ReadCase& c = GetParam();
    RecordSet rs = test_support::Rows(db_.SQLSelect(c.sql, c.values));
    // ASSERT stops the case here, so a failed select is not reported as a string of mismatching
    // fields.
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    if (c.moves)
        c.moves(rs);
    // fromUtf8 is needed because expected can hold bytes beyond ASCII, as in NonAsciiChapter.
    EXPECT_EQ(rs.Field(c.column).StringValue(), QString::fromUtf8(c.expected));
    EXPECT_EQ(rs.AtEOF(), c.eof);
    EXPECT_EQ(rs.AtBOF(), c.bof);
}

// The same SQL as Alpha(), given a name so each case can bind its own chapter text.
const char* const kAlpha = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";

// NullReadsEmpty reads a2, whose Memo PrepareFile set to NULL. NonAsciiChapter expects 'ÉTÉ' to
// match 'été' through the UPPER comparison. LimitBoundAsInteger binds 2 as the LIMIT value.
// CountAsText expects the count of 11 to read as the text "11".
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordSetReadTest,
    ::testing::Values(
        ReadCase{"StandsOnFirstRow", kAlpha, {"ALPHA"}, nullptr, "Question", "a1", false, false},
        ReadCase{"MoveNext", kAlpha, {"alpha"}, [](RecordSet& rs) { rs.MoveNext(); }, "Question", "a2", false, false},
        ReadCase{"MoveLast", kAlpha, {"alpha"}, [](RecordSet& rs) { rs.MoveLast(); }, "Question", "a3", false, false},
        ReadCase{"MoveFirstAfterMoves",
                 kAlpha,
                 {"alpha"},
                 [](RecordSet& rs) {
                     // After moving to the last row and back one step, MoveFirst must still land
                     // on a1.
                     rs.MoveLast();
                     rs.MovePrevious();
                     rs.MoveFirst();
                 },
                 "Question",
                 "a1",
                 false,
                 false},
        ReadCase{"PastTheEnd",
                 kAlpha,
                 {"alpha"},
                 [](RecordSet& rs) {
                     // The second MoveNext must leave the set past the end rather than wrap
                     // around. At that point AtEOF is true, AtBOF is false and every field reads
                     // empty.
                     rs.MoveLast();
                     rs.MoveNext();
                     rs.MoveNext();
                 },
                 "Question",
                 "",
                 true,
                 false},
        ReadCase{"BackFromPastTheEnd",
                 kAlpha,
                 {"alpha"},
                 [](RecordSet& rs) {
                     // Past the end is one step after the last row: a single MovePrevious returns
                     // to a3.
                     rs.MoveLast();
                     rs.MoveNext();
                     rs.MovePrevious();
                 },
                 "Question",
                 "a3",
                 false,
                 false},
        ReadCase{
            "BeforeTheStart", kAlpha, {"alpha"}, [](RecordSet& rs) { rs.MovePrevious(); }, "Question", "", false, true},
        ReadCase{"EmptySet", kAlpha, {"no such chapter"}, nullptr, "Question", "", true, true},
        ReadCase{"EmptySetAfterMoves",
                 kAlpha,
                 {"no such chapter"},
                 [](RecordSet& rs) {
                     // On an empty set AtEOF and AtBOF both stay true, whatever moves are made.
                     rs.MoveLast();
                     rs.MoveNext();
                     rs.MoveFirst();
                 },
                 "Question",
                 "",
                 true,
                 true},
        ReadCase{"NullReadsEmpty", kAlpha, {"alpha"}, [](RecordSet& rs) { rs.MoveNext(); }, "Memo", "", false, false},
        ReadCase{"NameCaseIgnored", kAlpha, {"alpha"}, nullptr, "qUESTION", "a1", false, false},
        ReadCase{"UnknownColumnReadsEmpty", kAlpha, {"alpha"}, nullptr, "NoSuchColumn", "", false, false},
        ReadCase{"AliasName", "SELECT Question AS Title FROM Questions", {}, nullptr, "title", "a1", false, false},
        ReadCase{"IntegerKeyAsText",
                 "select ID, Key, XX from Mark",
                 {},
                 [](RecordSet& rs) { rs.MoveLast(); },
                 "Key",
                 "10",
                 false,
                 false},
        ReadCase{"CountAsText", "SELECT count(*) AS n FROM Questions", {}, nullptr, "N", "11", false, false},
        ReadCase{"LimitBoundAsInteger",
                 "SELECT * FROM Questions WHERE X LIKE ? order by random() limit ?",
                 {"%", 2},
                 [](RecordSet& rs) {
                     // With LIMIT bound to 2 the set holds two rows. Two MoveNext steps from the
                     // first row therefore land past the end, and Chapter reads empty there.
                     rs.MoveNext();
                     rs.MoveNext();
                 },
                 "Chapter",
                 "",
                 true,
                 false},
        ReadCase{"NonAsciiChapter", kAlpha, {"ÉTÉ"}, nullptr, "Chapter", "été", false, false}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Field indexes start at 1. Index 1 is ID, 2 is the Question of a1, and 24 is the last column, XX.
TEST_F(RecordSetTest, CountsRowsAndColumns)
{
    RecordSet rs = Alpha();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.FieldCount(), 24);
    EXPECT_EQ(rs.IdxField(1).Name(), "ID");
    EXPECT_EQ(rs.IdxField(2).StringValue(), "a1");
    EXPECT_EQ(rs.IdxField(24).Name(), "XX");
    // Indexes outside 1..FieldCount, here 0 and 25, read as empty text rather than failing.
    EXPECT_EQ(rs.IdxField(0).StringValue(), "");
    EXPECT_EQ(rs.IdxField(25).StringValue(), "");
    // LIMIT bound from the integer 2 yields exactly two rows.
    EXPECT_EQ(test_support::Rows(db_.SQLSelect("SELECT * FROM Questions LIMIT ?", {2})).RecordCount(), 2);
}

// An INTEGER column's whole numbers are kept as numbers; every cell must still
// read as SQLite's own text of it, also after Update reads the row back and
// in a Duplicate.
TEST_F(RecordSetTest, AnIntegerColumnReadsAsSqliteWritesItsValues)
{
    // INTEGER affinity stores 3.5 as a real and '12abc' as text. The blob and the empty string
    // also keep their own storage classes. ID is assigned 1 to 10 in insert order, and the two
    // extreme values are the int64 bounds.
    RawExec(path_, "CREATE TABLE Numbers (ID INTEGER PRIMARY KEY, N INTEGER, T TEXT DEFAULT '');"
                   "INSERT INTO Numbers (N) VALUES (0), (-1), (42), (9223372036854775807), "
                   "(-9223372036854775808), (3.5), ('12abc'), (NULL), (''), (x'41')");
    // Builds the reference texts: SQLite casts each cell to text itself, and IFNULL turns NULL
    // into a blank. Each entry has the form "ID|N".
    const auto expected = [&] {
        QStringList texts;
        for (RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT CAST(ID AS TEXT) || '|' || IFNULL(CAST(N AS TEXT), '') FROM Numbers"));
             !rs.AtEOF(); rs.MoveNext())
            texts.append(rs.IdxField(1).StringValue());
        return texts;
    };
    // Takes the set by value. Copies share their cursor, so this loop also leaves the caller's set
    // past the end. For that reason the loop starts with MoveFirst, and so does the loop below.
    const auto read = [](RecordSet rs) {
        QStringList texts;
        for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
            texts.append(rs.Field("ID").StringValue() + '|' + rs.Field("N").StringValue());
        return texts;
    };
    const QStringList stored = expected();
    ASSERT_EQ(stored.size(), 10);
    // Index 3 is the row with ID 4. Its int64 maximum must read back as all of its digits.
    EXPECT_EQ(stored[3], "4|9223372036854775807");
    // The real 3.5 must read as "3.5", not as a rounded whole number.
    EXPECT_EQ(stored[5], "6|3.5");

    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Numbers"));
    EXPECT_EQ(read(rs), stored);
    EXPECT_EQ(read(rs.Duplicate()), stored);

    // Each Update writes only T and reloads the row. The read that follows shows the reload gives
    // the same N texts as the first select.
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        rs.Edit();
        rs.Field("T").SetStringValue("written");
        ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
    }
    EXPECT_EQ(read(rs), stored);
    // All ten rows were written. The count reads as the text "10".
    EXPECT_EQ(test_support::Rows(db_.SQLSelect("SELECT COUNT(*) FROM Numbers WHERE T = 'written'")).IdxField(1).StringValue(), "10");
}

// A cell read as UTF-8 in place is the text it reads as, whole numbers,
// NULLs, blanks and characters beyond ASCII alike, also while a row is being
// changed; MoveTo stands on the row of a position, past the end for none.
TEST_F(RecordSetTest, ReadsCellsAsUtf8AndMovesToAPosition)
{
    // The first T value is "été" in UTF-8 with a space on each side. The other rows hold a
    // negative number, a NULL, a blank and a non-numeric text in N.
    RawExec(path_, "CREATE TABLE Cells (ID INTEGER PRIMARY KEY, N INTEGER, T TEXT);"
                   "INSERT INTO Cells (N, T) VALUES (42, ' \xC3\xA9t\xC3\xA9 '), (-7, NULL), (NULL, ''), "
                   "('12abc', 'plain')");
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Cells ORDER BY ID"));
    ASSERT_EQ(rs.RecordCount(), 4);
    // Jumps backwards from the last position to 1. Position must report the same 1-based number
    // that MoveTo was given.
    for (int position = rs.RecordCount(); position >= 1; --position) {
        rs.MoveTo(position);
        ASSERT_EQ(rs.Position(), position);
        // For every cell, Utf8Value must equal the UTF-8 encoding of StringValue, including
        // numbers, NULLs and blanks.
        for (int column = 1; column <= rs.FieldCount(); ++column)
            EXPECT_EQ(rs.IdxField(column).Utf8Value(), rs.IdxField(column).StringValue().toUtf8())
                << position << "/" << column;
    }
    rs.MoveTo(1);
    EXPECT_EQ(QString::fromUtf8(rs.Field("T").Utf8Value()), QString::fromUtf8(" \u00e9t\u00e9 "));
    rs.Edit();
    rs.Field("T").SetStringValue("changed");
    // While a row is being edited, Utf8Value reads the pending assigned value, not the stored one.
    EXPECT_EQ(rs.Field("T").Utf8Value(), QByteArray("changed"));
    // Positions outside 1..RecordCount, here 0 and 5, leave the set past the end.
    rs.MoveTo(0);
    EXPECT_TRUE(rs.AtEOF());
    rs.MoveTo(5);
    EXPECT_TRUE(rs.AtEOF());
}

TEST_F(RecordSetTest, FindsAColumnsPositionByNameIgnoringCase)
{
    RecordSet rs = Alpha();
    // Positions are 1-based and ignore case. Both an unknown name and an empty name give 0.
    const std::pair<QString, int> cases[] = {{"ID", 1}, {"id", 1}, {"xx", 24}, {"Nope", 0}, {"", 0}};
    for (const auto& [name, position] : cases)
        EXPECT_EQ(rs.FieldPosition(name), position) << name.toStdString();
}

// The rows are read in full at select time. Later changes to the file are not seen, and no
// statement stays open on the file.
TEST_F(RecordSetTest, IsASnapshotThatHoldsNoStatementOpen)
{
    RecordSet rs = Alpha();
    RawExec(path_, "UPDATE Questions SET Question = 'changed' WHERE Question = 'a1'");
    EXPECT_EQ(rs.Field("Question").StringValue(), "a1");
    // An exclusive lock needs every reader gone: the set reads nothing any more.
    RawExec(path_, "BEGIN EXCLUSIVE; DELETE FROM Questions WHERE Question = 'a2'; COMMIT");
    // Reads a2 even though that row has just been deleted from the file.
    rs.MoveNext();
    EXPECT_EQ(rs.Field("Question").StringValue(), "a2");
    // RecordCount still counts the three rows of the snapshot.
    EXPECT_EQ(rs.RecordCount(), 3);
}

// Plain assignment shares the rows and the cursor, so moving the copy moves the original too.
TEST_F(RecordSetTest, CopiesShareRowsAndCursor)
{
    RecordSet rs = Alpha();
    RecordSet other = rs;
    other.MoveNext();
    EXPECT_EQ(rs.Field("Question").StringValue(), "a2");
}

// ---------------------------------------------------------------- failing select

TEST_F(RecordSetTest, FailingSelectGivesNoRowsOnlyItsError)
{
    // A dump taken before and after proves the failed select left the file unchanged.
    const QStringList before = RawDump(path_);
    const db::Selected rs = db_.SQLSelect("SELECT * FROM NoSuchTable WHERE Chapter = ?", {"x"});
    EXPECT_TRUE(rs.Failed());
    // The error text carries SQLite's own message.
    EXPECT_TRUE(rs.ErrorMessage().contains("no such table")) << rs.ErrorMessage().toStdString();
    // The connection's error flag is set as well as the error in the Selected result.
    EXPECT_TRUE(db_.Error());
    // The rows a caller holds are not replaced by an empty set.
    db::RecordSet held = test_support::Rows(db_.SQLSelect("SELECT * FROM Chapters"));
    held.MoveNext();
    // Into returns false and leaves the target alone. It still holds 8 rows and stands at position
    // 2 after one MoveNext.
    EXPECT_FALSE(rs.Into(held));
    EXPECT_EQ(held.RecordCount(), 8);
    EXPECT_EQ(held.Position(), 2);
    EXPECT_EQ(RawDump(path_), before);
    // A second failure right after the first is still reported as a failure.
    EXPECT_TRUE(db_.SQLSelect("SELECT * FROM NoSuchTable").Failed());

    // The next good statement clears the connection's error.
    EXPECT_EQ(test_support::Rows(db_.SQLSelect("SELECT * FROM Chapters")).RecordCount(), 8);
    // The connection's error flag is cleared only by the next statement that succeeds.
    EXPECT_FALSE(db_.Error());
}

// A select text that SQLSelect must refuse without running anything.
struct RefusedSelect {
    const char* name;
    const char* sql;
    Values values;
};

void PrintTo(const RefusedSelect& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedSelectTest : public RecordSetTest, public ::testing::WithParamInterface<RefusedSelect> {};

TEST_P(RefusedSelectTest, RunsNothingAndKeepsTheError)
{
    // The unchanged dump matters most for the DELETE cases: it shows that no part of such a text
    // ran.
    const QStringList before = RawDump(path_);
    const db::Selected rs = db_.SQLSelect(GetParam().sql, GetParam().values);
    EXPECT_TRUE(rs.Failed());
    EXPECT_FALSE(rs.ErrorMessage().isEmpty());
    db::RecordSet unread;
    // A default-constructed RecordSet also stays unfilled, and Into returns false for it.
    EXPECT_FALSE(rs.Into(unread));
    EXPECT_EQ(RawDump(path_), before);
}

// Besides a syntax error, the refused cases are a writing statement, a second statement after the
// select, too few or too many bound values, and empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSelectTest,
    ::testing::Values(RefusedSelect{"SyntaxError", "SELEC * FROM Questions", {}},
                      RefusedSelect{"WritingStatement", "DELETE FROM Questions", {}},
                      RefusedSelect{"SecondStatement", "SELECT * FROM Questions; DELETE FROM Questions", {}},
                      RefusedSelect{"TooFewValues", "SELECT * FROM Questions WHERE Chapter = ? AND FF = ?", {"Alpha"}},
                      RefusedSelect{"TooManyValues", "SELECT * FROM Questions", {"Alpha"}},
                      RefusedSelect{"EmptyText", "", {}}),
    [](const ::testing::TestParamInfo<RefusedSelect>& info) { return std::string(info.param.name); });

TEST_F(RecordSetTest, TrailingCommentIsNotASecondStatement)
{
    // A comment after the closing semicolon is accepted, while a second statement after it is
    // refused.
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Chapters; -- all of them"));
    EXPECT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(rs.RecordCount(), 8);
}

// ---------------------------------------------------------------- changing rows

TEST_F(RecordSetTest, UpdateWritesOnlyTheAssignedFields)
{
    // Update writes only the assigned columns. Columns changed elsewhere after the select keep
    // those changes instead of being overwritten from the snapshot.
    RecordSet rs = Alpha();
    // Another window changes two columns of the same row after the select.
    RawExec(path_, "UPDATE Questions SET Memo = 'memo from elsewhere', X = 'X' WHERE Question = 'a1'");

    rs.Edit();
    // Assignment finds the field ignoring case, just as reading does.
    rs.Field("answer").SetStringValue("C");
    rs.Field("Teach").SetStringValue("taught");
    EXPECT_EQ(rs.Field("Answer").StringValue(), "C"); // the assignment reads back before Update
    ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();

    // RawRows joins a row's columns with '|'.
    EXPECT_EQ(RawRows(path_, "SELECT Answer, Teach, Memo, X, Question FROM Questions WHERE Question = 'a1'"),
              QStringList{"C|taught|memo from elsewhere|X|a1"});
    // The row was reloaded: it shows the other window's columns too.
    EXPECT_EQ(rs.Field("Memo").StringValue(), "memo from elsewhere");
    EXPECT_EQ(rs.Field("X").StringValue(), "X");
    EXPECT_EQ(rs.Field("Answer").StringValue(), "C");
    // No other row moved.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Answer = 'C' OR Teach <> ''"), "1");
}

TEST_F(RecordSetTest, UpdateOnTheCurrentRowOnly)
{
    // After one MoveNext the set stands on a2, so only a2 receives the Memo.
    RecordSet rs = Alpha();
    rs.MoveNext();
    rs.Edit();
    rs.Field("Memo").SetStringValue("second");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(RawRows(path_, "SELECT Question FROM Questions WHERE Memo = 'second'"), QStringList{"a2"});
    EXPECT_EQ(rs.Field("Question").StringValue(), "a2");
}

TEST_F(RecordSetTest, UpdateWithNothingAssignedReloadsTheRowAndWritesNothing)
{
    // With nothing assigned, Update still returns true and reloads the row, but the dump shows
    // nothing was written.
    RecordSet rs = Alpha();
    RawExec(path_, "UPDATE Questions SET Memo = 'memo from elsewhere' WHERE Question = 'a1'");
    const QStringList before = RawDump(path_);
    rs.Edit();
    ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(rs.Field("Memo").StringValue(), "memo from elsewhere");
    EXPECT_EQ(RawDump(path_), before);
}

// Row writes of the same shape reuse one prepared statement: each row gets
// its own values, and nothing stays pending that would hold the file.
TEST_F(RecordSetTest, RepeatedUpdatesWriteEachRowAndLeaveTheFileFree)
{
    RecordSet rs = Alpha();
    // Each pass edits the row it stands on, then steps to the next one. Three passes cover a1, a2
    // and a3 in order.
    for (const char* memo : {"first", "second", "third"}) {
        ASSERT_FALSE(rs.AtEOF());
        rs.Edit();
        rs.Field("Memo").SetStringValue(memo);
        ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
        // The reloaded Memo must equal the value just written, so no pass reads values left over
        // from the previous pass.
        EXPECT_EQ(rs.Field("Memo").StringValue(), memo);
        // Another program can take the write lock at once.
        RawExec(path_, "BEGIN IMMEDIATE; COMMIT;");
        rs.MoveNext();
    }
    EXPECT_EQ(RawRows(path_, "SELECT Memo FROM Questions WHERE Memo IN ('first', 'second', 'third') ORDER BY Question"),
              (QStringList{"first", "second", "third"}));
}

TEST_F(RecordSetTest, UpdateOfARowDeletedElsewhereReportsIt)
{
    // The row is deleted from the file after the select. Update must then fail, set the error and
    // write nothing else.
    RecordSet rs = Alpha();
    RawExec(path_, "DELETE FROM Questions WHERE Question = 'a1'");
    const QStringList before = RawDump(path_);
    rs.Edit();
    rs.Field("Memo").SetStringValue("lost");
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(rs.Error());
    EXPECT_EQ(RawDump(path_), before);
}

// A change that must leave the file exactly as it was. Each lambda also checks the return values
// of its calls.
struct NoOpChange {
    const char* name;
    std::function<void(RecordSet&)> change;
};

void PrintTo(const NoOpChange& c, std::ostream* os)
{
    *os << c.name;
}

class NoOpChangeTest : public RecordSetTest, public ::testing::WithParamInterface<NoOpChange> {};

TEST_P(NoOpChangeTest, ChangesNothing)
{
    // The dump is taken before the select, so the select itself is covered by the comparison as
    // well.
    const QStringList before = RawDump(path_);
    RecordSet rs = Alpha();
    GetParam().change(rs);
    EXPECT_EQ(RawDump(path_), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoOpChangeTest,
                         ::testing::Values(NoOpChange{"AssignWithoutEdit",
                                                      [](RecordSet& rs) {
                                                          // Assigning without Edit is an error, and the Update
                                                          // that follows returns false.
                                                          rs.Field("Memo").SetStringValue("x");
                                                          EXPECT_TRUE(rs.Error());
                                                          EXPECT_FALSE(rs.Update());
                                                      }},
                                           NoOpChange{"EditThenMoveDiscards",
                                                      [](RecordSet& rs) {
                                                          rs.Edit();
                                                          rs.Field("Memo").SetStringValue("x");
                                                          // Moving away from the row drops the pending change,
                                                          // so the later Update has nothing open and returns
                                                          // false.
                                                          rs.MoveNext();
                                                          EXPECT_FALSE(rs.Update());
                                                      }},
                                           NoOpChange{"EditPastTheEnd",
                                                      [](RecordSet& rs) {
                                                          // Past the end there is no current row. Edit, Update
                                                          // and DeleteRecord all have nothing to act on.
                                                          rs.MoveLast();
                                                          rs.MoveNext();
                                                          rs.Edit();
                                                          rs.Field("Memo").SetStringValue("x");
                                                          EXPECT_FALSE(rs.Update());
                                                          EXPECT_FALSE(rs.DeleteRecord());
                                                      }},
                                           NoOpChange{"EditBeforeTheStart",
                                                      [](RecordSet& rs) {
                                                          // Before the start behaves like past the end:
                                                          // neither Update nor DeleteRecord succeeds.
                                                          rs.MovePrevious();
                                                          rs.Edit();
                                                          rs.Field("Memo").SetStringValue("x");
                                                          EXPECT_FALSE(rs.Update());
                                                          EXPECT_FALSE(rs.DeleteRecord());
                                                      }},
                                           NoOpChange{"UnknownColumn",
                                                      [](RecordSet& rs) {
                                                          rs.Edit();
                                                          // An unknown column sets the error but assigns
                                                          // nothing. Update therefore succeeds as a bare
                                                          // reload.
                                                          rs.Field("NoSuchColumn").SetStringValue("x");
                                                          EXPECT_TRUE(rs.Error());
                                                          EXPECT_TRUE(rs.Update()); // nothing was assigned
                                                      }},
                                           NoOpChange{"UpdateWithNothingAssigned",
                                                      [](RecordSet& rs) {
                                                          // A bare Edit followed by Update returns true and
                                                          // leaves the file unchanged.
                                                          rs.Edit();
                                                          EXPECT_TRUE(rs.Update());
                                                      }}),
                         [](const ::testing::TestParamInfo<NoOpChange>& info) { return std::string(info.param.name); });

TEST_F(RecordSetTest, EmptySetIgnoresEveryChange)
{
    const QStringList before = RawDump(path_);
    // A chapter that matches no row gives an empty set.
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"nothing"}));
    rs.Edit();
    rs.Field("Memo").SetStringValue("x");
    EXPECT_FALSE(rs.Update());
    EXPECT_FALSE(rs.DeleteRecord());
    // Moves on the empty set are harmless, and the fields keep reading empty.
    rs.MoveFirst();
    rs.MoveLast();
    rs.MovePrevious();
    EXPECT_EQ(rs.Field("Memo").StringValue(), "");
    EXPECT_EQ(RawDump(path_), before);
}

// Deleting a2 leaves the cursor on a3, and the set shrinks to two rows.
TEST_F(RecordSetTest, DeleteRecordLeavesTheCursorOnTheFollowingRow)
{
    RecordSet rs = Alpha();
    rs.MoveNext();
    ASSERT_TRUE(rs.DeleteRecord()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Field("Question").StringValue(), "a3");
    // a1 is still the row before, so the deleted row has left the set completely.
    rs.MovePrevious();
    EXPECT_EQ(rs.Field("Question").StringValue(), "a1");
    EXPECT_EQ(RawRows(path_, "SELECT Question FROM Questions WHERE Chapter = 'Alpha'"), (QStringList{"a1", "a3"}));
}

TEST_F(RecordSetTest, DeleteRecordWalksTheSetToItsEnd)
{
    const int total = RawValue(path_, "SELECT count(*) FROM Questions").toInt();
    RecordSet rs = Alpha();
    int deleted = 0;
    // Each DeleteRecord steps to the following row, so the loop ends past the end after exactly
    // three deletes.
    while (!rs.AtEOF()) {
        ASSERT_TRUE(rs.DeleteRecord());
        ++deleted;
    }
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.Field("Question").StringValue(), "");
    // With no row left, a further delete fails.
    EXPECT_FALSE(rs.DeleteRecord());
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Chapter = 'Alpha'"), "0");
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions").toInt(), total - 3);
}

// Deleting the last row leaves the set past the end. MovePrevious then finds a2, the new last row.
TEST_F(RecordSetTest, DeleteTheLastRowEndsPastTheEnd)
{
    RecordSet rs = Alpha();
    rs.MoveLast();
    ASSERT_TRUE(rs.DeleteRecord());
    EXPECT_TRUE(rs.AtEOF());
    rs.MovePrevious();
    EXPECT_EQ(rs.Field("Question").StringValue(), "a2");
}

TEST_F(RecordSetTest, CloneRowsChangeByRowidNotByTheirID)
{
    // Saved sessions copy question IDs: two Clone rows can share one.
    ASSERT_TRUE(db_.InsertRecord("Clone", {{"ID", "7"}, {"Bookmark", "1"}, {"Question", "first copy"}}));
    // Both rows carry ID 7, so only rowid can tell them apart.
    ASSERT_TRUE(db_.InsertRecord("Clone", {{"ID", "7"}, {"Bookmark", "2"}, {"Question", "second copy"}}));
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Clone WHERE UPPER(Bookmark) = UPPER(?)", {"2"}));
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.Edit();
    rs.Field("Right").SetStringValue("5");
    ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
    // Only the row with Bookmark 2 gains Right = 5. The first copy's Right still reads blank.
    EXPECT_EQ(RawRows(path_, "SELECT Bookmark, Right FROM Clone ORDER BY rowid"), (QStringList{"1|", "2|5"}));
    ASSERT_TRUE(rs.DeleteRecord());
    // The delete also removes just the second copy.
    EXPECT_EQ(RawRows(path_, "SELECT Question FROM Clone"), QStringList{"first copy"});
}

// A fresh Database, connected through *claim_, replaces db_. The set's Update must still reach the
// file.
TEST_F(RecordSetTest, SetKeepsWorkingAfterItsDatabaseIsReplaced)
{
    RecordSet rs = Alpha();
    db_ = Database();
    ASSERT_TRUE(db_.Connect(*claim_));
    rs.Edit();
    rs.Field("Memo").SetStringValue("still works");
    EXPECT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
    EXPECT_EQ(RawValue(path_, "SELECT Question FROM Questions WHERE Memo = 'still works'"), "a1");
}

// ---------------------------------------------------------------- which selects can change rows

struct ShapeCase {
    // The SQL of the select whose rows the case tries to change.
    const char* name;
    const char* sql;
    Values values;
    // Whether Update and DeleteRecord should succeed on rows from this select.
    bool changeable;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SelectShapeTest : public RecordSetTest, public ::testing::WithParamInterface<ShapeCase> {};

// Edits the last column of the first row. When changeable, the new value must read back, the file
// must change and the row must then be deleted. Otherwise the error is set, the delete fails and
// the file stays as it was.
TEST_P(SelectShapeTest, ChangesRowsOnlyWhenTheyComeFromOneTable)
{
    const ShapeCase& c = GetParam();
    RecordSet rs = test_support::Rows(db_.SQLSelect(c.sql, c.values));
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    // There must be a row to edit, or Update would fail for that reason alone.
    ASSERT_GT(rs.RecordCount(), 0);
    // The last column: never the integer key, which takes no text.
    const int last = rs.FieldCount();
    const QString column = rs.IdxField(last).Name();
    const QStringList before = RawDump(path_);

    rs.Edit();
    rs.IdxField(last).SetStringValue("changed");
    EXPECT_EQ(rs.Update(), c.changeable) << rs.ErrorMessage().toStdString();
    if (c.changeable) {
        EXPECT_EQ(rs.Field(column).StringValue(), "changed");
        EXPECT_NE(RawDump(path_), before);
        EXPECT_TRUE(rs.DeleteRecord());
    } else {
        EXPECT_TRUE(rs.Error());
        EXPECT_FALSE(rs.DeleteRecord());
        EXPECT_EQ(RawDump(path_), before);
    }
}

// Compares the set's row order with SQLite's own run of the same SQL. ORDER BY 2 DESC, 1 sorts by
// QNUM descending, then by Chapter.
TEST_F(RecordSetTest, ColumnNumbersInOrderBySortByTheColumnsAsWritten)
{
    const char* sql = "SELECT Chapter, QNUM FROM Questions ORDER BY 2 DESC, 1";
    RecordSet rs = test_support::Rows(db_.SQLSelect(sql, {}));
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    QStringList rows;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        rows << rs.Field("Chapter").StringValue() + '|' + rs.Field("QNUM").StringValue();
    EXPECT_EQ(rows, RawRows(path_, sql));
}

// A subquery in WHERE still counts as one table, and keywords inside string literals are not
// counted. ORDER BY a name is changeable but ORDER BY a column number is not. Sets from DISTINCT,
// aggregates, GROUP BY, computed columns, joins, FROM subqueries, UNION and selects with no table
// are all refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectShapeTest,
    ::testing::Values(
        ShapeCase{"ChapterQuery", "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"beta"}, true},
        ShapeCase{"KeywordColumns", "select ID, Chapter, Time from Recall", {}, true},
        ShapeCase{"RandomLimit", "SELECT * FROM Questions WHERE X LIKE ? order by random() limit ?", {"%", 3}, true},
        ShapeCase{"LowerCaseKeywords", "select * from questions where upper(chapter) = upper(?)", {"beta"}, true},
        ShapeCase{"SelectAll", "SELECT ALL Question FROM Questions", {}, true},
        ShapeCase{"Alias", "SELECT Question AS Title, Chapter FROM Questions q", {}, true},
        ShapeCase{"LeadingComment", "/* all */ SELECT Question FROM Questions", {}, true},
        ShapeCase{"KeywordInsideText", "SELECT Question FROM Questions WHERE Chapter <> 'GROUP BY DISTINCT'", {}, true},
        ShapeCase{"Subquery",
                  "SELECT Chapter FROM Chapters WHERE Chapter IN (SELECT DISTINCT Chapter FROM Questions)",
                  {},
                  true},
        ShapeCase{"OrderByNameThenLimit", "SELECT Question FROM Questions ORDER BY Question LIMIT 2", {}, true},
        ShapeCase{"OrderByColumnNumber", "SELECT Chapter, Question FROM Questions ORDER BY 2 DESC", {}, false},
        ShapeCase{"Distinct", "SELECT DISTINCT Chapter FROM Questions", {}, false},
        ShapeCase{"Count", "SELECT count(*) FROM Questions", {}, false},
        ShapeCase{"GroupBy", "SELECT Chapter FROM Questions GROUP BY Chapter", {}, false},
        ShapeCase{"Computed", "SELECT UPPER(Question) FROM Questions", {}, false},
        ShapeCase{"Join", "SELECT q.Question FROM Questions q JOIN Chapters c ON c.Chapter = q.Chapter", {}, false},
        ShapeCase{"FromSubquery", "SELECT * FROM (SELECT Question FROM Questions)", {}, false},
        ShapeCase{"Union", "SELECT Question FROM Questions UNION ALL SELECT Chapter FROM Chapters", {}, false},
        ShapeCase{"NoTable", "SELECT 'x' AS Question", {}, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace db
