#include "platform/db/FileSnapshot.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeepingVfs.h"
#include "platform/system/FileLock.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// 4 MB: a few milliseconds' read of a file the system has cached.
std::atomic<qint64> g_sliceBytes{4 << 20};

// The first 100 bytes of a data file: its header, whose change counter moves with every commit.
constexpr int kFileHeaderBytes = 100;
// The change counter: bytes 24 to 27 of the header (big-endian). A write transaction sets it one
// above the value it found, with the write of the header's page.
constexpr int kChangeCounterAt = 24;
constexpr int kChangeCounterBytes = 4;

[[noreturn]] void CopyFailed(const QString& detail)
{
    throw DbError(QStringLiteral("The data file could not be copied."), {},
                  DbError::Kind::FileAccess, detail);
}

[[noreturn]] void ChangedWithoutKeeping()
{
    throw DbError(QStringLiteral("The data file was changed during the copy by a program that "
                                 "does not keep what it changes for a copy (an older version of "
                                 "the program on another computer), so the copy is not whole. "
                                 "Please install this version on every computer and try again."),
                  {}, DbError::Kind::FileAccess);
}

// A change counter's value, followed by `next`: a write of it by one transaction (one above, or
// the same value written again) or by a roll-back (lower, the counter wrapping round after 2^32).
bool FollowsByOneWrite(quint32 value, quint32 next)
{
    const quint32 step = next - value;
    return step <= 1 || step >= 0x80000000u;
}

// Reads [offset, offset + size) of the file past the engine; bytes past its end read as zeros.
void ReadFile(sqlite3_file* file, char* buffer, qint64 size, qint64 offset)
{
    const int rc = file->pMethods->xRead(file, buffer, int(size), offset);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        CopyFailed(QString::fromUtf8(sqlite3_errstr(rc)));
}

bool ReadAt(int fd, char* buffer, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, buffer, size_t(size), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buffer += n;
        size -= n;
        offset += n;
    }
    return true;
}

// The entries of a keep file, read as far as they go, each the kept range and where its bytes are.
struct Kept
{
    qint64 offset;
    qint64 length;
    qint64 at;
};

class KeptEntries
{
public:
    explicit KeptEntries(int fd) : fd_(fd) {}

    // Reads the entries added since the last call; under a held read, when no writer adds any.
    void ReadNew()
    {
        struct stat info = {};
        char header[KeepingVfs::kHeaderBytes];
        if (::fstat(fd_, &info) != 0 || !ReadAt(fd_, header, sizeof header, 0))
            CopyFailed(QStringLiteral("a save could not keep what it changed"));
        while (next_ + KeepingVfs::kEntryHeadBytes <= info.st_size) {
            char head[KeepingVfs::kEntryHeadBytes];
            if (!ReadAt(fd_, head, sizeof head, next_))
                CopyFailed(QStringLiteral("the kept pages could not be read"));
            const Kept kept{qFromLittleEndian<qint64>(head), qFromLittleEndian<qint32>(head + 8),
                            next_ + KeepingVfs::kEntryHeadBytes};
            if (kept.length < 0 || kept.at + kept.length > info.st_size)
                CopyFailed(QStringLiteral("the kept pages are incomplete"));
            entries_.push_back(kept);
            next_ = kept.at + kept.length;
        }
        if (next_ != info.st_size)
            CopyFailed(QStringLiteral("the kept pages are incomplete"));
    }

    // The values of the file's change counter that the writes kept, in the order they were kept.
    std::vector<quint32> KeptCounters() const
    {
        std::vector<quint32> counters;
        for (const Kept& kept : entries_) {
            if (kept.offset > kChangeCounterAt ||
                kept.offset + kept.length < kChangeCounterAt + kChangeCounterBytes)
                continue;
            char bytes[kChangeCounterBytes];
            if (!ReadAt(fd_, bytes, sizeof bytes, kept.at + kChangeCounterAt - kept.offset))
                CopyFailed(QStringLiteral("the kept pages could not be read"));
            counters.push_back(qFromBigEndian<quint32>(bytes));
        }
        return counters;
    }

    // Puts the first kept bytes of every range back over the copy: the entries from the last to
    // the first, so that the earliest one of a byte, the byte as it stood, is written last.
    void PutBack(QFile& copy, qint64 size) const
    {
        std::vector<char> bytes;
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            const qint64 length = std::min(it->length, size - it->offset);
            if (length <= 0)
                continue;
            bytes.resize(size_t(length));
            if (!ReadAt(fd_, bytes.data(), length, it->at))
                CopyFailed(QStringLiteral("the kept pages could not be read"));
            if (!copy.seek(it->offset) || copy.write(bytes.data(), length) != length)
                CopyFailed(copy.errorString());
        }
    }

private:
    int fd_;
    qint64 next_ = KeepingVfs::kHeaderBytes;
    std::vector<Kept> entries_;
};

// A read of the connection's file, held for one slice.
class HeldRead
{
public:
    explicit HeldRead(Connection& connection) : connection_(connection) { connection_.HoldRead(); }
    ~HeldRead() { connection_.LetGoOfRead(); }
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

private:
    Connection& connection_;
};

} // namespace

qint64 FileSnapshot::SliceBytes()
{
    return g_sliceBytes;
}

void FileSnapshot::SetSliceBytesForTests(qint64 bytes)
{
    g_sliceBytes = std::max<qint64>(bytes, 512);
}

QString FileSnapshot::KeepFileOf(Connection& connection, const QString& tag)
{
    // The name the engine opened the file by, which the writers' keeping looks beside.
    const QString path = connection.EnginePath();
    if (path.isEmpty())
        throw DbError(QStringLiteral("The data file is not open."));
    return KeepingVfs::KeepFilePrefix(path) + tag;
}

namespace {

// Every write to the file since the moment was kept for the copy: a write of the header's page
// keeps the change counter as it stood, so the values kept, in order, then the value the file
// holds now, each follow the one before by a single write, the first kept being the moment's own.
// A transaction that wrote the file without keeping (a program that does not keep) shows as a
// step of more than one, or, with nothing kept, as any change at all.
void CheckEveryWriteKept(quint32 atMoment, const std::vector<quint32>& kept, quint32 now)
{
    if (kept.empty()) {
        if (now != atMoment)
            ChangedWithoutKeeping();
        return;
    }
    if (kept.front() != atMoment)
        ChangedWithoutKeeping();
    for (size_t i = 1; i < kept.size(); ++i)
        if (!FollowsByOneWrite(kept[i - 1], kept[i]))
            ChangedWithoutKeeping();
    if (!FollowsByOneWrite(kept.back(), now))
        ChangedWithoutKeeping();
}

// Makes the copy's entry `entry` in the copying folder, locked by the returned open file for as
// long as it stays open; -1 when it cannot be made. The folder may go with the end of another copy
// between its making and the entry's: it is made again.
int MakeEntry(const QString& folder, const QString& entry)
{
    const QByteArray nativeFolder = QFile::encodeName(folder);
    const QByteArray nativeEntry = QFile::encodeName(entry);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::mkdir(nativeFolder.constData(), 0777) != 0 && errno != EEXIST)
            return -1;
        const int fd = ::open(nativeEntry.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Where the file system has no locks, writers take the copy for one at work.
            if (LockWholeFile(fd) == FileLock::Held) {
                ::close(fd);
                ::unlink(nativeEntry.constData());
                errno = EBUSY;
                return -1;
            }
            return fd;
        }
        if (errno != ENOENT)
            return -1;
    }
    return -1;
}

} // namespace

FileSnapshot::FileSnapshot(Connection& connection, const QString& tag)
    : connection_(connection), keepFile_(KeepFileOf(connection, tag))
{
    const QString path = connection.EnginePath();
    copyingFolder_ = KeepingVfs::CopyingFolder(path);
    entryFile_ = copyingFolder_ + QLatin1Char('/') + tag;
    sqlite3_file* file = connection_.FileHandle();
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        CopyFailed(QStringLiteral("its size could not be read"));
    size_ = size;
    header_.resize(kFileHeaderBytes);
    ReadFile(file, header_.data(), std::min<qint64>(kFileHeaderBytes, size_), 0);

    keepFd_ = ::open(QFile::encodeName(keepFile_).constData(),
                     O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    const QByteArray keepHeader = KeepingVfs::KeepFileHeader(size_);
    // Not synced: a crash that could lose it ends the copy too. The entry comes after the keep
    // file, so that a writer finding the entry finds its keep file whole.
    if (keepFd_ < 0 ||
        ::write(keepFd_, keepHeader.constData(), size_t(keepHeader.size())) != keepHeader.size() ||
        (entryFd_ = MakeEntry(copyingFolder_, entryFile_)) < 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        const QString failed = keepFd_ < 0 ? keepFile_ : entryFile_;
        EndKeeping();
        if (keepFd_ >= 0)
            ::close(keepFd_);
        CopyFailed(QStringLiteral("%1: %2").arg(failed, why));
    }
}

FileSnapshot::~FileSnapshot()
{
    EndKeeping();
    if (keepFd_ >= 0)
        ::close(keepFd_);
}

void FileSnapshot::EndKeeping()
{
    // The entry first: a writer that no longer finds it keeps nothing more for this copy. The
    // keep file stays open for the copy to read.
    if (entryFd_ >= 0) {
        QFile::remove(entryFile_);
        QDir().rmdir(copyingFolder_); // only when no other copy is in it
        ::close(entryFd_);
        entryFd_ = -1;
    }
    if (keepFd_ >= 0 && !keepFileRemoved_) {
        QFile::remove(keepFile_);
        keepFileRemoved_ = true;
    }
}

void FileSnapshot::CopyTo(const QString& targetFile, const std::function<void(double)>& progress)
{
    QFile copy(targetFile);
    if (!copy.open(QIODevice::ReadWrite | QIODevice::Truncate))
        CopyFailed(copy.errorString());
    if (keepFileRemoved_)
        CopyFailed(QStringLiteral("the copy was taken before"));
    KeptEntries kept(keepFd_);
    std::vector<char> slice;
    const qint64 sliceBytes = SliceBytes();
    for (qint64 at = 0; at < size_; at += sliceBytes) {
        const qint64 length = std::min(sliceBytes, size_ - at);
        slice.resize(size_t(length));
        {
            HeldRead held(connection_);
            sqlite3_file* file = connection_.FileHandle();
            if (!file)
                CopyFailed(QStringLiteral("the data file was closed"));
            ReadFile(file, slice.data(), length, at);
            kept.ReadNew();
        }
        if (copy.write(slice.data(), length) != length)
            CopyFailed(copy.errorString());
        if (progress)
            progress(double(at + length) / double(size_));
    }
    char counterNow[kChangeCounterBytes] = {};
    {
        // The last entries, the change counter as the last write left it, and the keep file gone:
        // no writer keeps for this copy any more.
        HeldRead held(connection_);
        kept.ReadNew();
        sqlite3_file* file = connection_.FileHandle();
        if (!file)
            CopyFailed(QStringLiteral("the data file was closed"));
        if (size_ >= kFileHeaderBytes)
            ReadFile(file, counterNow, sizeof counterNow, kChangeCounterAt);
        EndKeeping();
    }
    if (size_ >= kFileHeaderBytes)
        CheckEveryWriteKept(qFromBigEndian<quint32>(header_.constData() + kChangeCounterAt),
                            kept.KeptCounters(), qFromBigEndian<quint32>(counterNow));
    kept.PutBack(copy, size_);

    // The copy's header is the one the file had at the moment (its change counter among it).
    if (!copy.seek(0) ||
        copy.read(kFileHeaderBytes) != header_.left(int(std::min<qint64>(kFileHeaderBytes, size_))))
        CopyFailed(QStringLiteral("the copy does not hold the file as it stood"));
    if (!copy.flush())
        CopyFailed(copy.errorString());
}
