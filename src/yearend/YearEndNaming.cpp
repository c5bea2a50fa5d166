#include "yearend/YearEndNaming.h"

#include "platform/db/Connection.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/RunLock.h"
#include "shell/company/StartUpMends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kNote = QStringLiteral(".yearend-naming");

QString NoteIn(const QString& folder)
{
    return folder + QLatin1Char('/') + kNote;
}

// A folder's entries flushed to the disk, where the file system does that (some shares do not).
void SyncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The name of the run a folder's note names; empty when there is no note, or it names no
// year-end run of the program folder.
QString RunNamedIn(const QString& folder)
{
    QFile note(NoteIn(folder));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    const QString run = QString::fromUtf8(note.readLine(256)).trimmed();
    const QString prefix = QString::fromLatin1(YearEndNaming::kRunPrefix);
    if (run.size() <= prefix.size() || !run.startsWith(prefix) || run.contains(QLatin1Char('/')))
        return {};
    return run;
}

const StartUpMend mendAtStart(YearEndNaming::MendKilledRuns);

} // namespace

namespace YearEndNaming {

bool Note(const RunLock& run)
{
    const QString folder = run.FolderPath();
    QFile note(NoteIn(folder));
    if (!note.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray text = run.Name().toUtf8() + '\n';
    const bool written =
        note.write(text) == text.size() && note.flush() && ::fsync(note.handle()) == 0;
    note.close();
    if (written)
        SyncFolder(folder);
    return written;
}

bool Name(const RunLock& run, const QString& target)
{
    if (!QDir().rename(run.FolderPath(), target))
        return false;
    SyncFolder(QFileInfo(target).absolutePath());
    return true;
}

void Done(const QString& target)
{
    QFile::remove(NoteIn(target));
}

void MendKilledRuns(Connection& companyList)
{
    const QString home = ProgramFolder::Path();
    for (const QString& folder : QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = home + QLatin1Char('/') + folder;
        const QString name = RunNamedIn(path);
        if (name.isEmpty())
            continue;
        // Held by the run (at work) or by another PC's start mending it now: left to them.
        const std::unique_ptr<RunLock> over = RunLock::TakeOver(home, name);
        if (!over || RunNamedIn(path) != name)
            continue;
        if (companyList.HasRow(QStringLiteral("SELECT 1 FROM CompanyMaster WHERE FolderName = ?"),
                               {folder}))
            Done(path);
        else
            QDir().rename(path, over->FolderPath()); // removed as `over` ends
    }
}

} // namespace YearEndNaming
