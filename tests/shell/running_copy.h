#pragma once
// A copy of the program (one_copy_child) started as a user starts it, on a
// Documents folder of the test's choosing, for the tests that run real
// programs side by side.
#include "framework/folders.h"
#include "mount_namespace.h"
#include "tests/support/child_end.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>

class RunningCopy {
public:
    // `answer`: "yes" or "no" to a question the program asks. `wrapper`: a
    // command the program is started through (its arguments follow it).
    explicit RunningCopy(const QString& documents = fw::DocumentsFolder(), const QString& answer = QString(),
                         QStringList wrapper = {})
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        QStringList arguments{documents, fw::AppFolder()};
        if (!answer.isEmpty())
            arguments << answer;
        if (wrapper.isEmpty()) {
            process_.start(QStringLiteral(ONE_COPY_CHILD), arguments);
            return;
        }
        const QString program = wrapper.takeFirst();
        process_.start(program, wrapper + QStringList{QStringLiteral(ONE_COPY_CHILD)} + arguments);
    }
    ~RunningCopy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            test_support::WaitForEnd(process_);
        }
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // True once its output holds `line` (with its line break); false when it
    // ended before. Waits for the one or the other, however busy the machine.
    bool WaitFor(const QByteArray& line) { return WaitForCount(line, 1); }
    // True once its output holds `line` `count` times; false when it ended before.
    bool WaitForCount(const QByteArray& line, qsizetype count)
    {
        return test_support::WaitForOutput(process_, output_,
                                           [&](const QByteArray& output) { return output.count(line + '\n') >= count; });
    }
    // True once its event loop runs; false when it ended before.
    bool WaitUntilRunning() { return WaitFor("running"); }
    // Its status once it has ended, or -1 when it ended by a signal.
    int WaitForEnd()
    {
        if (!test_support::WaitForEnd(process_) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        output_ += process_.readAllStandardOutput();
        return process_.exitCode();
    }
    // Presses "Launch Program" on its splash window, as the user does.
    void Launch() { process_.write("launch\n"); }
    void Exit() { process_.write("exit\n"); }
    // Any other line the program takes ("add NAME").
    void Write(const QByteArray& line) { process_.write(line + '\n'); }
    // Exit, and whether it ended well, having been told nothing.
    bool ExitTold()
    {
        Exit();
        return WaitForEnd() == 0 && output_ == "running\n";
    }
    qint64 Pid() const { return process_.processId(); }
    void Signal(int signalNumber) { ::kill(static_cast<pid_t>(process_.processId()), signalNumber); }

    QByteArray Output() const { return output_; }
    QString Errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
    QByteArray output_;
};
