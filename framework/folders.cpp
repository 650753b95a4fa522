/*
 * Resolves the program's and the user's folders. Each comes from a test override when one is
 * non-empty; otherwise the executable's folder or the platform's Documents location is used.
 */
#include "framework/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace fw {
namespace {

QString& AppFolderOverride()
{
    static QString path;
    return path;
}

QString& DocumentsFolderOverride()
{
    static QString path;
    return path;
}

} // namespace

QString AppFolder()
{
    const QString& path = AppFolderOverride();
    return path.isEmpty() ? QCoreApplication::applicationDirPath() : path;
}

QString ResourcesFolder()
{
    // Follows any AppFolder override, so tests move resources with it.
    return QDir(AppFolder()).filePath(QStringLiteral("resources"));
}

QString DocumentsFolder()
{
    const QString& path = DocumentsFolderOverride();
    return path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : path;
}

void SetAppFolder(const QString& path)
{
    AppFolderOverride() = path;
}

void SetDocumentsFolder(const QString& path)
{
    DocumentsFolderOverride() = path;
}

} // namespace fw
