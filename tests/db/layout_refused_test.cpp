// After the opening, the program's connections create, alter and drop no
// table, index, view or trigger, in any schema: what a later statement added
// would stay in the file (a partial or expression index, a table without row
// ids, a generated column), and SQLite before 3.8 refuses a whole file that
// holds one. The opening's and the upgrade's layout are made before.
#include "db/bank_claim.h"
#include "db/database.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "db_test_support.h"
#include "tests/support/bank_builder.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"
#include "tests/support/selected_rows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace db {
namespace {

using namespace db_test;

// A change of the layout planted in the program's connection, with what it
// needs first: an attached file (run by the connection), or a part another
// tool left (laid in through the tests' door).
struct LayoutPlant {
    const char* name;
    const char* attach;
    const char* left;
    const char* sql;
};

void PrintTo(const LayoutPlant& plant, std::ostream* os)
{
    *os << plant.name;
}

class LayoutRefused : public ::testing::TestWithParam<LayoutPlant> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = WriteBank(home_, AwkwardBank());
    }

    // Every part of every schema the connection sees, with its text.
    static QStringList Layout(Database& db)
    {
        QStringList parts;
        RecordSet schemas = test_support::Rows(db.SQLSelect("SELECT name FROM pragma_database_list ORDER BY name"));
        for (; !schemas.AtEOF(); schemas.MoveNext()) {
            const QString schema = schemas.IdxField(1).StringValue();
            RecordSet rows = test_support::Rows(db.SQLSelect(
                "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM \"" + schema + "\".sqlite_master"));
            for (; !rows.AtEOF(); rows.MoveNext())
                parts << schema + ": " + rows.IdxField(1).StringValue();
        }
        parts.sort();
        return parts;
    }

    QTemporaryDir home_;
    QString path_;
};

// Each is refused as it is prepared, logged and told as not saved; the
// layout stays as it was in every schema, the operation it was part of is
// undone, and the connection's own writes go on.
TEST_P(LayoutRefused, AsItIsPreparedAndNothingStays)
{
    const LayoutPlant& plant = GetParam();
    const BankClaim claim = test_support::ClaimOf(path_);
    Database db;
    ASSERT_TRUE(db.Connect(claim)) << db.ErrorMessage().toStdString();
    if (*plant.attach) {
        ASSERT_TRUE(db.SQLExecute(plant.attach)) << db.ErrorMessage().toStdString();
    }
    if (*plant.left) {
        ASSERT_TRUE(test_support::ChangeLayout(db.DatabaseFile(), plant.left));
    }
    const QStringList before = Layout(db);
    const QString line = RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 1");
    {
        test_support::ExpectedDbFailures failures;
        EXPECT_FALSE(AllOrNothing(db, [&] {
            return db.SQLExecute("UPDATE Chapters SET Line = 'undone' WHERE rowid = 1") && db.SQLExecute(plant.sql);
        }));
        EXPECT_EQ(db.RefusalCode(), SQLITE_AUTH) << db.RefusalMessage().toStdString();
        ASSERT_FALSE(failures.Failures().empty()) << "logged";
        EXPECT_EQ(failures.Failures().back().code, SQLITE_AUTH);
        EXPECT_EQ(NotSavedMessage(db), "The change was not saved because a change of the database's tables or "
                                       "indexes was refused, as only its opening makes them.");
    }
    EXPECT_EQ(Layout(db), before);
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 1"), line) << "the operation was undone";
    ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = 'own' WHERE rowid = 1")) << db.ErrorMessage().toStdString();
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 1"), "own");
}

INSTANTIATE_TEST_SUITE_P(
    Plants, LayoutRefused,
    ::testing::Values(
        LayoutPlant{"PartialIndex", "", "", "CREATE INDEX part ON Questions (Chapter) WHERE Chapter <> ''"},
        LayoutPlant{"ExpressionIndex", "", "", "CREATE INDEX folded ON Chapters (lower(Chapter))"},
        LayoutPlant{"PlainIndex", "", "", "create index byLine on chapters (Line)"},
        LayoutPlant{"UniqueIndexIfNotExists", "", "", "CREATE UNIQUE INDEX IF NOT EXISTS one ON Terms (Terms)"},
        LayoutPlant{"TableWithoutRowIds", "", "", "CREATE TABLE Kept (k TEXT PRIMARY KEY) WITHOUT ROWID"},
        LayoutPlant{"TableFromASelect", "", "", "CREATE TABLE Kept AS SELECT * FROM Questions"},
        LayoutPlant{"GeneratedColumn", "", "",
                    "ALTER TABLE Questions ADD COLUMN Loud TEXT GENERATED ALWAYS AS (upper(Chapter)) VIRTUAL"},
        LayoutPlant{"AddedColumn", "", "", "ALTER TABLE Recall ADD COLUMN Extra TEXT"},
        LayoutPlant{"RenamedTable", "", "", "ALTER TABLE Terms RENAME TO Words"},
        LayoutPlant{"RenamedColumn", "", "", "ALTER TABLE Chapters RENAME COLUMN Line TO Score"},
        LayoutPlant{"DroppedColumn", "", "", "ALTER TABLE Recall DROP COLUMN Correct"},
        LayoutPlant{"DroppedTable", "", "", "DROP TABLE Vocab"},
        LayoutPlant{"DroppedIndex", "", "", "DROP INDEX CloneByKey"},
        LayoutPlant{"View", "", "", "CREATE VIEW Wrong AS SELECT * FROM Questions"},
        LayoutPlant{"DroppedView", "", "CREATE VIEW Wrong AS SELECT * FROM Questions", "DROP VIEW Wrong"},
        LayoutPlant{"Trigger", "", "",
                    "CREATE TRIGGER stamp AFTER UPDATE ON Chapters BEGIN UPDATE Recall SET Count = 'T'; END"},
        LayoutPlant{"DroppedTrigger", "",
                    "CREATE TRIGGER stamp AFTER UPDATE ON Recall BEGIN SELECT 1; END", "DROP TRIGGER stamp"},
        LayoutPlant{"TemporaryTable", "", "", "CREATE TEMP TABLE Scratch AS SELECT * FROM Questions"},
        LayoutPlant{"TemporaryView", "", "", "CREATE TEMPORARY VIEW Wrong AS SELECT * FROM Questions"},
        LayoutPlant{"TemporaryTrigger", "", "",
                    "CREATE TEMP TRIGGER stamp AFTER UPDATE ON main.Chapters BEGIN SELECT 1; END"},
        LayoutPlant{"TableInAnAttachedFile", "ATTACH DATABASE ':memory:' AS spare", "",
                    "CREATE TABLE spare.Copied (k TEXT PRIMARY KEY) WITHOUT ROWID"},
        LayoutPlant{"IndexInAnAttachedFile", "ATTACH DATABASE ':memory:' AS spare", "CREATE TABLE spare.Copied (k)",
                    "CREATE INDEX spare.byK ON Copied (k) WHERE k > 0"}),
    [](const ::testing::TestParamInfo<LayoutPlant>& info) { return std::string(info.param.name); });

} // namespace
} // namespace db
