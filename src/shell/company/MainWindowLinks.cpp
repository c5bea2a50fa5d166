#include "shell/company/MainWindowLinks.h"

void CreateCompanyDsn(const QString&) {}
void ShowMainWindow() {}
void ApplyCompanyMenus() {}
void SetCompanyPanels(const QString&, const QString&) {}
void ShowShortcutPad() {}
void CenterInMainWindow(Form&) {}
