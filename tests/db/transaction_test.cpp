// Transactions: all or nothing, nested savepoints, and the error that caused a rollback.
#include "db/database.h"
#include "db/transaction.h"
#include "db_test_support.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

using TransactionTest = db_test::AwkwardBankTest<>;

TEST_F(TransactionTest, CommittedWritesStayAndUncommittedOnesVanish)
{
    {
        Transaction t(db_);
        ASSERT_TRUE(t.Active());
        ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'X'"));
        EXPECT_TRUE(t.Commit());
        EXPECT_FALSE(t.Active());
    }
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Remember <> 'X'"), "0");

    const QStringList before = RawDump(path_);
    {
        Transaction t(db_);
        ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = ''"));
        ASSERT_TRUE(db_.SQLExecute("update Mark set XX = 'X'"));
        // Leaves without committing, as an early return would.
    }
    EXPECT_FALSE(db_.InTransaction());
    EXPECT_EQ(RawDump(path_), before);
}

TEST_F(TransactionTest, RollbackKeepsTheFailureThatCausedIt)
{
    const QStringList before = RawDump(path_);
    Transaction t(db_);
    ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'Y'"));
    EXPECT_FALSE(db_.SQLExecute("update NoSuchTable set X = ''"));
    const QString message = db_.ErrorMessage();
    t.Rollback();
    EXPECT_TRUE(db_.Error());
    EXPECT_EQ(db_.ErrorMessage(), message);
    EXPECT_FALSE(t.Commit());
    EXPECT_EQ(RawDump(path_), before);
}

TEST_F(TransactionTest, NestedTransactionsAreSavepointsOfTheOuterOne)
{
    const QStringList before = RawDump(path_);
    Transaction outer(db_);
    ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'A'"));
    {
        Transaction inner(db_);
        ASSERT_TRUE(inner.Active());
        ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'B'"));
    } // inner rolled back: back to 'A'
    EXPECT_EQ(db_.SQLSelect("SELECT DISTINCT Remember FROM Questions").Field("Remember").StringValue(), "A");
    {
        Transaction inner(db_);
        ASSERT_TRUE(db_.SQLExecute("update Mark set XX = 'X'"));
        ASSERT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(db_.InTransaction());
    outer.Rollback();
    EXPECT_EQ(RawDump(path_), before);
}

TEST(TransactionWithoutConnection, NeverBegins)
{
    Database none;
    Transaction t(none);
    EXPECT_FALSE(t.Active());
    EXPECT_FALSE(t.Commit());
}

} // namespace
} // namespace db
