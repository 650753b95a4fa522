// The claim of a bank covers the file itself, whatever name it is reached
// by, for as long as the claim lives: SQLite's own opening and closing of the
// file in the same process never lets it go. (The lock file's cases, with
// real programs: tests/shell/one_copy_test.cpp.)
#include "db/bank_claim.h"
#include "db/database.h"
#include "db/opening_check.h"
#include "db/transaction.h"
#include "db_test_support.h"
#include "tests/support/bank_builder.h"
#include "tests/support/selected_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {
namespace {

using namespace db_test;

class BankClaimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid() && secondHome_.isValid());
        path_ = WriteBank(home_, AwkwardBank());
        linked_ = secondHome_.filePath("bank.rsd");
        ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(linked_).constData()), 0);
    }

    ClaimRefusal::Why RefusalThroughTheLink() const { return ClaimBank(linked_).refusal.why; }

    QTemporaryDir home_;
    QTemporaryDir secondHome_;
    QString path_;
    QString linked_; // a hard link to the bank in another folder: another lock file
};

TEST_F(BankClaimTest, AHardLinkIsTheSameBankUntilTheClaimEnds)
{
    std::optional<BankClaim> claim = test_support::ClaimOf(path_);
    EXPECT_EQ(RefusalThroughTheLink(), ClaimRefusal::Why::kOpenHere);
    EXPECT_FALSE(QFile::exists(linked_ + ".lock")) << "refused before a lock file was made";
    EXPECT_EQ(ClaimBank(path_).refusal.why, ClaimRefusal::Why::kOpenHere) << "nor claimed twice by its own name";

    claim.reset();
    EXPECT_FALSE(QFile::exists(path_ + ".lock"));
    ClaimAttempt again = ClaimBank(linked_);
    ASSERT_TRUE(again.claim.has_value()) << "let go";
    EXPECT_EQ(ClaimBank(path_).refusal.why, ClaimRefusal::Why::kOpenHere) << "and claimed the other way round";
}

// Closing any descriptor of a file drops every POSIX lock the process holds
// on it; SQLite opens and closes the bank all the time.
TEST_F(BankClaimTest, SQLiteOpeningAndClosingTheBankKeepsItClaimed)
{
    const BankClaim claim = test_support::ClaimOf(path_);
    for (int round = 0; round < 3; ++round) {
        Database db;
        ASSERT_TRUE(db.Connect(claim, OpeningCheck::kEveryPage)) << db.ErrorMessage().toStdString();
        {
            Transaction transaction(db);
            ASSERT_TRUE(db.SQLExecute("UPDATE Recall SET Count = ? WHERE ID = 1", {QString::number(round)}));
            ASSERT_TRUE(transaction.Commit());
        }
        Database other;
        ASSERT_TRUE(other.Connect(claim));
        EXPECT_FALSE(test_support::Rows(other.SQLSelect("SELECT Count FROM Recall")).Error());
    }
    // And SQLite's own handles, opened and closed around the claim's.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path_).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);

    EXPECT_EQ(RawValue(path_, "SELECT Count FROM Recall WHERE ID = 1"), "2");
    EXPECT_EQ(RefusalThroughTheLink(), ClaimRefusal::Why::kOpenHere) << "still claimed";
}

// A claim's own lock does not stand in SQLite's way: another program's
// connection reads and writes the claimed bank as before.
TEST_F(BankClaimTest, AnotherProgramsConnectionStillReadsAndWrites)
{
    const BankClaim claim = test_support::ClaimOf(path_);
    RawExec(path_, "UPDATE Mark SET XX = 'elsewhere' WHERE ID = 1");
    Database db;
    ASSERT_TRUE(db.Connect(claim));
    EXPECT_EQ(test_support::Rows(db.SQLSelect("SELECT XX FROM Mark WHERE ID = 1")).Field("XX").StringValue(),
              "elsewhere");
}

// A bank installed after the claim (the program started before it): the lock
// file held from the claim keeps a second claim out, and the first
// connection locks the file itself, unless another claim has it by then.
TEST_F(BankClaimTest, ABankInstalledAfterTheClaimIsHeldFromItsFirstConnection)
{
    const QString late = QDir(home_.path()).filePath("late.rsd");
    const QString lateLink = QDir(secondHome_.path()).filePath("late.rsd");
    for (const bool linkClaimedFirst : {false, true}) {
        SCOPED_TRACE(linkClaimedFirst ? "a hard link claimed before the first connection" : "no other claim");
        QFile::remove(late);
        QFile::remove(lateLink);
        const BankClaim claim = test_support::ClaimOf(late);
        EXPECT_TRUE(QFile::exists(late + ".lock")) << "the lock file is there before the bank";
        WriteBank(home_, AwkwardBank(), "late.rsd");
        EXPECT_EQ(ClaimBank(late).refusal.why, ClaimRefusal::Why::kOpenHere) << "held though its file was not locked";
        ASSERT_EQ(::link(QFile::encodeName(late).constData(), QFile::encodeName(lateLink).constData()), 0);

        std::optional<BankClaim> throughTheLink;
        if (linkClaimedFirst)
            throughTheLink = test_support::ClaimOf(lateLink);
        Database db;
        EXPECT_EQ(db.Connect(claim), !linkClaimedFirst);
        if (linkClaimedFirst) {
            EXPECT_EQ(db.ConnectFailure(), OpenFailure::kNotClaimed);
            EXPECT_EQ(db.ErrorMessage(), "The question database " + late +
                                             " is already open in another Zeltmark window. Use that window, or exit "
                                             "it and start the program again.");
        } else {
            EXPECT_EQ(ClaimBank(lateLink).refusal.why, ClaimRefusal::Why::kOpenHere) << "the file itself is held now";
        }
    }
}

// A restore or a sync tool renames another file into the bank's place: the
// claim's connections refuse it and write nothing there; with no file left
// at the path, the claimed one is told moved or deleted, not missing.
TEST_F(BankClaimTest, AFileReplacedUnderTheClaimIsNeverConnected)
{
    const BankClaim claim = test_support::ClaimOf(path_);
    Database before;
    ASSERT_TRUE(before.Connect(claim));
    const QString copy = path_ + ".restored";
    ASSERT_TRUE(QFile::copy(path_, copy));
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path_).constData()), 0);
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray replacement = file.readAll();
    file.close();

    Database after;
    EXPECT_FALSE(after.Connect(claim));
    EXPECT_EQ(after.ConnectFailure(), OpenFailure::kNotClaimed);
    EXPECT_EQ(after.ErrorMessage(), "The question database " + path_ +
                                        " was replaced by another file while this program was running: nothing was "
                                        "stored in the new file. Start the program again to use the new file.");
    EXPECT_FALSE(after.SQLExecute("UPDATE Mark SET XX = 'lost' WHERE ID = 1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), replacement) << "nothing written in the new file";
    file.close();

    ASSERT_TRUE(QFile::remove(path_));
    EXPECT_FALSE(after.Connect(claim));
    EXPECT_EQ(after.ConnectFailure(), OpenFailure::kNotClaimed);
    EXPECT_EQ(after.ErrorMessage(), "The question database " + path_ +
                                        " was moved or deleted from that path while this program was running: "
                                        "nothing can be stored in it from here. Put the file back at " + path_ +
                                        ", or install a new question database there by running zeltmark-setup, "
                                        "before you start the program again.");
    EXPECT_FALSE(QFileInfo::exists(path_)) << "nothing made at the path";
}

// The opening judges the file SQLite opened by SQLite's own descriptor, not
// by its name: another file is closed again, unread and unwritten, and its
// read-only second try is refused too; with no file to expect, only a
// read-only opening goes ahead (to be told read-only).
TEST_F(BankClaimTest, TheOpeningKeepsOnlyTheFileItExpects)
{
    const QString other = home_.filePath("other.rsd");
    ASSERT_TRUE(QFile::copy(path_, other));
    auto identityOf = [](const QString& path) {
        struct stat info = {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
    };
    const FileIdentity expected = identityOf(path_);
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    const QByteArray otherBytes = otherFile.readAll();
    otherFile.close();
    const struct {
        const char* name;
        QString path;
        std::optional<FileIdentity> expected;
        int flags;
        bool refused;
    } kCases[] = {
        {"the file expected", path_, expected, SQLITE_OPEN_READWRITE, false},
        {"another file", other, expected, SQLITE_OPEN_READWRITE, true},
        {"another file, read-only", other, expected, SQLITE_OPEN_READONLY, true},
        {"none expected, for writing", other, std::nullopt, SQLITE_OPEN_READWRITE, true},
        {"none expected, read-only", other, std::nullopt, SQLITE_OPEN_READONLY, false},
    };
    for (const auto& opening : kCases) {
        SCOPED_TRACE(opening.name);
        sqlite3* handle = nullptr;
        bool otherFileMet = false;
        const int rc = detail::OpenOnly(opening.path, opening.expected, opening.flags, &handle, otherFileMet);
        EXPECT_EQ(otherFileMet, opening.refused);
        EXPECT_EQ(rc, opening.refused ? SQLITE_CANTOPEN : SQLITE_OK);
        if (rc == SQLITE_OK) {
            const bool writable = opening.flags == SQLITE_OPEN_READWRITE;
            EXPECT_EQ(sqlite3_exec(handle, "UPDATE Mark SET XX = 'opened' WHERE ID = 1", nullptr, nullptr, nullptr),
                      writable ? SQLITE_OK : SQLITE_READONLY);
        }
        sqlite3_close_v2(handle);
    }
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), otherBytes) << "nothing written to the other file";
    otherFile.close();
    EXPECT_EQ(RawValue(path_, "SELECT XX FROM Mark WHERE ID = 1"), "opened") << "the file expected was written";

    // The opening of a connection: a claim whose file is not at the path
    // when SQLite opens it. (The race itself, with real programs:
    // tests/shell/bank_file_claim_test.cpp.)
    const BankClaim claim = test_support::ClaimOf(path_);
    detail::ErrorState error;
    OpenFailure failure = OpenFailure::kNone;
    EXPECT_EQ(detail::OpenAndCheck(other, claim.ClaimedFile(), OpeningCheck::kSchema, false, 1000, error, failure),
              nullptr);
    EXPECT_EQ(failure, OpenFailure::kNotClaimed);
    EXPECT_EQ(error.message, "The question database " + other +
                                 " was replaced by another file as it was being opened: nothing was stored in that "
                                 "file. Start the program again to use the new file.");
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), otherBytes);
}

TEST_F(BankClaimTest, ABankNotThereYetIsClaimedAndTheOpeningTellsItIsMissing)
{
    const QString missing = QDir(home_.path()).filePath("no folder/ZelD.rsd");
    const ClaimAttempt attempt = ClaimBank(missing);
    ASSERT_TRUE(attempt.claim.has_value());
    Database db;
    EXPECT_FALSE(db.Connect(*attempt.claim));
    EXPECT_EQ(db.ConnectFailure(), OpenFailure::kMissing);
    EXPECT_FALSE(QFileInfo::exists(missing)) << "nothing is created";
}

} // namespace
} // namespace db
