/*
 * Drives the single company list form by control names to create a company or log in. Both
 * functions act on whatever the form shows at that moment, and both go through FormDriver, which
 * throws if a control is hidden or disabled.
 */
#include "support/CompanySession.h"

#include "platform/ui/DTPicker.h"
#include "shell/company/frmCompanyMaster.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"

#include <QDialog>
#include <QPushButton>

void CreateCompanyByForm(const QString& name, const QString& folder, const QString& password,
                         const QDate& from)
{
    frmCompanyMaster& form = frmCompanyMaster::Get();
    form.Show();
    // Clicking a disabled button would throw, so New is skipped when the form does not offer it.
    if (Control<QPushButton>(form, QStringLiteral("cmd(0)")).isEnabled())
        Click(form, QStringLiteral("cmd(0)"));
    Type(form, QStringLiteral("txtCompanyName"), name);
    Type(form, QStringLiteral("txtFolderName"), folder);
    if (from.isValid())
        Control<DTPicker>(form, QStringLiteral("dtFrom")).setDate(from);
    // Must be in place before Save is clicked, since the password dialog runs inside that click.
    // If the dialog never comes, the unused action fails the test when this goes out of scope.
    DialogScript dialogs;
    dialogs.Act([&](QDialog& dialog) {
        Type(dialog, QStringLiteral("txtPassword"), password);
        Type(dialog, QStringLiteral("txtRetypePassword"), password);
        Click(dialog, QStringLiteral("cmdOK"));
    });
    Click(form, QStringLiteral("cmd(1)"));
}

bool LoginByForm(const QString& password)
{
    frmCompanyMaster& form = frmCompanyMaster::Get();
    Type(form, QStringLiteral("txtCompanyPassword"), password);
    Click(form, QStringLiteral("cmdExit"));
    // Lets a deletion the form has put off take place before IsLoaded is asked.
    ProcessEvents();
    return !frmCompanyMaster::IsLoaded();
}
