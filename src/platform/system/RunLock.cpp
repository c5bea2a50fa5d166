#include "platform/system/RunLock.h"

#include "platform/system/FileLock.h"
#include "platform/system/FilePlacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLockSuffix = QStringLiteral(".lock");

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString LockPathOf(const QString& area, const QString& name)
{
    return area + QLatin1Char('/') + name + kLockSuffix;
}

QString RandomId()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 8; ++i)
        id += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return id;
}

// A folder with everything in it, or a file; a link is removed itself, never followed.
void RemoveEntry(const QString& path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        QDir(path).removeRecursively();
    else if (entry.exists() || entry.isSymLink())
        QFile::remove(path);
}

// What a lock file holds: the PC that made the run, then the files it recorded and the names it
// claimed (kClaimMark and the path), a line each.
struct LockRecord
{
    QString madeOn;
    QStringList files;
    QStringList claims;
};

const QByteArray kClaimMark = QByteArrayLiteral("claim:");

QString ThisPc()
{
    return QSysInfo::machineHostName();
}

LockRecord ReadRecord(int fd)
{
    QByteArray text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0)
            break;
        text.append(buffer, n);
        at += n;
    }
    LockRecord record;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0)
            record.madeOn = QString::fromUtf8(lines[i]);
        else if (lines[i].startsWith(kClaimMark))
            record.claims << QFile::decodeName(lines[i].mid(kClaimMark.size()));
        else if (!lines[i].isEmpty())
            record.files << QFile::decodeName(lines[i]);
    }
    return record;
}

bool Append(int fd, const QByteArray& text)
{
    const off_t end = ::lseek(fd, 0, SEEK_END);
    return end >= 0 && ::pwrite(fd, text.constData(), size_t(text.size()), end) == text.size() &&
           ::fsync(fd) == 0;
}

// Removes a file the run recorded and its writer's temporaries beside it (its name, a dot and
// more). A line that does not name a file of the run is not acted on. False when the file's
// folder cannot be seen from here.
bool RemoveRecorded(const QString& path, const QString& runName)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!file.isAbsolute() || !name.contains(runName))
        return true;
    QDir folder = file.absoluteDir();
    if (!folder.exists())
        return false;
    const QString temporaries = name + QLatin1Char('.');
    for (const QString& entry :
         folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry == name || entry.startsWith(temporaries))
            folder.remove(entry);
    return true;
}

// The lock of a run that is over, taken: its lock file open and locked by us. -1 when the run is
// at work, or its lock cannot be tried.
int TakeEndedRun(const QString& lockPath)
{
    const QByteArray native = Native(lockPath);
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    // A run without a lock file (left by a build that made none, or removed by a cleaner since)
    // is claimed by making one.
    const bool made =
        fd < 0 && errno == ENOENT &&
        (fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) >= 0;
    if (fd < 0)
        return -1;
    const FileLock lock = LockWholeFile(fd);
    if (lock == FileLock::Taken && StillNamed(fd, lockPath))
        return fd;
    if (made && lock == FileLock::Untried)
        ::unlink(native.constData()); // no locks here: nothing is claimed
    ::close(fd);
    return -1;
}

// Removes the empty file the run's claim of a name left there, when no one holds it (see
// RemoveDeadClaim). False when the file's folder cannot be seen from here.
bool RemoveClaimed(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isAbsolute())
        return true;
    if (!file.absoluteDir().exists())
        return false;
    RemoveDeadClaim(path);
    return true;
}

// The run of that name, when its lock can be taken: its files go, then its lock file.
void RemoveLeftRun(const QString& area, const QString& name)
{
    const QString lockPath = LockPathOf(area, name);
    const QByteArray native = Native(lockPath);
    const int fd = TakeEndedRun(lockPath);
    if (fd < 0)
        return;
    const auto close = qScopeGuard([fd] { ::close(fd); });
    // A file recorded in a folder this PC cannot see, by a run of another PC, stays recorded for
    // that PC to remove.
    const LockRecord record = ReadRecord(fd);
    bool keep = false;
    for (const QString& file : record.files)
        keep = (!RemoveRecorded(file, name) && record.madeOn != ThisPc()) || keep;
    for (const QString& claim : record.claims)
        keep = (!RemoveClaimed(claim) && record.madeOn != ThisPc()) || keep;
    RemoveEntry(area + QLatin1Char('/') + name);
    if (!keep)
        ::unlink(native.constData());
}

} // namespace

std::unique_ptr<RunLock> RunLock::Claim(const QString& area, const QString& prefix, QString* error)
{
    QString reason;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (!QDir().mkpath(area)) {
            reason = QStringLiteral("%1 could not be made").arg(area);
            break;
        }
        const QString name = prefix + RandomId();
        const QString lockPath = LockPathOf(area, name);
        const int fd =
            ::open(Native(lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // The name is taken, or the area was removed meanwhile (the end of another run).
            if (errno == EEXIST || errno == ENOENT)
                continue;
            reason =
                QStringLiteral("%1: %2").arg(lockPath, QString::fromLocal8Bit(strerror(errno)));
            break;
        }
        // Taken by a cleaner before this run locked it: it is the cleaner's to remove.
        const FileLock lock = LockWholeFile(fd);
        if (lock == FileLock::Held || (lock == FileLock::Taken && !StillNamed(fd, lockPath))) {
            ::close(fd);
            continue;
        }
        // A folder of that name left by a build that made no lock file: another name.
        const bool taken = QFileInfo::exists(area + QLatin1Char('/') + name);
        if (taken || !Append(fd, ThisPc().toUtf8() + '\n')) {
            if (!taken)
                reason =
                    QStringLiteral("%1: %2").arg(lockPath, QString::fromLocal8Bit(strerror(errno)));
            ::unlink(Native(lockPath).constData());
            ::close(fd);
            if (taken)
                continue;
            break;
        }
        return std::unique_ptr<RunLock>(new RunLock(area, name, fd));
    }
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("no free name in %1").arg(area) : reason;
    return nullptr;
}

std::unique_ptr<RunLock> RunLock::TakeOver(const QString& area, const QString& name)
{
    const int fd = TakeEndedRun(LockPathOf(area, name));
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<RunLock>(new RunLock(area, name, fd));
}

RunLock::RunLock(QString area, QString name, int fd)
    : area_(std::move(area)), name_(std::move(name)), fd_(fd)
{
}

RunLock::~RunLock()
{
    const LockRecord record = ReadRecord(fd_);
    for (const QString& file : record.files)
        RemoveRecorded(file, name_);
    for (const QString& claim : record.claims)
        RemoveClaimed(claim);
    RemoveEntry(FolderPath());
    ::unlink(Native(LockPathOf(area_, name_)).constData());
    ::close(fd_);
}

QString RunLock::FolderPath() const
{
    return area_ + QLatin1Char('/') + name_;
}

bool RunLock::Record(const QString& path)
{
    const QFileInfo file(path);
    if (!file.fileName().contains(name_))
        return false;
    return Append(fd_, Native(file.absoluteFilePath()) + '\n');
}

bool RunLock::RecordClaim(const QString& path)
{
    return Append(fd_, kClaimMark + Native(QFileInfo(path).absoluteFilePath()) + '\n');
}

void RemoveLeftRuns(const QString& area, const QString& prefix)
{
    QStringList names;
    for (const QString& entry : QDir(area).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot)) {
        if (!entry.startsWith(prefix))
            continue;
        const QString name =
            entry.endsWith(kLockSuffix) ? entry.chopped(kLockSuffix.size()) : entry;
        if (name.size() > prefix.size() && !names.contains(name))
            names << name;
    }
    for (const QString& name : names)
        RemoveLeftRun(area, name);
}

void RemoveLeftRuns(const RunArea& area)
{
    if (!QFileInfo(area.folder).isDir())
        return;
    RemoveLeftRuns(area.folder, area.prefix);
    if (area.ownFolder)
        QDir().rmdir(area.folder); // only when no run at work is left in it
}

namespace {

QList<RunKind::Areas>& Kinds()
{
    static QList<RunKind::Areas> kinds;
    return kinds;
}

} // namespace

RunKind::RunKind(Areas areas)
{
    Kinds().append(std::move(areas));
}

void RemoveLeftRunsOfEveryKind()
{
    for (const RunKind::Areas& areas : Kinds())
        for (const RunArea& area : areas())
            RemoveLeftRuns(area);
}
