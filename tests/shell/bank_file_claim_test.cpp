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
#include <atomic>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <thread>
#include <sqlite3.h>
#include <sys/stat.h>

#ifdef ZELTMARK_SETUP_PROGRAM

namespace {

// A file by its device and inode. It holds the file open for reading (no
// writer) while any copy of it lives, so that once the file is unlinked its
// inode is not given to a file another test makes meanwhile.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::shared_ptr<const int> pin;
};

std::optional<FileId> IdOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    auto pin = std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);
        delete held;
    });
    return FileId{info.st_dev, info.st_ino, std::move(pin)};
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
    // (Not resolved itself: a test takes it away.)
    QString Documents() const { return QFileInfo(home_.path()).canonicalFilePath() + QStringLiteral("/Documents"); }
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
        if (!test_support::WaitForEnd(setup) || setup.exitStatus() != QProcess::NormalExit)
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

// The program started on a home without a bank (its folder empty, not there
// at all, or not even a Documents folder); the bank installed while it runs
// is its own.
TEST_F(BankFileClaim, ABankInstalledAfterTheStartIsHeldByTheProgramStartedFirst)
{
    const struct {
        const char* name;
        QString there; // the folder left of the bank's
    } kHomes[] = {
        {"an empty Brindleway Data folder", Folder()},
        {"no Brindleway Data folder", Documents()},
        {"no Documents folder", QString()},
    };
    for (const auto& home : kHomes) {
        SCOPED_TRACE(home.name);
        QDir(Documents()).removeRecursively();
        if (!home.there.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(home.there));
        }

        RunningCopy first(Documents());
        ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
        EXPECT_TRUE(QFileInfo(Folder()).isDir()) << "the folders are made for the lock file";
        EXPECT_EQ(HolderOf(LockPath()), first.Pid()) << "its lock file names it before there is a bank";
        EXPECT_EQ(WritersOf(*IdOf(LockPath())), std::set<qint64>{first.Pid()}) << "and it holds that file";
        EXPECT_EQ(Setup({QStringLiteral("--check-open")}).status, 3) << "seen before the bank is there";
        EXPECT_EQ(HolderOf(LockPath()), first.Pid());
        ExpectASecondStartRefused();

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

// A sync tool trading a copy and the bank at the bank's path over and over
// (rename in turn) while the program stores chapters, each through a fresh
// connection. Whichever file each connection's check and its opening meet,
// nothing is ever written to the copy; a connection that meets the copy says
// when it met it, the stored chapters are all in the claimed file, and no
// other process than the program holds the claimed file for writing.
TEST_F(BankFileClaim, AFileSwappedInWhileConnectionsOpenIsNeverWritten)
{
    ASSERT_EQ(Setup({}).status, 0);
    const QString copy = Folder() + QStringLiteral("/swapped.rsd");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), Bank(), copy}), 0);
    const std::optional<FileId> claimedId = IdOf(Bank());
    const std::optional<FileId> copyId = IdOf(copy);
    ASSERT_TRUE(claimedId && copyId);
    const QByteArray copyBytes = ReadAll(copy);
    const QByteArray bankPath = QFile::encodeName(Bank());
    const QByteArray copyPath = QFile::encodeName(copy);
    auto exchange = [&] {
        return ::renameat2(AT_FDCWD, bankPath.constData(), AT_FDCWD, copyPath.constData(), RENAME_EXCHANGE) == 0;
    };
    // Where the claimed file and the copy lie now.
    auto pathOf = [&](const FileId& id) { return IdOf(Bank())->inode == id.inode ? Bank() : copy; };
    const std::string toldAtTheCheck = "The question database " + Bank().toStdString() +
        " was replaced by another file while this program was running: nothing was stored in the new file. Start "
        "the program again to use the new file.";
    const std::string toldAtTheOpening = "The question database " + Bank().toStdString() +
        " was replaced by another file as it was being opened: nothing was stored in that file. Start the program "
        "again to use the new file.";

    const std::string kNotSaved =
        "The change was not saved because the question database file was replaced or moved while the program was "
        "running; start the program again to use the file now in its place.";
    int metAtTheCheck = 0;
    int metAtTheOpening = 0;
    for (int run = 0; run < 50; ++run) {
        SCOPED_TRACE(run);
        if (IdOf(Bank())->inode != claimedId->inode) {
            ASSERT_TRUE(exchange());
        }
        RunningCopy program(Documents());
        ASSERT_TRUE(program.WaitUntilRunning()) << program.Errors().toStdString();
        program.Launch();
        ASSERT_TRUE(program.WaitFor("launched")) << program.Errors().toStdString();

        std::atomic<bool> swapping = true;
        std::atomic<bool> swapFailed = false;
        std::thread swapper([&] {
            while (swapping)
                swapFailed = swapFailed || !exchange();
        });
        int asked = 0;
        while (asked < 20) {
            program.Write("add Swap " + QByteArray::number(run) + '.' + QByteArray::number(asked));
            ++asked;
            if (!program.WaitForCount("added", asked))
                break;
            EXPECT_EQ(WritersOf(*copyId), std::set<qint64>{}) << "nobody holds the copy for writing";
            const std::set<qint64> writers = WritersOf(*claimedId);
            EXPECT_TRUE(writers.empty() || writers == std::set<qint64>{program.Pid()}) << "only the program writes it";
        }
        swapping = false;
        swapper.join();
        ASSERT_FALSE(swapFailed);

        const bool refused = program.Output().contains("message: ");
        if (!refused) {
            // Its own file back at the path for the end.
            if (IdOf(Bank())->inode != claimedId->inode) {
                ASSERT_TRUE(exchange());
            }
            program.Exit();
        }
        const int status = program.WaitForEnd();
        EXPECT_EQ(WritersOf(*copyId), std::set<qint64>{});
        EXPECT_EQ(WritersOf(*claimedId), std::set<qint64>{});
        EXPECT_TRUE(ReadAll(pathOf(*copyId)) == copyBytes) << "the copy is as it was made";

        // Told which file it met, and when; a chapter whose write SQLite
        // refused (the path named the copy as it began) told not saved;
        // every other chapter stored in the claimed file.
        const QByteArray lines = program.Output();
        const qsizetype added = lines.count("added\n");
        EXPECT_EQ(added, refused ? asked - 1 : asked) << lines.toStdString();
        EXPECT_TRUE(lines.startsWith("running\nlaunched\n" + QByteArray("added\n").repeated(added)))
            << lines.toStdString();
        qsizetype notSaved = 0;
        bool ended = false;
        for (const QByteArray& line : lines.split('\n')) {
            if (!line.startsWith("message: "))
                continue;
            const std::string told = line.mid(9).toStdString();
            EXPECT_FALSE(ended) << "the end is told last: " << told;
            if (told == kNotSaved) {
                ++notSaved;
                continue;
            }
            ended = true;
            const std::string said = told.substr(told.find('|') + 1);
            EXPECT_EQ(told.substr(0, told.find('|')), "Cannot open the database.  Aborting.");
            EXPECT_TRUE(said == toldAtTheCheck || said == toldAtTheOpening) << said;
            metAtTheCheck += said == toldAtTheCheck;
            metAtTheOpening += said == toldAtTheOpening;
        }
        EXPECT_EQ(ended, refused);
        EXPECT_EQ(status, refused ? shell::kStatusBankNotOpened : 0);
        qsizetype stored = 0;
        for (qsizetype i = 0; i < added; ++i) {
            const QString name = QStringLiteral("Swap %1.%2").arg(run).arg(i);
            const int found = ChaptersNamed(pathOf(*claimedId), name);
            EXPECT_LE(found, 1) << name.toStdString();
            stored += found;
        }
        EXPECT_EQ(stored, added - notSaved - (refused ? 1 : 0)) << lines.toStdString();
    }
    std::printf("the copy met at the check %d times, at the opening %d times\n", metAtTheCheck, metAtTheOpening);
    EXPECT_GT(metAtTheCheck + metAtTheOpening, 0) << "the swaps were met";
}

// With A running, its lock file removed and the bank replaced (a restore of
// the whole folder), B starts on the new file. When A ends it removes no
// lock file but its own: B's stays, and goes on keeping others out.
TEST_F(BankFileClaim, AProgramEndingRemovesOnlyItsOwnLockFile)
{
    ASSERT_EQ(Setup({}).status, 0);
    RunningCopy first(Documents());
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    const std::optional<FileId> firstBank = IdOf(Bank());
    const std::optional<FileId> firstLock = IdOf(LockPath());
    ASSERT_TRUE(firstBank && firstLock);
    EXPECT_EQ(WritersOf(*firstLock), std::set<qint64>{first.Pid()});

    ASSERT_TRUE(QFile::remove(LockPath()));
    const QString copy = Folder() + QStringLiteral("/x");
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), Bank(), copy}), 0);
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(Bank()).constData()), 0);

    RunningCopy second(Documents());
    ASSERT_TRUE(second.WaitUntilRunning()) << second.Output().toStdString() << second.Errors().toStdString();
    second.Launch();
    ASSERT_TRUE(second.WaitFor("launched")) << second.Errors().toStdString();
    const std::optional<FileId> secondLock = IdOf(LockPath());
    ASSERT_TRUE(secondLock.has_value());
    const QByteArray secondLockContent = ReadAll(LockPath());
    EXPECT_EQ(HolderOf(LockPath()), second.Pid());
    EXPECT_EQ(WritersOf(*secondLock), std::set<qint64>{second.Pid()});
    ExpectOnlyWriter(second.Pid());
    EXPECT_EQ(WritersOf(*firstBank), std::set<qint64>{first.Pid()}) << "the first holds the file it claimed";

    EXPECT_TRUE(first.ExitTold());
    EXPECT_EQ(WritersOf(*firstBank), std::set<qint64>{});
    ASSERT_TRUE(IdOf(LockPath()).has_value()) << "the second program's lock file stays";
    EXPECT_EQ(IdOf(LockPath())->inode, secondLock->inode);
    EXPECT_EQ(ReadAll(LockPath()), secondLockContent);
    EXPECT_EQ(WritersOf(*secondLock), std::set<qint64>{second.Pid()});
    ExpectOnlyWriter(second.Pid());
    ExpectTheInstallerRefused();
    ExpectASecondStartRefused();

    second.Exit();
    EXPECT_EQ(second.WaitForEnd(), 0);
    EXPECT_EQ(second.Output().toStdString(), "running\nlaunched\n");
    EXPECT_FALSE(QFile::exists(LockPath()));
}

// Whatever lies at the bank's path when the program starts, a file or a
// symbolic link, and whatever is put there while it runs, a file or a link
// (to a copy beside it or elsewhere): a second start in the same home is
// refused while the first runs, and the installer sees it; once the first
// has ended, the new file opens.
TEST_F(BankFileClaim, AFileOrALinkPutAtTheBanksPathIsOneCase)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    enum class Put { kFile, kLinkBeside, kLinkElsewhere };
    const struct {
        const char* name;
        bool startOnALink; // the bank's path a link to a file in another folder
        Put put;
    } kCases[] = {
        {"a file put over a file", false, Put::kFile},
        {"a link beside put over a file", false, Put::kLinkBeside},
        {"a link elsewhere put over a file", false, Put::kLinkElsewhere},
        {"a file put over a link", true, Put::kFile},
        {"a link beside put over a link", true, Put::kLinkBeside},
        {"a link elsewhere put over a link", true, Put::kLinkElsewhere},
    };
    for (const auto& road : kCases) {
        SCOPED_TRACE(road.name);
        QDir(Documents()).removeRecursively();
        for (const QString& name : QDir(elsewhere.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(elsewhere.filePath(name));
        ASSERT_EQ(Setup({}).status, 0);
        if (road.startOnALink) {
            const QString target = elsewhere.filePath(QStringLiteral("first.rsd"));
            ASSERT_TRUE(QFile::rename(Bank(), target));
            ASSERT_TRUE(QFile::link(target, Bank()));
        }
        RunningCopy first(Documents());
        ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
        const std::optional<FileId> claimed = IdOf(Bank());
        ASSERT_TRUE(claimed.has_value());
        // Kept by another name, so that its inode is not given to another file.
        ASSERT_EQ(::link(QFile::encodeName(QFileInfo(Bank()).canonicalFilePath()).constData(),
                         QFile::encodeName(elsewhere.filePath(QStringLiteral("claimed.kept"))).constData()),
                  0);

        // The new file is a copy of the bank; it is put at the path by rename.
        const QString newFile = road.put == Put::kLinkElsewhere ? elsewhere.filePath(QStringLiteral("new.rsd"))
                                                                : Folder() + QStringLiteral("/new.rsd");
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {Bank(), newFile}), 0);
        QString putThere = newFile;
        if (road.put != Put::kFile) {
            putThere = Folder() + QStringLiteral("/link.tmp");
            ASSERT_TRUE(QFile::link(newFile, putThere));
        }
        ASSERT_EQ(::rename(QFile::encodeName(putThere).constData(), QFile::encodeName(Bank()).constData()), 0);
        const std::optional<FileId> replacement = IdOf(Bank());
        ASSERT_TRUE(replacement && replacement->inode != claimed->inode);
        const QByteArray newBytes = ReadAll(Bank());

        ExpectASecondStartRefused();
        const SetupRun check = Setup({QStringLiteral("--check-open")});
        EXPECT_EQ(check.status, 3) << check.out.toStdString();
        EXPECT_EQ(WritersOf(*replacement), std::set<qint64>{}) << "nobody writes the new file";
        EXPECT_EQ(WritersOf(*claimed), std::set<qint64>{first.Pid()}) << "the first writes only its own";
        EXPECT_TRUE(ReadAll(Bank()) == newBytes);

        EXPECT_TRUE(first.ExitTold());
        EXPECT_EQ(WritersOf(*claimed), std::set<qint64>{});
        EXPECT_EQ(Setup({QStringLiteral("--check-open")}).status, 0) << "nobody has it open now";
        RunningCopy next(Documents());
        ASSERT_TRUE(next.WaitUntilRunning()) << next.Output().toStdString() << next.Errors().toStdString();
        next.Launch();
        ASSERT_TRUE(next.WaitFor("launched")) << next.Errors().toStdString();
        EXPECT_EQ(WritersOf(*replacement), std::set<qint64>{next.Pid()}) << "the new file opens once it is free";
        ExpectASecondStartRefused();
        next.Exit();
        EXPECT_EQ(next.WaitForEnd(), 0);
        EXPECT_EQ(next.Output().toStdString(), "running\nlaunched\n");
        EXPECT_EQ(Setup({QStringLiteral("--check-open")}).status, 0);
    }
}

} // namespace

#endif
