#include "ReportFormFixture.h"

#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"

#include <QDir>
#include <QFile>

void ReportFormFixture::SetUp()
{
    MastersFixture::SetUp();
    // The report files as the build installs them.
    const QDir shipped(QStringLiteral(RUVO_PROGRAM_DIR "/RPTFILES"));
    QDir(Home()).mkpath(QStringLiteral("RPTFILES"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(shipped.filePath(file), HomeFile(QStringLiteral("RPTFILES/") + file));
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC"), ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                          AppSettings::DbPassword());
    mdimain::Get().show();
    mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
}
