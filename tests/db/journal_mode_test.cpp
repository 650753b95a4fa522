// The bank is written only in SQLite's rollback journal, where SQLite refuses
// a write to a file that is no longer at its path. A bank another tool left
// in write-ahead-log mode is brought back at its first opening, the log's
// pages taken into the file; one that cannot be brought back is refused.
// After the opening no statement of the program's connections changes how
// the bank is journalled or locked.
#include "db/bank_claim.h"
#include "db/database.h"
#include "db/not_saved.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/bank_builder.h"
#include "tests/support/child_end.h"
#include "tests/support/database_files.h"
#include "tests/support/selected_rows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace db {
namespace {

using namespace db_test;

// What the file's header says it is written in: 1 rollback journal, 2 WAL
// (bytes 18 and 19, the write and read versions).
int HeaderJournal(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    if (bytes.size() < 20 || bytes[18] != bytes[19])
        return -1;
    return bytes[18];
}

// Every file in the folder and its bytes.
QMap<QString, QByteArray> Folder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadAll(QDir(folder).filePath(name)));
    return files;
}

QString ModeOf(Database& db)
{
    const RecordSet rows = test_support::Rows(db.SQLSelect("SELECT journal_mode FROM pragma_journal_mode"));
    return rows.AtEOF() ? QString("<unread>") : rows.IdxField(1).StringValue();
}

QString LockingOf(Database& db)
{
    const RecordSet rows = test_support::Rows(db.SQLSelect("PRAGMA locking_mode"));
    return rows.AtEOF() ? QString("<unread>") : rows.IdxField(1).StringValue();
}

class JournalMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        path_ = WriteBank(home_, AwkwardBank());
    }

    // Another tool sets the bank to WAL, writes a mark into the log and
    // ends without taking the log into the file (as a crash, or a tool that
    // keeps its log, leaves it): the log and its index lie beside the bank.
    void LeaveInWalWithALog()
    {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            sqlite3* handle = nullptr;
            const bool written =
                sqlite3_open_v2(path_.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(handle,
                             "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                             "UPDATE Chapters SET Line = 'from the log' WHERE rowid = 1",
                             nullptr, nullptr, nullptr) == SQLITE_OK;
            ::_exit(written ? 0 : 1);
        }
        const std::optional<int> status = test_support::WaitForExit(child);
        ASSERT_TRUE(status);
        ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        ASSERT_EQ(HeaderJournal(path_), 2);
        ASSERT_TRUE(QFileInfo(path_ + "-wal").size() > 0) << "the mark lies in the log";
    }

    QTemporaryDir home_;
    QString path_;
};

TEST_F(JournalMode, AWalBankIsBroughtBackAtItsFirstOpeningWithWhatItsLogHeld)
{
    ASSERT_NO_FATAL_FAILURE(LeaveInWalWithALog());
    const BankClaim claim = test_support::ClaimOf(path_);
    Database first;
    ASSERT_TRUE(first.Connect(claim)) << first.ErrorMessage().toStdString();
    EXPECT_EQ(HeaderJournal(path_), 1) << "written in the rollback journal from now on";
    EXPECT_FALSE(QFileInfo::exists(path_ + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(path_ + "-shm"));
    EXPECT_EQ(ModeOf(first), "delete");

    Database second;
    ASSERT_TRUE(second.Connect(claim));
    EXPECT_EQ(ModeOf(second), "delete");
    ASSERT_TRUE(second.SQLExecute("UPDATE Chapters SET Line = 'second' WHERE rowid = 2"));
    first = Database();
    second = Database();
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 1"), "from the log") << "the log's write kept";
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 2"), "second");
    EXPECT_EQ(HeaderJournal(path_), 1);
}

// A bank that cannot be brought back is refused as any bank that cannot be
// written: another program holding it in WAL mode keeps it from the change
// (busy), a file that may not be written is read-only. Nothing is written.
TEST_F(JournalMode, AWalBankThatCannotBeBroughtBackIsRefusedAsBusyOrReadOnly)
{
    RawExec(path_, "PRAGMA journal_mode = WAL");
    ASSERT_EQ(HeaderJournal(path_), 2);
    {
        // Another program's connection, open in WAL mode after a read.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path_.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "SELECT count(*) FROM Mark", nullptr, nullptr, nullptr), SQLITE_OK);
        const QStringList before = RawDump(path_);
        const BankClaim claim = test_support::ClaimOf(path_);
        Database db;
        EXPECT_FALSE(db.Connect(claim));
        EXPECT_EQ(db.ConnectFailure(), OpenFailure::kLocked) << db.ErrorMessage().toStdString();
        EXPECT_EQ(HeaderJournal(path_), 2);
        EXPECT_EQ(RawDump(path_), before);
        sqlite3_close(other);
    }
    {
        const QStringList before = RawDump(path_);
        ASSERT_EQ(HeaderJournal(path_), 2);
        const BankClaim claim = test_support::ClaimOf(path_);
        const bool refused = test_support::AsUserWhoCannotWrite(home_.path(), path_, [&claim] {
            Database db;
            return !db.Connect(claim) && db.ConnectFailure() == OpenFailure::kReadOnly;
        });
        EXPECT_TRUE(refused) << "told read-only";
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(HeaderJournal(path_), 2);
        EXPECT_EQ(RawDump(path_), before);
    }
}

// Brought back from WAL, every connection of the claim refuses a write once
// the bank file is replaced (a copy renamed over it) or moved away: nothing
// is written in the file at the path, beside it, or in the file moved.
TEST_F(JournalMode, EveryConnectionRefusesWritesOnceAWalBankIsReplacedOrMoved)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved away" : "replaced");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        path_ = WriteBank(home, AwkwardBank());
        RawExec(path_, "PRAGMA journal_mode = WAL");
        ASSERT_EQ(HeaderJournal(path_), 2);
        const BankClaim claim = test_support::ClaimOf(path_);
        Database first;
        Database second;
        ASSERT_TRUE(first.Connect(claim));
        ASSERT_TRUE(second.Connect(claim));
        ASSERT_TRUE(first.SQLExecute("UPDATE Chapters SET Line = 'before' WHERE rowid = 1"));

        const QString aside = home.filePath(moved ? "moved.rsd" : "x");
        if (moved) {
            ASSERT_EQ(std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()), 0);
        } else {
            ASSERT_TRUE(QFile::copy(path_, aside));
            ASSERT_EQ(std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path_).constData()), 0);
        }
        const QMap<QString, QByteArray> files = Folder(home.path());

        for (Database* db : {&first, &second}) {
            EXPECT_FALSE(db->SQLExecute("UPDATE Chapters SET Line = 'lost' WHERE rowid = 1"));
            EXPECT_EQ(db->RefusalCode(), SQLITE_READONLY_DBMOVED) << db->RefusalMessage().toStdString();
        }
        EXPECT_TRUE(Folder(home.path()) == files) << "every file beside the bank as it was";
        EXPECT_EQ(claim.ClaimedFileWhereabouts(),
                  moved ? BankClaim::Whereabouts::kGone : BankClaim::Whereabouts::kReplaced);
    }
}

// A change of how the bank is journalled or locked, planted in the
// program's connection, with what it needs first (an alias of the bank).
struct JournalPlant {
    const char* name;
    const char* before;
    const char* sql;
};

void PrintTo(const JournalPlant& plant, std::ostream* os)
{
    *os << plant.name;
}

class JournalModeRefused : public JournalMode, public ::testing::WithParamInterface<JournalPlant> {};

// Each is refused as it is prepared, told as not saved; the connection goes
// on in the opening's journal: its own writes pass, each journal removed at
// its commit (a journal kept would have the next write taken for another
// program's), and another program's write is still seen and never written
// over (without a journal file nothing would see it).
TEST_P(JournalModeRefused, AndTheWatchOverTheFileStays)
{
    const JournalPlant& plant = GetParam();
    const BankClaim claim = test_support::ClaimOf(path_);
    Database db;
    ASSERT_TRUE(db.Connect(claim)) << db.ErrorMessage().toStdString();
    if (*plant.before) {
        ASSERT_TRUE(db.SQLExecute(plant.before, {path_})) << db.ErrorMessage().toStdString();
    }
    {
        test_support::ExpectedDbFailures failures;
        EXPECT_FALSE(db.SQLExecute(plant.sql));
        EXPECT_EQ(db.RefusalCode(), SQLITE_AUTH) << db.RefusalMessage().toStdString();
        ASSERT_FALSE(failures.Failures().empty()) << "logged";
        EXPECT_EQ(NotSavedMessage(db), "The change was not saved because a change of how the database file is "
                                       "written was refused, as only its opening sets that.");
    }
    EXPECT_EQ(ModeOf(db), "delete");
    EXPECT_EQ(LockingOf(db), "normal");

    for (const char* line : {"own", "own again"})
        ASSERT_TRUE(db.SQLExecute("UPDATE Chapters SET Line = ? WHERE rowid = 1", {line}))
            << line << ": " << db.ErrorMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path_ + "-journal"));
    EXPECT_EQ(HeaderJournal(path_), 1);

    ASSERT_TRUE(RunInAnotherProcess(path_, "UPDATE Chapters SET Line = 'other' WHERE rowid = 1"));
    {
        test_support::ExpectedDbFailures failures;
        EXPECT_FALSE(db.SQLExecute("UPDATE Chapters SET Line = 'over' WHERE rowid = 1"));
    }
    EXPECT_EQ(claim.ClaimedFileWhereabouts(), BankClaim::Whereabouts::kChanged);
    db = Database();
    EXPECT_EQ(RawValue(path_, "SELECT Line FROM Chapters WHERE rowid = 1"), "other");
}

INSTANTIATE_TEST_SUITE_P(
    Plants, JournalModeRefused,
    ::testing::Values(JournalPlant{"Memory", "", "PRAGMA journal_mode = MEMORY"},
                      JournalPlant{"Truncate", "", "PRAGMA journal_mode = TRUNCATE"},
                      JournalPlant{"Persist", "", "PRAGMA journal_mode = PERSIST"},
                      JournalPlant{"Off", "", "PRAGMA journal_mode = OFF"},
                      JournalPlant{"Wal", "", "PRAGMA journal_mode = WAL"},
                      JournalPlant{"TheOpeningsOwnAgain", "", "PRAGMA journal_mode = DELETE"},
                      JournalPlant{"OfTheMainFileInSmallLetters", "", "pragma main.journal_mode('memory')"},
                      JournalPlant{"OfTheBankAttachedUnderAnotherName", "ATTACH DATABASE ? AS other",
                                   "PRAGMA other.journal_mode = MEMORY"},
                      JournalPlant{"ExclusiveLocking", "", "PRAGMA locking_mode = EXCLUSIVE"},
                      JournalPlant{"ExclusiveLockingOfTheMainFile", "", "PRAGMA main.locking_mode = exclusive"}),
    [](const ::testing::TestParamInfo<JournalPlant>& info) { return std::string(info.param.name); });

// Reading how the bank is journalled and locked passes, in every form.
TEST_F(JournalMode, ItsReadingPasses)
{
    const BankClaim claim = test_support::ClaimOf(path_);
    Database db;
    ASSERT_TRUE(db.Connect(claim)) << db.ErrorMessage().toStdString();
    for (const char* sql : {"SELECT * FROM pragma_journal_mode", "SELECT * FROM pragma_journal_mode('main')",
                            "PRAGMA locking_mode", "SELECT * FROM pragma_locking_mode"}) {
        RecordSet rows;
        EXPECT_TRUE(db.SQLSelect(sql).Into(rows)) << sql << ": " << db.ErrorMessage().toStdString();
        EXPECT_FALSE(rows.AtEOF()) << sql;
    }
    for (const char* sql : {"PRAGMA journal_mode", "PRAGMA main.journal_mode", "PRAGMA main.locking_mode"})
        EXPECT_TRUE(db.SQLExecute(sql)) << sql << ": " << db.ErrorMessage().toStdString();
    EXPECT_EQ(ModeOf(db), "delete");
}

} // namespace
} // namespace db
