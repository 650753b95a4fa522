// A record set holding more than fits in one piece of its storage: many rows,
// a row larger than a piece, empty and NULL cells among long ones.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

constexpr int kRows = 3000;
constexpr int kHugeRow = 1500;
constexpr int kHugeLength = 200000;

// Row n's text: its number, then n % 400 two-byte letters (the huge row: many
// more); its second cell NULL every 7th row and empty every 11th.
QString TextOf(int n)
{
    return QStringLiteral("q%1-").arg(n) + QString(n == kHugeRow ? kHugeLength : n % 400, QChar(0xE9));
}

QString SecondOf(int n)
{
    if (n % 7 == 0 || n % 11 == 0)
        return QString();
    return QStringLiteral("second %1").arg(n);
}

class LargeRecordSetTest : public AwkwardBankTest<> {
protected:
    void PrepareFile() override
    {
        // replace(hex(zeroblob(k)), '00', x) repeats x k times.
        RawExec(path_, QStringLiteral(
                           "CREATE TABLE Cells (n INTEGER PRIMARY KEY, t TEXT, u TEXT);"
                           "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %1) "
                           "INSERT INTO Cells SELECT n, 'q' || n || '-' || "
                           "replace(hex(zeroblob(CASE WHEN n = %2 THEN %3 ELSE n % 400 END)), '00', char(233)), "
                           "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 11 = 0 THEN '' ELSE 'second ' || n END "
                           "FROM c;")
                           .arg(kRows)
                           .arg(kHugeRow)
                           .arg(kHugeLength));
    }
};

TEST_F(LargeRecordSetTest, EveryCellReadsBackAsStored)
{
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Cells ORDER BY n"));
    ASSERT_FALSE(rs.Error()) << rs.ErrorMessage().toStdString();
    ASSERT_EQ(rs.RecordCount(), kRows);
    int n = 0;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext()) {
        ++n;
        ASSERT_EQ(rs.Field("n").StringValue(), QString::number(n));
        ASSERT_EQ(rs.Field("t").StringValue(), TextOf(n)) << "row " << n;
        ASSERT_EQ(rs.Field("u").StringValue(), SecondOf(n)) << "row " << n;
    }
    EXPECT_EQ(n, kRows);
}

// Changed rows are stored anew behind the loaded ones; the rows around them
// and a duplicate's rows stay as they were.
TEST_F(LargeRecordSetTest, ChangedRowsOfASetAndItsDuplicateStayApart)
{
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Cells ORDER BY n"));
    ASSERT_EQ(rs.RecordCount(), kRows);
    RecordSet twin = rs.Duplicate();
    // Short changes fit in the room left in the last piece; the long one does not.
    const auto textOfRound = [](int round) {
        return round == 1 ? QString(70000, QChar(0x416)) : QStringLiteral("changed %1").arg(round);
    };
    for (int round = 0; round < 3; ++round) {
        for (RecordSet* set : {&rs, &twin}) {
            set->Edit();
            set->Field("u").SetStringValue(QStringLiteral("%1 %2").arg(set == &rs ? "original" : "twin").arg(round));
            set->Field("t").SetStringValue(textOfRound(round));
            ASSERT_TRUE(set->Update()) << set->ErrorMessage().toStdString();
            set->MoveNext();
        }
    }
    // Each set changed its first three rows; the file holds the last write of each row.
    for (RecordSet* set : {&rs, &twin}) {
        const char* who = set == &rs ? "original" : "twin";
        set->MoveFirst();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(set->Field("u").StringValue(), QStringLiteral("%1 %2").arg(who).arg(round)) << who;
            EXPECT_EQ(set->Field("t").StringValue(), textOfRound(round)) << who;
            set->MoveNext();
        }
        EXPECT_EQ(set->Field("t").StringValue(), TextOf(4)) << who;
        set->MoveLast();
        EXPECT_EQ(set->Field("t").StringValue(), TextOf(kRows)) << who;
    }
    EXPECT_EQ(RawValue(path_, "SELECT u FROM Cells WHERE n = 2"), "twin 1");
}

} // namespace
} // namespace db
