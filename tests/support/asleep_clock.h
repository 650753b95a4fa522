#pragma once
// How long a thread slept (waited of its own accord: for a lock, a timeout,
// the disk) between two readings, told apart from the time it ran and the
// time it stood ready while other processes had the processors. A bound on a
// wait measured so holds however busy the machine is. Read from the thread's
// /proc schedstat: nanoseconds run, nanoseconds waited to run.
#include <QFile>
#include <QString>
#include <ctime>
#include <optional>

namespace test_support {

struct ThreadTimes {
    double wallBeforeMs = 0; // the clock just before the thread's times were read
    double wallAfterMs = 0; // and just after
    double ranMs = 0;
    double queuedMs = 0;
};

inline double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The calling thread's schedstat, or a process's main thread's.
inline QString ThisThread()
{
    return QStringLiteral("/proc/thread-self/schedstat");
}
inline QString MainThreadOf(qint64 pid)
{
    return QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid);
}

// The thread's times now; nothing once it is gone.
inline std::optional<ThreadTimes> TimesOf(const QString& schedstat)
{
    ThreadTimes times;
    times.wallBeforeMs = MonotonicMs();
    QFile file(schedstat);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    times.wallAfterMs = MonotonicMs();
    bool ranRead = false;
    bool queuedRead = false;
    times.ranMs = fields.value(0).toDouble(&ranRead) / 1e6;
    times.queuedMs = fields.value(1).toDouble(&queuedRead) / 1e6;
    if (fields.size() < 2 || !ranRead || !queuedRead)
        return std::nullopt;
    return times;
}

// Milliseconds asleep between two readings. The clock is taken on the
// inside of both readings, so time the reader itself was kept waiting is
// never counted as the thread's sleep.
inline double AsleepMs(const ThreadTimes& from, const ThreadTimes& to)
{
    return (to.wallBeforeMs - from.wallAfterMs) - (to.ranMs - from.ranMs) - (to.queuedMs - from.queuedMs);
}

} // namespace test_support
