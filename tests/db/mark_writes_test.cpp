// Only the test's session writes the running and the kept marks: every other
// way to change Mark or KeptMark through the program's connections is
// refused as it runs, reported like any failed write, and leaves both tables
// as they were.
#include "db/database.h"
#include "db/mark_columns.h"
#include "db/not_saved.h"
#include "db/record_set.h"
#include "db/transaction.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/selected_rows.h"
#include "tests/support/layout_change.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace db {
namespace {

using namespace db_test;

// What a refusal leaves: the marks' rows and their tables' layout, and
// everything that points at them.
QStringList MarksAsStored(const QString& path)
{
    return RawRows(path, "SELECT 'Mark', ID, \"Key\", XX FROM main.Mark") +
        RawRows(path, "SELECT 'KeptMark', ID, \"Key\" FROM main.KeptMark") +
        RawRows(path, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
}

class MarkWritesTest : public AwkwardBankTest<> {
protected:
    void PrepareFile() override
    {
        RawExec(path_, "UPDATE Mark SET XX = 'X' WHERE ID IN (2, 3); "
                       "INSERT INTO KeptMark (\"Key\") VALUES ('1'), ('2')");
    }

    RecordSet Rows(const char* sql) { return test_support::Rows(db_.SQLSelect(sql)); }
};

// What a planted write answered, and why, from the connection or, for a
// record set's change, the set.
struct Outcome {
    bool written = false;
    int code = 0;
    QString message;
};

// A form of writing the marks, with what it needs first (statements that
// must pass: an attached alias, a trigger or a view on another table).
struct Plant {
    const char* name;
    QStringList before;
    std::function<Outcome(Database&)> write;
};

void PrintTo(const Plant& plant, std::ostream* os)
{
    *os << plant.name;
}

// A write through the connection.
std::function<Outcome(Database&)> Through(std::function<bool(Database&)> write)
{
    return [write](Database& db) {
        const bool written = write(db);
        return Outcome{written, db.RefusalCode(), db.RefusalMessage()};
    };
}

std::function<Outcome(Database&)> Sql(const char* sql)
{
    return Through([sql](Database& db) { return db.SQLExecute(QString::fromUtf8(sql)); });
}

// A record set's change: its failure stays on the set.
std::function<Outcome(Database&)> OnSet(const char* sql, std::function<bool(RecordSet&)> change)
{
    return [sql, change](Database& db) {
        RecordSet rows = test_support::Rows(db.SQLSelect(QString::fromUtf8(sql)));
        const bool written = change(rows);
        return Outcome{written, rows.ErrorCode(), rows.ErrorMessage()};
    };
}


class MarkWritesRefusedTest : public MarkWritesTest, public ::testing::WithParamInterface<Plant> {};

TEST_P(MarkWritesRefusedTest, AsItRuns)
{
    const Plant& plant = GetParam();
    // An alias is the connection's own; a trigger, a view or a table is one
    // another tool left, as the connection makes none.
    for (const QString& sql : plant.before) {
        if (sql.startsWith("ATTACH")) {
            ASSERT_TRUE(db_.SQLExecute(sql, sql.contains(u'?') ? Values{path_} : Values{}))
                << sql.toStdString() << ": " << db_.ErrorMessage().toStdString();
        } else {
            ASSERT_TRUE(test_support::ChangeLayout(db_.DatabaseFile(), sql)) << sql.toStdString();
        }
    }
    const QStringList before = MarksAsStored(path_);

    test_support::ExpectedDbFailures failures;
    const Outcome outcome = plant.write(db_);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.code, SQLITE_AUTH) << outcome.message.toStdString();
    // Logged and told, as every failed write is.
    ASSERT_FALSE(failures.Failures().empty());
    EXPECT_EQ(failures.Failures().back().code, SQLITE_AUTH);
    EXPECT_EQ(NotSavedMessage(outcome.code, outcome.message),
              "The change was not saved because a write to the marks of the answered questions was refused, as "
              "only the test itself may change them.");
    EXPECT_EQ(MarksAsStored(path_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MarkWritesRefusedTest,
    ::testing::Values(
        Plant{"Update", {}, Sql("UPDATE Mark SET XX = 'P'")},
        Plant{"UpdateInSmallLetters", {}, Sql("update mark set xx = ''")},
        Plant{"UpdateOrReplace", {}, Sql("UPDATE OR REPLACE Mark SET XX = 'P' WHERE ID = 1")},
        Plant{"UpdateQuoted", {}, Sql("UPDATE \"main\".\"KeptMark\" SET \"Key\" = '9'")},
        Plant{"UpdateInBrackets", {}, Sql("UPDATE [Mark] SET [XX] = 'P'")},
        Plant{"UpdateInBackquotes", {}, Sql("UPDATE `KeptMark` SET `Key` = '9'")},
        Plant{"UpdateFromAWith", {}, Sql("WITH doomed AS (SELECT ID FROM Mark) UPDATE Mark SET XX = 'P' "
                                         "WHERE ID IN doomed")},
        Plant{"UpdateReturning", {}, Sql("UPDATE Mark SET XX = 'P' RETURNING ID")},
        Plant{"Insert", {}, Sql("INSERT INTO KeptMark (\"Key\") VALUES ('7')")},
        Plant{"InsertSelected", {}, Sql("INSERT INTO KeptMark (\"Key\") SELECT ID FROM Questions")},
        Plant{"InsertOrReplace", {}, Sql("INSERT OR REPLACE INTO Mark (ID, XX) VALUES (1, 'P')")},
        Plant{"InsertOrIgnore", {}, Sql("INSERT OR IGNORE INTO KeptMark (ID, \"Key\") VALUES (9, '9')")},
        Plant{"Replace", {}, Sql("REPLACE INTO Mark (ID, XX) VALUES (1, 'P')")},
        Plant{"Upsert", {}, Sql("INSERT INTO Mark (ID, XX) VALUES (1, 'P') ON CONFLICT (ID) DO UPDATE SET XX = "
                                "excluded.XX")},
        Plant{"Delete", {}, Sql("DELETE FROM KeptMark")},
        Plant{"DeleteSome", {}, Sql("DELETE FROM main.Mark WHERE ID > 1")},
        Plant{"BuiltAtRunTime",
              {},
              Through([](Database& db) {
                  const QString table = QStringLiteral("Ma") + QLatin1Char('r') + QStringLiteral("k");
                  return db.SQLExecute(QStringLiteral("UP") + QStringLiteral("DATE ") + table +
                                       QStringLiteral(" SET XX = ?"),
                                       {QStringLiteral("P")});
              })},
        Plant{"ThroughAnAttachedAlias",
              {"ATTACH DATABASE ? AS other"},
              Sql("UPDATE other.Mark SET XX = 'P'")},
        Plant{"DeleteThroughAnAttachedAlias", {"ATTACH DATABASE ? AS other"}, Sql("DELETE FROM other.KeptMark")},
        Plant{"InsertRecord",
              {},
              Through([](Database& db) { return db.InsertRecord("Mark", {{"ID", 99}, {"XX", "P"}}); })},
        Plant{"InsertRecordOtherCapitals",
              {},
              Through([](Database& db) { return db.InsertRecord("keptmark", {{"Key", "9"}}); })},
        Plant{"FieldByName", {}, OnSet("SELECT * FROM Mark", [](RecordSet& rows) {
                  rows.Edit();
                  rows.Field("XX").SetStringValue("P");
                  return rows.Update();
              })},
        Plant{"FieldByList", {}, OnSet("SELECT ID, XX FROM Mark WHERE ID = 2", [](RecordSet& rows) {
                  rows.Edit();
                  rows.Field(mark_table::XX).SetStringValue(QString());
                  return rows.Update();
              })},
        Plant{"DeleteRecord",
              {},
              OnSet("SELECT * FROM KeptMark", [](RecordSet& rows) { return rows.DeleteRecord(); })},
        Plant{"DropTable", {}, Sql("DROP TABLE KeptMark")},
        Plant{"DropTableIfExists", {}, Sql("DROP TABLE IF EXISTS main.Mark")},
        Plant{"RenameTable", {}, Sql("ALTER TABLE Mark RENAME TO OldMark")},
        Plant{"AddColumn", {}, Sql("ALTER TABLE KeptMark ADD COLUMN Extra TEXT")},
        Plant{"RenameColumn", {}, Sql("ALTER TABLE Mark RENAME COLUMN XX TO YY")},
        Plant{"DropColumn", {}, Sql("ALTER TABLE Mark DROP COLUMN XX")},
        Plant{"TriggerOnTheMarks", {}, Sql("CREATE TRIGGER undo AFTER UPDATE ON Mark BEGIN SELECT 1; END")},
        Plant{"TemporaryTriggerOnTheMarks",
              {},
              Sql("CREATE TEMP TRIGGER undo BEFORE DELETE ON main.KeptMark BEGIN SELECT 1; END")},
        Plant{"TriggerOfAnotherTable",
              {"CREATE TRIGGER stamp AFTER UPDATE ON Questions BEGIN UPDATE Mark SET XX = 'T'; END"},
              Sql("UPDATE Questions SET Remember = 'Z'")},
        Plant{"TemporaryTriggerOfAnotherTable",
              {"CREATE TEMP TRIGGER forget AFTER INSERT ON main.Recall BEGIN DELETE FROM KeptMark; END"},
              Through([](Database& db) { return db.InsertRecord("Recall", {{"Chapter", "x"}}); })},
        Plant{"ViewWrittenInstead",
              {"CREATE VIEW Marks AS SELECT * FROM Mark",
               "CREATE TRIGGER marks INSTEAD OF UPDATE ON Marks BEGIN UPDATE Mark SET XX = NEW.XX WHERE ID = "
               "OLD.ID; END"},
              Sql("UPDATE Marks SET XX = 'V'")},
        Plant{"IndexOnTheMarks", {}, Sql("CREATE UNIQUE INDEX one ON KeptMark (\"Key\")")},
        Plant{"TemporaryTableAsTheMarks", {}, Sql("CREATE TEMP TABLE Mark AS SELECT * FROM main.Mark")},
        Plant{"TemporaryViewAsTheMarks", {}, Sql("CREATE TEMP VIEW KeptMark AS SELECT 1 AS ID, '5' AS \"Key\"")},
        Plant{"TemporaryTableRenamedToTheMarks",
              {"CREATE TEMP TABLE Stand (ID, \"Key\", XX)"},
              Sql("ALTER TABLE temp.Stand RENAME TO Mark")},
        Plant{"TableAsTheMarksInAnAttachedFile",
              {"ATTACH DATABASE ':memory:' AS spare"},
              Sql("CREATE TABLE spare.KeptMark AS SELECT * FROM main.KeptMark")},
        Plant{"WritableSchema", {}, Sql("PRAGMA writable_schema = ON")},
        Plant{"InsideATransaction", {}, Through([](Database& db) {
                  return AllOrNothing(db, [&] {
                      return db.SQLExecute("UPDATE Questions SET Remember = 'Z'") &&
                          db.SQLExecute("DELETE FROM KeptMark");
                  });
              })}),
    [](const ::testing::TestParamInfo<Plant>& info) { return std::string(info.param.name); });

// The refusal holds on every connection the program opens, and a refused
// write inside an operation takes the operation's other writes with it.
TEST_F(MarkWritesTest, EveryConnectionRefusesAndTheOperationIsUndone)
{
    const QStringList before = RawDump(path_);
    test_support::ExpectedDbFailures failures;
    Database second;
    ASSERT_TRUE(second.Connect(*claim_)) << second.ErrorMessage().toStdString();
    EXPECT_FALSE(second.SQLExecute("UPDATE Mark SET XX = 'P'"));
    EXPECT_EQ(second.ErrorCode(), SQLITE_AUTH);
    EXPECT_FALSE(AllOrNothing(db_, [&] {
        return db_.SQLExecute("UPDATE Questions SET Remember = 'Z'") && db_.SQLExecute("DELETE FROM KeptMark");
    }));
    EXPECT_EQ(RawDump(path_), before) << "the operation's write to Questions was undone too";
}

// Reading the marks, and changing anything else, goes on as before: the
// same statements of other tables, through a view and a trigger another tool
// left over the marks, an attached file.
TEST_F(MarkWritesTest, ReadsAndOtherTablesPass)
{
    RecordSet marks = Rows("SELECT ID, XX FROM Mark WHERE XX = 'X'");
    EXPECT_EQ(marks.RecordCount(), 2);
    EXPECT_EQ(Rows("SELECT count(*) FROM KeptMark").IdxField(1).StringValue(), "2");
    ASSERT_TRUE(test_support::ChangeLayout(
        db_.DatabaseFile(), "CREATE VIEW Answered AS SELECT ID FROM Mark; "
                            "CREATE TRIGGER stamp AFTER UPDATE ON Questions BEGIN UPDATE Recall SET Count = 'T'; END"));
    for (const char* sql :
         {"UPDATE Questions SET Remember = 'Z'", "INSERT INTO Recall (Chapter) VALUES ('x')",
          "UPDATE Questions SET Remember = 'Y'", "ATTACH DATABASE ':memory:' AS spare", "PRAGMA cache_size = -2000"})
        EXPECT_TRUE(db_.SQLExecute(sql)) << sql << ": " << db_.ErrorMessage().toStdString();
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Recall WHERE Count = 'T'"), RawValue(path_, "SELECT count(*) FROM Recall"));
    EXPECT_EQ(Rows("SELECT count(*) FROM Answered").IdxField(1).StringValue(), RawValue(path_, "SELECT count(*) FROM Mark"));
}

} // namespace
} // namespace db
