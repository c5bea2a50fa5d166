/*
 * Copies the shipped report files into a test's program folder, then points the report connection
 * at one company's database and shows the main window with a company name.
 */
#include "support/ReportFiles.h"

#include "support/BuildPaths.h"

#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"

#include <QDir>
#include <QFile>

void InstallReportFiles(const QString& home)
{
    const QDir shipped(RuvoProgramDir() + QStringLiteral("/RPTFILES"));
    QDir(home).mkpath(QStringLiteral("RPTFILES"));
    // QFile::copy makes no folder and overwrites nothing, so RPTFILES must exist first and a file
    // already there stays as it is.
    for (const QString& file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(shipped.filePath(file),
                    QDir(home).filePath(QStringLiteral("RPTFILES/") + file));
}

void ReadyToPrint(const QString& home, const QString& folder)
{
    InstallReportFiles(home);
    ReportConnect =
        OdbcConnectString(folder, ProgramFolderFile(folder + QStringLiteral("/DATA.Ruvo")),
                          AppSettings::DbPassword());
    mdimain::Get().show();
    mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
}
