#include "platform/system/FilePlacing.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// The name claimed by an empty file of our own, then renamed over by ours.
Step ClaimThenRename(const QByteArray& from, const QByteArray& to)
{
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Step::Taken : Step::Failed;
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0)
        return Step::Done;
    const int why = errno;
    ::unlink(to.constData());
    errno = why;
    return Step::Failed;
}

} // namespace

Placing PlaceUnderNewName(const QString& from, const QString& to, QString* error)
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
    Step step = RenameNoReplace(source, target);
    if (step == Step::Unsupported)
        step = LinkThenUnlink(source, target);
    if (step == Step::Unsupported)
        step = ClaimThenRename(source, target);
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
