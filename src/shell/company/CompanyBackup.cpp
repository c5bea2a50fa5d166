#include "shell/company/CompanyBackup.h"

#include "platform/db/Connection.h"
#include "platform/db/FileSnapshot.h"
#include "platform/system/Archive.h"
#include "platform/system/FilePlacing.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RunLock.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyRules.h"
#include "shell/data/ConnectStrings.h"
#include "shell/globals/Company.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace CompanyBackup {
namespace {

// The folder of the company where its backups stage their copies, each run in a folder of its own.
QString StagingArea(const QString& folderName)
{
    return QDir(CompanyList::FolderPath(folderName)).filePath(QStringLiteral("BackupTemp"));
}

// The staging folder of one backup, held by it for its whole life and removed with everything the
// run made (its copies, the archive it did not finish) when it ends. The area goes with its last
// run.
class StagingRun
{
public:
    explicit StagingRun(const QString& area) : area_(area)
    {
        QString why;
        run_ = RunLock::Claim(area_, QStringLiteral("run-"), &why);
        if (!run_ || !QDir().mkdir(run_->FolderPath()))
            throw std::runtime_error(
                QStringLiteral("The folder %1 could not be made.").arg(area_).toStdString());
    }
    ~StagingRun()
    {
        run_.reset();
        QDir().rmdir(area_); // only when no other run is in it
    }
    StagingRun(const StagingRun&) = delete;
    StagingRun& operator=(const StagingRun&) = delete;

    QString File(const QString& name) const { return QDir(run_->FolderPath()).filePath(name); }
    RunLock& Lock() const { return *run_; }

private:
    QString area_;
    std::unique_ptr<RunLock> run_;
};

// The archive of backup `backupNo` in the target folder.
QString ArchiveOf(const QString& targetFolder, const QString& folderName, int backupNo)
{
    return QDir(targetFolder).filePath(CompanyRules::BackupArchiveName(folderName, backupNo));
}

// No file has that backup's name in the target folder (an archive of an earlier year, or of a
// counter set back): the number can be claimed.
bool ArchiveNameFree(const QString& targetFolder, const QString& folderName, int backupNo)
{
    return !QFileInfo(ArchiveOf(targetFolder, folderName, backupNo)).exists();
}

// The new archive while it is written: a name of this run's own in the target folder, so two PCs
// backing the company up to one folder at once never write one file. The name is recorded with
// the run before anything is written under it: what a killed run leaves there (its archive, the
// archiver's own temporaries beside it) is found and removed later.
class PendingArchive
{
public:
    PendingArchive(const QString& targetFolder, const QString& folderName, int& backupNo,
                   RunLock& run)
        : target_(targetFolder), folder_(folderName), backupNo_(backupNo),
          temp_(ArchivePath() + QLatin1Char('.') + run.Name() + QStringLiteral(".partial")),
          run_(run)
    {
        RemoveEarlierBuildsPartials();
        if (!run.Record(temp_))
            throw std::runtime_error(QStringLiteral("The archive %1 could not be written.")
                                         .arg(ArchivePath())
                                         .toStdString());
    }
    PendingArchive(const PendingArchive&) = delete;
    PendingArchive& operator=(const PendingArchive&) = delete;

    QString TempPath() const { return temp_; }

    // Gives the written archive, on disk, its name, never one a file already has: a name taken
    // since its number was claimed (by a file from outside the numbering) costs a number, and the
    // next free one is tried. A name claimed by an empty file of the run's own (where the file
    // system offers no other way) is recorded with the run first, so that a run killed before its
    // archive takes the name leaves a claim that is found and removed. Returns the archive's path.
    QString Deliver()
    {
        const auto record = [this](const QString& name) { return run_.RecordClaim(name); };
        for (int attempt = 0; attempt < kNumbersTried; ++attempt) {
            switch (PlaceUnderNewName(temp_, ArchivePath(), nullptr, record)) {
            case Placing::Placed:
                return ArchivePath();
            case Placing::NameTaken:
                backupNo_ = CompanyList::ClaimBackupNo(
                    folder_, [&](int n) { return ArchiveNameFree(target_, folder_, n); });
                break;
            case Placing::Failed:
                throw std::runtime_error(QStringLiteral("The archive %1 could not be written.")
                                             .arg(ArchivePath())
                                             .toStdString());
            }
        }
        throw std::runtime_error(QStringLiteral("No free archive name for %1 in %2.")
                                     .arg(folder_, target_)
                                     .toStdString());
    }

private:
    static constexpr int kNumbersTried = 10000;

    QString ArchivePath() const { return ArchiveOf(target_, folder_, backupNo_); }

    // Earlier builds wrote "<archive>.partial" whatever the run and recorded nothing.
    void RemoveEarlierBuildsPartials() const
    {
        const QFileInfo temp(ArchivePath() + QStringLiteral(".partial"));
        QDir folder = temp.absoluteDir();
        for (const QString& name :
             folder.entryList({temp.fileName(), temp.fileName() + QStringLiteral(".*")},
                              QDir::Files | QDir::Hidden))
            folder.remove(name);
    }

    QString target_;
    QString folder_;
    int& backupNo_; // the run's number, as the names passed over raise it
    QString temp_;
    RunLock& run_;
};

// Every company's staging area, as the program folder now holds them.
const RunKind backupRuns([] {
    QList<RunArea> areas;
    const QDir home(ProgramFolder::Path());
    for (const QString& folder : home.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        areas << RunArea{StagingArea(folder), QString(), true};
    return areas;
});

} // namespace

void RemoveLeftRuns(const QString& folderName)
{
    // Everything in the staging area belongs to a run: an entry no live run holds was left.
    ::RemoveLeftRuns(RunArea{StagingArea(folderName), QString(), true});
}

QString Run(const QString& folderName, const QString& targetFolder,
            const std::function<void(int)>& progress)
{
    const auto step = [&](int value) {
        if (progress)
            progress(value);
    };
    if (!QFileInfo(targetFolder).isDir())
        throw std::runtime_error(
            QStringLiteral("The folder %1 could not be found.").arg(targetFolder).toStdString());
    RemoveLeftRuns(folderName);
    StagingRun staging(StagingArea(folderName));

    // The copy is of the company's data as it stood when its number was claimed, while others go
    // on working in it: of two backups at once, the higher number holds the later data. The file
    // is read a slice at a time, so that no save on another PC waits for more than a slice.
    step(5);
    const QString copy = staging.File(folderName + QStringLiteral(".copy"));
    const QString packed = staging.File(folderName);
    int backupNo = 0;
    bool delivered = false;
    // A run that fails leaves its number to the next one.
    const auto giveBack = qScopeGuard([&] {
        if (backupNo == 0 || delivered)
            return;
        try {
            CompanyList::GiveBackBackupNo(folderName, backupNo);
        } catch (const std::exception&) {
            // the number stays unused; the run's own failure is what is told
        }
    });
    {
        Connection company;
        company.Open(JetConnectString(CompanyList::DataFileSystemPath(folderName), DbPassword));
        const QString tag = staging.Lock().Name();
        if (!staging.Lock().Record(FileSnapshot::KeepFileOf(company, tag)))
            throw std::runtime_error(QStringLiteral("The folder %1 could not be written.")
                                         .arg(QFileInfo(company.EnginePath()).path())
                                         .toStdString());
        std::optional<FileSnapshot> snapshot;
        backupNo = CompanyList::ClaimBackupNo(
            folderName, [&](int n) { return ArchiveNameFree(targetFolder, folderName, n); },
            [&] {
                // The moment is marked under the company list's lock, so numbers follow moments,
                // but the company is held no longer than that takes (not over the list's commit).
                company.HoldRead();
                const auto letGo = qScopeGuard([&] { company.LetGoOfRead(); });
                snapshot.emplace(company, tag);
            });
        step(10);
        snapshot->CopyTo(copy, [&](double done) { step(10 + int(done * 29)); });
    }
    step(40);
    Connection::CompactDatabase(copy, packed, Connection::CopyKind::Working);

    // The archive takes its name only once it is written whole and on disk.
    step(50);
    PendingArchive pending(targetFolder, folderName, backupNo, staging.Lock());
    QString error;
    if (!WriteZip(pending.TempPath(), {ZipEntry{packed, folderName}}, &error,
                  [&](double done) { step(50 + int(std::ceil(done * 40))); }))
        throw std::runtime_error(error.toStdString());
    step(100);
    const QString archive = pending.Deliver();
    delivered = true;
    return archive;
}

} // namespace CompanyBackup
