// One running program per question bank, with real programs: a second start
// on a bank that a running copy holds is told and opens nothing; the bank is
// free again once the first copy has ended, by Exit or killed outright.
#include "shell_fixture.h"

#include "framework/folders.h"
#include "framework/outside_end.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {

// A copy of the program (one_copy_child) on the sandbox's folders.
class Copy {
public:
    explicit Copy(const QString& documents = fw::DocumentsFolder())
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(ONE_COPY_CHILD), {documents, fw::AppFolder()});
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // True once its event loop runs; false when it ended before.
    bool WaitUntilRunning()
    {
        while (!output_.contains("running\n") && process_.waitForReadyRead(20000))
            output_ += process_.readAllStandardOutput();
        return output_.contains("running\n");
    }
    // Its status once it has ended, or -1 when it did not end by itself.
    int WaitForEnd()
    {
        if (!process_.waitForFinished(20000) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        output_ += process_.readAllStandardOutput();
        return process_.exitCode();
    }
    void Exit() { process_.write("exit\n"); }
    void Signal(int signalNumber) { ::kill(static_cast<pid_t>(process_.processId()), signalNumber); }

    QByteArray Output() const { return output_; }
    QString Errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
    QByteArray output_;
};

class OneCopy : public ShellTest {
protected:
    QString LockPath() const { return DatabasePath() + ".lock"; }
    QByteArray ToldAlreadyOpen() const
    {
        return ("message: The question database " + DatabasePath() +
                " is already open in another Zeltmark window.|Use that window, or exit it and start the program "
                "again.\n")
            .toUtf8();
    }
};

TEST_F(OneCopy, ASecondStartIsToldAndOpensNothingUntilTheFirstHasEnded)
{
    Copy first;
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    EXPECT_TRUE(QFile::exists(LockPath())) << "the lock lies beside the bank";

    Copy second;
    EXPECT_EQ(second.WaitForEnd(), shell::kStatusBankOpenElsewhere) << second.Errors().toStdString();
    EXPECT_EQ(second.Output(), ToldAlreadyOpen()) << "told, and no event loop ran";

    first.Exit();
    EXPECT_EQ(first.WaitForEnd(), 0) << first.Errors().toStdString();
    EXPECT_EQ(first.Output(), "running\n") << "the first copy was told nothing";
    EXPECT_FALSE(QFile::exists(LockPath())) << "Exit lets the bank go";

    Copy third;
    ASSERT_TRUE(third.WaitUntilRunning()) << third.Errors().toStdString();
    third.Exit();
    EXPECT_EQ(third.WaitForEnd(), 0);
    EXPECT_EQ(third.Output(), "running\n");
}

// A copy that died without a word (kill -9, a power loss) leaves its lock
// file behind; the next start sees that its process has gone and takes over.
TEST_F(OneCopy, ACopyKilledOutrightLocksNobodyOut)
{
    Copy killed;
    ASSERT_TRUE(killed.WaitUntilRunning()) << killed.Errors().toStdString();
    killed.Signal(SIGKILL);
    EXPECT_EQ(killed.WaitForEnd(), -1) << "ended by the signal";
    ASSERT_TRUE(QFile::exists(LockPath())) << "the dead copy's lock is left";

    Copy next;
    ASSERT_TRUE(next.WaitUntilRunning()) << next.Output().toStdString() << next.Errors().toStdString();
    Copy another;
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

    Copy first;
    ASSERT_TRUE(first.WaitUntilRunning()) << first.Errors().toStdString();
    Copy throughTheLink(other.path());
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
        Copy ended;
        ASSERT_TRUE(ended.WaitUntilRunning()) << ended.Errors().toStdString();
        ended.Signal(signalNumber);
        EXPECT_EQ(ended.WaitForEnd(), fw::StatusForSignal(signalNumber)) << ended.Errors().toStdString();
        EXPECT_FALSE(QFile::exists(LockPath())) << "the bank is let go";
    }
}

} // namespace
