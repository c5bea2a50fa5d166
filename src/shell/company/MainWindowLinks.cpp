/*
 * Points the shared lookup form at the company list, setting HelpListKey before the form is shown.
 */
#include "shell/company/MainWindowLinks.h"

#include "shell/globals.h"
#include "shell/lookup/frmHelp.h"

void ShowMainWindow() {}
void ApplyCompanyMenus() {}
void SetCompanyPanels(const QString&, const QString&) {}
void ShowShortcutPad() {}
void ShowCompanySearch()
{
    HelpListKey = QStringLiteral("CompanyMaster");
    frmHelp::Get().Show();
}
void CenterInMainWindow(Form&) {}
