// A running program holds its bank whatever happens to the file, with real
// programs and the real installer: a bank installed after the program
// started, and a bank file replaced by rename while it runs. At every step
// no two processes hold the bank file open for writing (read from
// /proc/<pid>/fd), a second start and the installer's --check-open and
// --rename are refused with status 3 and write nothing, the running
// program's lock file is left as it was, and the running program writes
// only the file it claimed.
#include "running_copy.h"
#include "shell_fixture.h"

#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>

#ifdef ZELTMARK_SETUP_PROGRAM

namespace {

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

std::optional<FileId> IdOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

// The access mode a descriptor was opened with, from /proc/<pid>/fdinfo.
int AccessMode(const QString& pid, const QString& descriptor)
{
    QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid, descriptor));
    if (!info.open(QIODevice::ReadOnly))
        return O_RDONLY;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("flags:"))
            return int(line.mid(6).trimmed().toLongLong(nullptr, 8) & O_ACCMODE);
    }
    return O_RDONLY;
}

// Every process of this computer (that may be looked into) holding the file
// open for writing, by any name: its descriptors in /proc/<pid>/fd.
std::set<qint64> WritersOf(const FileId& file)
{
    std::set<qint64> writers;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 number = pid.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QByteArray fdFolder = QFile::encodeName(QStringLiteral("/proc/%1/fd").arg(pid));
        DIR* folder = ::opendir(fdFolder.constData());
        if (!folder)
            continue;
        while (const dirent* entry = ::readdir(folder)) {
            struct stat info = {};
            const QString descriptor = QString::fromLatin1(entry->d_name);
            if (descriptor.startsWith(u'.') ||
                ::stat((fdFolder + '/' + entry->d_name).constData(), &info) != 0 ||
                info.st_dev != file.device || info.st_ino != file.inode)
                continue;
            if (AccessMode(pid, descriptor) != O_RDONLY)
                writers.insert(number);
        }
        ::closedir(folder);
    }
    return writers;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many chapters of that name the bank holds, read as another program would.
int ChaptersNamed(const QString& bank, const QString& name)
{
    sqlite3* handle = nullptr;
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray utf8 = name.toUtf8();
        if (sqlite3_prepare_v2(handle, "SELECT count(*) FROM Chapters WHERE Chapter = ?", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return count;
}

struct SetupRun {
    int status;
    QString out;
    QString err;
};

class BankFileClaim : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
    }

    // The home's Documents folder, as the installer finds it there.
    QString Documents() const { return QFileInfo(home_.filePath(QStringLiteral("Documents"))).canonicalFilePath(); }
    QString Folder() const { return Documents() + QStringLiteral("/Brindleway Data"); }
    QString Bank() const { return Folder() + QStringLiteral("/ZelD.rsd"); }
    QString LockPath() const { return Bank() + QStringLiteral(".lock"); }

    // zeltmark-setup as the user runs it in this home.
    SetupRun Setup(const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QFileInfo(home_.path()).canonicalFilePath());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.start(QStringLiteral(ZELTMARK_SETUP_PROGRAM), arguments);
        if (!setup.waitForFinished(30000) || setup.exitStatus() != QProcess::NormalExit)
            return {-1, QString(), QString()};
        return {setup.exitCode(), QString::fromLocal8Bit(setup.readAllStandardOutput()),
                QString::fromLocal8Bit(setup.readAllStandardError())};
    }

    QByteArray ToldAlreadyOpen() const
    {
        return ("The question database " + Bank() +
                " is already open in another Zeltmark window.|Use that window, or exit it and start the program again.")
            .toUtf8();
    }

    // At most one process holds the bank open for writing: `holder` when given.
    void ExpectOnlyWriter(std::optional<qint64> holder) const
    {
        const std::optional<FileId> bank = IdOf(Bank());
        ASSERT_TRUE(bank.has_value());
        const std::set<qint64> writers = WritersOf(*bank);
        const std::set<qint64> expected = holder ? std::set<qint64>{*holder} : std::set<qint64>{};
        EXPECT_EQ(writers, expected) << "the processes that hold the bank open for writing";
    }

    // The installer sees the running program: --check-open and --rename end
    // with status 3, the bank and the lock file as they were.
    void ExpectTheInstallerRefused() const
    {
        const QByteArray bankBefore = ReadAll(Bank());
        const QByteArray lockBefore = ReadAll(LockPath());
        const std::optional<FileId> lockId = IdOf(LockPath());
        ASSERT_FALSE(lockBefore.isEmpty());

        const SetupRun check = Setup({QStringLiteral("--check-open")});
        EXPECT_EQ(check.status, 3) << check.err.toStdString();
        EXPECT_EQ(check.out.toStdString(), QByteArray(ToldAlreadyOpen()).replace('|', '\n').toStdString() + '\n');
        const SetupRun rename = Setup({QStringLiteral("--rename"), QStringLiteral("--first"), QStringLiteral("Grace")});
        EXPECT_EQ(rename.status, 3) << rename.out.toStdString();
        EXPECT_EQ(rename.err.toStdString(), "zeltmark-setup: The names were not stored. " +
                                                QByteArray(ToldAlreadyOpen()).replace('|', ' ').toStdString() + '\n');

        EXPECT_TRUE(ReadAll(Bank()) == bankBefore) << "nothing written in the bank";
        EXPECT_EQ(ReadAll(LockPath()).toStdString(), lockBefore.toStdString()) << "the lock file left as it was";
        const std::optional<FileId> lockAfter = IdOf(LockPath());
        ASSERT_TRUE(lockId && lockAfter);
        EXPECT_EQ(lockAfter->inode, lockId->inode) << "the same lock file, not one made again";
    }

    // A second start in the same home: told, refused with status 3.
    void ExpectASecondStartRefused() const
    {
        RunningCopy second(Documents());
        EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << second.Errors().toStdString();
        EXPECT_EQ(second.Output().toStdString(), ("message: " + ToldAlreadyOpen() + '\n').toStdString());
    }

    static qint64 HolderOf(const QString& lockPath)
    {
        QFile lock(lockPath);
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    }

    QTemporaryDir home_;
};

// The program started on a home without a bank (its folder empty, or not
// there at all); the bank installed while it runs is its own.
TEST_F(BankFileClaim, ABankInstalledAfterTheStartIsHeldByTheProgramStartedFirst)
{
    for (const bool folderThere : {true, false}) {
        SCOPED_TRACE(folderThere ? "an empty Brindleway Data folder" : "no Brindleway Data folder");
        QDir(Folder()).removeRecursively();
        if (folderThere) {
            ASSERT_TRUE(QDir().mkpath(Folder()));
        }

        RunningCopy first(Documents());
        ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
        EXPECT_EQ(HolderOf(LockPath()), first.Pid()) << "its lock file names it before there is a bank";
        EXPECT_EQ(Setup({QStringLiteral("--check-open")}).status, 3) << "seen before the bank is there";
        EXPECT_EQ(HolderOf(LockPath()), first.Pid());

        const SetupRun installed = Setup({});
        ASSERT_EQ(installed.status, 0) << installed.err.toStdString();
        ASSERT_TRUE(installed.out.startsWith("Installed the sample question database")) << installed.out.toStdString();
        ExpectOnlyWriter(std::nullopt);
        ExpectTheInstallerRefused();
        ExpectASecondStartRefused();
        ExpectOnlyWriter(std::nullopt);

        // Launch opens the table of contents on the new bank, and its
        // changes are stored there.
        first.Launch();
        ASSERT_TRUE(first.WaitFor("launched")) << first.Errors().toStdString();
        first.Write("add Physiology");
        ASSERT_TRUE(first.WaitFor("added")) << first.Errors().toStdString();
        EXPECT_EQ(ChaptersNamed(Bank(), QStringLiteral("Physiology")), 1);
        ExpectOnlyWriter(first.Pid());
        ExpectTheInstallerRefused();
        ExpectASecondStartRefused();
        ExpectOnlyWriter(first.Pid());

        first.Exit();
        EXPECT_EQ(first.WaitForEnd(), 0) << first.Errors().toStdString();
        EXPECT_EQ(first.Output().toStdString(), "running\nlaunched\nadded\n") << "told nothing";
        EXPECT_FALSE(QFile::exists(LockPath()));
        EXPECT_EQ(Setup({QStringLiteral("--check-open")}).status, 0) << "no program has it open now";
    }
}

// A restore or a sync tool puts another file in the bank's place while the
// program runs (cp -a ZelD.rsd x; mv x ZelD.rsd). The program goes on
// holding the bank's path: a second start and the installer are refused;
// and it never writes the new file: its next connection says so.
TEST_F(BankFileClaim, ABankFileReplacedWhileTheProgramRunsIsNeverWrittenByIt)
{
    ASSERT_EQ(Setup({}).status, 0);
    RunningCopy first(Documents());
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    first.Launch();
    ASSERT_TRUE(first.WaitFor("launched")) << first.Errors().toStdString();
    first.Write("add Physiology");
    ASSERT_TRUE(first.WaitFor("added"));
    ASSERT_EQ(ChaptersNamed(Bank(), QStringLiteral("Physiology")), 1);
    const std::optional<FileId> claimed = IdOf(Bank());
    ASSERT_TRUE(claimed.has_value());

    const QString copy = Folder() + QStringLiteral("/x");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), Bank(), copy}), 0);
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(Bank()).constData()), 0);
    const QByteArray replacement = ReadAll(Bank());
    ASSERT_NE(IdOf(Bank())->inode, claimed->inode);

    ExpectOnlyWriter(std::nullopt);
    EXPECT_EQ(WritersOf(*claimed), std::set<qint64>{first.Pid()}) << "the program holds the file it claimed";
    ExpectTheInstallerRefused();
    ExpectASecondStartRefused();
    ExpectOnlyWriter(std::nullopt);

    // The table of contents connects afresh to store a chapter: it finds
    // another file there, says so, and stores nothing anywhere.
    first.Write("add Nephrology");
    ASSERT_TRUE(first.WaitFor("added"));
    ExpectOnlyWriter(std::nullopt);
    EXPECT_EQ(first.WaitForEnd(), shell::kStatusBankNotOpened) << first.Errors().toStdString();
    EXPECT_EQ(first.Output().toStdString(),
              "running\nlaunched\nadded\nadded\nmessage: Cannot open the database.  Aborting.|The question database " +
                  Bank().toStdString() +
                  " was replaced by another file while this program was running: nothing was stored in the new "
                  "file. Start the program again to use the new file.\n");
    EXPECT_TRUE(ReadAll(Bank()) == replacement) << "the new file is as it was put there";
    EXPECT_EQ(ChaptersNamed(Bank(), QStringLiteral("Nephrology")), 0);

    // Once the program has ended, the new file is the bank.
    RunningCopy next(Documents());
    ASSERT_TRUE(next.WaitUntilRunning()) << next.Output().toStdString() << next.Errors().toStdString();
    next.Launch();
    ASSERT_TRUE(next.WaitFor("launched"));
    ExpectOnlyWriter(next.Pid());
    next.Exit();
    EXPECT_EQ(next.WaitForEnd(), 0);
    EXPECT_EQ(next.Output().toStdString(), "running\nlaunched\n");
}

} // namespace

#endif
