// Transactions: all or nothing, nested savepoints, and the error that caused a rollback.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db/record_set.h"
#include "db/transaction.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

using TransactionTest = db_test::AwkwardBankTest<>;

// The first block must commit: Commit returns true, Active turns false, and every row then reads
// 'X'. The second block ends its scope without committing, so both of its updates must be undone.
TEST_F(TransactionTest, CommittedWritesStayAndUncommittedOnesVanish)
{
    {
        Transaction t(db_);
        ASSERT_TRUE(t.Active());
        ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'X'"));
        EXPECT_TRUE(t.Commit());
        EXPECT_FALSE(t.Active());
    }
    // A count of 0 rows whose Remember is not 'X' proves the committed update reached every row.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Remember <> 'X'"), "0");

    const QStringList before = RawDump(path_);
    {
        Transaction t(db_);
        ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = ''"));
        ASSERT_TRUE(db_.SQLExecute("update Recall set Count = 'X'"));
        // Leaves without committing, as an early return would.
    }
    // Leaving the scope of an uncommitted Transaction must close it and undo its writes, so no
    // transaction stays open and the file matches the dump taken before.
    EXPECT_FALSE(db_.InTransaction());
    EXPECT_EQ(RawDump(path_), before);
}

// A failing statement inside a transaction sets the connection's error. Rollback must keep that
// error rather than clear or replace it, and Commit afterwards returns false.
TEST_F(TransactionTest, RollbackKeepsTheFailureThatCausedIt)
{
    const QStringList before = RawDump(path_);
    Transaction t(db_);
    ASSERT_TRUE(db_.SQLExecute("update Questions set Remember = 'Y'"));
    EXPECT_FALSE(db_.SQLExecute("update NoSuchTable set X = ''"));
    // The message is captured before Rollback so that the comparison after it shows Rollback left
    // it unchanged.
    const QString message = db_.ErrorMessage();
    t.Rollback();
    EXPECT_TRUE(db_.Error());
    EXPECT_EQ(db_.ErrorMessage(), message);
    EXPECT_FALSE(t.Commit());
    EXPECT_EQ(RawDump(path_), before);
}

// An inner Transaction opened while the outer one is active is itself active. Ending its scope
// without Commit undoes only its own writes, so 'B' goes back to 'A'. The outer Rollback then
// undoes everything, including the inner writes that were committed.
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
    // Read through db_ inside the open outer transaction, so the uncommitted 'A' is visible. The
    // first distinct value must be 'A'.
    EXPECT_EQ(test_support::Rows(db_.SQLSelect("SELECT DISTINCT Remember FROM Questions")).Field("Remember").StringValue(), "A");
    {
        Transaction inner(db_);
        ASSERT_TRUE(db_.SQLExecute("update Recall set Count = 'X'"));
        ASSERT_TRUE(inner.Commit());
    }
    // Committing the inner transaction does not end the outer one.
    EXPECT_TRUE(db_.InTransaction());
    outer.Rollback();
    EXPECT_EQ(RawDump(path_), before);
}

// An operation that writes through record sets: each must write through the
// connection of the transaction, or nothing begins.
TEST_F(TransactionTest, ASetOnAnotherConnectionIsRefusedBeforeAnythingBegins)
{
    const QStringList before = RawDump(path_);
    Database other;
    ASSERT_TRUE(other.Connect(*claim_));
    RecordSet mine = test_support::Rows(db_.SQLSelect("select ID, Count from Recall"));
    RecordSet elsewhere = test_support::Rows(other.SQLSelect("select ID, Count from Recall"));
    bool ran = false;
    {
        // The guard collects the database failures raised in its scope, and Failures() must report
        // exactly one of them.
        test_support::ExpectedDbFailures expected;
        // With one set from another connection, AllOrNothing returns false before it runs the
        // lambda (ran stays false) and before it begins a transaction.
        EXPECT_FALSE(AllOrNothing(db_, {&mine, &elsewhere}, [&] {
            ran = true;
            return true;
        }));
        EXPECT_EQ(expected.Failures().size(), 1u);
    }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(db_.InTransaction());
    EXPECT_EQ(db_.ErrorMessage(), "a record set of this change is bound to another connection");
    EXPECT_EQ(RawDump(path_), before);

    // Bound to the operation's connection, the same set writes inside it.
    ASSERT_TRUE(elsewhere.BindTo(db_));
    // After BindTo, WritesThrough(db_) holds, and the same call now runs the lambda.
    EXPECT_TRUE(elsewhere.WritesThrough(db_));
    EXPECT_TRUE(AllOrNothing(db_, {&mine, &elsewhere}, [&] {
        elsewhere.Edit();
        elsewhere.Field("Count").SetStringValue("X");
        // Because of &&, if Update fails the second statement is skipped and the lambda returns
        // false. Both writes are made in one transaction, and row ID 1 reads 'X' afterwards.
        return elsewhere.Update() && db_.SQLExecute("update Questions set Remember = 'R'");
    }));
    EXPECT_EQ(RawValue(path_, "SELECT Count FROM Recall WHERE ID = 1"), "X");
}

// The first write succeeds, then Update without Edit fails, and its error is kept only on the set.
// After the rollback, the connection must report that same non-empty message.
TEST_F(TransactionTest, AFailureKeptOnlyByASetIsTheConnectionsReasonAfterwards)
{
    const QStringList before = RawDump(path_);
    RecordSet rows = test_support::Rows(db_.SQLSelect("select ID, Count from Recall"));
    {
        test_support::ExpectedDbFailures expected;
        EXPECT_FALSE(AllOrNothing(db_, {&rows}, [&] {
            // The update runs first, so there is a real write for the rollback to undo.
            return db_.SQLExecute("update Questions set Remember = 'R'") && rows.Update(); // no Edit
        }));
    }
    EXPECT_TRUE(db_.Error());
    EXPECT_EQ(db_.ErrorMessage(), rows.ErrorMessage());
    EXPECT_FALSE(db_.ErrorMessage().isEmpty());
    EXPECT_EQ(RawDump(path_), before);

    // A lambda that returns false without touching the database must still leave the connection
    // with an error set.
    EXPECT_FALSE(AllOrNothing(db_, {&rows}, [] { return false; }));
    EXPECT_TRUE(db_.Error()) << "a write that failed without a word still leaves a reason";
}

// BindTo refuses a connection to a different file and refuses an unconnected Database, and after
// each refusal the set keeps writing through db_. A second connection to the same claim is
// accepted, and Update then writes through it even after db_ is dropped.
TEST_F(TransactionTest, ASetIsBoundOnlyToAConnectionOnTheSameFile)
{
    // The other file gets the same bank content, so only the file differs, not its rows.
    const QString otherPath = WriteBank(dir_, AwkwardBank(), "other.rsd");
    const BankClaim otherClaim = test_support::ClaimOf(otherPath);
    Database other;
    ASSERT_TRUE(other.Connect(otherClaim));
    RecordSet rows = test_support::Rows(db_.SQLSelect("select ID, Count from Recall"));
    EXPECT_FALSE(rows.BindTo(other)) << "its rowids mean nothing there";
    EXPECT_TRUE(rows.WritesThrough(db_));
    EXPECT_FALSE(rows.BindTo(Database())) << "nor to no connection";

    Database again;
    ASSERT_TRUE(again.Connect(*claim_));
    ASSERT_TRUE(rows.BindTo(again));
    db_ = Database(); // the first connection let go
    rows.Edit();
    rows.Field("Count").SetStringValue("Y");
    EXPECT_TRUE(rows.Update());
    EXPECT_EQ(RawValue(path_, "SELECT Count FROM Recall WHERE ID = 1"), "Y");
    EXPECT_TRUE(RecordSet().WritesThrough(again)) << "an empty set writes nowhere";
}

// A Transaction on an unconnected Database never becomes active, and Commit returns false.
TEST(TransactionWithoutConnection, NeverBegins)
{
    Database none;
    Transaction t(none);
    EXPECT_FALSE(t.Active());
    EXPECT_FALSE(t.Commit());
}

} // namespace
} // namespace db
