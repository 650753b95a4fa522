/*
 * Turns a question row's media name into a full path in a folder beside the application, refusing
 * through IsBareMediaName any name that is not a bare file name.
 */
#include "testwindow/media_paths.h"

#include "framework/folders.h"

#include <QDir>

namespace media_paths {
namespace {

QString InFolderBesideApp(const char* folder, const QString& name)
{
    if (!IsBareMediaName(name))
        return QString();
    return QDir(QDir(fw::AppFolder()).filePath(QLatin1String(folder))).filePath(name);
}

} // namespace

bool IsBareMediaName(const QString& name)
{
    // Rejecting any ".." substring also refuses names such as "a..jpg".
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString PicturePath(const QString& name)
{
    return InFolderBesideApp("Pictures", name);
}

QString VideoPath(const QString& name)
{
    return InFolderBesideApp("Video", name);
}

} // namespace media_paths
