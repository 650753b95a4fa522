// Another connection holding the file (BEGIN EXCLUSIVE): one user operation
// waits for it once. After a wait has run out, every statement, on any
// connection, fails at once on the lock until the next operation begins; a
// statement that meets no lock is not held up, and the lock gone lets
// everything through again.
#include "tests/support/selected_rows.h"
#include "db/lock_wait.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "tests/db/db_test_support.h"

#include <QElapsedTimer>
#include <chrono>
#include <functional>
#include <sqlite3.h>
#include <thread>

namespace db_test {
namespace {

using db::Database;
using db::RecordSet;

constexpr int kTimeoutMs = 400;

class LockWaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::ForgetLockWaits();
        path_ = WriteBank(dir_, AwkwardBank());
        claim_ = test_support::ClaimOf(path_);
        ASSERT_EQ(sqlite3_open_v2(path_.toUtf8().constData(), &other_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        for (Database* db : {&first_, &second_}) {
            db->SetBusyTimeout(kTimeoutMs);
            ASSERT_TRUE(db->Connect(*claim_)) << db->ErrorMessage().toStdString();
        }
    }
    void TearDown() override
    {
        sqlite3_close(other_);
        db::ForgetLockWaits();
    }

    void Lock() { ASSERT_EQ(sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void Unlock() { ASSERT_EQ(sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }

    // How long the steps took, in milliseconds.
    static qint64 Timed(const std::function<void()>& steps)
    {
        QElapsedTimer clock;
        clock.start();
        steps();
        return clock.elapsed();
    }

    QTemporaryDir dir_;
    QString path_;
    std::optional<db::BankClaim> claim_;
    sqlite3* other_ = nullptr;
    Database first_;
    Database second_;
};

// The reads and writes of an operation such as leaving a test: a write of
// several rows, the re-read of the rows it failed to change, the hub's reads.
TEST_F(LockWaitTest, AnOperationWaitsOnceWhateverItRunsAfter)
{
    RecordSet rows = test_support::Rows(first_.SQLSelect("SELECT * FROM Questions"));
    ASSERT_GT(rows.RecordCount(), 0);
    Lock();
    const quint64 waits = db::LockWaitsBegun();
    const qint64 took = Timed([&] {
        EXPECT_FALSE(db::AllOrNothing(first_, [&] { return first_.SQLExecute("UPDATE Questions SET X = 'X'"); }));
        EXPECT_EQ(first_.ErrorCode() & 0xff, SQLITE_BUSY);
        rows.Edit();
        EXPECT_FALSE(rows.Update()) << "the re-read";
        EXPECT_TRUE(first_.SQLSelect("SELECT * FROM Settings1").Failed());
        EXPECT_TRUE(second_.SQLSelect("SELECT COUNT(*) FROM Questions").Failed()) << "another window's read";
        EXPECT_FALSE(second_.SQLExecute("UPDATE Chapters SET Line = '1'"));
        EXPECT_EQ(second_.ErrorCode() & 0xff, SQLITE_BUSY);
    });
    EXPECT_TRUE(db::LockWaitedOut());
    EXPECT_GE(took, kTimeoutMs) << "the wait ran its time";
    EXPECT_EQ(db::LockWaitsBegun() - waits, 1u) << "one wait, and no second";

    // The next operation waits again, once.
    db::ForgetLockWaits();
    const quint64 before = db::LockWaitsBegun();
    const qint64 next = Timed([&] {
        EXPECT_TRUE(second_.SQLSelect("SELECT COUNT(*) FROM Questions").Failed());
        EXPECT_TRUE(first_.SQLSelect("SELECT COUNT(*) FROM Questions").Failed());
    });
    EXPECT_GE(next, kTimeoutMs);
    EXPECT_EQ(db::LockWaitsBegun() - before, 1u);
    Unlock();
}

TEST_F(LockWaitTest, TheLockGoneMidOperationLetsTheRestThrough)
{
    Lock();
    EXPECT_TRUE(first_.SQLSelect("SELECT COUNT(*) FROM Questions").Failed());
    ASSERT_TRUE(db::LockWaitedOut());
    Unlock();
    RecordSet count = test_support::Rows(second_.SQLSelect("SELECT COUNT(*) FROM Questions"));
    EXPECT_FALSE(count.Error()) << count.ErrorMessage().toStdString();
    EXPECT_EQ(count.IdxField(1).StringValue(), RawValue(path_, "SELECT COUNT(*) FROM Questions"));
    EXPECT_TRUE(first_.SQLExecute("UPDATE Chapters SET Line = '7'"));
    EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Chapters WHERE Line = '7'"),
              RawValue(path_, "SELECT COUNT(*) FROM Chapters"));
}

// A wait that ends because the lock went is no wait run out: the next
// statement may wait in its turn.
TEST_F(LockWaitTest, AWaitTheLockEndsDoesNotStopTheNext)
{
    Lock();
    // The other program lets go while the statement waits: from a second
    // thread, once the wait has begun. The statement's own timeout is long,
    // so that the lock goes before it, however slow the machine.
    first_.SetBusyTimeout(60000);
    sqlite3* other = other_;
    const quint64 waits = db::LockWaitsBegun();
    std::thread release([other, waits] {
        while (db::LockWaitsBegun() == waits)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    RecordSet count = test_support::Rows(first_.SQLSelect("SELECT COUNT(*) FROM Questions"));
    release.join();
    EXPECT_FALSE(count.Error()) << count.ErrorMessage().toStdString();
    EXPECT_FALSE(db::LockWaitedOut());

    Lock();
    const qint64 took = Timed([&] { EXPECT_TRUE(second_.SQLSelect("SELECT COUNT(*) FROM Questions").Failed()); });
    EXPECT_GE(took, kTimeoutMs) << "this one waits its own time";
    Unlock();
}

// A write refused on another program's write lock is told as that lock,
// whatever the operation read successfully after it before telling: the
// row read back, a select. A later failure of the same operation is the one
// told; the next operation is told none of the one before.
struct AfterTheRefusal {
    const char* name;
    std::function<void(Database&, RecordSet&)> then;
};

TEST_F(LockWaitTest, ARefusedWriteIsToldAsTheLockAfterWhatTheOperationReadSince)
{
    const QString lock = "because another program is using the database; please try again.";
    const AfterTheRefusal cases[] = {
        {"nothing", [](Database&, RecordSet&) {}},
        {"the row read back",
         [](Database&, RecordSet& row) {
             row.Edit();
             EXPECT_TRUE(row.Update());
         }},
        {"a select", [](Database& db, RecordSet&) { EXPECT_FALSE(db.SQLSelect("SELECT * FROM Settings1").Failed()); }},
    };
    for (const AfterTheRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        db::ForgetLockWaits();
        RecordSet row = test_support::Rows(first_.SQLSelect("SELECT * FROM Questions"));
        ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(db::AllOrNothing(first_, [&] {
            row.Edit();
            row.Field("X").SetStringValue("X");
            return row.Update();
        }));
        c.then(first_, row);
        EXPECT_EQ(db::NotSavedMessage(first_), "The change was not saved " + lock);
        EXPECT_EQ(db::NotDoneMessage("The question's changes were not stored", first_),
                  "The question's changes were not stored " + lock);
        EXPECT_EQ(db::NotReadMessage("The statistics", first_), "The statistics could not be read " + lock);
        Unlock();

        // A later failure of the operation is the one told.
        EXPECT_FALSE(first_.SQLExecute("UPDATE NoSuchTable SET X = ''"));
        EXPECT_FALSE(first_.SQLSelect("SELECT * FROM Chapters").Failed());
        EXPECT_EQ(db::NotSavedMessage(first_),
                  "The change was not saved because of a database error: no such table: NoSuchTable.");
        // The next operation: nothing of this one.
        db::ForgetLockWaits();
        EXPECT_EQ(db::NotSavedMessage(first_),
                  "The change was not saved because of a database error that SQLite did not explain.");
        EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Questions WHERE X = 'X'"), "0") << "nothing stored";
    }
}

} // namespace
} // namespace db_test
