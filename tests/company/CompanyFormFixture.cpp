/*
 * Prepares and clears the shared state that company form tests run on: the settings, the company
 * list connection and the user's rights. SetUp builds it on top of the base fixture's folder, and
 * TearDown releases it with forms first and that folder last. The helpers work the company form or
 * write straight to the list, so they rely on SetUp having run.
 */
#include "CompanyFormFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyList.h"
#include "shell/company/CompanyPassword.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "support/CompanyFixture.h"
#include "support/CompanySession.h"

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
    // Rights left by an earlier test in the same process would otherwise carry over.
    UserRights.clear();
}

void CompanyFormFixture::TearDown()
{
    // Forms go while the connections they may use are still open.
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
    CreateCompanyByForm(name, folder, password, from);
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
    return LoginByForm(password);
}

void CompanyFormFixture::SetLevelPassword(const QString& folder, const QString& column,
                                          const QString& password)
{
    // The list receives the hash, not the plain password, made at the minimal cost chosen in
    // SetUp.
    CompanyList::SetPassword(folder, column, CompanyPassword::Hash(password));
}
