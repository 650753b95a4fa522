// A question database that lacks a table, a column, the row ids of a table
// or the settings row the program uses, as another program or a hand might
// leave it, is refused when it is opened, like a damaged file, and the
// refusal names what is missing. Nothing is written to it.
#include "db/database.h"
#include "db/schema.h"
#include "db_test_support.h"

#include <QDir>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

struct Change {
    QString name;
    QString sql;     // run on the bank before it is opened; empty: none
    QString missing; // what the refusal names; empty: the bank is accepted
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
    for (const TableSchema& table : Tables())
        changes.push_back({"no table " + table.name, "DROP TABLE \"" + table.name + "\"",
                           "it has no table " + table.name});
    changes.push_back({"no Questions.X", "ALTER TABLE Questions DROP COLUMN X", "its table Questions has no column X"});
    changes.push_back({"no Terms.def", "ALTER TABLE Terms DROP COLUMN def", "its table Terms has no column def"});
    changes.push_back({"two columns gone", "ALTER TABLE Clone DROP COLUMN MarkLast; ALTER TABLE Mark DROP COLUMN XX",
                       "its table Mark has no column XX; its table Clone has no column MarkLast"});
    changes.push_back({"a view in place of a table",
                       "DROP TABLE Vocab; CREATE VIEW Vocab AS SELECT ID, terms AS Terms, def AS Def, chapter AS "
                       "Extra FROM Terms",
                       "it has no table Vocab"});
    changes.push_back({"no settings row", "DELETE FROM Settings1", "its table Settings1 has no row"});
    changes.push_back({"chapters without row ids",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT, Line TEXT) "
                       "WITHOUT ROWID; INSERT INTO Chapters VALUES (1, 'Physics', '')",
                       "its table Chapters has no row ids"});
    changes.push_back({"sessions without row ids",
                       "CREATE TABLE CloneOld AS SELECT * FROM Clone; DROP TABLE Clone; CREATE TABLE Clone (" +
                           CloneColumnsWithKey() + ") WITHOUT ROWID",
                       "its table Clone has no row ids"});
    // Chapter columns declared so that a comparison of names bends: twins
    // in other capitals match, "1.50" is stored as 1.5 and compared as a number.
    const QString bent = " which does not compare chapter names as exact text";
    changes.push_back({"caseless chapters",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter TEXT COLLATE "
                       "NOCASE, Line TEXT)",
                       "its table Chapters declares its column Chapter as TEXT COLLATE NOCASE," + bent});
    changes.push_back({"numeric question chapters",
                       "ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE Questions ADD COLUMN Chapter "
                       "NUMERIC",
                       "its table Questions declares its column Chapter as NUMERIC," + bent});
    changes.push_back({"both, and the session's",
                       "ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE Questions ADD COLUMN Chapter "
                       "INTEGER COLLATE NOCASE; ALTER TABLE Settings1 RENAME COLUMN Chapter TO Old; ALTER TABLE "
                       "Settings1 ADD COLUMN Chapter REAL",
                       "its table Questions declares its column Chapter as INTEGER COLLATE NOCASE," + bent +
                           "; its table Settings1 declares its column Chapter as REAL," + bent});
    changes.push_back({"chapters of other text types",
                       "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, Chapter VARCHAR(40) "
                       "COLLATE BINARY, Line); ALTER TABLE Questions RENAME COLUMN Chapter TO Old; ALTER TABLE "
                       "Questions ADD COLUMN Chapter",
                       ""});
    changes.push_back({"everything", "", ""});
    changes.push_back({"settings row and more", "INSERT INTO Settings1 (skin) VALUES ('Fire')", ""});
    changes.push_back({"names in other letters", "ALTER TABLE Questions RENAME COLUMN Chapter TO CHAPTER", ""});
    changes.push_back({"a table and a column of someone else's",
                       "CREATE TABLE Notes (a TEXT); ALTER TABLE Terms ADD COLUMN source TEXT", ""});
    return changes;
}

TEST(IncompleteBankTest, ABankLackingATableOrAColumnIsRefusedNamingItAndLeftAsItWas)
{
    for (const Change& change : Changes()) {
        for (const OpeningCheck check : {OpeningCheck::kSchema, OpeningCheck::kEveryPage}) {
            SCOPED_TRACE(change.name.toStdString() + (check == OpeningCheck::kSchema ? ", schema" : ", every page"));
            QTemporaryDir dir;
            const QString path = WriteBank(dir, AwkwardBank());
            if (!change.sql.isEmpty())
                RawExec(path, change.sql);
            const QByteArray before = ReadAll(path);

            Database db;
            const bool connected = db.Connect(path, check);
            if (change.missing.isEmpty()) {
                EXPECT_TRUE(connected) << db.ErrorMessage().toStdString();
                EXPECT_EQ(db.ConnectFailure(), OpenFailure::kNone);
            } else {
                EXPECT_FALSE(connected);
                EXPECT_FALSE(db.IsConnected());
                EXPECT_EQ(db.ConnectFailure(), OpenFailure::kIncomplete);
                EXPECT_EQ(db.ErrorMessage(), change.missing);
                EXPECT_FALSE(db.SQLExecute("UPDATE Settings1 SET skin = 'Fire'"));
            }
            db = Database();
            EXPECT_EQ(ReadAll(path), before) << "nothing written";
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bank.rsd"}) << "no journal left";
        }
    }
}

} // namespace
} // namespace db
