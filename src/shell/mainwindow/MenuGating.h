// Which menus of the main window the company type and the access level allow. Start-up and
// "&Change Companys" return the menus to the no-company state; the company open gates them.
#pragma once

// The six top menus Companys, Transactions, Reports, Masters, Analysis and Utilities disabled;
// About untouched.
void DisableMainMenus();
// The six top menus, Editing Entry and Analysis > OutStanding Bills Reports enabled; Analysis
// disabled again for a "General" company.
void EnableMainMenus();
// Every menu that depends on the company type hidden; Attendance and Upar Entry disabled.
void HideTypeMenus();
// The accounting menus shown and enabled; Master Reports hidden.
void ShowAccountMenus();
// The menus for the company just opened: by CompanyType, then enabled, then the "Read" access
// level's restrictions (the last steps of opening a company).
void GateMenusForOpenCompany();
