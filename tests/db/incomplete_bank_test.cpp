// A question database that lacks a table, a column or the settings row the
// program uses, as another program or a hand might leave it, is refused when
// it is opened, like a damaged file, and the refusal names what is missing.
// One declared so that this program cannot work with it (a view in a table's
// place, a table without row ids, chapter columns that bend comparisons, an
// index on UPPER) is refused as unusable, never as damaged. Nothing is
// written to either, also where the opening would upgrade the bank.
#include "db/database.h"
#include "db/not_saved.h"
#include "db/schema.h"
#include "db_test_support.h"

#include <QDir>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

struct Change {
    QString name;
    QString sql;     // run on the bank before it is opened; empty: none
    QString missing; // what the refusal names; empty: the bank is accepted
    OpenFailure refusedAs = OpenFailure::kIncomplete;
};

// Clone's columns, its text ID made the key a WITHOUT ROWID table needs.
QString CloneColumnsWithKey()
{
    QStringList columns;
    for (const QString& column : FindTable("Clone")->columns)
        columns.append("\"" + column + "\"" + (column == "ID" ? " TEXT PRIMARY KEY" : " TEXT"));
    return columns.join(", ");
}

std::vector<Change> Changes()
{
    std::vector<Change> changes;
    // KeptMark, QuestionKey and CloneCounted, which later layouts added, are
    // not missing: an older bank gains them at opening (older_bank_test,
    // question_keys_test, earlier_session_naming_test).
    for (const TableSchema& table : Tables())
        if (table.name != "KeptMark" && table.name != "QuestionKey" && table.name != "CloneCounted")
            changes.push_back({"no table " + table.name, "DROP TABLE \"" + table.name + "\"",
                               "it has no table " + table.name});
    changes.push_back({"no Questions.X", "ALTER TABLE Questions DROP COLUMN X", "its table Questions has no column X"});
    changes.push_back({"no Terms.def", "ALTER TABLE Terms DROP COLUMN def", "its table Terms has no column def"});
    changes.push_back({"two columns gone", "ALTER TABLE Clone DROP COLUMN MarkLast; ALTER TABLE Mark DROP COLUMN XX",
                       "its table Mark has no column XX; its table Clone has no column MarkLast"});
    changes.push_back({"a view in place of a table",
                       "DROP TABLE Vocab; CREATE VIEW Vocab AS SELECT ID, terms AS Terms, def AS Def, chapter AS "
                       "Extra FROM Terms",
                       "its Vocab is a view, not a table, so its rows cannot be changed", OpenFailure::kUnusable});
    changes.push_back({"a view in place of a table, in other capitals",
                       "DROP TABLE Recall; CREATE VIEW recall (ID, Chapter, Time, Count, Correct, Incorrect, Score, "
                       "Call, QNUM) AS SELECT 1, 2, 3, 4, 5, 6, 7, 8, 9",
                       "its Recall is a view, not a table, so its rows cannot be changed", OpenFailure::kUnusable});
    changes.push_back({"a view in place of a table, and a column gone",
                       "DROP TABLE Vocab; CREATE VIEW Vocab AS SELECT * FROM Terms; ALTER TABLE Questions DROP "
                       "COLUMN X",
                       "its table Questions has no column X"});
    changes.push_back({"no settings row", "DELETE FROM Settings1", "its table Settings1 has no row"});
    changes.push_back({"chapters without row ids",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT, Line TEXT) "
                       "WITHOUT ROWID; INSERT INTO Chapters VALUES (1, 'Physics', '')",
                       "its table Chapters has no row ids, by which this program changes its rows",
                       OpenFailure::kUnusable});
    changes.push_back({"sessions without row ids",
                       "CREATE TABLE CloneOld AS SELECT * FROM Clone; DROP TABLE Clone; CREATE TABLE Clone (" +
                           CloneColumnsWithKey() + ") WITHOUT ROWID",
                       "its table Clone has no row ids, by which this program changes its rows",
                       OpenFailure::kUnusable});
    // Chapter columns declared so that a comparison of names bends: twins
    // in other capitals match, "1.50" is stored as 1.5 and compared as a number.
    const QString bent = " which does not compare chapter names as exact text";
    changes.push_back({"caseless chapters",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT COLLATE "
                       "NOCASE, Line TEXT)",
                       "its table Chapters declares its column Chapter as TEXT COLLATE NOCASE," + bent,
                       OpenFailure::kUnusable});
    changes.push_back({"numeric question chapters",
                       "ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE Questions ADD COLUMN Chapter "
                       "NUMERIC",
                       "its table Questions declares its column Chapter as NUMERIC," + bent, OpenFailure::kUnusable});
    changes.push_back({"both, and the session's",
                       "ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE Questions ADD COLUMN Chapter "
                       "INTEGER COLLATE NOCASE; ALTER TABLE Settings1 RENAME COLUMN Chapter TO Old; ALTER TABLE "
                       "Settings1 ADD COLUMN Chapter REAL",
                       "its table Questions declares its column Chapter as INTEGER COLLATE NOCASE," + bent +
                           "; its table Settings1 declares its column Chapter as REAL," + bent,
                       OpenFailure::kUnusable});
    changes.push_back({"chapters of other text types",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter VARCHAR(40) "
                       "COLLATE BINARY, Line); ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE "
                       "Questions ADD COLUMN Chapter",
                       ""});
    // Indexes keyed on SQLite's UPPER, which folds A to Z only: this program's
    // folds every alphabet, so its keys for "Übung" would not be the index's.
    const QString onUpper =
        " is built on UPPER, which this program computes differently from other programs for letters beyond A to Z";
    changes.push_back({"an index on UPPER(Chapter)", "CREATE INDEX loud ON Chapters (upper(Chapter))",
                       "its index loud" + onUpper, OpenFailure::kUnusable});
    changes.push_back({"UPPER quoted, and a comment before its bracket",
                       "CREATE INDEX \"by chapter\" ON Questions (\"UPPER\" /* ( */ (Chapter), ID)",
                       "its index by chapter" + onUpper, OpenFailure::kUnusable});
    changes.push_back({"UPPER in an index's condition",
                       "CREATE INDEX remembered ON Questions (ID) WHERE Upper(Remember) = 'R'",
                       "its index remembered" + onUpper, OpenFailure::kUnusable});
    changes.push_back({"UPPER through a virtual column",
                       "ALTER TABLE Chapters ADD COLUMN Shout TEXT AS (upper(Chapter)) VIRTUAL; CREATE INDEX shouted "
                       "ON Chapters (Shout)",
                       "its index shouted" + onUpper, OpenFailure::kUnusable});
    changes.push_back(
        {"an index on UPPER and caseless chapters",
         "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT COLLATE "
         "NOCASE, Line TEXT); CREATE INDEX loud ON Terms (upper(terms))",
         "its table Chapters declares its column Chapter as TEXT COLLATE NOCASE," + bent + "; its index loud" + onUpper,
         OpenFailure::kUnusable});
    changes.push_back({"indexes that do not call UPPER",
                       "CREATE INDEX upper_chapters ON Chapters (Chapter COLLATE NOCASE, Line); CREATE INDEX low ON "
                       "Questions (lower(Chapter)); CREATE INDEX noted ON Questions (ID /* upper(x) */) WHERE Chapter "
                       "<> 'upper(x)'; CREATE TABLE Notes (\"upper\" TEXT, Loud TEXT AS (upper(\"upper\")) STORED); "
                       "CREATE INDEX kept ON Notes (\"upper\", Loud)",
                       ""});
    changes.push_back({"everything", "", ""});
    changes.push_back({"settings row and more", "INSERT INTO Settings1 (skin) VALUES ('Fire')", ""});
    changes.push_back({"names in other letters", "ALTER TABLE Questions RENAME COLUMN Chapter TO CHAPTER", ""});
    changes.push_back({"a table and a column of someone else's",
                       "CREATE TABLE Notes (a TEXT); ALTER TABLE Terms ADD COLUMN source TEXT", ""});
    return changes;
}

// What an opening would write into a bank of an older layout, or one another
// tool changed: the kept largest key below a kept mark, no kept key table, no
// index of the copies' keys, no answered count of a saved session.
const char* const kUpgradeDue =
    "INSERT INTO KeptMark (\"Key\") VALUES ('179'); DROP TABLE QuestionKey; DROP INDEX CloneByKey; "
    "ALTER TABLE Clone DROP COLUMN Answered";

TEST(IncompleteBankTest, ABankLackingATableOrAColumnIsRefusedNamingItAndLeftAsItWas)
{
    // Each refusal also where the opening would first upgrade the bank: every
    // check that refuses runs before anything is written.
    std::vector<std::pair<Change, bool>> cases;
    for (const Change& change : Changes()) {
        cases.emplace_back(change, false);
        if (!change.missing.isEmpty())
            cases.emplace_back(change, true);
    }
    for (const auto& [change, upgradeDue] : cases) {
        for (const OpeningCheck check : {OpeningCheck::kSchema, OpeningCheck::kEveryPage}) {
            SCOPED_TRACE(change.name.toStdString() + (upgradeDue ? ", upgrade due" : "") +
                         (check == OpeningCheck::kSchema ? ", schema" : ", every page"));
            QTemporaryDir dir;
            const QString path = WriteBank(dir, AwkwardBank());
            if (upgradeDue)
                RawExec(path, kUpgradeDue);
            if (!change.sql.isEmpty())
                RawExec(path, change.sql);
            const QByteArray before = ReadAll(path);

            BankClaim claim = test_support::ClaimOf(path);
            Database db;
            const bool connected = db.Connect(claim, check);
            if (change.missing.isEmpty()) {
                EXPECT_TRUE(connected) << db.ErrorMessage().toStdString();
                EXPECT_EQ(db.ConnectFailure(), OpenFailure::kNone);
            } else {
                EXPECT_FALSE(connected);
                EXPECT_FALSE(db.IsConnected());
                EXPECT_EQ(db.ConnectFailure(), change.refusedAs);
                EXPECT_EQ(db.ErrorMessage(), change.missing);
                // A sound file is never called damaged, whoever reads the failure.
                if (change.refusedAs == OpenFailure::kUnusable) {
                    EXPECT_FALSE(NotReadMessage("The bank", db).contains("damaged"));
                }
                EXPECT_FALSE(db.SQLExecute("UPDATE Settings1 SET skin = 'Fire'"));
            }
            db = Database();
            claim.Release();
            EXPECT_EQ(ReadAll(path), before) << "nothing written";
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bank.rsd"}) << "no journal left";
        }
    }
}

} // namespace
} // namespace db
