#include "support/ReportFiles.h"

#include <QDir>
#include <QFile>

void InstallReportFiles(const QString& home)
{
    const QDir shipped(QStringLiteral(RUVO_PROGRAM_DIR "/RPTFILES"));
    QDir(home).mkpath(QStringLiteral("RPTFILES"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(shipped.filePath(file),
                    QDir(home).filePath(QStringLiteral("RPTFILES/") + file));
}
