#include "platform/system/FilePlacing.h"

#include "platform/system/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SyncToDisk(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The file system offers no such call (an older kernel, a share, a stick without hard links).
bool Unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM;
}

enum class Step
{
    Done,
    Taken,
    Unsupported,
    Failed
};

Step Outcome(int result)
{
    if (result == 0)
        return Step::Done;
    if (errno == EEXIST)
        return Step::Taken;
    return Unsupported(errno) ? Step::Unsupported : Step::Failed;
}

Step RenameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return Outcome(
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE));
}

// A second name, then the first one given up.
Step LinkThenUnlink(const QByteArray& from, const QByteArray& to)
{
    const Step linked = Outcome(::link(from.constData(), to.constData()));
    if (linked == Step::Done)
        ::unlink(from.constData());
    return linked;
}

// The name claimed by an empty file of our own, locked, then renamed over by ours; the lock is
// let go of only once ours has the name. A claim removed before it was locked (by a cleaner that
// took it for a dead one) is made again.
Step ClaimThenRename(const QByteArray& from, const QByteArray& to)
{
    const QString name = QFile::decodeName(to);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(to.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno == EEXIST ? Step::Taken : Step::Failed;
        const auto close = qScopeGuard([fd] { ::close(fd); });
        if (LockWholeFile(fd) == FileLock::Held || !StillNamed(fd, name))
            continue;
        if (PlacingSeamOfTests().claimed)
            PlacingSeamOfTests().claimed(name);
        if (::rename(from.constData(), to.constData()) == 0)
            return Step::Done;
        const int why = errno;
        ::unlink(to.constData());
        errno = why;
        return Step::Failed;
    }
    errno = EAGAIN;
    return Step::Failed;
}

} // namespace

Placing PlaceUnderNewName(const QString& from, const QString& to, QString* error,
                          const std::function<bool(const QString&)>& beforeClaim)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const auto fail = [&] {
        if (error)
            *error = QStringLiteral("%1: %2").arg(to, QString::fromLocal8Bit(strerror(errno)));
        return Placing::Failed;
    };
    if (!SyncToDisk(source))
        return fail();
    const bool claimOnly = PlacingSeamOfTests().claimOnly;
    Step step = claimOnly ? Step::Unsupported : RenameNoReplace(source, target);
    if (step == Step::Unsupported && !claimOnly)
        step = LinkThenUnlink(source, target);
    if (step == Step::Unsupported) {
        if (beforeClaim && !beforeClaim(to))
            return fail();
        step = ClaimThenRename(source, target);
    }
    switch (step) {
    case Step::Done:
        SyncToDisk(QFile::encodeName(QFileInfo(to).absolutePath())); // the new name itself
        return Placing::Placed;
    case Step::Taken:
        return Placing::NameTaken;
    default:
        return fail();
    }
}

bool RemoveDeadClaim(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto close = qScopeGuard([fd] { ::close(fd); });
    struct stat file = {};
    if (LockWholeFile(fd) != FileLock::Taken || ::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) ||
        file.st_size != 0 || !StillNamed(fd, path))
        return false;
    return ::unlink(native.constData()) == 0;
}

PlacingSeam& PlacingSeamOfTests()
{
    static PlacingSeam seam;
    return seam;
}
