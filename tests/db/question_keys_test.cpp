// A key is given once in a bank's life. A bank of questions 1 to 5 (and
// each of its variants: an older one without the kept largest key, one whose
// last session, saved copies or saved sessions' records name keys its
// questions no longer have, one another program added to): the largest key kept as it opens, the key the
// next new question takes, and after that question is deleted the next one
// takes a key above it, again after the file is opened anew.
#include "db/database.h"
#include "db/earlier_sessions.h"
#include "db/question_keys.h"
#include "db/schema.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

struct KeyCase {
    const char* name;
    const char* before; // run on the file before it is opened
    const char* kept;   // the largest key given, as the bank keeps it once opened
    qint64 next;        // the key the next new question takes
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Alpha 1-3 and Beta 4-5, as the writer gives them.
QString WriteFiveQuestions(const QTemporaryDir& dir)
{
    return WriteBank(dir, test_support::Bank({{"Alpha", 3}, {"Beta", 2}}).Content());
}

QString Kept(const QString& path)
{
    return RawValue(path, "SELECT group_concat(Largest, ',') FROM QuestionKey");
}

// These banks hold no saved session of an earlier version: a bank without
// the record gains it empty.
NamingOutcome NothingToName(Database&, NamingProgress&)
{
    return NamingOutcome::kNamed;
}

class Connected {
public:
    explicit Connected(const QString& path) : claim_(test_support::ClaimOf(path, SessionNaming{&NothingToName}))
    {
        EXPECT_TRUE(db_.Connect(claim_)) << db_.ErrorMessage().toStdString();
    }
    ~Connected()
    {
        db_ = Database();
        claim_.Release();
    }
    Database& Db() { return db_; }
    const BankClaim& Claim() const { return claim_; }

private:
    BankClaim claim_;
    Database db_;
};

// A new question through the one door; its key, or -1 when it was refused.
qint64 Add(Database& db, const QString& text)
{
    qint64 key = -1;
    if (!InsertQuestion(db, {{"Question", text}, {"Chapter", "Alpha"}}, &key))
        return -1;
    return key;
}

class QuestionKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QuestionKeys, ADeletedKeyIsNeverGivenAgain)
{
    const KeyCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = WriteFiveQuestions(dir);
    EXPECT_EQ(Kept(path), "5") << "a new bank keeps the keys its questions took";
    RawExec(path, c.before);
    const int version = std::max(RawValue(path, "PRAGMA user_version").toInt(), kSchemaVersion);
    qint64 first = -1;
    {
        Connected bank(path);
        EXPECT_EQ(Kept(path), c.kept) << "kept as it opened";
        first = Add(bank.Db(), "new 1");
        EXPECT_EQ(first, c.next);
        EXPECT_EQ(RawValue(path, QStringLiteral("SELECT Question FROM Questions WHERE ID = %1").arg(first)), "new 1");
        EXPECT_EQ(Kept(path), QString::number(first));
        // The new question deleted, as the card's Delete does: its key stays given.
        ASSERT_TRUE(bank.Db().SQLExecute("DELETE FROM Questions WHERE ID = ?", {first}));
        EXPECT_EQ(Add(bank.Db(), "new 2"), first + 1);
        ASSERT_TRUE(bank.Db().SQLExecute("DELETE FROM Questions WHERE ID = ?", {first + 1}));
    }
    EXPECT_EQ(RawValue(path, "PRAGMA user_version").toInt(), version) << "gaining the kept key needs no new number";
    // Opened anew: the largest given was kept in the file.
    Connected again(path);
    EXPECT_EQ(Kept(path), QString::number(first + 1));
    EXPECT_EQ(Add(again.Db(), "new 3"), first + 2);
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Questions WHERE Question LIKE 'new %'"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Banks, QuestionKeys,
    ::testing::Values(
        KeyCase{"ANewBank", "", "5", 6},
        KeyCase{"ANewBankWhoseTopQuestionWasDeleted", "DELETE FROM Questions WHERE ID = 5", "5", 6},
        KeyCase{"AnOlderBank", "DROP TABLE QuestionKey", "5", 6},
        // Nothing remembers key 5: the older bank never said it was given.
        KeyCase{"AnOlderBankWhoseTopQuestionWasDeleted", "DROP TABLE QuestionKey; DELETE FROM Questions WHERE ID = 5",
                "4", 5},
        KeyCase{"AnOlderBankWhoseLastSessionKeepsDeletedKeys",
                "DROP TABLE QuestionKey; DELETE FROM Questions WHERE ID >= 4; INSERT INTO KeptMark (\"Key\") "
                "VALUES ('2'), ('5'), ('4')",
                "5", 6},
        // Texts that name no key are no keys: empty, words, too long for one.
        KeyCase{"AnOlderBankWhoseSavedCopiesNameDeletedKeys",
                "DROP TABLE QuestionKey; DELETE FROM Questions WHERE ID = 5; INSERT INTO Clone (Clone) VALUES ('7'), "
                "('3'), (''), ('x12'), ('12x'), ('1234567890123456789012')",
                "7", 8},
        KeyCase{"AnOlderBankBothAbove",
                "DROP TABLE QuestionKey; DELETE FROM Questions WHERE ID >= 3; INSERT INTO KeptMark (\"Key\") "
                "VALUES ('9'); INSERT INTO Clone (Clone) VALUES ('8')",
                "9", 10},
        // Before KeptMark: the last session's keys were kept in Mark as "S".
        KeyCase{"TheLayoutBeforeKeptMark",
                "DROP TABLE QuestionKey; DROP TABLE KeptMark; DELETE FROM Questions WHERE ID = 5; "
                "UPDATE Mark SET \"Key\" = '11', XX = 'S' WHERE ID = 1; PRAGMA user_version = 0",
                "11", 12},
        // The row gone by another tool's hand: made again as the bank opens,
        // from every keeper.
        KeyCase{"TheKeptKeyLost",
                "DELETE FROM QuestionKey; DELETE FROM Questions WHERE ID = 5; INSERT INTO KeptMark (\"Key\") "
                "VALUES ('5')",
                "5", 6},
        KeyCase{"TheKeptKeyLostBelowTheQuestions", "DELETE FROM QuestionKey", "5", 6},
        // Another program added a question without keeping its key, or set the
        // kept key lower: raised to the largest question key as the bank opens.
        KeyCase{"AQuestionAnotherProgramAdded", "INSERT INTO Questions (ID, Question) VALUES (20, 'other')", "20",
                21},
        KeyCase{"TheKeptKeySetBelowTheQuestions", "UPDATE QuestionKey SET Largest = '2'", "5", 6},
        KeyCase{"TheKeptKeySetToNoNumber", "UPDATE QuestionKey SET Largest = 'five'", "5", 6},
        KeyCase{"AKeptKeyAboveEveryQuestion", "UPDATE QuestionKey SET Largest = '30'", "30", 31},
        // Whatever another tool left in the kept row, the bank opens with it
        // above every key its last session and its saved copies name, even
        // one above every question.
        KeyCase{"TheKeptKeySetLowBesideAKeptMark",
                "DELETE FROM Questions WHERE ID = 5; INSERT INTO KeptMark (\"Key\") VALUES ('179'); UPDATE "
                "QuestionKey SET Largest = '5'",
                "179", 180},
        KeyCase{"TheKeptKeySetToWordsBesideAKeptMark",
                "INSERT INTO KeptMark (\"Key\") VALUES ('179'); UPDATE QuestionKey SET Largest = 'abc'", "179", 180},
        KeyCase{"TheKeptKeySetToNullBesideASavedCopy",
                "INSERT INTO Clone (Clone) VALUES ('179'); UPDATE QuestionKey SET Largest = NULL", "179", 180},
        KeyCase{"TheKeptKeyAtTheQuestionsBelowASavedCopy",
                "INSERT INTO Clone (Clone) VALUES ('12'), ('x99'); UPDATE QuestionKey SET Largest = '5'", "12", 13},
        // A key read as text: "99 bottles" begins with a larger number than
        // any key, "012" is key 12 spelled otherwise.
        KeyCase{"AWordBeginningWithALargerNumberBesideASavedCopysKey",
                "INSERT INTO Clone (Clone) VALUES ('41'), ('99 bottles'), ('9'), (NULL); INSERT INTO KeptMark "
                "(\"Key\") VALUES ('100 x'), ('40')",
                "41", 42},
        KeyCase{"KeysWithLeadingZerosAboveTheRest",
                "INSERT INTO Clone (Clone) VALUES ('041'), ('9'), ('40'); INSERT INTO KeptMark (\"Key\") VALUES "
                "('0000000000000000000000099')",
                "41", 42},
        // A key of as many digits as the kept one, and one spelled with
        // more characters than its digits, above it.
        KeyCase{"ASavedCopysKeyOfTheKeptKeysLengthAboveIt",
                "UPDATE QuestionKey SET Largest = '30'; INSERT INTO Clone (Clone) VALUES ('31'), ('9'), ('299')", "299",
                300},
        KeyCase{"ASameLengthKeyAboveTheKeptOne",
                "UPDATE QuestionKey SET Largest = '30'; INSERT INTO KeptMark (\"Key\") VALUES ('31'), ('9')", "31", 32},
        KeyCase{"AKeyWithLeadingZerosAboveTheKeptOne",
                "UPDATE QuestionKey SET Largest = '30'; INSERT INTO Clone (Clone) VALUES ('0031'), ('29')", "31", 32},
        KeyCase{"TheLongestKey", "INSERT INTO Clone (Clone) VALUES ('999999999999999990'), ('1000000000000000000')",
                "999999999999999990", 999999999999999991},
        // A saved session's record names the keys its test counted, one text
        // a session: every word is read, in whatever order another tool
        // wrote them, compared as numbers ("100" above "99"). A word that is
        // no key as this program writes keys (a sign, a point, a leading
        // zero, a letter, more digits than a key has) names none, as at the
        // session's load, however large a number it spells.
        KeyCase{"ARecordNamingAKeyAboveTheKeptOne",
                "INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', '1 2 9')", "9", 10},
        KeyCase{"RecordsKeysInAnyOrder",
                "INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', '99 100 9'), ('2', ' 12   3 '), ('3', ''), "
                "('4', NULL)",
                "100", 101},
        KeyCase{"RecordsWordsThatAreNoKeys",
                "INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', '12 abc -50 1.5 +60 0070 99x 8e9 0 "
                "1000000000000000000 5'), ('2', 'x99 7')",
                "12", 13},
        KeyCase{"ARecordOfOneNumberStoredAsOne", "INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', 40)", "40", 41},
        KeyCase{"TheKeptKeyLostBesideARecord",
                "DELETE FROM QuestionKey; INSERT INTO CloneCounted (Bookmark, Keys) VALUES ('1', '2 999999999999999990')",
                "999999999999999990", 999999999999999991},
        KeyCase{"ABankWithoutRecords", "DROP TABLE CloneCounted; UPDATE QuestionKey SET Largest = '2'", "5", 6},
        // The keys' indexes, by which the opening reads them, dropped or made
        // otherwise by another tool: made again.
        KeyCase{"TheKeysIndexesDroppedBesideKeysAbove",
                "DROP INDEX KeptMarkByKey; DROP INDEX CloneByKey; INSERT INTO KeptMark (\"Key\") VALUES ('40'); "
                "INSERT INTO Clone (Clone) VALUES ('41')",
                "41", 42},
        KeyCase{"AnotherToolsIndexUnderTheKeysName",
                "DROP INDEX CloneByKey; CREATE INDEX CloneByKey ON Clone (Bookmark); INSERT INTO Clone (Clone) "
                "VALUES ('41')",
                "41", 42},
        // An earlier version read the keys through indexes that older SQLite
        // cannot read: dropped, the plain ones made.
        KeyCase{"AnEarlierVersionsKeyIndexes",
                "DROP INDEX KeptMarkByKey; DROP INDEX CloneByKey; CREATE INDEX \"KeptMarkKeys\" ON \"KeptMark\" "
                "(CAST(\"Key\" AS INTEGER)) WHERE \"Key\" <> '' AND \"Key\" NOT GLOB '*[^0-9]*' AND length(\"Key\") "
                "<= 18; CREATE INDEX \"CloneKeys\" ON \"Clone\" (CAST(\"Clone\" AS INTEGER)) WHERE \"Clone\" <> '' AND "
                "\"Clone\" NOT GLOB '*[^0-9]*' AND length(\"Clone\") <= 18; INSERT INTO Clone (Clone) VALUES ('41')",
                "41", 42}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A later opening of the run reads the questions' keys alone: another
// program's key left in a saved copy while this one runs is never given,
// since its write refuses every later connection and adding of the run;
// the next run's first opening keeps the key above it.
TEST(QuestionKeysAdding, AKeyAnotherProgramLeavesWhileThisOneRunsIsNeverGiven)
{
    QTemporaryDir dir;
    const QString path = WriteFiveQuestions(dir);
    {
        Connected bank(path);
        ASSERT_TRUE(RunInAnotherProcess(path, "INSERT INTO Clone (Clone) VALUES ('500')"));
        test_support::ExpectedDbFailures failures;
        Database later;
        EXPECT_FALSE(later.Connect(bank.Claim()));
        EXPECT_EQ(later.ConnectFailure(), OpenFailure::kNotClaimed);
        EXPECT_EQ(Add(bank.Db(), "new"), -1);
    }
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM Questions"), "5");
    Connected next(path);
    EXPECT_EQ(Kept(path), "500");
    EXPECT_EQ(Add(next.Db(), "new"), 501);
}

// An adding road that fails leaves the file as it was: no row, the kept key
// as before; the next one takes the same key.
TEST(QuestionKeysAdding, ARefusedAddingKeepsNothing)
{
    QTemporaryDir dir;
    const QString path = WriteFiveQuestions(dir);
    Connected bank(path);
    const QStringList before = RawDump(path);
    qint64 offered = -1;
    EXPECT_FALSE(AddQuestions(bank.Db(), [&](qint64 firstKey) {
        offered = firstKey;
        return bank.Db().SQLExecute("INSERT INTO Questions (ID, Question) VALUES (?, 'lost')", {firstKey}) &&
            bank.Db().SQLExecute("INSERT INTO NoSuchTable VALUES (1)");
    }));
    EXPECT_EQ(offered, 6);
    EXPECT_EQ(RawDump(path), before);
    EXPECT_EQ(Add(bank.Db(), "new"), 6);
}

// A new key is read from the kept row and the questions alone, whatever the
// saved sessions and the last session hold: an adding reads neither table
// (here both gone after the opening, which reads them once when it makes the
// kept row).
TEST(QuestionKeysAdding, ANewKeyReadsNeitherCopiesNorKeptKeys)
{
    QTemporaryDir dir;
    const QString path = WriteFiveQuestions(dir);
    Connected bank(path);
    // By another program: the program's own connections never drop them.
    RawExec(path, "DROP TABLE Clone");
    RawExec(path, "DROP TABLE KeptMark");
    EXPECT_EQ(Add(bank.Db(), "new"), 6);
    EXPECT_EQ(Kept(path), "6");
}

// Many rows in one adding (the hub's Copy): each takes a key of its own from
// the first offered, and the largest of them is kept.
TEST(QuestionKeysAdding, ManyRowsKeepTheirLargestKey)
{
    QTemporaryDir dir;
    const QString path = WriteFiveQuestions(dir);
    RawExec(path, "DELETE FROM Questions WHERE ID >= 4");
    Connected bank(path);
    EXPECT_TRUE(AddQuestions(bank.Db(), [&](qint64 firstKey) {
        return bank.Db().SQLExecute("INSERT INTO Questions (ID, Question) SELECT ? - 1 + ROW_NUMBER() OVER (ORDER "
                                    "BY _rowid_), 'copy of ' || Question FROM Questions ORDER BY _rowid_",
                                    {firstKey});
    }));
    EXPECT_EQ(RawRows(path, "SELECT ID, Question FROM Questions WHERE ID > 3 ORDER BY ID"),
              (QStringList{"6|copy of Alpha question 1", "7|copy of Alpha question 2", "8|copy of Alpha question 3"}));
    EXPECT_EQ(Kept(path), "8");
    // An adding that adds nothing keeps what was kept.
    EXPECT_TRUE(AddQuestions(bank.Db(), [](qint64) { return true; }));
    EXPECT_EQ(Kept(path), "8");
    EXPECT_EQ(Add(bank.Db(), "new"), 9);
}

} // namespace
} // namespace db
