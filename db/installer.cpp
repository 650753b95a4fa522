/*
 * Works out where the question database lives and installs the sample bank there only when the
 * path is free. InstallQuestionDatabase first looks for anything at the path, then for SQLite side
 * files beside it, and only then writes a new bank. Each outcome comes back as a status with one
 * line for the user.
 */
#include "db/installer.h"

#include "db/bank_writer.h"
#include "db/sample_bank.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace db {

QString QuestionDatabasePath(const QString& documentsFolder)
{
    return QDir(documentsFolder).filePath(QStringLiteral("Brindleway Data/ZelD.rsd"));
}

QString StandardDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

InstallResult InstallQuestionDatabase(const QString& path, const UserName& user)
{
    const QFileInfo existing(path);
    // exists() follows links, so a dangling link reports false. isSymLink catches it, and since it
    // leads to no file it ends as Failed rather than being written through.
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isFile())
            return {InstallStatus::Failed,
                    QStringLiteral("%1 exists but is not a file; nothing was installed.").arg(path)};
        return {InstallStatus::AlreadyPresent,
                QStringLiteral("A question database already exists at %1; it was left untouched.").arg(path)};
    }
    // A journal or a write-ahead log left at the path belongs to a bank that
    // was there: SQLite would take it into the new bank at its first opening.
    QStringList beside;
    for (const QLatin1String suffix : {QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")}) {
        const QFileInfo left(path + suffix);
        if (left.exists() || left.isSymLink())
            beside.append(left.filePath());
    }
    // The message agrees in number with the side files found: one reads "lies", "that file", "it";
    // two or three read "lie", "those files", "them".
    if (!beside.isEmpty())
        return {InstallStatus::Failed,
                QStringLiteral("%1 %2 at the path of the question database: a journal or log of a database that was "
                               "there. Put that database back at %3, or move %4 away if you no longer need %5, "
                               "then run zeltmark-setup again; nothing was installed.")
                    .arg(beside.join(QStringLiteral(", ")),
                         beside.size() == 1 ? QStringLiteral("lies") : QStringLiteral("lie"), path,
                         beside.size() == 1 ? QStringLiteral("that file") : QStringLiteral("those files"),
                         beside.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))};
    QString error;
    if (!WriteNewDatabase(path, SampleBank(user), &error))
        return {InstallStatus::Failed, QStringLiteral("The question database was not installed: %1").arg(error)};
    return {InstallStatus::Created, QStringLiteral("Installed the sample question database at %1.").arg(path)};
}

} // namespace db
