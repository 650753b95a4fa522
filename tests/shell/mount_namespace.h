#pragma once
// A program started in a mount namespace of its own, for the tests that put
// its bank on a disk of their making (read-only, full) that only it sees.
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A wrapper (a command the program is started through, as RunningCopy's
// `wrapper`) that runs the program in a mount namespace of its own, once the
// shell commands `setUp` have run on $1, $2.. (`values`): what they mount
// only the program sees, and nothing is left mounted when it ends. Runs as the namespace's root, so no test needs to.
inline QStringList AfterMounting(const QString& setUp, const QStringList& values)
{
    return QStringList{QStringLiteral("unshare"), QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                       QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("set -e; %1; shift %2; exec \"$@\"").arg(setUp).arg(values.size()),
                       QStringLiteral("sh")} +
        values;
}

// Whether AfterMounting can mount here (some systems allow no user namespaces).
inline bool MountsCanBeMade()
{
    QTemporaryDir point;
    return point.isValid() &&
        QProcess::execute(QStringLiteral("unshare"),
                          {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                           QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                           QStringLiteral("tmpfs"), point.path()}) == 0;
}
