// Where the company forms reach the main window, its menus and the shared dialogs.
#pragma once
#include <QString>

class Form;

void CreateCompanyDsn(const QString& name);
void ShowMainWindow();
void ApplyCompanyMenus();
// Status-bar panels 4 (the company) and 5 (its financial year).
void SetCompanyPanels(const QString& company, const QString& year);
void ShowShortcutPad();
void CenterInMainWindow(Form& form);
