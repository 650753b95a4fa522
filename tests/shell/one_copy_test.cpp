// One running program per question bank, with real programs: a second start
// on a bank that a running copy holds is told and opens nothing, whatever road
// it takes to the bank; the bank is free again once the first copy has ended,
// by Exit or killed outright; a lock that no running copy holds never keeps
// the user out, nor one copied with the bank's folder. (A lock file that
// cannot be made: start_refusal_test.cpp.)
#include "running_copy.h"
#include "shell_fixture.h"

#include "db/installer.h"
#include "framework/folders.h"
#include "framework/outside_end.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

class OneCopy : public ShellTest {
protected:
    QString LockPath() const { return DatabasePath() + ".lock"; }
    bool LeaveLock(const QByteArray& content) const
    {
        QFile lock(LockPath());
        return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) && lock.write(content) == content.size();
    }
    QByteArray LockContent() const
    {
        QFile lock(LockPath());
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray();
    }
    // The process a lock file names: its first line.
    static qint64 HolderOf(const QString& lockPath)
    {
        QFile lock(lockPath);
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    }
    qint64 LockHolder() const { return HolderOf(LockPath()); }
    QByteArray ToldAlreadyOpen(const QString& bank = QString()) const
    {
        return ("message: The question database " + (bank.isEmpty() ? DatabasePath() : bank) +
                " is already open in another Zeltmark window.|Use that window, or exit it and start the program "
                "again.\n")
            .toUtf8();
    }
};

TEST_F(OneCopy, ASecondStartIsToldAndOpensNothingUntilTheFirstHasEnded)
{
    RunningCopy first;
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    EXPECT_TRUE(QFile::exists(LockPath())) << "the lock lies beside the bank";

    RunningCopy second;
    EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << second.Errors().toStdString();
    EXPECT_EQ(second.Output(), ToldAlreadyOpen()) << "told, and no event loop ran";

    first.Exit();
    EXPECT_EQ(first.WaitForEnd(), 0) << first.Errors().toStdString();
    EXPECT_EQ(first.Output(), "running\n") << "the first copy was told nothing";
    EXPECT_FALSE(QFile::exists(LockPath())) << "Exit lets the bank go";

    RunningCopy third;
    ASSERT_TRUE(third.WaitUntilRunning()) << third.Errors().toStdString();
    third.Exit();
    EXPECT_EQ(third.WaitForEnd(), 0);
    EXPECT_EQ(third.Output(), "running\n");
}

// A copy that died without a word (kill -9, a power loss) leaves its lock
// file behind; the next start sees that its process has gone and takes over.
TEST_F(OneCopy, ACopyKilledOutrightLocksNobodyOut)
{
    RunningCopy killed;
    ASSERT_TRUE(killed.WaitUntilRunning()) << killed.Errors().toStdString();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.WaitForEnd(), -1) << "ended by the signal";
    ASSERT_TRUE(QFile::exists(LockPath())) << "the dead copy's lock is left";

    RunningCopy next;
    ASSERT_TRUE(next.WaitUntilRunning()) << next.Output().toStdString() << next.Errors().toStdString();
    RunningCopy another;
    EXPECT_EQ(another.WaitForEnd(), shell::kStatusBankOpenElsewhere) << "the next copy holds the bank";
    EXPECT_EQ(another.Output(), ToldAlreadyOpen());
    next.Exit();
    EXPECT_EQ(next.WaitForEnd(), 0);
    EXPECT_EQ(next.Output(), "running\n");
}

// Another Documents folder whose bank is a link to this one's is the same bank.
TEST_F(OneCopy, ALinkToTheBankIsTheSameBank)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("Brindleway Data")));
    ASSERT_TRUE(QFile::link(DatabasePath(), other.filePath(QStringLiteral("Brindleway Data/ZelD.rsd"))));

    RunningCopy first;
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    RunningCopy throughTheLink(other.path());
    EXPECT_EQ(throughTheLink.WaitForEnd(), shell::kStatusBankOpenElsewhere) << throughTheLink.Errors().toStdString();
    first.Exit();
    EXPECT_EQ(first.WaitForEnd(), 0);
}

// An end from outside (SIGTERM, the log-out) runs no destructor; the lock
// file goes all the same, as on Exit.
TEST_F(OneCopy, AnEndFromOutsideLetsTheBankGo)
{
    for (int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        RunningCopy ended;
        ASSERT_TRUE(ended.WaitUntilRunning()) << ended.Errors().toStdString();
        ended.Signal(signalNumber);
        EXPECT_EQ(ended.WaitForEnd(), fw::StatusForSignal(signalNumber)) << ended.Errors().toStdString();
        EXPECT_FALSE(QFile::exists(LockPath())) << "the bank is let go";
    }
}

// A lock that no running copy of this computer can hold, as a crash, a power
// cut or a full disk leaves it: the next start takes it over at once.
TEST_F(OneCopy, ALockNoRunningCopyHoldsIsTakenOver)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted(-1));
    const qint64 endedPid = ended.processId();
    ASSERT_TRUE(test_support::WaitForEnd(ended));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char* name;
        QByteArray content;
    } kLeftLocks[] = {
        {"empty", ""},
        {"unreadable text", "\x01\xfe\xffnot a process\n\n"},
        {"a process that has ended", QByteArray::number(endedPid) + "\none_copy_child\n" + host + "\n"},
        {"a process of another program", QByteArray::number(::getpid()) + "\none_copy_child\n" + host + "\n"},
    };
    for (const auto& left : kLeftLocks) {
        SCOPED_TRACE(left.name);
        ASSERT_TRUE(LeaveLock(left.content));
        RunningCopy copy;
        ASSERT_TRUE(copy.WaitUntilRunning()) << copy.Output().toStdString() << copy.Errors().toStdString();
        EXPECT_EQ(LockHolder(), copy.Pid()) << "the lock is the new copy's";
        RunningCopy second;
        EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << "and holds the bank";
        EXPECT_EQ(second.Output(), ToldAlreadyOpen());
        EXPECT_TRUE(copy.ExitTold());
        EXPECT_FALSE(QFile::exists(LockPath()));
    }
}

// A bank in a shared or synced folder: the lock another computer left is told
// with that computer's name, and taken over only when the user agrees.
TEST_F(OneCopy, ALockOfAnotherComputerIsToldAndTakenOverOnlyWhenTheUserAgrees)
{
    const QByteArray elsewhere = "4242\nzeltmark\nfaraway-laptop\n";
    ASSERT_TRUE(LeaveLock(elsewhere));
    const QByteArray asked = ("message: The question database " + DatabasePath() +
                              " is marked as open in Zeltmark on the computer faraway-laptop.|If Zeltmark is still "
                              "open there, both computers would change the questions and one would lose the other's "
                              "work. If it is not, open it here.|Open the question database here?\n")
                                 .toUtf8();

    RunningCopy declined(fw::DocumentsFolder(), QStringLiteral("no"));
    EXPECT_EQ(declined.WaitForEnd(), shell::kStatusBankOpenElsewhere) << declined.Errors().toStdString();
    EXPECT_EQ(declined.Output(), asked) << "asked, and nothing opened";
    EXPECT_EQ(LockContent(), elsewhere) << "the other computer's lock is left alone";

    RunningCopy agreed(fw::DocumentsFolder(), QStringLiteral("yes"));
    ASSERT_TRUE(agreed.WaitUntilRunning()) << agreed.Output().toStdString() << agreed.Errors().toStdString();
    EXPECT_EQ(LockHolder(), agreed.Pid());
    EXPECT_EQ(LockContent().split('\n').value(2), QSysInfo::machineHostName().toUtf8()) << "now this computer's";
    agreed.Exit();
    EXPECT_EQ(agreed.WaitForEnd(), 0);
    EXPECT_EQ(agreed.Output(), "running\n" + asked);
}

// A second home whose bank is a hard link to this one's: another name, another
// lock file beside it, the same bank.
TEST_F(OneCopy, AHardLinkInASecondHomeIsTheSameBank)
{
    QTemporaryDir secondHome;
    ASSERT_TRUE(secondHome.isValid());
    ASSERT_TRUE(QDir(secondHome.path()).mkdir(QStringLiteral("Brindleway Data")));
    const QString linked = secondHome.filePath(QStringLiteral("Brindleway Data/ZelD.rsd"));
    ASSERT_EQ(::link(QFile::encodeName(DatabasePath()).constData(), QFile::encodeName(linked).constData()), 0);

    for (bool firstHere : {true, false}) {
        SCOPED_TRACE(firstHere ? "this home first" : "the second home first");
        const QString firstHome = firstHere ? fw::DocumentsFolder() : secondHome.path();
        const QString otherHome = firstHere ? secondHome.path() : fw::DocumentsFolder();
        RunningCopy first(firstHome);
        ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
        RunningCopy second(otherHome);
        EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << second.Errors().toStdString();
        EXPECT_EQ(second.Output(),
                  ("message: The question database " + db::QuestionDatabasePath(otherHome) +
                   " is already open in another Zeltmark window.|Use that window, or exit it and start the program "
                   "again.\n")
                      .toUtf8());
        EXPECT_TRUE(first.ExitTold());
    }
}

// The same bank reached by another road: a path through "..", a bind mount
// of the Documents folder elsewhere. Each names another lock file, or the
// same one by another name; the bank file is the same.
TEST_F(OneCopy, TheSameBankByAnotherRoadIsRefused)
{
    const QString documents = fw::DocumentsFolder();
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const struct {
        const char* name;
        QString documents; // as the second start is given it
        QStringList wrapper;
    } kRoads[] = {
        {"through ..", documents + "/../" + QFileInfo(documents).fileName(), {}},
        {"a bind mount", mountPoint.path(),
         AfterMounting(QStringLiteral("mount --bind \"$1\" \"$2\""), {documents, mountPoint.path()})},
    };
    RunningCopy first;
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.name);
        if (!road.wrapper.isEmpty() && !MountsCanBeMade()) {
            EXPECT_TRUE(first.ExitTold());
            GTEST_SKIP() << "no mount can be made here (user namespaces)";
        }
        RunningCopy second(road.documents, QString(), road.wrapper);
        EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << second.Errors().toStdString();
        EXPECT_EQ(second.Output(), ToldAlreadyOpen(db::QuestionDatabasePath(road.documents)));
    }
    EXPECT_TRUE(first.ExitTold());
}

// A backup of the bank's folder (cp -a) made while a program holds the bank
// carries that program's lock file, naming a live program of this computer.
// The copied bank is another file: it opens in another home while the first
// program runs, and is then held as any bank is.
TEST_F(OneCopy, ACopyOfTheHeldFolderOpensInAnotherHome)
{
    RunningCopy original;
    ASSERT_TRUE(original.WaitUntilRunning()) << original.Errors().toStdString();
    QTemporaryDir otherHome;
    ASSERT_TRUE(otherHome.isValid());
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                {QStringLiteral("-a"), QFileInfo(DatabasePath()).path(), otherHome.path()}),
              0);
    const QString copiedBank = db::QuestionDatabasePath(otherHome.path());
    const QString copiedLock = QFileInfo(copiedBank).canonicalFilePath() + ".lock";
    ASSERT_EQ(HolderOf(copiedLock), original.Pid()) << "the copied lock file names the running original";

    RunningCopy onTheCopy(otherHome.path());
    ASSERT_TRUE(onTheCopy.WaitUntilRunning()) << onTheCopy.Output().toStdString() << onTheCopy.Errors().toStdString();
    EXPECT_EQ(HolderOf(copiedLock), onTheCopy.Pid()) << "the copy's lock file is now its own";
    EXPECT_EQ(LockHolder(), original.Pid()) << "the original's is left alone";

    RunningCopy againOnTheCopy(otherHome.path());
    EXPECT_EQ(againOnTheCopy.WaitForEnd(), shell::kStatusBankOpenElsewhere) << againOnTheCopy.Errors().toStdString();
    EXPECT_EQ(againOnTheCopy.Output(), ToldAlreadyOpen(copiedBank)) << "the copy is held by the program on it";
    RunningCopy againOnTheOriginal;
    EXPECT_EQ(againOnTheOriginal.WaitForEnd(), shell::kStatusBankOpenElsewhere);
    EXPECT_EQ(againOnTheOriginal.Output(), ToldAlreadyOpen()) << "and the original by its own";

    EXPECT_TRUE(onTheCopy.ExitTold());
    EXPECT_FALSE(QFile::exists(copiedLock));
    EXPECT_TRUE(original.ExitTold());
    EXPECT_FALSE(QFile::exists(LockPath()));
}

// Copies started at the same moment: exactly one runs, the others are told.
TEST_F(OneCopy, CopiesStartedTogetherLeaveExactlyOneRunning)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<RunningCopy>> copies;
        for (int i = 0; i < 3; ++i)
            copies.push_back(std::make_unique<RunningCopy>());
        RunningCopy* running = nullptr;
        int told = 0;
        for (auto& copy : copies) {
            if (copy->WaitUntilRunning()) {
                EXPECT_EQ(running, nullptr) << "a second copy runs";
                running = copy.get();
            } else if (copy->WaitForEnd() == shell::kStatusBankOpenElsewhere && copy->Output() == ToldAlreadyOpen()) {
                ++told;
            }
        }
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(told, 2);
        EXPECT_TRUE(running->ExitTold());
    }
}

} // namespace
