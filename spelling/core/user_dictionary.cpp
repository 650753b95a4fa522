/*
 * Keeps the user dictionary as one WordList, tagged with the path, the encoding object and a stat
 * stamp of the file. words() reads the file again only when one of these differs from the last
 * read. append() drops the list, so the next words() call reads the file afresh.
 */
#include "spelling/core/user_dictionary.h"

#include <QFile>
#include <sys/stat.h>

namespace spelling {

UserDictionary::Stamp UserDictionary::stampOf(const QString& path)
{
    Stamp stamp;
    struct stat info {};
    // An empty path or a failed stat gives a default stamp with exists false; two such stamps
    // compare equal, so a file that is still missing hits the cache.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.device = static_cast<qint64>(info.st_dev);
    stamp.inode = static_cast<qint64>(info.st_ino);
    // Seconds and nanoseconds combine into one count; for example, 2 s and 5 ns give 2000000005.
    // The change time also catches a rewrite that keeps the size and modification time.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

const WordList& UserDictionary::words(const QString& path, const TextEncoding& encoding)
{
    const Stamp stamp = stampOf(path);
    // The words_ check is needed because the initial stamp_ equals the stamp of a missing file.
    if (words_ && path == path_ && &encoding == encoding_ && stamp == stamp_)
        return *words_;

    QStringList lines;
    if (stamp.exists) {
        QFile file(path);
        // If opening fails, an empty list is still cached under this stamp.
        if (file.open(QIODevice::ReadOnly))
            lines = SplitLines(encoding.decode(file.readAll()));
    }
    path_ = path;
    encoding_ = &encoding;
    stamp_ = stamp;
    words_ = std::make_unique<WordList>(std::move(lines));
    return *words_;
}

bool UserDictionary::append(const QString& path, const TextEncoding& encoding, const QString& word)
{
    // The list is dropped before anything else, even if the append then fails.
    words_.reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    // A last line another writer left unended would swallow the word.
    QByteArray line = encoding.encode(word) + '\n';
    // For example, a file ending "cat" with no line end gets "\ndog\n" appended, not "dog\n".
    if (file.size() > 0 && file.seek(file.size() - 1)) {
        const QByteArray last = file.read(1);
        if (last != "\n" && last != "\r")
            line.prepend('\n');
    }
    return file.write(line) == line.size() && file.flush();
}

} // namespace spelling
