#include "platform/system/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

// libzip's default level (the best compression) took five times as long as zlib's default (6) for
// a few per cent less. On a company's data file level 5 takes a quarter less time again than 6 for
// an archive 0.2 % larger; from 4 down the archive grows by several per cent.
constexpr zip_uint32_t kDeflateLevel = 5;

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
        zip_source_t* source =
            zip_source_file(archive, QFile::encodeName(entry.sourcePath).constData(), 0, -1);
        zip_int64_t index = -1;
        if (!source ||
            (index = zip_file_add(archive, entry.name.toUtf8().constData(), source,
                                  ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)) < 0 ||
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel) <
                0) {
            const QString reason = ErrorText(archive);
            if (source && index < 0) // once added, the archive owns it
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
