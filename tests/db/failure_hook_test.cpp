// The failure hook: every failed statement is logged and handed to the
// observers, whatever stage it failed at; successes and the layer's own
// fallbacks are not reported. The plain "not saved" message says why.
#include "tests/support/selected_rows.h"
#include "tests/support/case_printer.h"
#include "db/database.h"
#include "db/failure_hook.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/transaction.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/db_log.h"
#include "tests/support/layout_change.h"

#include <QLoggingCategory>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <cstdio>
#include <functional>

namespace db {
namespace {

using namespace db_test;

// Fixture over the awkward bank, giving `db_` and `path_`. Failures an action reports are
// collected by `Reported`, and any failure reported outside such a call trips `guard_`.
class FailureHookTest : public AwkwardBankTest<> {
protected:
    // Runs the action and returns the failures reported meanwhile.
    std::vector<Failure> Reported(const std::function<void()>& action)
    {
        // While this scope lives it is the innermost, so it alone records the action's failures
        // and `guard_` lets them pass; its list is read before it ends.
        test_support::ExpectedDbFailures expected;
        action();
        return expected.Failures();
    }

    // Each test fails, nonfatally, on a database failure that no `ExpectedDbFailures` scope was
    // open for, as the guard tests below show.
    test_support::DbFailureGuard guard_;
};

using test_support::DbLog;

struct FailingCase {
    const char* name;
    const char* stage;
    // Matched with `QString::contains`, which is true for an empty piece, so `""` accepts any SQL
    // text.
    const char* sqlPart; // a piece of the SQL text the report carries
    std::function<void(Database&)> action;
};
using test_support::PrintTo;

class FailingStatementTest : public FailureHookTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingStatementTest, IsReportedOnceWithItsStageSqlAndCode)
{
    // Exactly one report: a failure must not be reported again by whatever the layer does after
    // it.
    const std::vector<Failure> failures = Reported([&] { GetParam().action(db_); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].stage, GetParam().stage);
    EXPECT_TRUE(failures[0].sql.contains(GetParam().sqlPart)) << failures[0].sql.toStdString();
    EXPECT_NE(failures[0].code, 0);
    EXPECT_FALSE(failures[0].message.isEmpty());
}

// Each case's action must produce one report at its stage; the stage strings are those the layer
// hands to observers.
INSTANTIATE_TEST_SUITE_P(
    Stages, FailingStatementTest,
    ::testing::Values(
        FailingCase{"PrepareOfAnExecute", "prepare", "NoSuchTable",
                    [](Database& db) { db.SQLExecute("update NoSuchTable set X = ''"); }},
        FailingCase{"PrepareOfASelect", "prepare", "NoSuchTable",
                    [](Database& db) { EXPECT_TRUE(db.SQLSelect("select * from NoSuchTable").Failed()); }},
        FailingCase{"Bind", "bind", "Questions",
                    [](Database& db) { db.SQLExecute("update Questions set X = ? where ID = ?", {"x"}); }},
        FailingCase{"Step", "step", "RAISE",
                    [](Database& db) {
                        // The trigger aborts every update of `Questions`, so the failure comes at
                        // step. The report's SQL is the update, whose `'RAISE'` value is what
                        // `sqlPart` finds.
                        test_support::ChangeLayout(db.DatabaseFile(), "CREATE TRIGGER no_x BEFORE UPDATE ON Questions BEGIN "
                                      "SELECT RAISE(ABORT, 'no'); END");
                        db.SQLExecute("update Questions set X = 'RAISE'");
                    }},
        FailingCase{"StepOfASelect", "step", "abs",
                    [](Database& db) { EXPECT_TRUE(db.SQLSelect("select abs(-9223372036854775807 - 1)").Failed()); }},
        FailingCase{"InsertIntoAMissingColumn", "insert", "Questions",
                    [](Database& db) {
                        db.InsertRecord("Questions", {{"NoSuchColumn", "x"}});
                    }},
        FailingCase{"InsertThatBreaksAConstraint", "insert", "INSERT",
                    [](Database& db) {
                        // The report carries the INSERT the layer builds from the name and values,
                        // hence the match on `INSERT`.
                        db.InsertRecord("Settings1", {{"ID", 1}});
                    }},
        FailingCase{"UpdateOfAVanishedRow", "update", "UPDATE",
                    [](Database& db) {
                        RecordSet rs = test_support::Rows(db.SQLSelect("select * from Questions where Question = 'a1'"));
                        // Deleted through another connection, so the set still holds the `a1` row
                        // that the table no longer has when `Update` writes it back.
                        RawExec(db.DatabaseFile(), "delete from Questions where Question = 'a1'");
                        rs.Edit();
                        rs.Field("X").SetStringValue("X");
                        rs.Update();
                    }},
        FailingCase{"UpdateWithoutEdit", "update", "Questions",
                    [](Database& db) {
                        RecordSet rs = test_support::Rows(db.SQLSelect("select * from Questions"));
                        // `Update` with no `Edit` before it is itself reported, at the update
                        // stage, naming the set's table.
                        rs.Update();
                    }},
        FailingCase{"DeleteOfAJoin", "delete", "",
                    [](Database& db) {
                        RecordSet rs = test_support::Rows(db.SQLSelect("select count(*) from Questions"));
                        // A count over a table has no row of its own to delete, so the delete
                        // fails; any SQL text is accepted for it.
                        rs.DeleteRecord();
                    }},
        FailingCase{"CommitOfATransactionWithAFailedDeferredCheck", "step", "COMMIT",
                    [](Database& db) {
                        // Foreign keys on and the check deferred: inserting child 7 with no parent
                        // succeeds, and only the `COMMIT`, stepped as a statement, fails.
                        db.SQLExecute("PRAGMA foreign_keys = ON");
                        test_support::ChangeLayout(db.DatabaseFile(), "CREATE TABLE Parent(id INTEGER PRIMARY KEY)");
                        test_support::ChangeLayout(db.DatabaseFile(), "CREATE TABLE Child(p REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)");
                        Transaction t(db);
                        db.SQLExecute("INSERT INTO Child VALUES (7)");
                        // The insert is not reported, so this commit is the case's single failure.
                        t.Commit();
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets over a join or an aggregate, a plain update, an edit written back and a commit outside any
// transaction must all pass without one report, including whatever the layer tries and drops for
// the join.
TEST_F(FailureHookTest, SuccessesAndTheRowidAttemptOfAJoinAreNotReported)
{
    const std::vector<Failure> failures = Reported([&] {
        test_support::Rows(db_.SQLSelect("select q.Question, c.Line from Questions q join Chapters c on c.Chapter = q.Chapter"));
        test_support::Rows(db_.SQLSelect("select count(*) from Questions"));
        db_.SQLExecute("update Questions set X = ''");
        RecordSet rs = test_support::Rows(db_.SQLSelect("select * from Questions"));
        rs.Edit();
        rs.Field("X").SetStringValue("X");
        rs.Update();
        db_.Commit();
    });
    EXPECT_TRUE(failures.empty());
}

// A column the set does not have, asked for by name, by the question table's
// list or by position, is the program's fault: logged and reported as a
// read, it reads "" and leaves the set's own outcome alone.
struct MissingColumnCase {
    const char* name;
    // Positions are counted from 1, as `IdxField(1)` is the first column, so `#0` and `#3` both
    // lie outside a two-column set.
    const char* named; // how the report names the column
    std::function<QString(const RecordSet&)> read;
};

class MissingColumnTest : public FailureHookTest, public ::testing::WithParamInterface<MissingColumnCase> {};

TEST_P(MissingColumnTest, IsLoggedAndReportedAndReadsEmpty)
{
    // Captures the log lines; `Stop` comes before `Lines` is read so that nothing logged later is
    // counted.
    DbLog log;
    const RecordSet rs = test_support::Rows(db_.SQLSelect("select Question, Answer from Questions where Question = 'a1'"));
    // Anything but `""` afterwards shows the read did not run or did not fall back to empty.
    QString read = "not read";
    const std::vector<Failure> failures = Reported([&] { read = GetParam().read(rs); });
    log.Stop();
    const QStringList& logged = DbLog::Lines();

    EXPECT_EQ(read, "");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].stage, "read");
    EXPECT_EQ(
        failures[0].message,
        QString("There is no column named %1 (the set has Question, Answer)").arg(QLatin1String(GetParam().named)));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(GetParam().named)) << logged[0].toStdString();
    // The bad read leaves the set without an error and still reading its real columns.
    EXPECT_FALSE(rs.Error());
    EXPECT_EQ(rs.Field(questions::Answer).StringValue(), "A");
}

INSTANTIATE_TEST_SUITE_P(
    Reads, MissingColumnTest,
    ::testing::Values(
        MissingColumnCase{"ByName", "Chaptre", [](const RecordSet& rs) { return rs.Field("Chaptre").StringValue(); }},
        MissingColumnCase{"ByTheList", "Chapter",
                          [](const RecordSet& rs) { return rs.Field(questions::Chapter).StringValue(); }},
        MissingColumnCase{"ThroughAView", "Chapter",
                          [](const RecordSet& rs) { return RowsView(rs).Text(questions::Chapter); }},
        MissingColumnCase{"AtPositionZero", "#0", [](const RecordSet& rs) { return rs.IdxField(0).StringValue(); }},
        MissingColumnCase{"PastTheLast", "#3", [](const RecordSet& rs) { return rs.IdxField(3).StringValue(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// None of these reads is reported: a listed column the set has, a name in other capitals, a column
// absent from a narrower set, a read past the last row and a read from a set with no columns.
TEST_F(FailureHookTest, AColumnTheSetHasOrAnEmptySetIsReadWithoutAReport)
{
    const std::vector<Failure> failures = Reported([&] {
        RecordSet rs = test_support::Rows(db_.SQLSelect("select * from Questions where Question = 'a1'"));
        EXPECT_EQ(rs.Field(questions::Question).StringValue(), "a1");
        EXPECT_EQ(rs.FieldPosition(questions::Chapter), rs.FieldPosition("chapter"));
        // The narrower set lacks `Chapter`; `FieldPosition` answers 0, the position no column has,
        // without a report.
        EXPECT_EQ(test_support::Rows(db_.SQLSelect("select Question from Questions")).FieldPosition(questions::Chapter), 0);
        // Moves past the only row, after which reads give `""` silently.
        rs.MoveNext();
        EXPECT_EQ(rs.Field(questions::Question).StringValue(), "");
        // A set made empty has no columns and no row: the "none" some readers are handed.
        EXPECT_EQ(RecordSet().Field(questions::Question).StringValue(), "");
    });
    EXPECT_TRUE(failures.empty());
}

TEST_F(FailureHookTest, IsLoggedInTheDatabaseCategoryWithSqlAndCode)
{
    DbLog log;
    Reported([&] { db_.SQLExecute("update NoSuchTable set X = ''"); });
    log.Stop();
    const QStringList& logged = DbLog::Lines();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("update NoSuchTable set X = ''")) << logged[0].toStdString();
    // `SQLITE_ERROR` is 1; the line must carry the numeric code as well as the statement's text.
    EXPECT_TRUE(logged[0].contains(QString::number(SQLITE_ERROR))) << logged[0].toStdString();
}

TEST_F(FailureHookTest, AnObserverSeesFailuresOnlyWhileItLives)
{
    int seen = 0;
    test_support::ExpectedDbFailures expected;
    {
        // Registered only for this block; its destruction unhooks the callback.
        FailureObservation observation([&](const Failure&) { ++seen; });
        db_.SQLExecute("update NoSuchTable set X = ''");
    }
    // Reported after the observer is gone: `seen` stays 1, while the enclosing scope records both
    // failures.
    db_.SQLExecute("update NoSuchTable set X = ''");
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(expected.Failures().size(), 2u);
}

TEST_F(FailureHookTest, CommitInsideATransactionLeavesTheCommitToIt)
{
    // While `t` is open, `Database::Commit` answers true but commits nothing. The transaction
    // stays open, and the other connection still counts no `X` row.
    Transaction t(db_);
    ASSERT_TRUE(db_.SQLExecute("update Questions set X = 'X' where Question = 'a1'"));
    EXPECT_TRUE(db_.Commit());
    EXPECT_TRUE(db_.InTransaction());
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), "0");
    // A window commits after each write; the failure of the write must
    // survive that commit to reach the user.
    Reported([&] {
        RecordSet rs = test_support::Rows(db_.SQLSelect("select * from Questions"));
        rs.Edit();
        rs.Field("NoSuchColumn").SetStringValue("X");
        db_.SQLExecute("update NoSuchTable set X = ''");
    });
    // The later commit succeeds yet keeps the failed write's message, which is the case the
    // window's commit-after-each-write relies on.
    EXPECT_TRUE(db_.Commit());
    EXPECT_EQ(db_.ErrorMessage(), "no such table: NoSuchTable");
    // Rolling back undoes the `a1` update and still keeps that message.
    t.Rollback();
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), "0");
    EXPECT_EQ(db_.ErrorMessage(), "no such table: NoSuchTable");
}

// A file put in the open bank's place by rename (a restore, a sync tool):
// nothing is written to either file, and the user is told it was replaced,
// not that it is read-only.
TEST_F(FailureHookTest, AWriteAfterTheFileWasReplacedSaysSo)
{
    const QString before = RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'");
    const QString copy = path_ + ".copy";
    ASSERT_TRUE(QFile::copy(path_, copy));
    // `::rename` replaces the open file in one step, whereas `QFile::rename` would refuse an
    // existing target. `db_` keeps the file it opened, which is no longer at `path_`.
    ASSERT_EQ(::rename(copy.toLocal8Bit().constData(), path_.toLocal8Bit().constData()), 0);
    Reported([&] { EXPECT_FALSE(AllOrNothing(db_, [&] { return db_.SQLExecute("update Questions set X = 'X'"); })); });
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), before);
    // The text is the one for `SQLITE_READONLY_DBMOVED` in the table below, so the write failed
    // with that code rather than a plain read-only one.
    EXPECT_EQ(NotSavedMessage(db_),
              "The change was not saved because the question database file was replaced or moved while the program "
              "was running; start the program again to use the file now in its place.");
}

TEST_F(FailureHookTest, AllOrNothingKeepsTheFailureForTheMessage)
{
    const QString before = RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'");
    Reported([&] {
        // The first update succeeds and the second fails, so `AllOrNothing` must roll both back
        // and leave no transaction open.
        EXPECT_FALSE(AllOrNothing(db_, [&] {
            return db_.SQLExecute("update Questions set X = 'X'") && db_.SQLExecute("update NoSuchTable set X = ''");
        }));
    });
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE X = 'X'"), before);
    EXPECT_FALSE(db_.InTransaction());
    // The message comes from the failure kept by `AllOrNothing`, not from the rollback that
    // followed it.
    EXPECT_EQ(NotSavedMessage(db_),
              "The change was not saved because of a database error: no such table: NoSuchTable.");
}

TEST(DbFailureGuardTest, FailsTheTestOnAFailureNobodyExpected)
{
    // Intercepted here, so the failure the guard adds does not fail this test
    // (nor does that of a guard the whole program may have).
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Its report lands in `results`; with no expected scope open, the guard turns the failure
        // below into a nonfatal test failure.
        test_support::DbFailureGuard guard;
        ReportFailure({"step", "update Questions set X = ''", SQLITE_READONLY, "attempt to write"});
    }
    // At least one rather than exactly one, since a program-wide guard may add its own result.
    ASSERT_GE(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
    EXPECT_THAT(results.GetTestPartResult(0).message(),
                ::testing::HasSubstr("unexpected database failure at step, SQLite code 8: attempt to write"));
    EXPECT_THAT(results.GetTestPartResult(0).message(), ::testing::HasSubstr("update Questions set X = ''"));
}

TEST(DbFailureGuardTest, LetsExpectedFailuresPassAndRecordsThem)
{
    test_support::DbFailureGuard guard;
    test_support::ExpectedDbFailures outer;
    {
        test_support::ExpectedDbFailures inner;
        // Both scopes are open, but only `inner`, the innermost, receives the failure.
        ReportFailure({"commit", "COMMIT", SQLITE_BUSY, "database is locked"});
        ASSERT_EQ(inner.Failures().size(), 1u);
        EXPECT_EQ(inner.Failures()[0].stage, "commit");
    }
    EXPECT_TRUE(outer.Failures().empty()) << "only the innermost scope records";
}

struct MessageCase {
    int code;
    const char* text;
};
using test_support::PrintTo;

class NotSavedMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(NotSavedMessageTest, SaysWhyInPlainWords)
{
    EXPECT_EQ(NotSavedMessage(GetParam().code, "detail"), GetParam().text);
}

// `SQLITE_READONLY_DBMOVED` and `SQLITE_READONLY_DIRECTORY` are extended forms of
// `SQLITE_READONLY`, yet only the moved file gets its own text, so extended codes are told apart
// before falling back to the primary code. Codes without their own text, such as a constraint, end
// in the detail.
INSTANTIATE_TEST_SUITE_P(
    Codes, NotSavedMessageTest,
    ::testing::Values(MessageCase{SQLITE_READONLY,
                                  "The change was not saved because the database file or its folder cannot be "
                                  "written to (it is read-only)."},
                      MessageCase{SQLITE_CANTOPEN,
                                  "The change was not saved because the database file or its folder cannot be "
                                  "written to (it is read-only)."},
                      MessageCase{SQLITE_READONLY_DBMOVED,
                                  "The change was not saved because the question database file was replaced or "
                                  "moved while the program was running; start the program again to use the file "
                                  "now in its place."},
                      MessageCase{SQLITE_READONLY_DIRECTORY,
                                  "The change was not saved because the database file or its folder "
                                  "cannot be written to (it is read-only)."},
                      MessageCase{SQLITE_BUSY,
                                  "The change was not saved because another program is using the database; please "
                                  "try again."},
                      MessageCase{SQLITE_FULL, "The change was not saved because the disk is full."},
                      MessageCase{SQLITE_IOERR_WRITE,
                                  "The change was not saved because the disk could not be written to."},
                      MessageCase{SQLITE_CORRUPT, "The change was not saved because the database file is damaged."},
                      MessageCase{SQLITE_CONSTRAINT, "The change was not saved because of a database error: detail."}));

TEST(NotSavedMessage, NamesAReasonWhenTheFailureCameWithoutAnExplanation)
{
    // An empty or blank detail is replaced by SQLite's own text for the code. Code 0, which has
    // none, gets a fixed sentence.
    EXPECT_EQ(NotSavedMessage(SQLITE_CONSTRAINT, ""),
              "The change was not saved because of a database error: constraint failed.");
    EXPECT_EQ(NotSavedMessage(SQLITE_MISUSE, "  "),
              "The change was not saved because of a database error: bad parameter or other API misuse.");
    EXPECT_EQ(NotSavedMessage(0, ""), "The change was not saved because of a database error that SQLite did not explain.");
}

} // namespace
} // namespace db
