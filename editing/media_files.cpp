/*
 * Finds bare media names as files in the Pictures and Video folders, and copies a chosen file into
 * its folder under a name that does not clash. Paths come from media_paths. TakeIntoFolder
 * compares SHA-256 hashes of file content, so choosing a file already in the folder, or a copy of
 * one, reuses its name instead of adding another numbered copy.
 */
#include "editing/media_files.h"

#include "framework/folders.h"
#include "testwindow/media_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace media_files {

namespace {

QString PathOf(Kind kind, const QString& name)
{
    return kind == Kind::Picture ? media_paths::PicturePath(name) : media_paths::VideoPath(name);
}

// Empty when the file cannot be opened or read. A target that cannot be read therefore never
// matches the chosen file's hash, and the search moves on.
QByteArray ContentHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

// "name (n).ext" for the n-th try at a free name.
QString Numbered(const QString& name, int n)
{
    // completeSuffix is everything after the first dot: my.photo.jpg with n = 2 gives my
    // (2).photo.jpg.
    const QFileInfo info(name);
    const QString suffix = info.completeSuffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    QString numbered = base + QStringLiteral(" (%1)").arg(n);
    if (!suffix.isEmpty())
        numbered += QLatin1Char('.') + suffix;
    return numbered;
}

} // namespace

QString Folder(Kind kind)
{
    return QDir(fw::AppFolder()).filePath(kind == Kind::Picture ? QStringLiteral("Pictures") : QStringLiteral("Video"));
}

QString ExistingFile(Kind kind, const QString& name)
{
    const QString path = PathOf(kind, name);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QImage Picture(const QString& name)
{
    const QString path = ExistingFile(Kind::Picture, name);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // Applies the file's orientation tag, so a photo taken sideways shows upright.
    reader.setAutoTransform(true);
    return reader.read();
}

QString TakeIntoFolder(Kind kind, const QString& chosenPath)
{
    const QFileInfo chosen(chosenPath);
    const QString name = chosen.fileName().trimmed();
    if (!chosen.isFile() || !media_paths::IsBareMediaName(name))
        return {};
    const QByteArray content = ContentHash(chosen.absoluteFilePath());
    if (content.isEmpty())
        return {};
    // mkpath also answers true when the folder already exists.
    if (!QDir().mkpath(Folder(kind)))
        return {};
    // For example, if picture.jpg already holds other content and picture (2).jpg is free, the
    // answer is picture (2).jpg.
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? name : Numbered(name, n);
        const QString target = PathOf(kind, candidate);
        // A failed copy answers empty text rather than trying the next name.
        if (!QFileInfo::exists(target))
            return QFile::copy(chosen.absoluteFilePath(), target) ? candidate : QString();
        // The file itself, or a copy of it made earlier.
        if (ContentHash(target) == content)
            return candidate;
    }
}

} // namespace media_files
