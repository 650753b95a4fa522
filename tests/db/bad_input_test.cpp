// Files that are not what they should be, locks, NULLs and very long texts.
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db_test_support.h"
#include "tests/support/asleep_clock.h"
#include "tests/support/database_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace db {
namespace {

using namespace db_test;
using test_support::AsUserWhoCannotWrite;
using test_support::DamageTablePage;

// Opening for writing drops what the file held before the bytes are written; a failed open ends
// only this helper, with a fatal failure recorded.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// ---------------------------------------------------------------- files that cannot be connected

struct BadFile {
    // Used as the case's name in the test's full name and when the case is printed.
    const char* name;
    // Makes the thing at path; may leave nothing there.
    std::function<void(const QTemporaryDir& dir, const QString& path)> make;
    // Why the connection fails, as the user is told.
    OpenFailure failure;
};

// Lets the test output show a case by its name rather than by its raw bytes.
void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, ConnectFailsAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ZelD.rsd");
    GetParam().make(dir, path);
    // Taken after make runs, so the checks below compare with whatever the case left, even
    // nothing.
    const bool existed = QFileInfo::exists(path);
    const QByteArray before = ReadAll(path);

    BankClaim claim = test_support::ClaimOf(path);
    Database db;
    // Checking every page is what makes the DamagedPage case fail here, since its schema alone
    // reads well.
    EXPECT_FALSE(db.Connect(claim, OpeningCheck::kEveryPage));
    EXPECT_FALSE(db.IsConnected());
    EXPECT_TRUE(db.Error());
    EXPECT_FALSE(db.ErrorMessage().isEmpty());
    EXPECT_EQ(db.ConnectFailure(), GetParam().failure) << db.ErrorMessage().toStdString();

    claim.Release();
    EXPECT_EQ(QFileInfo::exists(path), existed);
    EXPECT_EQ(ReadAll(path), before);
    // No journal or other file left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), existed && QFileInfo(path).isFile() ? 1 : 0);

    // Even after a failed connect, a select reports failure and gives no rows.
    const db::Selected rs = db.SQLSelect("SELECT * FROM sqlite_master");
    EXPECT_TRUE(rs.Failed());
    db::RecordSet unread;
    EXPECT_FALSE(rs.Into(unread));
}

// MissingFile makes nothing, and MissingFolder also removes the still-empty temporary folder; both
// must be reported as missing, while a directory at the path must read as not a database.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(BadFile{"MissingFile", [](const QTemporaryDir&, const QString&) {}, OpenFailure::kMissing},
                      BadFile{"MissingFolder",
                              [](const QTemporaryDir& dir, const QString&) { QDir().rmdir(dir.path()); },
                              OpenFailure::kMissing},
                      BadFile{"Directory", [](const QTemporaryDir&, const QString& path) { QDir().mkpath(path); },
                              OpenFailure::kNotADatabase},
                      BadFile{"TextFile",
                              [](const QTemporaryDir&, const QString& path) {
                                  // Forty-one bytes of readable text repeated 200 times, 8200
                                  // bytes in all, with no database header.
                                  WriteAll(path,
                                           QByteArray("This is a note, not a question database.\n").repeated(200));
                              },
                              OpenFailure::kNotADatabase},
                      BadFile{"EmptyFile", [](const QTemporaryDir&, const QString& path) { WriteAll(path, {}); },
                              OpenFailure::kNotADatabase},
                      BadFile{"RandomBytes",
                              [](const QTemporaryDir&, const QString& path) {
                                  // A fixed seed gives the same 8192 bytes on every run; each byte
                                  // is the top eight bits of the state, because the low bits of a
                                  // generator of this kind modulo 2^32 repeat quickly.
                                  QByteArray bytes(8192, '\0');
                                  quint32 state = 12345;
                                  for (char& b : bytes) {
                                      state = state * 1103515245u + 12345u;
                                      b = char(state >> 24);
                                  }
                                  WriteAll(path, bytes);
                              },
                              OpenFailure::kNotADatabase},
                      BadFile{"TruncatedDatabase",
                              [](const QTemporaryDir& dir, const QString& path) {
                                  // A real bank cut to its first 100 bytes keeps SQLite's whole
                                  // file header but loses the rest, so it must read as damaged,
                                  // not as a non-database.
                                  const QString whole = WriteBank(dir, AwkwardBank(), "whole.rsd");
                                  WriteAll(path, ReadAll(whole).left(100));
                                  QFile::remove(whole);
                              },
                              OpenFailure::kDamaged},
                      // The schema reads well; the questions' page does not.
                      BadFile{"DamagedPage",
                              [](const QTemporaryDir& dir, const QString& path) {
                                  const QString whole = WriteBank(dir, AwkwardBank(), "whole.rsd");
                                  ASSERT_TRUE(DamageTablePage(whole, "Questions"));
                                  // Damaged under another name, then moved to the path the test
                                  // opens.
                                  ASSERT_TRUE(QFile::rename(whole, path));
                              },
                              OpenFailure::kDamaged}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(ConnectTest, EmptyPathFails)
{
    // A claim on an empty path must still let Connect fail and set the error.
    const BankClaim claim = test_support::ClaimOf("");
    Database db;
    EXPECT_FALSE(db.Connect(claim));
    EXPECT_TRUE(db.Error());
}

TEST(ConnectTest, ReconnectingToAMissingFileDropsTheOldConnection)
{
    QTemporaryDir dir;
    const QString path = WriteBank(dir, AwkwardBank());
    const BankClaim claim = test_support::ClaimOf(path);
    const BankClaim missing = test_support::ClaimOf(dir.filePath("missing.rsd"));
    Database db;
    ASSERT_TRUE(db.Connect(claim));
    // The failed second connect also drops the first connection, and it does not create the
    // missing file.
    EXPECT_FALSE(db.Connect(missing));
    EXPECT_FALSE(db.IsConnected());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.rsd")));
}

// ---------------------------------------------------------------- a file that cannot be written

TEST(ConnectTest, ReadOnlyFileFailsToConnectAndStaysUnchanged)
{
    QTemporaryDir dir;
    const QString path = WriteBank(dir, AwkwardBank());
    const QByteArray before = ReadAll(path);
    const BankClaim claim = test_support::ClaimOf(path);
    // The connect runs as a user without write access; the lambda returns true only if the failure
    // is reported as read-only in every form: code, message and kind.
    const bool refused = AsUserWhoCannotWrite(dir.path(), path, [&] {
        Database db;
        return !db.Connect(claim) && db.ErrorCode() == SQLITE_READONLY && db.ErrorMessage().contains("read-only") &&
            db.ConnectFailure() == OpenFailure::kReadOnly;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(ReadAll(path), before);
}

// ---------------------------------------------------------------- a locked file

class LockedFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = WriteBank(dir_, AwkwardBank());
        claim_ = test_support::ClaimOf(path_);
        // A second, raw SQLite connection to the same file, independent of Database; its
        // transactions make the lock.
        ASSERT_EQ(sqlite3_open_v2(path_.toUtf8().constData(), &other_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    // Closing here also ends any transaction a failed test left open.
    void TearDown() override { sqlite3_close(other_); }

    // An exclusive transaction takes its lock at once, keeping other connections from reading or
    // writing until ROLLBACK.
    void Lock() { ASSERT_EQ(sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void Unlock() { ASSERT_EQ(sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }

    QTemporaryDir dir_;
    QString path_;
    std::optional<BankClaim> claim_;
    sqlite3* other_ = nullptr;
};

TEST_F(LockedFileTest, ConnectFailsWhileAnotherConnectionHoldsTheFile)
{
    Lock();
    Database db;
    // A short wait keeps the failing connect quick.
    db.SetBusyTimeout(50);
    EXPECT_FALSE(db.Connect(*claim_));
    // Masking with 0xff reduces an extended result code to its primary code, so any busy variant
    // counts.
    EXPECT_EQ(db.ErrorCode() & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(db.ErrorMessage().contains("locked")) << db.ErrorMessage().toStdString();
    EXPECT_EQ(db.ConnectFailure(), OpenFailure::kLocked);
    Unlock();
    // The same claim serves again after a failed connect, and the failure kind resets.
    EXPECT_TRUE(db.Connect(*claim_));
    EXPECT_EQ(db.ConnectFailure(), OpenFailure::kNone);
}

TEST_F(LockedFileTest, OpeningGivesUpSoonerThanStatementsWait)
{
    Lock();
    Database db; // the statements' full busy timeout
    // Time asleep in the wait, however long a busy machine kept the test
    // from a processor.
    const auto before = test_support::TimesOf(test_support::ThisThread());
    EXPECT_FALSE(db.Connect(*claim_));
    const auto after = test_support::TimesOf(test_support::ThisThread());
    EXPECT_EQ(db.ConnectFailure(), OpenFailure::kLocked);
    ASSERT_TRUE(before && after);
    // The opening's wait must stay under half the statements' default busy timeout, so the failure
    // comes quickly even though this connection keeps the full timeout for statements.
    EXPECT_LT(test_support::AsleepMs(*before, *after), Database::kDefaultBusyTimeoutMs / 2)
        << "the user is asked, not left waiting";
}

TEST_F(LockedFileTest, StatementsFailCleanlyAndChangeNothing)
{
    Database db;
    db.SetBusyTimeout(50);
    ASSERT_TRUE(db.Connect(*claim_));
    // Three rows match regardless of case; the set is read before the lock so that it can be
    // edited later.
    RecordSet rs = test_support::Rows(db.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"alpha"}));
    ASSERT_EQ(rs.RecordCount(), 3);
    // A raw dump of the file, compared once the lock is gone to show that none of the failed
    // writes reached it.
    const QStringList before = RawDump(path_);

    Lock();
    const db::Selected locked = db.SQLSelect("SELECT * FROM Questions");
    EXPECT_TRUE(locked.Failed());
    db::RecordSet unread;
    EXPECT_FALSE(locked.Into(unread));
    // Every kind of write must fail while the lock is held: plain statement, insert, record-set
    // update and delete.
    EXPECT_FALSE(db.SQLExecute("update Questions set X = 'X'"));
    EXPECT_FALSE(db.InsertRecord("Chapters", {{"Chapter", "new"}}));
    rs.Edit();
    rs.Field("Memo").SetStringValue("changed");
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(rs.Error());
    EXPECT_EQ(rs.Field("Memo").StringValue(), ""); // the snapshot still shows what is stored
    EXPECT_FALSE(rs.DeleteRecord());
    // The failed delete leaves all three records in the set.
    EXPECT_EQ(rs.RecordCount(), 3);
    Unlock();

    EXPECT_EQ(RawDump(path_), before);
    // Once the lock is gone the same set works again.
    rs.Edit();
    rs.Field("Memo").SetStringValue("changed");
    // The failed update and delete left the set usable.
    EXPECT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
}

// ---------------------------------------------------------------- values

class StoredValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = WriteBank(dir_, AwkwardBank());
        claim_ = test_support::ClaimOf(path_);
        ASSERT_TRUE(db_.Connect(*claim_));
    }

    QString ReadMemo(const QString& question)
    {
        return test_support::Rows(db_.SQLSelect("SELECT Memo FROM Questions WHERE Question = ?", {question})).Field("Memo").StringValue();
    }

    QTemporaryDir dir_;
    QString path_;
    std::optional<BankClaim> claim_;
    Database db_;
};

TEST_F(StoredValueTest, TextsAreStoredExactlyAsGiven)
{
    QString huge;
    // Builds a text of over six million characters that mixes non-ASCII, both quote kinds, the
    // LIKE wildcards, a backslash and newlines, so both size and escaping are exercised.
    for (int i = 0; huge.size() < 6'000'000; ++i)
        huge += QStringLiteral("line %1: ünïcødé ✓ 日本 'quoted' \"double\" %_ \\ \n").arg(i);
    // The last text's length is checked after the loop, so the order of this list matters.
    const QStringList texts = {huge, "", " leading and trailing ", "tab\there", "emoji 🚑", "semicolon; DROP TABLE"};

    for (const QString& text : texts) {
        // A fresh select on each pass, so the edit starts from what the previous pass stored.
        RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT * FROM Questions WHERE Question = ?", {"a1"}));
        rs.Edit();
        rs.Field("Memo").SetStringValue(text);
        ASSERT_TRUE(rs.Update()) << rs.ErrorMessage().toStdString();
        EXPECT_EQ(rs.Field("Memo").StringValue(), text);
        EXPECT_EQ(ReadMemo("a1"), text);

        // The insert path gets each text too; the row is then deleted so that the next pass can
        // insert it again.
        ASSERT_TRUE(db_.InsertRecord("Questions", {{"Question", "inserted"}, {"Memo", text}}));
        EXPECT_EQ(ReadMemo("inserted"), text);
        ASSERT_TRUE(db_.SQLExecute("DELETE FROM Questions WHERE Question = ?", {"inserted"}));
    }
    // length() in the file must match the last text's size, which is all plain ASCII.
    EXPECT_EQ(RawValue(path_, "SELECT length(Memo) FROM Questions WHERE Question = 'a1'").toInt(), texts.last().size());
}

TEST_F(StoredValueTest, NullIsStoredAsNullAndReadAsEmpty)
{
    // nullptr binds SQL NULL, which the raw read shows as <null> while the record set gives an
    // empty text.
    ASSERT_TRUE(db_.SQLExecute("update Questions set Memo = ? where Question = ?", {nullptr, "a3"}));
    EXPECT_EQ(RawValue(path_, "SELECT Memo FROM Questions WHERE Question = 'a3'"), "<null>");
    EXPECT_EQ(ReadMemo("a3"), "");
    // An empty text stays an empty text, not a NULL.
    ASSERT_TRUE(db_.SQLExecute("update Questions set Memo = ? where Question = ?", {QString(), "a3"}));
    EXPECT_EQ(RawValue(path_, "SELECT Memo FROM Questions WHERE Question = 'a3'"), "");
}

TEST_F(StoredValueTest, NumbersAreBoundAsNumbers)
{
    // 41, 1.25 and 2 to the 40th must bind as integer, real and 64-bit integer: 42 with no decimal
    // shows integer arithmetic, and typeof shows that the large value was not bound as text or as
    // a real.
    RecordSet rs = test_support::Rows(db_.SQLSelect("SELECT ? + 1 AS i, ? * 2 AS r, typeof(?) AS t", {41, 1.25, qint64(1) << 40}));
    EXPECT_EQ(rs.Field("i").StringValue(), "42");
    EXPECT_EQ(rs.Field("r").StringValue(), "2.5");
    EXPECT_EQ(rs.Field("t").StringValue(), "integer");
}

} // namespace
} // namespace db
