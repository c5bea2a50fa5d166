/*
 * Shows, hides, enables and disables main window menu actions according to the globals CompanyType
 * and UserRights. GateMenusForOpenCompany adds the menus of the current type but does not take
 * away those left showing by another type, so HideTypeMenus has to run before it when the type
 * changes. Actions are looked up by name in mdimain on each call, and nothing is cached here.
 */
#include "shell/mainwindow/MenuGating.h"

#include "shell/globals/Company.h"
#include "shell/mainwindow/mdimain.h"

#include <QAction>

namespace {

// A name that yields no action is skipped silently, so a misspelt one gives no error.
void SetVisible(const char* name, bool visible)
{
    if (QAction* a = mdimain::Get().Menu(name))
        a->setVisible(visible);
}

void SetEnabled(const char* name, bool enabled)
{
    if (QAction* a = mdimain::Get().Menu(name))
        a->setEnabled(enabled);
}

constexpr const char* kTopMenus[] = {"mnucompany", "mnuDataEntries", "mnuReports",
                                     "mnuMasters", "mnuAnalysis",    "mnuUtilities"};
constexpr const char* kAccountEntryMenus[] = {"mnuCashEntryMain",        "mnuChequeEntryMain",
                                              "mnuSalesEntry",           "mnuPurchaseEntryMain",
                                              "mnuGeneralPurchaseEntry", "mnuJournalEntry"};

} // namespace

void DisableMainMenus()
{
    for (const char* name : kTopMenus)
        SetEnabled(name, false);
}

void EnableMainMenus()
{
    for (const char* name : kTopMenus)
        SetEnabled(name, true);
    SetEnabled("mnuOnLineEditing", true);
    SetEnabled("mnuAnalysisArray(100)", true);
    // Has to follow the loop, which has just enabled mnuAnalysis whatever the type.
    if (CompanyType == "General")
        SetEnabled("mnuAnalysis", false);
}

void HideTypeMenus()
{
    for (const char* name : kAccountEntryMenus)
        SetVisible(name, false);
    SetEnabled("mnuAttendanceEntry", false);
    SetEnabled("mnuUparEntry", false);
    for (const char* name : {"mnuLoomsDataEntries", "mnuDataEntryReports", "mnuLoomsReports",
                             "mnuOnLineEditing", "mnuMasterReports", "mnuLoomsMasterReports",
                             "mnuLoomsMasters", "mnuAnalysis", "mnuLoomsUtilities"})
        SetVisible(name, false);
}

void ShowAccountMenus()
{
    for (const char* name : kAccountEntryMenus)
        SetVisible(name, true);
    SetEnabled("mnuAttendanceEntry", true);
    SetEnabled("mnuUparEntry", true);
    SetVisible("mnuDataEntryReports", true);
    SetVisible("mnuOnLineEditing", true);
    // Hidden, unlike the others here, and no branch of GateMenusForOpenCompany shows it again.
    SetVisible("mnuMasterReports", false);
}

void GateMenusForOpenCompany()
{
    if (CompanyType == "General") {
        ShowAccountMenus();
        // Reverses two enables ShowAccountMenus has just made, so these lines must stay after that
        // call.
        SetEnabled("mnuAttendanceEntry", false);
        SetEnabled("mnuUparEntry", false);
    } else if (CompanyType == "ACCOUNT") {
        ShowAccountMenus();
        SetVisible("mnuAnalysis", true);
    } else if (CompanyType == "LOOMSJOBWORK") {
        ShowAccountMenus();
        SetVisible("mnuAnalysis", true);
        for (const char* name :
             {"mnuLoomsDataEntries", "mnuLoomsReports", "mnuLoomsMasterReports", "mnuLoomsMasters"})
            SetVisible(name, true);
        SetVisible("mnuLoomsUtilities", UserRights == "Administrator");
    }
    EnableMainMenus();
    // Must come after EnableMainMenus, which would turn all four back on. With "Read",
    // mnuDataEntries ends up disabled while mnuReports stays enabled.
    if (UserRights == "Read") {
        for (const char* name :
             {"mnuDataEntries", "mnuMasters", "mnuOnLineEditing", "mnuAnalysisArray(100)"})
            SetEnabled(name, false);
    }
}
