/*
 * Takes a lock without waiting and compares an open file with the one now under a path.
 */
#include "platform/system/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

FileLock LockWholeFile(int fd)
{
    struct flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0)
        return FileLock::Taken;
    // Any error but these two, even a bad descriptor, comes out as Untried.
    return errno == EAGAIN || errno == EACCES ? FileLock::Held : FileLock::Untried;
}

bool StillNamed(int fd, const QString& path)
{
    // Device and inode together identify a file.
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
