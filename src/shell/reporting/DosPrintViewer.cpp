#include "shell/reporting/DosPrintViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace {

const QString kViewer = QStringLiteral("Browse.com");

ProgramFolderSource& ProgramFolder()
{
    static ProgramFolderSource source = [] { return QCoreApplication::applicationDirPath(); };
    return source;
}

ReportingMessage& Message()
{
    static ReportingMessage message = [](const QString& text, const QString& title) {
        QMessageBox::critical(nullptr, title, text);
    };
    return message;
}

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
    const QString source = QDir(ProgramFolder()()).filePath(kViewer);
    if (!QFileInfo::exists(source)) {
        Message()(QStringLiteral("(Browse.com) which is required is not present..."),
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

ProgramFolderSource SetDosPrintProgramFolder(ProgramFolderSource source)
{
    return std::exchange(ProgramFolder(), std::move(source));
}

ReportingMessage SetReportingMessage(ReportingMessage message)
{
    return std::exchange(Message(), std::move(message));
}

ViewerStarter SetDosPrintViewerStarter(ViewerStarter starter)
{
    return std::exchange(Starter(), std::move(starter));
}
