// A bank opens by what it holds, not by the number in its user_version alone:
// one of the layout before KeptMark gains the table, with the last session's
// marks Mark kept as "S", whatever number another tool set; a later version's
// number is kept. A bank a later version of the program wrote (a number above
// this program's) is refused, with nothing written, until its claim accepts
// it: the user is told first.
#include "db/database.h"
#include "db/schema.h"
#include "db_test_support.h"

#include <QDir>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

struct OlderBank {
    const char* name;
    bool keptMark;     // the file has the table KeptMark
    int version;       // its user_version
    bool accepted;     // the claim accepts a later version's bank
    // What follows: refused as a later version's bank (nothing written), or
    // opened with that number and the session's keys in KeptMark.
    bool refused;
    int versionAfter;
    const char* keptAfter;
};

void PrintTo(const OlderBank& c, std::ostream* os)
{
    *os << c.name;
}

class OlderBanks : public ::testing::TestWithParam<OlderBank> {};

TEST_P(OlderBanks, OpenByWhatTheyLackAndTellALaterVersionFirst)
{
    const OlderBank& c = GetParam();
    QTemporaryDir dir;
    const QString path = WriteBank(dir, AwkwardBank());
    // The older layout kept the last session's answered questions as "S"
    // beside their keys in Mark; a running test's "X" is no session's.
    RawExec(path, "UPDATE Mark SET \"Key\" = CASE ID WHEN 1 THEN '3' WHEN 2 THEN '5' ELSE '7' END, XX = CASE ID "
                  "WHEN 3 THEN 'X' ELSE 'S' END WHERE ID <= 3");
    // The layout before KeptMark had no kept largest key either, no index of
    // the keys the saved copies name, no answered count of a session and no
    // key of the question it was saved at.
    if (!c.keptMark)
        RawExec(path, "DROP TABLE KeptMark; DROP TABLE QuestionKey; DROP INDEX CloneByKey; ALTER TABLE Clone DROP "
                      "COLUMN Answered; ALTER TABLE Clone DROP COLUMN LastKey");
    RawExec(path, QStringLiteral("PRAGMA user_version = %1").arg(c.version));
    const QByteArray before = ReadAll(path);

    BankClaim claim = test_support::ClaimOf(path);
    if (c.accepted)
        claim.AcceptLaterVersion();
    {
        Database db;
        const bool connected = db.Connect(claim);
        EXPECT_EQ(connected, !c.refused) << db.ErrorMessage().toStdString();
        EXPECT_EQ(db.ConnectFailure(), c.refused ? OpenFailure::kLaterVersion : OpenFailure::kNone);
    }
    claim.Release();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bank.rsd"}) << "no journal left";
    if (c.refused) {
        EXPECT_EQ(ReadAll(path), before) << "nothing written";
        return;
    }
    EXPECT_EQ(RawValue(path, "PRAGMA user_version"), QString::number(c.versionAfter));
    EXPECT_EQ(RawValue(path, "SELECT coalesce(group_concat(\"Key\", ','), '') FROM (SELECT \"Key\" FROM KeptMark "
                             "ORDER BY ID)"),
              c.keptAfter);
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Mark WHERE XX = 'S'"), c.keptMark && c.version >= 1 ? "2" : "0");
    EXPECT_EQ(RawValue(path, "SELECT XX FROM Mark WHERE ID = 3"), "X") << "a running mark stays";
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN ('CloneByKey', "
                             "'KeptMarkByKey')"),
              "2");
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM pragma_table_info('Clone') WHERE name IN ('Answered', 'LastKey')"),
              "2");
    // Opened once more: nothing left to add, nothing written.
    const QByteArray upgraded = ReadAll(path);
    BankClaim again = test_support::ClaimOf(path);
    again.AcceptLaterVersion();
    Database db;
    EXPECT_TRUE(db.Connect(again)) << db.ErrorMessage().toStdString();
    db = Database();
    again.Release();
    EXPECT_EQ(ReadAll(path), upgraded);
}

INSTANTIATE_TEST_SUITE_P(
    Banks, OlderBanks,
    ::testing::Values(
        OlderBank{"TheOlderLayout", false, 0, false, false, kSchemaVersion, "3,5"},
        // Another tool set its number: it is still the older layout.
        OlderBank{"TheOlderLayoutNumberedSeven", false, 7, true, false, 7, "3,5"},
        OlderBank{"TheOlderLayoutNumberedSevenNotYetAccepted", false, 7, false, true, 0, ""},
        OlderBank{"TheOlderLayoutNumberedOne", false, 1, false, false, 1, "3,5"},
        // KeptMark there: at 0 the marks in Mark are still the older layout's.
        OlderBank{"KeptMarksNumberedZero", true, 0, false, false, kSchemaVersion, "3,5"},
        OlderBank{"TheCurrentLayout", true, kSchemaVersion, false, false, kSchemaVersion, ""},
        OlderBank{"ALaterVersionsBankAccepted", true, 7, true, false, 7, ""},
        OlderBank{"ALaterVersionsBankNotYetAccepted", true, 7, false, true, 0, ""}),
    [](const ::testing::TestParamInfo<OlderBank>& info) { return std::string(info.param.name); });

} // namespace
} // namespace db
