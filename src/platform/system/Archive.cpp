#include "platform/system/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// Each file is deflated whole with libdeflate and handed to libzip as deflated data, which it
// writes as it is. On a company's data file libdeflate's level 5 takes a quarter of the time of
// zlib's level 5 (which libzip would use) for an archive 7 % smaller; its level 6 takes 40 % more
// time for 0.5 % less, and from 4 down the archive grows by 10 %.
constexpr int kDeflateLevel = 5;

// A file's bytes, deflated whole, as a libzip source of already deflated data. The file is
// deflated when libzip first asks about it, inside zip_close, and the deflated bytes freed when
// libzip has read them: one file's at a time.
class DeflatedFile
{
public:
    explicit DeflatedFile(QString path) : path_(std::move(path)) { zip_error_init(&error_); }
    ~DeflatedFile() { zip_error_fini(&error_); }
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
            at_ = 0;
            return Deflate(true) ? 0 : -1;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min<zip_uint64_t>(length, deflatedSize_ - at_);
            if (n > 0)
                std::memcpy(data, deflated_.get() + at_, n);
            at_ += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE:
            deflated_.reset(); // read whole; stat still answers from what was noted
            return 0;
        case ZIP_SOURCE_STAT: {
            if (!Deflate(false))
                return -1;
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                          ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
            stat->size = size_;
            stat->comp_size = deflatedSize_;
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->encryption_method = ZIP_EM_NONE;
            stat->crc = crc_;
            stat->mtime = mtime_;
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

    // Deflates the file: its bytes mapped, deflated into memory, their size and CRC noted; again
    // only when the deflated bytes are wanted once more after they were read.
    bool Deflate(bool bytesWanted)
    {
        if (done_ && (deflated_ || !bytesWanted))
            return true;
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
        struct stat info = {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            zip_error_set(&error_, ZIP_ER_OPEN, errno);
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        size_ = zip_uint64_t(info.st_size);
        mtime_ = info.st_mtime;
        const void* bytes = nullptr;
        if (size_ > 0) {
            bytes = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (bytes == MAP_FAILED) {
                zip_error_set(&error_, ZIP_ER_READ, errno);
                ::close(fd);
                return false;
            }
            ::madvise(const_cast<void*>(bytes), size_, MADV_SEQUENTIAL);
        }
        ::close(fd);
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
        const size_t bound =
            compressor ? libdeflate_deflate_compress_bound(compressor, size_t(size_)) : 0;
        deflated_.reset(compressor ? new (std::nothrow) unsigned char[bound] : nullptr);
        if (deflated_) {
            deflatedSize_ = libdeflate_deflate_compress(compressor, bytes, size_t(size_),
                                                        deflated_.get(), bound);
            crc_ = zip_uint32_t(libdeflate_crc32(0, bytes, size_t(size_)));
        }
        libdeflate_free_compressor(compressor);
        if (size_ > 0)
            ::munmap(const_cast<void*>(bytes), size_);
        if (!deflated_ || deflatedSize_ == 0) {
            deflated_.reset();
            zip_error_set(&error_, ZIP_ER_MEMORY, 0);
            return false;
        }
        done_ = true;
        return true;
    }

    QString path_;
    zip_error_t error_;
    std::unique_ptr<unsigned char[]> deflated_;
    zip_uint64_t size_ = 0;
    zip_uint64_t deflatedSize_ = 0;
    zip_uint64_t at_ = 0;
    zip_uint32_t crc_ = 0;
    time_t mtime_ = 0;
    bool done_ = false;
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
    for (const ZipEntry& entry : entries) {
        auto* deflated = new DeflatedFile(entry.sourcePath);
        zip_source_t* source = zip_source_function(archive, &DeflatedFile::Callback, deflated);
        if (!source)
            delete deflated;
        if (!source || zip_file_add(archive, entry.name.toUtf8().constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            const QString reason = ErrorText(archive);
            if (source) // once added, the archive owns it
                zip_source_free(source);
            zip_discard(archive);
            return Fail(error, QStringLiteral("Cannot pack %1: %2").arg(entry.sourcePath, reason));
        }
    }
    if (progress)
        zip_register_progress_callback_with_state(
            archive, 0.01,
            [](zip_t*, double done, void* told) {
                (*static_cast<const std::function<void(double)>*>(told))(done);
            },
            nullptr, const_cast<std::function<void(double)>*>(&progress));
    // The archive is written to a temporary file and renamed into place only when complete.
    if (zip_close(archive) < 0) {
        const QString reason = ErrorText(archive);
        zip_discard(archive);
        QFile::remove(zipPath);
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
