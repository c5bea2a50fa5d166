/*
 * Runs start-up, the creation of a company, the login and the menus through the real forms. A test
 * calls StartUp, which opens the company list again, creates SHREE and logs in; the outcome is
 * read from globals such as UserRights and from the panels and menus of the main window. Forms and
 * connections are shared by the whole process, so TearDown has to clear them before the next test.
 */
#include "CompanyFormFixture.h"
#include <QCoreApplication>
#include <QLineEdit>

#include "platform/db/Connection.h"
#include "platform/system/OdbcIni.h"
#include "platform/ui/FormHost.h"
#include "shell/company/CompanyList.h"
#include "shell/company/frmcompanysetting.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/mdimain.h"

#include <gtest/gtest.h>

namespace {

// The whole road of a user: start the program, create a company, log in, see its menus.
class CompanySessionTest : public CompanyFormFixture
{
protected:
    void SetUp() override
    {
        CompanyFormFixture::SetUp();
        CompanyListConnection.reset(); // start-up opens it
        // EndProgram hands out the function that ends the program. An empty one stands in during
        // the test, so that closing the main window cannot stop the test run.
        mdimain::EndProgram() = [] {};
    }
    void TearDown() override
    {
        // The forms go before the main window, and pending events run while the base fixture is
        // still set up.
        FormHost::DestroyAll();
        mdimain::Unload();
        ProcessEvents();
        // The real ending is put back only after Unload, which could otherwise call it.
        mdimain::EndProgram() = [] { QCoreApplication::exit(0); };
        CompanyFormFixture::TearDown();
    }

    // Start-up again (as "Change Companys" does) and a login to ABC.
    void LoginAgain(const QString& password)
    {
        // The old connection is dropped so that the login opens the file afresh with the rights of
        // the new level.
        FormHost::DestroyAll();
        CompanyConnection.reset();
        StartUp();
        // A listed company: the password box.
        EXPECT_EQ(frmCompanyMaster::Get().focusWidget()->objectName(), "txtCompanyPassword");
        // ASSERT_TRUE leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(Login(password));
    }
};

TEST_F(CompanySessionTest, NewUserCreatesACompanyLogsInAndSeesItsMenus)
{
    BoxScript boxes;
    StartUp();
    ASSERT_TRUE(frmCompanyMaster::IsLoaded());
    // An empty list opens on a new company.
    EXPECT_EQ(frmCompanyMaster::Get().focusWidget()->objectName(), "txtCompanyName");
    CreateCompany("SHREE WEAVERS", "SHREE", "adm", QDate(2011, 4, 1));
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Prompts().join('|').toStdString();

    // The new company's data source names its data file.
    EXPECT_TRUE(OdbcIni(Home()).Dbq("SHREE").endsWith("SHREE\\DATA.Ruvo"))
        << OdbcIni(Home()).Dbq("SHREE").toStdString();

    ASSERT_TRUE(Login("adm"));
    mdimain& main = mdimain::Get();
    EXPECT_EQ(UserRights, "Administrator");
    EXPECT_EQ(main.PanelText(4), "SHREE WEAVERS");
    // A year begun on 1 April 2011 ends on 31 March 2012. The two blanks after "From" belong to
    // the panel text.
    EXPECT_EQ(main.PanelText(5), "From  01-Apr-11 To 31-Mar-12");
    EXPECT_TRUE(Form1::IsLoaded());
    EXPECT_TRUE(main.IsChoosable("mnuCashReceipts"));
    EXPECT_TRUE(main.IsChoosable("mnuAccountMaster"));
    EXPECT_TRUE(main.IsChoosable("mnuLoomsEntries(100)"));
    EXPECT_TRUE(main.IsChoosable("mnuLoomsUtilities")); // Administrator of a weaving company

    // The company details form opens from its menu on the open company.
    main.ChooseMenu("mnuCompanyInformationMaster");
    ProcessEvents();
    EXPECT_TRUE(FormHost::LoadedForms().size() > 0);
}

TEST_F(CompanySessionTest, EachLevelSeesItsOwnMenus)
{
    {
        BoxScript boxes;
        StartUp();
        CreateCompany("SHREE WEAVERS", "SHREE", "adm", QDate(2011, 4, 1));
    }
    // Creating the company set only the Administrator password, so the other two levels are stored
    // straight in the list.
    SetLevelPassword("SHREE", "PasswordRead", "r");
    SetLevelPassword("SHREE", "PasswordWrite", "w");
    BoxScript boxes;
    // This reference is used after both logins, so the main window has to outlive the DestroyAll
    // in LoginAgain.
    mdimain& main = mdimain::Get();

    LoginAgain("w");
    EXPECT_EQ(UserRights, "Write");
    EXPECT_TRUE(main.IsChoosable("mnuCashReceipts"));
    EXPECT_FALSE(main.IsChoosable("mnuLoomsUtilities"));

    // Going from Write down to Read in the same window must take back the entries that the login
    // before had opened.
    LoginAgain("r");
    EXPECT_EQ(UserRights, "Read");
    EXPECT_FALSE(main.IsChoosable("mnuCashReceipts"));
    EXPECT_FALSE(main.IsChoosable("mnuAccountMaster"));
    EXPECT_FALSE(main.IsChoosable("mnuOutStandingReportsArray(50)"));
    EXPECT_TRUE(main.IsChoosable("mnuLedgerReports"));
    EXPECT_EQ(main.PanelText(4), "SHREE WEAVERS");
}

TEST_F(CompanySessionTest, CompanySettingOpensOnThePickedCompany)
{
    BoxScript boxes;
    StartUp();
    CreateCompany("SHREE WEAVERS", "SHREE", "adm", QDate(2011, 4, 1));
    ASSERT_TRUE(Login("adm"));
    mdimain::Get().ChooseMenu("mnuCompanySetting");
    ASSERT_TRUE(frmHelp::IsLoaded());
    // The menu opens the pick list first; the setting form appears only after a row is taken by
    // keyboard.
    Focus(frmHelp::Get(), "txt1");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    ProcessEvents();
    ASSERT_TRUE(frmcompanysetting::IsLoaded());
    EXPECT_EQ(Control<QLineEdit>(frmcompanysetting::Get(), "txtCity").text(), "KAVEL");
    // The picked key is emptied once used, so that a later list cannot take it for its own pick.
    EXPECT_TRUE(HelpListKey.isEmpty());
}

} // namespace
