#include "shell/company/CompanyBackup.h"

#include "platform/db/Connection.h"
#include "platform/system/Archive.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyRules.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace CompanyBackup {
namespace {

// The staging folder of one backup, emptied (or made) when it starts and removed when it ends.
class StagingFolder
{
public:
    explicit StagingFolder(const QString& path) : path_(path)
    {
        QDir dir(path_);
        if (dir.exists())
            dir.removeRecursively();
        if (!QDir().mkpath(path_))
            throw std::runtime_error(
                QStringLiteral("The folder %1 could not be made.").arg(path_).toStdString());
    }
    ~StagingFolder() { QDir(path_).removeRecursively(); }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    QString File(const QString& name) const { return QDir(path_).filePath(name); }

private:
    QString path_;
};

// The new archive while it is written: a temporary name in the target folder, so the user's
// earlier archive of the same name stays whole until the new one is complete and on disk. What a
// run leaves (its temporary file, the archiver's own temporaries beside it) is removed when it
// ends, and at the start of the next run when an earlier one was killed.
class PendingArchive
{
public:
    explicit PendingArchive(const QString& archive)
        : archive_(archive), temp_(archive + QStringLiteral(".partial"))
    {
        RemoveLeftovers();
    }
    ~PendingArchive() { RemoveLeftovers(); }
    PendingArchive(const PendingArchive&) = delete;
    PendingArchive& operator=(const PendingArchive&) = delete;

    QString TempPath() const { return temp_; }

    // Flushes the written archive to the disk and puts it in place of the old one at once.
    void Commit()
    {
        if (!SyncFile(temp_) || ::rename(QFile::encodeName(temp_).constData(),
                                         QFile::encodeName(archive_).constData()) != 0)
            throw std::runtime_error(
                QStringLiteral("The archive %1 could not be written.").arg(archive_).toStdString());
        SyncFile(QFileInfo(archive_).absolutePath()); // the rename itself
    }

private:
    static bool SyncFile(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        return synced;
    }

    void RemoveLeftovers() const
    {
        const QFileInfo temp(temp_);
        QDir folder = temp.absoluteDir();
        for (const QString& name :
             folder.entryList({temp.fileName(), temp.fileName() + QStringLiteral(".*")},
                              QDir::Files | QDir::Hidden))
            folder.remove(name);
    }

    QString archive_;
    QString temp_;
};

} // namespace

QString Run(const QString& folderName, int backupsTaken, const QString& targetFolder)
{
    const QString archiveName = CompanyRules::BackupArchiveName(folderName, backupsTaken);
    const QString archive = QDir(targetFolder).filePath(archiveName);
    StagingFolder staging(
        QDir(CompanyList::FolderPath(folderName)).filePath(QStringLiteral("BackupTemp")));

    // The copy is taken while others may be working in the company, then compacted on its own.
    const QString copy = staging.File(folderName + QStringLiteral(".copy"));
    const QString packed = staging.File(folderName);
    {
        Connection company;
        company.Open(JetConnectString(CompanyList::DataFileSystemPath(folderName), DbPassword));
        company.BackupTo(copy);
    }
    Connection::CompactDatabase(copy, packed);

    // The archive replaces one of its name only once it is written whole and on disk.
    PendingArchive pending(archive);
    QString error;
    if (!WriteZip(pending.TempPath(), {ZipEntry{packed, folderName}}, &error))
        throw std::runtime_error(error.toStdString());
    pending.Commit();
    return archive;
}

} // namespace CompanyBackup
