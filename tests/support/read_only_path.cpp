/*
 * Makes a path read-only and undoes it: the constructor drops write permission and, as root, also
 * sets the immutable flag, recording in applied_ whether the path ended up protected. The
 * destructor clears the flag if it was set and gives write permission back.
 */
#include "tests/support/read_only_path.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

namespace test_support {

namespace {

QFileDevice::Permissions ReadOnly(bool folder)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup;
    if (folder)
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup;
    return permissions;
}

QFileDevice::Permissions Writable(bool folder)
{
    return ReadOnly(folder) | QFileDevice::WriteOwner | QFileDevice::WriteUser;
}

bool SetImmutable([[maybe_unused]] const QString& path, [[maybe_unused]] bool on)
{
#if defined(__linux__) && defined(FS_IOC_SETFLAGS)
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // Reads the current flags so that only the immutable bit changes; false when the path cannot
    // be opened, either ioctl fails, or the platform has no such flag.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    return false;
#endif
}

} // namespace

ReadOnlyPath::ReadOnlyPath(const QString& path) : path_(path)
{
    const bool folder = QFileInfo(path).isDir();
    if (!QFile::setPermissions(path, ReadOnly(folder)))
        return;
    // Without root the permissions alone already make writes fail.
    if (::geteuid() != 0) {
        applied_ = true;
        return;
    }
    immutable_ = SetImmutable(path, true);
    applied_ = immutable_;
}

ReadOnlyPath::~ReadOnlyPath()
{
    // Undone so that the temporary folders can be removed.
    if (immutable_)
        SetImmutable(path_, false);
    // Write permission is restored for owner and user even when applying failed.
    QFile::setPermissions(path_, Writable(QFileInfo(path_).isDir()));
}

} // namespace test_support
