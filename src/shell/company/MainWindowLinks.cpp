#include "shell/company/MainWindowLinks.h"

// CreateCompanyDsn comes from the shell's start-up module; the links below wait for theirs.
void ShowMainWindow() {}
void ApplyCompanyMenus() {}
void SetCompanyPanels(const QString&, const QString&) {}
void ShowShortcutPad() {}
void ShowCompanySearch() {}
void CenterInMainWindow(Form&) {}
