/*
 * Opens a text print in the DOS viewer, which runs from a copy inside the company folder. The
 * result tells only whether the viewer started.
 */
#include "shell/reporting/DosPrintViewer.h"

#include "platform/system/ExternalProgram.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ShowDosPrintFile(const QString& companyFolder, const QString& fileName)
{
    const QString viewer = QStringLiteral("Browse.com");
    const QString source = ProgramFolder::OrInstalled(QDir(ProgramFolder::Path()).filePath(viewer));
    if (!QFileInfo::exists(source)) {
        MsgBox(QStringLiteral("(Browse.com) which is required is not present..."), vbCritical,
               QStringLiteral("Reports"));
        return false;
    }
    const QString local = QDir(companyFolder).filePath(viewer);
    // A copy already there is kept, so replacing the viewer in the program folder does not reach
    // it.
    if (!QFileInfo::exists(local)) {
        QFile::copy(source, local);
        QFile::setPermissions(local, QFile::permissions(source));
    }
    // This changes the directory of the whole process and outlasts the call.
    QDir::setCurrent(companyFolder);
    ProgramCall call;
    call.program = local;
    call.arguments = {fileName};
    call.workingFolder = companyFolder;
    call.windowStyle = vbMaximizedFocus;
    return RunProgram(call).started;
}
