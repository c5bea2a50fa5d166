#include "shell/reporting/DosPrintViewer.h"

#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString kViewer = QStringLiteral("Browse.com");

ViewerStarter& Starter()
{
    static ViewerStarter starter = [](const QString& program, const QString& fileName,
                                      const QString& workingFolder) {
        QDir::setCurrent(workingFolder);
        return QProcess::startDetached(program, {fileName}, workingFolder);
    };
    return starter;
}

} // namespace

bool ShowDosPrintFile(const QString& companyFolder, const QString& fileName)
{
    const QString source = QDir(ProgramFolder::Path()).filePath(kViewer);
    if (!QFileInfo::exists(source)) {
        MsgBox(QStringLiteral("(Browse.com) which is required is not present..."), vbCritical,
               QStringLiteral("Reports"));
        return false;
    }
    const QString local = QDir(companyFolder).filePath(kViewer);
    if (!QFileInfo::exists(local)) {
        QFile::copy(source, local);
        QFile::setPermissions(local, QFile::permissions(source));
    }
    return Starter()(local, fileName, companyFolder);
}

ViewerStarter SetDosPrintViewerStarter(ViewerStarter starter)
{
    return std::exchange(Starter(), std::move(starter));
}
