// A start that is refused says what was not done and its true cause, and
// ends with a status that is not 0, with real programs (one_copy_child): a
// lock file beside the bank that cannot be made, each obstacle told as
// itself; and a bank the hub cannot open once "Launch Program" is pressed.
#include "running_copy.h"
#include "shell_fixture.h"

#include "shell/startup.h"
#include "tests/support/case_printer.h"
#include "tests/support/database_files.h"
#include "tests/support/read_only_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// What a case prepares before the start: how the program is started, what
// must live while it runs, or why this system cannot give the case (a
// preparation that fails where it can is a failure of the test).
struct Prepared {
    QStringList wrapper;
    std::shared_ptr<void> kept;
    QString cannot;
};

class StartRefusal : public ShellTest {
protected:
    QString Folder() const { return QFileInfo(DatabasePath()).path(); }
    QString LockPath() const { return QFileInfo(DatabasePath()).canonicalFilePath() + ".lock"; }
    QStringList FolderEntries() const { return QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

struct LockCase {
    const char* name;
    std::function<Prepared(const QString& folder, const QString& lockPath)> prepare;
    const char* why;    // in brackets, after "its lock file ... cannot be made"
    const char* remedy; // the second line, before ", then start the program again."
};
using test_support::PrintTo;

class LockFileObstacle : public StartRefusal, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockFileObstacle, IsToldAsItselfAndTheStartEndsWithItsStatus)
{
    const Prepared prepared = GetParam().prepare(Folder(), LockPath());
    if (!prepared.cannot.isEmpty())
        GTEST_SKIP() << prepared.cannot.toStdString();
    const QStringList entriesBefore = FolderEntries();
    RunningCopy copy(fw::DocumentsFolder(), QString(), prepared.wrapper);
    EXPECT_EQ(copy.WaitForEnd(), shell::kStatusBankNotLocked) << copy.Errors().toStdString();
    EXPECT_EQ(QString::fromUtf8(copy.Output()),
              "message: The question database " + DatabasePath() + " cannot be opened: its lock file " + LockPath() +
                  " cannot be made (" + GetParam().why + ").|" + GetParam().remedy +
                  ", then start the program again.\n")
        << "told, and no event loop ran";
    EXPECT_EQ(FolderEntries(), entriesBefore) << "nothing made, nothing taken away";
}

// A lock naming a process that has ended: it would be taken over.
bool LeaveLeftOverLock(const QString& lockPath)
{
    QFile lock(lockPath);
    return lock.open(QIODevice::WriteOnly) && lock.write("999999999\nzeltmark\n\n") > 0;
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, LockFileObstacle,
    ::testing::Values(
        LockCase{"AFolderOfItsName",
                 [](const QString&, const QString& lockPath) {
                     Prepared prepared;
                     if (!QDir().mkpath(lockPath))
                         ADD_FAILURE() << "no folder could be made";
                     return prepared;
                 },
                 "there is a folder of that name", "Move that folder away"},
        LockCase{"AFolderThatMayNotBeWritten",
                 [](const QString& folder, const QString&) {
                     Prepared prepared;
                     auto readOnly = std::make_shared<test_support::ReadOnlyPath>(folder);
                     if (!readOnly->Applied())
                         prepared.cannot = "the folder could not be made read-only";
                     prepared.kept = readOnly;
                     return prepared;
                 },
                 "there is no permission to write in its folder", "Let your user account write in that folder"},
        LockCase{"AReadOnlyMount",
                 [](const QString& folder, const QString&) {
                     Prepared prepared;
                     if (!MountsCanBeMade())
                         prepared.cannot = "no mount can be made here (user namespaces)";
                     prepared.wrapper = AfterMounting(
                         QStringLiteral("mount --bind \"$1\" \"$1\"; mount -o remount,bind,ro \"$1\""), {folder});
                     return prepared;
                 },
                 "its folder is on a disk or share mounted read-only", "Mount it for writing"},
        // A small disk of its own in the folder's place, the bank on it and
        // the rest filled.
        LockCase{"AFullDisk",
                 [](const QString& folder, const QString&) {
                     Prepared prepared;
                     auto aside = std::make_shared<QTemporaryDir>();
                     const QString bank = aside->filePath(QStringLiteral("ZelD.rsd"));
                     if (!MountsCanBeMade())
                         prepared.cannot = "no mount can be made here (user namespaces)";
                     else if (!QFile::copy(QDir(folder).filePath(QStringLiteral("ZelD.rsd")), bank))
                         ADD_FAILURE() << "the bank could not be copied aside";
                     const qint64 size = QFileInfo(bank).size() + (1 << 20);
                     prepared.wrapper = AfterMounting(
                         QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\"; cp \"$2\" \"$1/ZelD.rsd\"; "
                                        "cat /dev/zero > \"$1/filler\" 2>/dev/null || true")
                             .arg(size),
                         {folder, bank});
                     prepared.kept = aside;
                     return prepared;
                 },
                 "there is no room left on its disk", "Make room on that disk"},
        // A user may remove a read-only file from a folder of their own (and
        // the lock is taken over); root only an immutable one, and only root
        // can make one.
        LockCase{"ALeftOverLockThatCannotBeRemoved",
                 [](const QString&, const QString& lockPath) {
                     Prepared prepared;
                     if (::geteuid() != 0) {
                         prepared.cannot = "only root can keep a file from being removed from its own folder";
                         return prepared;
                     }
                     auto readOnly = LeaveLeftOverLock(lockPath)
                         ? std::make_shared<test_support::ReadOnlyPath>(lockPath)
                         : nullptr;
                     if (!readOnly || !readOnly->Applied())
                         prepared.cannot = "the lock file could not be made immutable";
                     prepared.kept = readOnly;
                     return prepared;
                 },
                 "a lock file left there cannot be removed: Operation not permitted", "Remove that file"}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

struct OpeningCase {
    const char* name;
    std::function<Prepared(const QString& bank)> prepare;
    QString told; // the reason after "Cannot open the database.  Aborting.", with %1 for the bank's path
    const char* waitTold = nullptr; // a message before it, with %1: the wait the user gave up
};

class OpeningRefusal : public StartRefusal, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningRefusal, IsToldAndTheProgramEndsWithItsStatus)
{
    const Prepared prepared = GetParam().prepare(DatabasePath());
    if (!prepared.cannot.isEmpty())
        GTEST_SKIP() << prepared.cannot.toStdString();
    RunningCopy copy(fw::DocumentsFolder(), QString(), prepared.wrapper);
    ASSERT_TRUE(copy.WaitUntilRunning()) << copy.Output().toStdString() << copy.Errors().toStdString();
    copy.Launch();
    QString expected = QStringLiteral("running\nlaunched\n");
    if (GetParam().waitTold)
        expected += "message: " + QString::fromUtf8(GetParam().waitTold).arg(DatabasePath()) + "\n";
    expected += "message: Cannot open the database.  Aborting.|" + GetParam().told.arg(DatabasePath()) + "\n";
    EXPECT_EQ(copy.WaitForEnd(), shell::kStatusBankNotOpened) << copy.Errors().toStdString();
    EXPECT_EQ(QString::fromUtf8(copy.Output()), expected);
}

// The bank changed by another program before the start.
Prepared Changed(const QString& bank, const char* sql)
{
    sqlite3* handle = nullptr;
    const bool done =
        sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    Prepared prepared;
    if (!done)
        ADD_FAILURE() << "the bank could not be changed";
    return prepared;
}

// The bank changed by another program, then put on a small disk of its own in
// its folder's place with room for the lock file and no more.
Prepared ChangedOnAFullDisk(const QString& bank, const char* sql)
{
    Prepared prepared = Changed(bank, sql);
    if (!MountsCanBeMade()) {
        prepared.cannot = "no mount can be made here (user namespaces)";
        return prepared;
    }
    auto aside = std::make_shared<QTemporaryDir>();
    const QString copy = aside->filePath(QStringLiteral("ZelD.rsd"));
    if (!QFile::copy(bank, copy))
        ADD_FAILURE() << "the bank could not be copied aside";
    const qint64 size = QFileInfo(copy).size() + (1 << 20);
    prepared.wrapper = AfterMounting(
        QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\"; cp \"$2\" \"$1/ZelD.rsd\"; "
                       "head -c 8192 /dev/zero > \"$1/room\"; cat /dev/zero > \"$1/filler\" 2>/dev/null || true; "
                       "rm \"$1/room\"")
            .arg(size),
        {QFileInfo(bank).path(), copy});
    prepared.kept = aside;
    return prepared;
}

// Left by another tool in write-ahead logging, its log holding a change not
// taken into the file yet, on a small disk of its own as above, full.
Prepared InWalOnAFullDisk(const QString& bank)
{
    Prepared prepared;
    if (!MountsCanBeMade()) {
        prepared.cannot = "no mount can be made here (user namespaces)";
        return prepared;
    }
    auto aside = std::make_shared<QTemporaryDir>();
    const QString copy = aside->filePath(QStringLiteral("ZelD.rsd"));
    // Copied while the tool's connection is open: its log is still there.
    sqlite3* handle = nullptr;
    const bool left =
        sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(handle, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                             "UPDATE Settings1 SET User = 'Other'",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        QFile::copy(bank, copy) && QFile::copy(bank + QStringLiteral("-wal"), copy + QStringLiteral("-wal"));
    sqlite3_close(handle);
    if (!left)
        ADD_FAILURE() << "the bank could not be left in write-ahead logging";
    const qint64 size = QFileInfo(copy).size() + QFileInfo(copy + QStringLiteral("-wal")).size() + (1 << 20);
    prepared.wrapper = AfterMounting(
        QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\"; cp \"$2\" \"$1/ZelD.rsd\"; "
                       "cp \"$2-wal\" \"$1/ZelD.rsd-wal\"; "
                       "head -c 8192 /dev/zero > \"$1/room\"; cat /dev/zero > \"$1/filler\" 2>/dev/null || true; "
                       "rm \"$1/room\"")
            .arg(size),
        {QFileInfo(bank).path(), copy});
    prepared.kept = aside;
    return prepared;
}

INSTANTIATE_TEST_SUITE_P(
    Banks, OpeningRefusal,
    ::testing::Values(
        OpeningCase{"AViewInATablesPlace",
                    [](const QString& bank) {
                        return Changed(bank, "CREATE TABLE Kept AS SELECT * FROM Recall; DROP TABLE Recall; "
                                             "CREATE VIEW Recall AS SELECT * FROM Kept");
                    },
                    "The question database %1 is one this program cannot use: its Recall is a view, not a table, "
                    "so its rows cannot be changed."},
        OpeningCase{"ATableWithoutRowIds",
                    [](const QString& bank) {
                        return Changed(bank, "DROP TABLE Chapters; CREATE TABLE Chapters (ID INTEGER PRIMARY KEY, "
                                             "Chapter TEXT, Line TEXT) WITHOUT ROWID");
                    },
                    "The question database %1 is one this program cannot use: its table Chapters has no row ids, "
                    "by which this program changes its rows."},
        OpeningCase{"ATableGone", [](const QString& bank) { return Changed(bank, "DROP TABLE Terms"); },
                    "The question database %1 is damaged: it has no table Terms."},
        // The layout before KeptMark: what it lacks cannot be added.
        OpeningCase{"AnOlderBankOnAFullDisk",
                    [](const QString& bank) {
                        return ChangedOnAFullDisk(bank, "DROP TABLE KeptMark; PRAGMA user_version = 0");
                    },
                    "The question database %1 could not be made ready for this version of the program because "
                    "the disk is full. Make room on that disk, then start the program again."},
        OpeningCase{"AWalBankOnAFullDisk", InWalOnAFullDisk,
                    "The question database %1 could not be opened because the disk is full: another program left "
                    "it with a write-ahead log (%1-wal), and taking that log back into the file needs room. Make "
                    "room on that disk, then start the program again."},
        OpeningCase{"ADamagedPage",
                    [](const QString& bank) {
                        Prepared prepared;
                        if (!test_support::DamageTablePage(bank, "Questions"))
                            ADD_FAILURE() << "the bank could not be damaged";
                        return prepared;
                    },
                    "The question database %1 is damaged."},
        OpeningCase{"NoDatabase",
                    [](const QString& bank) {
                        Prepared prepared;
                        QFile file(bank);
                        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                            file.write(QByteArray("a letter, not a question bank\n").repeated(300)) <= 0)
                            ADD_FAILURE() << "the bank could not be overwritten";
                        return prepared;
                    },
                    "%1 is not a question database."},
        OpeningCase{"NoBank",
                    [](const QString& bank) {
                        Prepared prepared;
                        if (!QFile::remove(bank))
                            ADD_FAILURE() << "the bank could not be removed";
                        return prepared;
                    },
                    "There is no question database at %1. If you moved it away, put it back at that path; if you "
                    "have none, install it by running zeltmark-setup, the installer that comes with this program. "
                    "Then start the program again."},
        OpeningCase{"AReadOnlyBank",
                    [](const QString& bank) {
                        Prepared prepared;
                        auto readOnly = std::make_shared<test_support::ReadOnlyPath>(bank);
                        if (!readOnly->Applied())
                            prepared.cannot = "the bank could not be made read-only";
                        prepared.kept = readOnly;
                        return prepared;
                    },
                    "The question database %1 is read-only: nothing could be stored in it."},
        // The user is asked to wait, and gives up (Cancel).
        OpeningCase{"HeldByAnotherProgram",
                    [](const QString& bank) {
                        Prepared prepared;
                        auto lock = std::make_shared<test_support::LockingProcess>(bank);
                        if (!lock->Held())
                            ADD_FAILURE() << "no other program could hold the bank";
                        prepared.kept = lock;
                        return prepared;
                    },
                    "The question database %1 is in use by another program.",
                    "The question database is busy: another program is using %1.|Close that program or wait a "
                    "moment, then choose Retry."}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

// A bank of the older layout numbered by another tool as a later version's:
// asked about once the hub opens, before anything is written. Yes opens it and
// adds what it lacks, keeping its number; No ends the program, the bank as it
// was.
struct LaterCase {
    const char* answer;
    int status;
};

class LaterVersion : public StartRefusal, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(LaterVersion, IsAskedAboutBeforeAnythingIsWritten)
{
    const bool yes = GetParam().answer == std::string("yes");
    Changed(DatabasePath(), "DROP TABLE KeptMark; PRAGMA user_version = 7");
    auto bytes = [this] {
        QFile file(DatabasePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    RunningCopy copy(fw::DocumentsFolder(), QString::fromLatin1(GetParam().answer));
    ASSERT_TRUE(copy.WaitUntilRunning()) << copy.Errors().toStdString();
    EXPECT_EQ(bytes(), before) << "the start-up window writes nothing";
    copy.Launch();
    ASSERT_TRUE(copy.WaitFor("launched"));
    if (yes)
        copy.Exit();
    EXPECT_EQ(copy.WaitForEnd(), GetParam().status) << copy.Errors().toStdString();
    EXPECT_EQ(QString::fromUtf8(copy.Output()),
              "running\nlaunched\nmessage: The question database " + DatabasePath() +
                  " was written by a newer version of Zeltmark.|What you change with this version may not be kept by "
                  "the newer one, and what only the newer one stores may be lost or left out of date.|Open it "
                  "anyway?\n");
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &handle, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const int hasKeptMark = sqlite3_table_column_metadata(handle, "main", "KeptMark", nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    EXPECT_EQ(hasKeptMark, yes);
    if (!yes) {
        EXPECT_EQ(bytes(), before) << "nothing written";
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, LaterVersion,
                         ::testing::Values(LaterCase{"yes", 0}, LaterCase{"no", shell::kStatusBankNotOpened}),
                         [](const ::testing::TestParamInfo<LaterCase>& info) {
                             return std::string(info.param.answer);
                         });

// The same road with a sound bank: the hub opens, and Exit ends with 0.
TEST_F(StartRefusal, ASoundBankOpensAndEndsWithStatusZero)
{
    RunningCopy copy;
    ASSERT_TRUE(copy.WaitUntilRunning()) << copy.Errors().toStdString();
    copy.Launch();
    ASSERT_TRUE(copy.WaitFor("launched"));
    copy.Exit();
    EXPECT_EQ(copy.WaitForEnd(), 0) << copy.Errors().toStdString();
    EXPECT_EQ(copy.Output(), "running\nlaunched\n") << "told nothing";
}

} // namespace
