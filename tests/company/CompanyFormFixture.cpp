#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/globals.h"
#include "support/CompanyFixture.h"

#include "platform/ui/DTPicker.h"
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

void CompanyFormFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    CompanyPassword::SetCost(CompanyPassword::Cost::Minimal);
    SetRegionalSettingsFolder(Home());
    SetShortDateFormat();
    SetTimeFormat();
    DbPassword = AppSettings::DbPassword();
    CompanyListConnection = OpenCompanyList();
    UserRights.clear();
}

void CompanyFormFixture::TearDown()
{
    FormHost::DestroyAll();
    CompanyConnection.reset();
    LinkedPartyConnection.reset();
    LinkedPartyDbPath.clear();
    CompanyListConnection.reset();
    ProgramFolderFixture::TearDown();
}

void CompanyFormFixture::CreateCompany(const QString& name, const QString& folder,
                                       const QString& password, const QDate& from)
{
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Type(form, QStringLiteral("txtCompanyName"), name);
    Type(form, QStringLiteral("txtFolderName"), folder);
    if (from.isValid())
        Control<DTPicker>(form, QStringLiteral("dtFrom")).setDate(from);
    DialogScript dialogs;
    dialogs.Act([&](QDialog& dialog) {
        Type(dialog, QStringLiteral("txtPassword"), password);
        Type(dialog, QStringLiteral("txtRetypePassword"), password);
        Click(dialog, QStringLiteral("cmdOK"));
    });
    Click(form, QStringLiteral("cmd(1)"));
}

frmCompanyMaster& CompanyFormFixture::ShowCompany(const QString& folder)
{
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    form.FindRecord(folder);
    return form;
}

bool CompanyFormFixture::Login(const QString& password)
{
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Type(form, QStringLiteral("txtCompanyPassword"), password);
    Click(form, QStringLiteral("cmdExit"));
    ProcessEvents();
    return !frmCompanyMaster::IsLoaded();
}

void CompanyFormFixture::SetLevelPassword(const QString& folder, const QString& column,
                                          const QString& password)
{
    CompanyList::SetPassword(folder, column, CompanyPassword::Hash(password));
}
