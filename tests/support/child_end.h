#pragma once
// Waits for a child program's end, or for its output, bounded by the time
// the waiting thread slept (asleep_clock.h), never by the time gone: a busy
// machine slows the program without using up its bound. An end that never
// comes fails the running test with what the program wrote, and the program
// is killed, so the tests run after it in the same process still run.
#include "tests/support/asleep_clock.h"

#include <QByteArray>
#include <QProcess>
#include <gtest/gtest.h>
#include <csignal>
#include <optional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// How long a wait for a program may sleep: far beyond any end or line a
// program of these tests gives, so only one that never comes reaches it.
inline constexpr double kChildAsleepBoundMs = 120000;

// Runs `step(sliceMs)` until it says done or the thread has slept `boundMs`
// in all; whether it said done. Without the thread's times (no schedstat),
// the time gone bounds the wait instead.
template <typename Step>
bool UntilAsleepFor(double boundMs, Step step)
{
    constexpr int kSliceMs = 1000;
    const double started = MonotonicMs();
    const std::optional<ThreadTimes> from = TimesOf(ThisThread());
    for (;;) {
        if (step(kSliceMs))
            return true;
        const std::optional<ThreadTimes> now = TimesOf(ThisThread());
        const double asleep = from && now ? AsleepMs(*from, *now) : MonotonicMs() - started;
        if (asleep > boundMs)
            return false;
    }
}

namespace child_end_detail {

// What the program wrote on `channel` and was not read yet, left unread.
inline QByteArray Unread(QProcess& process, QProcess::ProcessChannel channel)
{
    const QProcess::ProcessChannel reading = process.readChannel();
    process.setReadChannel(channel);
    const QByteArray bytes = process.peek(process.bytesAvailable());
    process.setReadChannel(reading);
    return bytes;
}

} // namespace child_end_detail

// Fails the running test, saying what the program did not do within the
// bound and what it wrote, then kills it.
inline void GiveUp(QProcess& process, const char* waitedFor, const QByteArray& alreadyRead = QByteArray())
{
    using child_end_detail::Unread;
    ADD_FAILURE() << process.program().toStdString() << " (pid " << process.processId() << ") " << waitedFor
                  << " within " << kChildAsleepBoundMs / 1000 << " s of this thread's sleep; killed.\n"
                  << "its output:\n"
                  << (alreadyRead + Unread(process, QProcess::StandardOutput)).toStdString() << "\nits errors:\n"
                  << Unread(process, QProcess::StandardError).toStdString();
    process.kill();
    if (!UntilAsleepFor(kChildAsleepBoundMs, [&](int slice) {
            return process.state() == QProcess::NotRunning || process.waitForFinished(slice);
        }))
        ADD_FAILURE() << "killed, and still not ended";
}

// True once `process` has ended (by any status or a signal), also when it had
// ended before; false, the test failed and the program killed, when its end
// never came.
inline bool WaitForEnd(QProcess& process)
{
    const bool ended = UntilAsleepFor(kChildAsleepBoundMs, [&](int slice) {
        return process.state() == QProcess::NotRunning || process.waitForFinished(slice);
    });
    if (!ended)
        GiveUp(process, "never ended", QByteArray());
    return ended;
}

// Reads the program's standard output into `output` until `enough(output)`;
// true then. False once the program has ended without it (what it wrote as it
// ended read too), or, the test failed and the program killed, when neither
// came.
template <typename Enough>
bool WaitForOutput(QProcess& process, QByteArray& output, Enough enough)
{
    bool ended = false;
    const bool decided = UntilAsleepFor(kChildAsleepBoundMs, [&](int slice) {
        output += process.readAllStandardOutput();
        if (enough(output))
            return true;
        ended = process.state() == QProcess::NotRunning;
        if (!ended)
            process.waitForReadyRead(slice);
        return ended;
    });
    if (!decided)
        GiveUp(process, "neither wrote what was waited for nor ended", output);
    output += process.readAllStandardOutput();
    return enough(output);
}

// The wait status of a child this process forked, once it has ended;
// nothing when it is no child to wait for, or, the test failed and the child
// killed, when its end never came.
inline std::optional<int> WaitForExit(pid_t child)
{
    constexpr int kPollMs = 10;
    int status = 0;
    pid_t reaped = 0;
    const bool ended = UntilAsleepFor(kChildAsleepBoundMs, [&](int slice) {
        for (int polled = 0; polled < slice; polled += kPollMs) {
            reaped = ::waitpid(child, &status, WNOHANG);
            if (reaped != 0)
                return true;
            ::usleep(kPollMs * 1000);
        }
        return false;
    });
    if (!ended) {
        ADD_FAILURE() << "the child process " << child << " never ended within " << kChildAsleepBoundMs / 1000
                      << " s of this thread's sleep; killed.";
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    return reaped == child ? std::optional<int>(status) : std::nullopt;
}

} // namespace test_support
