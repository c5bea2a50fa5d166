#include "platform/system/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace {

// Each file is deflated a slice at a time with libdeflate and handed to libzip as deflated data,
// which it writes as it is. On a company's data file libdeflate's level 5 takes a quarter of the
// time of zlib's level 5 (which libzip would use) for an archive 7 % smaller; its level 6 takes
// 40 % more time for 0.5 % less, and from 4 down the archive grows by 10 %.
constexpr int kDeflateLevel = 5;

// The bytes of a file deflated at once: what the packing holds in memory whatever the file's size.
// A slice starts with no history of the one before, which on a data file costs nothing measurable
// at this size.
constexpr size_t kSliceBytes = 4 << 20;
std::atomic<size_t> g_sliceBytes{kSliceBytes};

// libdeflate deflates a whole buffer into a stream of its own, whose last block is marked as the
// stream's last. The slices' streams make one stream when each but the file's last has that mark
// taken off its last block and is followed by an empty stored block, which brings the stream to a
// whole byte: the next slice's stream then follows it as it is.
//
// Where the last block of a slice's stream begins and ends (in bits from its start) is found by
// inflating it (zlib, stopping at each block's end): true when it is a whole stream that ends in
// its last byte.
class BlockFinder
{
public:
    BlockFinder() { ok_ = inflateInit2(&stream_, -15) == Z_OK; }
    ~BlockFinder()
    {
        if (ok_)
            inflateEnd(&stream_);
    }
    BlockFinder(const BlockFinder&) = delete;
    BlockFinder& operator=(const BlockFinder&) = delete;

    bool Find(const unsigned char* data, size_t size, quint64* lastBegins, quint64* lastEnds)
    {
        if (!ok_ || inflateReset(&stream_) != Z_OK)
            return false;
        stream_.next_in = const_cast<unsigned char*>(data);
        stream_.avail_in = uInt(size);
        *lastBegins = 0;
        for (;;) {
            stream_.next_out = window_;
            stream_.avail_out = sizeof window_;
            if (inflate(&stream_, Z_BLOCK) != Z_OK)
                return false; // the stream ended, or broke, before its last block's end was seen
            const int type = stream_.data_type;
            if ((type & kAtBlockEnd) == 0)
                continue;
            const quint64 at = quint64(size - stream_.avail_in) * 8 - quint64(type & kUnusedBits);
            if ((type & kInLastBlock) == 0) {
                *lastBegins = at; // the next block's header, which may be the last one's
                continue;
            }
            *lastEnds = at;
            return at <= quint64(size) * 8 && quint64(size) * 8 - at < 8;
        }
    }

private:
    // zlib's data_type after an inflate that stopped at a block's end.
    static constexpr int kUnusedBits = 7;
    static constexpr int kInLastBlock = 64;
    static constexpr int kAtBlockEnd = 128;

    z_stream stream_ = {};
    bool ok_ = false;
    unsigned char window_[1 << 16];
};

// The longest a slice's deflated stream gets once it is made to go on into the next slice's.
constexpr size_t kJoinBytes = 5;

// Makes the stream of `size` bytes in `data` go on into another: its last block no longer the
// last, an empty stored block after it. Returns the stream's new size (at most kJoinBytes more),
// 0 when the stream is not whole.
size_t MakeNotLast(BlockFinder& finder, unsigned char* data, size_t size)
{
    quint64 lastBegins = 0;
    quint64 lastEnds = 0;
    if (!finder.Find(data, size, &lastBegins, &lastEnds))
        return 0;
    data[lastBegins / 8] &= ~(1u << (lastBegins % 8)); // the block's first bit: "last"
    // The bits past the block's end, to the next byte, start the stored block: 0 for "not last",
    // then 00 for "stored"; it goes on at the next whole byte with its length 0 and its
    // complement.
    const int unused = int(quint64(size) * 8 - lastEnds);
    if (unused > 0)
        data[size - 1] &= (1u << (8 - unused)) - 1;
    if (unused < 3)
        data[size++] = 0;
    const unsigned char emptyStored[4] = {0x00, 0x00, 0xff, 0xff};
    std::memcpy(data + size, emptyStored, sizeof emptyStored);
    return size + sizeof emptyStored;
}

// A file's bytes as a libzip source of already deflated data, deflated a slice at a time as libzip
// reads them (inside zip_close): what it holds is a slice read, a slice deflated, and no more,
// whatever the file's size. Its size is known beforehand; its CRC and deflated size are told once
// it has been read whole, which libzip asks for before it writes the entry's headers.
class DeflatedFile
{
public:
    // Told the bytes of the file read since it was last told; false stops the packing.
    using Progress = std::function<bool(qint64)>;

    DeflatedFile(QString path, Progress progress)
        : path_(std::move(path)), progress_(std::move(progress))
    {
        zip_error_init(&error_);
    }
    ~DeflatedFile()
    {
        Close();
        zip_error_fini(&error_);
    }
    DeflatedFile(const DeflatedFile&) = delete;
    DeflatedFile& operator=(const DeflatedFile&) = delete;

    static zip_int64_t Callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t cmd)
    {
        return static_cast<DeflatedFile*>(state)->Answer(data, length, cmd);
    }

private:
    zip_int64_t Answer(void* data, zip_uint64_t length, zip_source_cmd_t cmd)
    {
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
            return Open() ? 0 : -1;
        case ZIP_SOURCE_READ:
            return Read(static_cast<unsigned char*>(data), length);
        case ZIP_SOURCE_CLOSE:
            Close();
            return 0;
        case ZIP_SOURCE_STAT: {
            if (!noted_ && !Note())
                return -1;
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->valid =
                ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
            stat->size = size_;
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->encryption_method = ZIP_EM_NONE;
            stat->mtime = mtime_;
            if (readWhole_) {
                stat->valid |= ZIP_STAT_CRC | ZIP_STAT_COMP_SIZE;
                stat->crc = crc_;
                stat->comp_size = deflatedSize_;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    bool Failed(int code, int systemError = 0)
    {
        zip_error_set(&error_, code, systemError);
        return false;
    }

    // The file's size and time, as libzip is told them before it reads it.
    bool Note()
    {
        struct stat info = {};
        if (::stat(QFile::encodeName(path_).constData(), &info) != 0)
            return Failed(ZIP_ER_OPEN, errno);
        size_ = zip_uint64_t(info.st_size);
        mtime_ = info.st_mtime;
        noted_ = true;
        return true;
    }

    bool Open()
    {
        Close();
        if (!noted_ && !Note())
            return false;
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            return Failed(ZIP_ER_OPEN, errno);
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
        compressor_ = libdeflate_alloc_compressor(kDeflateLevel);
        slice_ = g_sliceBytes;
        const size_t slice = size_t(std::min<zip_uint64_t>(slice_, size_));
        if (compressor_) {
            input_.reset(new (std::nothrow) unsigned char[std::max<size_t>(slice, 1)]);
            deflatedBound_ = libdeflate_deflate_compress_bound(compressor_, slice) + kJoinBytes;
            deflated_.reset(new (std::nothrow) unsigned char[deflatedBound_]);
            finder_.reset(new (std::nothrow) BlockFinder);
        }
        if (!compressor_ || !input_ || !deflated_ || !finder_) {
            Close();
            return Failed(ZIP_ER_MEMORY);
        }
        read_ = 0;
        crc_ = 0;
        deflatedSize_ = 0;
        pending_ = at_ = 0;
        lastDeflated_ = readWhole_ = false;
        return true;
    }

    void Close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        libdeflate_free_compressor(compressor_);
        compressor_ = nullptr;
        input_.reset();
        deflated_.reset();
        finder_.reset();
    }

    zip_int64_t Read(unsigned char* data, zip_uint64_t length)
    {
        zip_uint64_t given = 0;
        while (given < length) {
            if (at_ == pending_) {
                if (lastDeflated_)
                    break;
                if (!DeflateNextSlice())
                    return -1;
                continue;
            }
            const size_t n = size_t(std::min<zip_uint64_t>(length - given, pending_ - at_));
            std::memcpy(data + given, deflated_.get() + at_, n);
            at_ += n;
            given += n;
        }
        if (lastDeflated_ && at_ == pending_)
            readWhole_ = true;
        return zip_int64_t(given);
    }

    // Reads the next slice of the file and deflates it into a stream that the next slice's goes
    // on from, or that ends the file's.
    bool DeflateNextSlice()
    {
        const size_t length = size_t(std::min<zip_uint64_t>(slice_, size_ - read_));
        for (size_t got = 0; got < length;) {
            const ssize_t n = ::pread(fd_, input_.get() + got, length - got, off_t(read_ + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) // the file grew shorter since it was measured
                return Failed(ZIP_ER_READ, n < 0 ? errno : 0);
            got += size_t(n);
        }
        read_ += length;
        lastDeflated_ = read_ == size_;
        crc_ = zip_uint32_t(libdeflate_crc32(crc_, input_.get(), length));
        pending_ = libdeflate_deflate_compress(compressor_, input_.get(), length, deflated_.get(),
                                               deflatedBound_ - kJoinBytes);
        if (pending_ > 0 && !lastDeflated_)
            pending_ = MakeNotLast(*finder_, deflated_.get(), pending_);
        if (pending_ == 0)
            return Failed(ZIP_ER_INTERNAL);
        at_ = 0;
        deflatedSize_ += pending_;
        if (progress_ && !progress_(qint64(length)))
            return Failed(ZIP_ER_CANCELLED);
        return true;
    }

    QString path_;
    Progress progress_;
    zip_error_t error_;
    bool noted_ = false;
    zip_uint64_t size_ = 0;
    time_t mtime_ = 0;

    int fd_ = -1;
    libdeflate_compressor* compressor_ = nullptr;
    std::unique_ptr<unsigned char[]> input_;
    std::unique_ptr<unsigned char[]> deflated_;
    std::unique_ptr<BlockFinder> finder_;
    size_t slice_ = kSliceBytes;
    size_t deflatedBound_ = 0;
    zip_uint64_t read_ = 0;     // bytes of the file read and deflated
    size_t pending_ = 0;        // deflated bytes of the slice in hand
    size_t at_ = 0;             // of which libzip has read this many
    bool lastDeflated_ = false; // the file's last slice deflated
    bool readWhole_ = false;    // and libzip has read all of it
    zip_uint32_t crc_ = 0;
    zip_uint64_t deflatedSize_ = 0;
};

bool Fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QString ErrorText(zip_t* archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

} // namespace

void SetArchiveSliceBytesForTests(size_t bytes)
{
    g_sliceBytes = std::max<size_t>(bytes, 1);
}

bool WriteZip(const QString& zipPath, const std::vector<ZipEntry>& entries, QString* error,
              const std::function<void(double)>& progress)
{
    for (const ZipEntry& entry : entries) {
        if (!QFileInfo(entry.sourcePath).isFile() || !QFileInfo(entry.sourcePath).isReadable())
            return Fail(error, QStringLiteral("Cannot read %1").arg(entry.sourcePath));
    }
    QFile::remove(zipPath);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        const QString reason = QString::fromLocal8Bit(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return Fail(error, QStringLiteral("Cannot write %1: %2").arg(zipPath, reason));
    }
    // The share written is the share of the files' bytes deflated.
    qint64 total = 0;
    for (const ZipEntry& entry : entries)
        total += QFileInfo(entry.sourcePath).size();
    qint64 done = 0;
    // What the caller's progress throws is thrown again once the archive is given up, never
    // through libzip.
    std::exception_ptr thrown;
    const DeflatedFile::Progress deflated = [&](qint64 bytes) {
        done += bytes;
        try {
            if (progress && total > 0)
                progress(double(std::min(done, total)) / double(total));
            return true;
        } catch (...) {
            thrown = std::current_exception();
            return false;
        }
    };
    for (const ZipEntry& entry : entries) {
        auto* file = new DeflatedFile(entry.sourcePath, deflated);
        zip_source_t* source = zip_source_function(archive, &DeflatedFile::Callback, file);
        if (!source)
            delete file;
        if (!source || zip_file_add(archive, entry.name.toUtf8().constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            const QString reason = ErrorText(archive);
            if (source) // once added, the archive owns it
                zip_source_free(source);
            zip_discard(archive);
            return Fail(error, QStringLiteral("Cannot pack %1: %2").arg(entry.sourcePath, reason));
        }
    }
    // The archive is written to a temporary file and renamed into place only when complete.
    if (zip_close(archive) < 0) {
        const QString reason = ErrorText(archive);
        zip_discard(archive);
        QFile::remove(zipPath);
        if (thrown)
            std::rethrow_exception(thrown);
        return Fail(error, QStringLiteral("Cannot write %1: %2").arg(zipPath, reason));
    }
    return true;
}

bool ZipFolder(const QString& folder, const QString& zipPath, const QStringList& excluded,
               QString* error)
{
    const QDir dir(folder);
    if (!dir.exists())
        return Fail(error, QStringLiteral("Path not found: %1").arg(folder));
    const QString target = QFileInfo(zipPath).absoluteFilePath();
    std::vector<ZipEntry> entries;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (excluded.contains(file.fileName(), Qt::CaseInsensitive) ||
            file.absoluteFilePath() == target)
            continue;
        entries.push_back({file.absoluteFilePath(), file.fileName()});
    }
    return WriteZip(zipPath, entries, error);
}

QStringList ZipEntryNames(const QString& zipPath)
{
    QStringList names;
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names << QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    zip_close(archive);
    return names;
}
