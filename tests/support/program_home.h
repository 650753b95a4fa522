#pragma once
// A real program of ours started from a home of the test's own, as a user's
// would be: the caller's own folders and logging rules left out, on the X
// server, the sample bank laid out by the installer.
#include "tests/support/child_end.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <string>

namespace test_support {

// The environment: HOME at `home`, the X display, and Qt's logging rules
// `logging` (none when empty).
inline QProcessEnvironment ProgramEnvironment(const QString& home, const QString& logging = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    if (!logging.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), logging);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// The installer `setup` run in `environment`: empty once it has laid the
// bank out, else what went wrong and what it said.
inline std::string InstallInto(const QProcessEnvironment& environment, const QString& setup)
{
    QProcess installer;
    installer.setProcessEnvironment(environment);
    installer.start(setup, {});
    if (!WaitForEnd(installer))
        return "the installer did not end";
    if (installer.exitCode() != 0)
        return "the installer failed: " + installer.readAllStandardError().toStdString();
    return {};
}

} // namespace test_support
