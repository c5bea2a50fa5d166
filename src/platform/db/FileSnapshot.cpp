#include "platform/db/FileSnapshot.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeepingVfs.h"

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

[[noreturn]] void CopyFailed(const QString& detail)
{
    throw DbError(QStringLiteral("The data file could not be copied."), {},
                  DbError::Kind::FileAccess, detail);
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

FileSnapshot::FileSnapshot(Connection& connection, const QString& tag)
    : connection_(connection), keepFile_(KeepFileOf(connection, tag))
{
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
    // Not synced: a crash that could lose it ends the copy too.
    if (keepFd_ < 0 ||
        ::write(keepFd_, keepHeader.constData(), size_t(keepHeader.size())) != keepHeader.size()) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        if (keepFd_ >= 0) {
            ::close(keepFd_);
            keepFd_ = -1;
            QFile::remove(keepFile_);
        }
        CopyFailed(QStringLiteral("%1: %2").arg(keepFile_, why));
    }
}

FileSnapshot::~FileSnapshot()
{
    if (keepFd_ >= 0)
        ::close(keepFd_);
    QFile::remove(keepFile_);
}

void FileSnapshot::CopyTo(const QString& targetFile, const std::function<void(double)>& progress)
{
    QFile copy(targetFile);
    if (!copy.open(QIODevice::ReadWrite | QIODevice::Truncate))
        CopyFailed(copy.errorString());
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
    {
        // The last entries, and the keep file gone: no writer keeps for this copy any more.
        HeldRead held(connection_);
        kept.ReadNew();
        QFile::remove(keepFile_);
    }
    kept.PutBack(copy, size_);

    // The copy's header is the one the file had at the moment (its change counter among it).
    if (!copy.seek(0) ||
        copy.read(kFileHeaderBytes) != header_.left(int(std::min<qint64>(kFileHeaderBytes, size_))))
        CopyFailed(QStringLiteral("the copy does not hold the file as it stood"));
    if (!copy.flush())
        CopyFailed(copy.errorString());
}
