/*
 * Loads pictures from disk through one process-wide cache keyed by absolute path, so a file read
 * once gives the same shared object until ClearPictureCache empties it. ResourcePicture accepts
 * only bare names inside the resources folder and tries extensions in turn, while PictureFromFile
 * takes any path. A failed load is never cached, so the next request reads the file again.
 */
#include "framework/pictures.h"

#include "framework/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace fw {
namespace {

QHash<QString, PicturePtr>& Cache()
{
    static QHash<QString, PicturePtr> cache;
    return cache;
}

// Loads and caches a file; nullptr (and nothing cached) when it is missing or unreadable.
PicturePtr LoadCached(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return nullptr;
    // Keying on the absolute path makes "a.png" and "./a.png" share one entry; the isFile check
    // above runs first, so missing files never reach the cache.
    const QString key = info.absoluteFilePath();
    auto found = Cache().constFind(key);
    if (found != Cache().constEnd())
        return found.value();
    QImageReader reader(key);
    // Applies the orientation stored in the image's metadata, so the cached picture is already
    // upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    PicturePtr picture = std::make_shared<const Picture>(std::move(image));
    Cache().insert(key, picture);
    return picture;
}

bool IsBareName(const QString& name)
{
    // Rejects anything that could leave the resources folder: either kind of separator, "." and
    // "..", and the empty name.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

PicturePtr ResourcePicture(const QString& name)
{
    if (!IsBareName(name))
        return nullptr;
    const QDir resources(ResourcesFolder());
    if (PicturePtr picture = LoadCached(resources.filePath(name)))
        return picture;
    // A name that already has a suffix is not retried. "cat.gif" stops here, while "cat" goes on
    // to "cat.jpg", "cat.png" and "cat.jpeg" in that order.
    if (!QFileInfo(name).suffix().isEmpty())
        return nullptr;
    for (const char* extension : {".jpg", ".png", ".jpeg"}) {
        if (PicturePtr picture = LoadCached(resources.filePath(name + QLatin1String(extension))))
            return picture;
    }
    return nullptr;
}

PicturePtr PictureFromFile(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    return LoadCached(path);
}

void ClearPictureCache()
{
    Cache().clear();
}

} // namespace fw
