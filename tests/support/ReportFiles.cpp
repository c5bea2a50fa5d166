#include "support/ReportFiles.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFile>

void InstallReportFiles(const QString& home)
{
    const QDir shipped(RuvoProgramDir() + QStringLiteral("/RPTFILES"));
    QDir(home).mkpath(QStringLiteral("RPTFILES"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(shipped.filePath(file),
                    QDir(home).filePath(QStringLiteral("RPTFILES/") + file));
}
