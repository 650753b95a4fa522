// The bank stays readable by SQLite 3.6, whose programs other users still
// open it with: whatever the program lays out, or adds as a bank opens, is
// a table or an index that version reads (SQLite refuses a whole file whose
// schema holds one it cannot), and the file keeps the rollback journal's
// header and schema format 4.
#include "db/bank_claim.h"
#include "db/database.h"
#include "db/installer.h"
#include "db_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

// The bank before it is opened: as written, as the installer makes it, an
// older layout, one with the indexes an earlier version read keys through,
// one another tool left in write-ahead logging.
struct Bank {
    const char* name;
    bool installed;
    const char* before;
};

void PrintTo(const Bank& bank, std::ostream* os)
{
    *os << bank.name;
}

class ReadableSchema : public ::testing::TestWithParam<Bank> {};

TEST_P(ReadableSchema, EveryTableAndIndexIsOneSQLite36Reads)
{
    const Bank& bank = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path;
    if (bank.installed) {
        path = QDir(dir.path()).filePath("ZelD.rsd");
        const InstallResult installed = InstallQuestionDatabase(path, {"Ada", "Lovelace"});
        ASSERT_EQ(installed.status, InstallStatus::Created) << installed.message.toStdString();
    } else {
        path = WriteBank(dir, AwkwardBank());
    }
    RawExec(path, bank.before);
    {
        BankClaim claim = test_support::ClaimOf(path);
        Database db;
        ASSERT_TRUE(db.Connect(claim)) << db.ErrorMessage().toStdString();
    }

    // An index on a part of a table needs SQLite 3.8, one on an expression 3.9.
    EXPECT_EQ(RawRows(path, "SELECT m.name FROM sqlite_master AS m JOIN pragma_index_list(m.tbl_name) AS i ON "
                            "i.name = m.name WHERE m.type = 'index' AND (i.partial OR EXISTS (SELECT 1 FROM "
                            "pragma_index_xinfo(m.name) WHERE cid = -2))"),
              QStringList());
    // A table without row ids needs 3.8.2, a strict one 3.37, a generated column 3.31.
    EXPECT_EQ(RawRows(path, "SELECT name FROM pragma_table_list WHERE schema = 'main' AND (wr OR strict)"),
              QStringList());
    EXPECT_EQ(RawRows(path, "SELECT m.name || '.' || c.name FROM sqlite_master AS m JOIN pragma_table_xinfo(m.name) "
                            "AS c WHERE m.type = 'table' AND c.hidden IN (2, 3)"),
              QStringList());
    // A view's or a trigger's text would need judging on its own: the
    // program makes none.
    EXPECT_EQ(RawRows(path, "SELECT type || ' ' || name FROM sqlite_master WHERE type NOT IN ('table', 'index')"),
              QStringList());
    // Only the plain indexes the keys are read through; an earlier version's are gone.
    EXPECT_EQ(RawRows(path, "SELECT name || '|' || sql FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              (QStringList{"CloneByKey|CREATE INDEX \"CloneByKey\" ON \"Clone\" (\"Clone\")",
                           "KeptMarkByKey|CREATE INDEX \"KeptMarkByKey\" ON \"KeptMark\" (\"Key\")"}));

    // Bytes 18 and 19: written and read in the rollback journal (1), which
    // every version reads; 44 to 47: schema format 4 at most (3.3.0).
    const QByteArray header = ReadAll(path).left(100);
    ASSERT_EQ(header.size(), 100);
    EXPECT_EQ(int(header[18]), 1);
    EXPECT_EQ(int(header[19]), 1);
    const quint32 format = (quint32(quint8(header[44])) << 24) | (quint32(quint8(header[45])) << 16) |
        (quint32(quint8(header[46])) << 8) | quint32(quint8(header[47]));
    EXPECT_LE(format, 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, ReadableSchema,
    ::testing::Values(
        Bank{"AsWritten", false, ""}, Bank{"AsInstalled", true, ""},
        Bank{"OfTheLayoutBeforeKeptMark", false,
             "DROP TABLE KeptMark; DROP TABLE QuestionKey; DROP INDEX CloneByKey; ALTER TABLE Clone DROP COLUMN "
             "Answered; PRAGMA user_version = 0"},
        Bank{"WithAnEarlierVersionsKeyIndexes", false,
             "DROP INDEX KeptMarkByKey; DROP INDEX CloneByKey; CREATE INDEX \"KeptMarkKeys\" ON \"KeptMark\" "
             "(CAST(\"Key\" AS INTEGER)) WHERE \"Key\" <> '' AND \"Key\" NOT GLOB '*[^0-9]*' AND length(\"Key\") "
             "<= 18; CREATE INDEX \"CloneKeys\" ON \"Clone\" (CAST(\"Clone\" AS INTEGER)) WHERE \"Clone\" <> '' AND "
             "\"Clone\" NOT GLOB '*[^0-9]*' AND length(\"Clone\") <= 18"},
        Bank{"LeftInWriteAheadLogging", false, "PRAGMA journal_mode = WAL"}),
    [](const ::testing::TestParamInfo<Bank>& info) { return std::string(info.param.name); });

} // namespace
} // namespace db
