/*
 * Checks which menu items can be chosen for a company type and access level, and that the menu
 * catalogue is consistent. NoCompany and Open bring the menus into a known state through the
 * gating functions, and the main window is then asked about single items. Several cases share one
 * main window, so a case has to undo the gating of the one before. The catalogue tests read the
 * list of entries alone and use no fixture.
 */
#include "ShellFixture.h"

#include "shell/globals/Company.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"

#include <QAction>
#include <QMenu>

namespace {

using GatingTest = ShellFixture;

// Disables the main menus and hides those that depend on the company type. CompanyType and
// UserRights keep their values, so a test must not read them as a sign that no company is open.
void NoCompany()
{
    DisableMainMenus();
    HideTypeMenus();
}

// Sets the globals first, because the gating call reads them and takes no arguments.
void Open(const char* type, const char* rights)
{
    CompanyType = type;
    UserRights = rights;
    GateMenusForOpenCompany();
}

struct GateCase
{
    // With a null type the menus stay as NoCompany left them, and the rights serve only the
    // failure message.
    const char* type; // nullptr: no company open
    const char* rights;
    // A number in brackets is part of the item's name.
    const char* item;
    bool choosable;
};

// Whether a user can choose an item (the item and all its parents visible and enabled).
const GateCase kCases[] = {
    {nullptr, "", "mnuAbout", true},
    {nullptr, "", "mnuSelectCompany", false},
    {nullptr, "", "mnuLedgerReports", false},
    {nullptr, "", "mnuYearEnd", false},

    {"ACCOUNT", "Write", "mnuCashReceipts", true},
    {"ACCOUNT", "Write", "mnuCreditSalesEntry", true},
    {"ACCOUNT", "Write", "mnuAttendanceEntry", true},
    {"ACCOUNT", "Write", "mnuLedgerReports", true},
    {"ACCOUNT", "Write", "mnuOnLineTrialBalance", true},
    {"ACCOUNT", "Write", "mnuAccountMaster", true},
    {"ACCOUNT", "Write", "mnuOutStandingReportsArray(50)", true},
    {"ACCOUNT", "Write", "mnuAnalysisArray(300)", true},
    {"ACCOUNT", "Write", "mnuLoomsEntries(100)", false},
    {"ACCOUNT", "Write", "mnuLoomsYarnIssueEntryReports", false},
    {"ACCOUNT", "Write", "mnuLoomsMasterArray(50)", false},
    {"ACCOUNT", "Write", "mnuLoomsUtilities", false},
    {"ACCOUNT", "Write", "mnuAccountMasterReport", false},
    {"ACCOUNT", "Administrator", "mnuLoomsUtilities", false},

    {"LOOMSJOBWORK", "Write", "mnuLoomsEntries(100)", true},
    {"LOOMSJOBWORK", "Write", "mnuLoomsEntriesJobwork(450)", true},
    {"LOOMSJOBWORK", "Write", "mnuLoomsJobworkArrayReports(1700)", true},
    {"LOOMSJOBWORK", "Write", "mnuLoomsJobworkMasterArray(200)", true},
    {"LOOMSJOBWORK", "Write", "mnuLoomsUtilities", false},
    {"LOOMSJOBWORK", "Write", "mnuLoomsMasterJobworkArrayReports(100)", false},
    {"LOOMSJOBWORK", "Administrator", "mnuLoomsUtilities", true},
    {"LOOMSJOBWORK", "Read", "mnuLoomsEntries(150)", false},
    {"LOOMSJOBWORK", "Read", "mnuLoomsTakaRegisterReports", true},

    {"ACCOUNT", "Read", "mnuCashReceipts", false},
    {"ACCOUNT", "Read", "mnuAccountMaster", false},
    {"ACCOUNT", "Read", "mnuOnLineLedger", false},
    {"ACCOUNT", "Read", "mnuOutStandingReportsArray(150)", false},
    {"ACCOUNT", "Read", "mnuLedgerReports", true},
    {"ACCOUNT", "Read", "mnuAnalysisArray(1400)", true},
    {"ACCOUNT", "Read", "mnuYearEnd", true},
    {"ACCOUNT", "Read", "mnuSelectCompany", true},

    {"General", "Write", "mnuCashReceipts", true},
    {"General", "Write", "mnuAttendanceEntry", false},
    {"General", "Write", "mnuAnalysisArray(300)", false},
    {"SOMETHINGELSE", "Write", "mnuCashReceipts", false},
    {"SOMETHINGELSE", "Write", "mnuLedgerReports", false},
    {"SOMETHINGELSE", "Write", "mnuYearEnd", true},
};

TEST_F(GatingTest, CompanyTypeAndAccessLevelDecideWhatCanBeChosen)
{
    mdimain& main = mdimain::Get();
    for (const GateCase& c : kCases) {
        // Each row starts from the closed state, so menus shown for one type cannot pass for those
        // of the next. For example, mnuCashReceipts can be chosen for "General" but must be gone
        // again for "SOMETHINGELSE", which follows it in the table.
        NoCompany();
        if (c.type)
            Open(c.type, c.rights);
        EXPECT_EQ(main.IsChoosable(c.item), c.choosable)
            << (c.type ? c.type : "no company") << " / " << c.rights << " / " << c.item;
    }
}

TEST_F(GatingTest, AReadLoginsRestrictionsAreLiftedByTheNextOpen)
{
    mdimain& main = mdimain::Get();
    Open("ACCOUNT", "Read");
    // Seeing the item shut first matters: the later true then shows that an open enables again
    // what a Read login had disabled.
    EXPECT_FALSE(main.IsChoosable("mnuOutStandingReportsArray(50)"));
    NoCompany();
    Open("ACCOUNT", "Write");
    EXPECT_TRUE(main.IsChoosable("mnuOutStandingReportsArray(50)"));
    EXPECT_TRUE(main.IsChoosable("mnuCashReceipts"));
}

TEST_F(GatingTest, NeverShownItemsStayHidden)
{
    mdimain& main = mdimain::Get();
    // This type and level do open mnuLoomsUtilities in the table above, so a false here does not
    // come from too low a level.
    Open("LOOMSJOBWORK", "Administrator");
    EXPECT_FALSE(main.IsChoosable("mnuLoomsPatiadetailsReports"));
    EXPECT_FALSE(main.IsChoosable("mnuInvoiceTaxInformationMaster"));
    EXPECT_FALSE(main.IsChoosable("mnuAccountMasterReport"));
}

TEST_F(GatingTest, LoomsReportsShowThirtyEightItemsEndingWithJobworks)
{
    Open("LOOMSJOBWORK", "Write");
    auto* menu = mdimain::Get().findChild<QMenu*>("mnuLoomsReports");
    ASSERT_TRUE(menu);
    QStringList shown;
    // Counts every visible action of the menu, and a visible separator would count too. Adding,
    // hiding or showing an entry therefore changes the 38 expected below.
    for (QAction* a : menu->actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown.size(), 38);
    EXPECT_EQ(shown.last(), "&Jobworks Reports");
}

TEST(MenuCatalogue, HasExactlyTheFiveShortcuts)
{
    QStringList shortcuts;
    for (const MenuEntry& e : MenuCatalogue())
        if (!e.shortcut.isEmpty())
            shortcuts << e.name + "=" + e.shortcut;
    // Sorting makes the test independent of catalogue order, so the expected list has to be kept
    // in alphabetical order by name.
    shortcuts.sort();
    EXPECT_EQ(shortcuts, QStringList({"mnuCreditPurchaseEntry=F4", "mnuCreditSalesEntry=F3",
                                      "mnuLedgerReports=Ctrl+L", "mnuLoomsEntries(100)=Ctrl+B",
                                      "mnuLoomsEntries(150)=Ctrl+T"}));
}

TEST(MenuCatalogue, TopMenusInMenuBarOrderAndEveryParentExists)
{
    QStringList tops;
    QSet<QString> names;
    for (const MenuEntry& e : MenuCatalogue()) {
        // One pass checks three rules. A name already in the set is a duplicate. A parent has to
        // be in the set by the time its child comes, so parents must stand before their children
        // in the catalogue. The entry's own name goes in last, so an entry naming itself as parent
        // fails as well.
        EXPECT_FALSE(names.contains(e.name)) << e.name.toStdString();
        if (e.parent.isEmpty())
            tops << e.caption;
        else
            EXPECT_TRUE(names.contains(e.parent)) << e.name.toStdString();
        names.insert(e.name);
    }
    // Top captions are compared unsorted, ampersands included, so moving a top menu in the
    // catalogue fails here.
    EXPECT_EQ(tops, QStringList({"&Companys", "&Transactions", "&Reports", "&Masters", "&Analysis",
                                 "&Utilities", "&About"}));
}

} // namespace
