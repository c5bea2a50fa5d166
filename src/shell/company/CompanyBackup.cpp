#include "shell/company/CompanyBackup.h"

#include "platform/db/Connection.h"
#include "platform/system/Archive.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyRules.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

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

    // The archive replaces one of its name only once it is written whole.
    QString error;
    if (!WriteZip(archive, {ZipEntry{packed, folderName}}, &error))
        throw std::runtime_error(error.toStdString());
    return archive;
}

} // namespace CompanyBackup
