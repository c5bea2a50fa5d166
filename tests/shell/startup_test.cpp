/*
 * Checks the splash screen's progress and the state the program is in once it has started with no
 * company open. The splash has two timers: Timer2 moves the bar and its captions, while the first
 * tick of Timer1 does the start-up. The tests stop timers and call the handlers directly, or call
 * StartUp without any splash, so that each step happens at a known point.
 */
#include "ShellFixture.h"

#include "platform/db/Connection.h"
#include "platform/system/RegionalFormats.h"
#include "shell/company/frmWelcome.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/helpers/ucProgressBar.h"
#include "shell/mainwindow/mdimain.h"

#include <QAction>
#include <QSettings>
#include <QTimer>

namespace {

using StartUpTest = ShellFixture;

TEST_F(StartUpTest, SplashCaptionsFollowTheBarToOneHundred)
{
    frmWelcome& splash = frmWelcome::Get();
    splash.Timer1->stop();
    splash.Timer2->stop();
    const QString first = splash.Caption();
    std::vector<QString> captions;
    for (int tick = 1; tick <= 20; ++tick) {
        EXPECT_EQ(splash.ProgressBar1->Value(), (tick - 1) * 5);
        // Started again before each tick, so that the check below tells whether this tick itself
        // stopped the timer, which only the twentieth may do.
        splash.Timer2->start();
        splash.Timer2_Timer();
        captions.push_back(splash.Caption());
        if (tick < 20)
            EXPECT_TRUE(splash.Timer2->isActive()) << tick;
    }
    // The index is one less than the tick, and each tick adds 5: captions[4] follows tick 5 with
    // the bar at 25, captions[12] tick 13 at 65, and captions[17] tick 18 at 90.
    EXPECT_EQ(captions[3], first);
    EXPECT_EQ(captions[4], "Please Wait.....");
    EXPECT_EQ(captions[11], "Please Wait.....");
    EXPECT_EQ(captions[12], "Load Database.....");
    EXPECT_EQ(captions[16], "Load Database.....");
    EXPECT_EQ(captions[17], "Load Reports......");
    EXPECT_EQ(captions[19], "Load Reports......");
    EXPECT_EQ(splash.ProgressBar1->Value(), 100);
    EXPECT_FALSE(splash.Timer2->isActive());
}

// Top menus are checked for being disabled, the type-specific ones for being hidden; mnuAnalysis
// must be both. About has to stay choosable without a company.
void ExpectNoCompanyMenus()
{
    mdimain& main = mdimain::Get();
    for (const char* top : {"mnucompany", "mnuDataEntries", "mnuReports", "mnuMasters",
                            "mnuAnalysis", "mnuUtilities"})
        EXPECT_FALSE(main.Menu(top)->isEnabled()) << top;
    EXPECT_TRUE(main.IsChoosable("mnuAbout"));
    for (const char* hidden :
         {"mnuCashEntryMain", "mnuChequeEntryMain", "mnuSalesEntry", "mnuPurchaseEntryMain",
          "mnuGeneralPurchaseEntry", "mnuJournalEntry", "mnuLoomsDataEntries",
          "mnuDataEntryReports", "mnuLoomsReports", "mnuOnLineEditing", "mnuMasterReports",
          "mnuLoomsMasterReports", "mnuLoomsMasters", "mnuAnalysis", "mnuLoomsUtilities"})
        EXPECT_FALSE(main.Menu(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(main.Menu("mnuAttendanceEntry")->isEnabled());
    EXPECT_FALSE(main.Menu("mnuUparEntry")->isEnabled());
}

TEST_F(StartUpTest, FirstTimerTickStartsUpOnceWithMenusInTheNoCompanyState)
{
    frmWelcome& splash = frmWelcome::Get();
    splash.Timer2->stop();
    splash.Timer1_Timer();
    ASSERT_TRUE(mdimain::IsLoaded());
    ExpectNoCompanyMenus();
    ASSERT_TRUE(CompanyListConnection && CompanyListConnection->IsOpen());
    EXPECT_EQ(CurrentDataFilePath, Home() + "\\dlf.Ruvo");
    EXPECT_TRUE(ReportConnect.startsWith("DSN=DAVAVORADID;DBQ=" + CurrentDataFilePath + ";"));
    EXPECT_TRUE(DsnCreatingName.isEmpty());
    EXPECT_FALSE(DbPassword.isEmpty());

    QSettings odbc(HomeFile("odbc.ini"), QSettings::IniFormat);
    EXPECT_TRUE(odbc.contains("DAVAVORADID/Driver"));
    // The data source is registered without a database; the path travels in the DBQ part of
    // ReportConnect instead.
    EXPECT_EQ(odbc.value("DAVAVORADID/DBQ").toString(), "");
    EXPECT_EQ(odbc.value("ODBC Data Sources/DAVAVORADID").toString(),
              "Microsoft Access Driver (*.mdb)");

    // A later tick changes nothing: no second connection, no second start-up.
    const auto connection = CompanyListConnection;
    // The connection is compared by identity, so one closed and opened anew would fail here even
    // if it led to the same file.
    splash.Timer1_Timer();
    EXPECT_EQ(CompanyListConnection, connection);
}

TEST_F(StartUpTest, FormatsAreTheProgramsOwnAfterStartUp)
{
    StartUp();
    EXPECT_EQ(FormatDate(QDate(2011, 4, 1)), "01-Apr-11");
    // The hour is on the twelve-hour clock without a leading zero: 21:05 becomes 9:05 PM.
    EXPECT_EQ(FormatTime(QTime(21, 5, 0)), "9:05:00 PM");
}

TEST_F(StartUpTest, StatusBarShowsTodayAndTheTime)
{
    StartUp();
    mdimain& main = mdimain::Get();
    EXPECT_EQ(main.PanelText(1), "");
    EXPECT_EQ(main.PanelText(2), FormatDate(QDate::currentDate()));
    // Only checked for being filled, since the time may move on between start-up and this line.
    EXPECT_FALSE(main.PanelText(3).isEmpty());
    EXPECT_EQ(main.PanelText(4), "");
}

} // namespace
