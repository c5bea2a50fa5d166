#include "ReportFormFixture.h"

#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"
#include "support/ReportFiles.h"

void ReportFormFixture::SetUp()
{
    MastersFixture::SetUp();
    InstallReportFiles(Home());
    ReportConnect =
        OdbcConnectString(QStringLiteral("ABC"), ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                          AppSettings::DbPassword());
    mdimain::Get().show();
    mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
}
