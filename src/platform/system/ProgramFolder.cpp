/*
 * Holds the program folder and the installed folder in two function-local statics, each made
 * absolute when set and filled from the executable's folder if still empty when read. OrInstalled
 * ties them together by looking in the second for what the first lacks.
 */
#include "platform/system/ProgramFolder.h"
#include "platform/system/SystemPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFolder {
namespace {

QString& Current()
{
    static QString path;
    return path;
}

QString& Installed()
{
    static QString path;
    return path;
}

QString Absolute(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The executable's folder, also before the application object exists.
QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Dropping the last part leaves the folder: /opt/ruvo/app gives /opt/ruvo.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString HomeFromArgs(const QStringList& args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // A --home with nothing after it is passed over, and the first usable one wins.
        if (arg == QLatin1String("--home") && i + 1 < args.size())
            return args.at(i + 1);
        if (arg.startsWith(QLatin1String("--home=")))
            return arg.mid(7);
    }
    return {};
}

} // namespace

void Init(const QStringList& args)
{
    QString folder = HomeFromArgs(args);
    if (folder.isEmpty())
        folder = qEnvironmentVariable("RUVO_HOME");
    if (folder.isEmpty())
        folder = ExecutableFolder();
    SetPath(folder);
}

QString Path()
{
    if (Current().isEmpty())
        SetPath(ExecutableFolder());
    return Current();
}

void SetPath(const QString& folder)
{
    Current() = Absolute(folder);
}

QString InstalledPath()
{
    if (Installed().isEmpty())
        Installed() = Absolute(ExecutableFolder());
    return Installed();
}

void SetInstalledPath(const QString& folder)
{
    Installed() = Absolute(folder);
}

QString OrInstalled(const QString& realPath)
{
    if (QFileInfo::exists(realPath))
        return realPath;
    // The closing slash keeps a sibling out: /data/ruvo2/x does not start with /data/ruvo/.
    const QString home = Path() + QLatin1Char('/');
    const QString installed = InstalledPath();
    if (!realPath.startsWith(home) || installed + QLatin1Char('/') == home)
        return realPath;
    // With home /data/ruvo and installed folder /opt/ruvo, /data/ruvo/RPTFILES/a.rpt is looked for
    // as /opt/ruvo/RPTFILES/a.rpt.
    const QString beside = SystemPath(installed + QLatin1Char('/') + realPath.mid(home.size()));
    return QFileInfo::exists(beside) ? beside : realPath;
}

} // namespace ProgramFolder
