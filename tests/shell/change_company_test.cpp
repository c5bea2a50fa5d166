/*
 * Changes company and exits through the main window itself, with the message boxes answered from a
 * script, and checks what is left open. The fixture puts an open company together by hand, then
 * each test chooses a menu or closes the window and looks at the forms, the connections and
 * programEnded. An answer has to be scripted before the action that asks for it. The exit tests
 * start from the same opened company.
 */
#include "ShellFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/company/frmWelcome.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/mdimain.h"
#include "support/CompanyFixture.h"

#include <QAction>
#include <QEventLoop>
#include <QTimer>

namespace {

// Start-up, then a company opened as the login would leave it: status bar, connection, gating,
// two forms open.
class ChangeCompanyTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // With both timers stopped, neither fires by itself in the middle of a test. The handler
        // is called directly instead, so its step happens at a known point, before the company is
        // opened.
        frmWelcome::Get().Timer1->stop();
        frmWelcome::Get().Timer2->stop();
        frmWelcome::Get().Timer1_Timer();
        MakeCompanyFile("ABC");
        CompanyConnection = OpenCompanyFile("ABC");
        // Type and rights come before GateMenusForOpenCompany, which takes no arguments and works
        // from these globals. "Read" is what leaves mnuAnalysisArray(100) disabled for the first
        // test to find.
        CompanyType = "LOOMSJOBWORK";
        UserRights = "Read";
        mdimain::Get().SetPanelText(4, "ABC TEXTILES");
        mdimain::Get().SetPanelText(5, "From  01-Apr-11 To 31-Mar-12");
        GateMenusForOpenCompany();
        StandInForm::Get().Show();
        OtherStandInForm::Get().Show();
    }
};

TEST_F(ChangeCompanyTest, YesClosesEveryFormAndTheCompanyAndStartsUpAgain)
{
    BoxScript boxes;
    boxes.Answer(vbYes);
    // Keeping the old pointer keeps the old object alive, so a new connection cannot get the same
    // address and the inequality below proves a replacement.
    const auto oldList = CompanyListConnection;
    mdimain::Get().ChooseMenu("mnuSelectCompany");

    ASSERT_EQ(boxes.Shown().size(), 1u);
    const ShownBox& q = boxes.Shown()[0];
    EXPECT_EQ(q.prompt, "Current Company Will Close...");
    EXPECT_EQ(q.title, "Select Company");
    EXPECT_EQ(q.buttons, vbYesNo);
    EXPECT_EQ(q.icon, vbQuestion);
    // Button 2 of a Yes/No box is No, so a stray Enter keeps the company open.
    EXPECT_EQ(q.defaultButton, 2);

    EXPECT_FALSE(StandInForm::IsLoaded());
    EXPECT_FALSE(OtherStandInForm::IsLoaded());
    EXPECT_TRUE(frmWelcome::IsLoaded());
    EXPECT_TRUE(mdimain::Get().isVisible());
    EXPECT_EQ(programEnded, 0);
    // After a change that works, the pointer is still set and its connection closed. When the list
    // is in use, as tested further down, the pointer itself is null.
    ASSERT_TRUE(CompanyConnection);
    EXPECT_FALSE(CompanyConnection->IsOpen());
    EXPECT_NE(CompanyListConnection, oldList);
    EXPECT_TRUE(CompanyListConnection->IsOpen());

    mdimain& main = mdimain::Get();
    EXPECT_FALSE(main.Menu("mnucompany")->isEnabled());
    EXPECT_FALSE(main.Menu("mnuLoomsDataEntries")->isVisible());
    EXPECT_FALSE(main.Menu("mnuAnalysis")->isVisible());
    EXPECT_TRUE(main.IsChoosable("mnuAbout"));
    // A "Read" restriction inside a top menu stays until the next company open.
    EXPECT_FALSE(main.Menu("mnuAnalysisArray(100)")->isEnabled());
    // No company is open: the status bar names none, nor its year.
    EXPECT_EQ(main.PanelText(4), "");
    EXPECT_EQ(main.PanelText(5), "");
}

TEST_F(ChangeCompanyTest, NoLeavesEverythingAsItWas)
{
    BoxScript boxes;
    boxes.Answer(vbNo);
    mdimain::Get().ChooseMenu("mnuSelectCompany");
    EXPECT_TRUE(StandInForm::IsLoaded());
    EXPECT_TRUE(CompanyConnection->IsOpen());
    EXPECT_TRUE(mdimain::Get().Menu("mnucompany")->isEnabled());
}

TEST_F(ChangeCompanyTest, AFormThatRefusesToCloseKeepsEverythingOpen)
{
    // Only this form refuses. The other would agree to close, so finding it still loaded shows
    // that the refusal is known before any form is destroyed. The flag is static and is cleared by
    // the next SetUp.
    StandInForm::refuse = true;
    BoxScript boxes;
    boxes.Answer(vbYes);
    mdimain::Get().ChooseMenu("mnuSelectCompany");
    EXPECT_TRUE(StandInForm::IsLoaded());
    EXPECT_TRUE(OtherStandInForm::IsLoaded()) << "nothing closes when one form refuses";
    EXPECT_TRUE(CompanyConnection->IsOpen());
    EXPECT_TRUE(mdimain::Get().Menu("mnuLoomsDataEntries")->isVisible());
}

// Another PC is writing the company list when the company closes: the list cannot be read. The
// closed company leaves no name and no menu but Change Companys, which works once the list is free.
TEST_F(ChangeCompanyTest, AListInUseShutsTheMenusAndCanBeAskedForAgain)
{
    // The timeout is a static setting shared by later tests, so the old value is kept here and put
    // back at the end. The short one makes the locked list fail soon.
    const int busyTimeout = Connection::BusyTimeout();
    Connection::SetBusyTimeout(100);
    auto otherPc = OpenCompanyList();
    // A second connection plays the other computer. Its exclusive transaction holds the list
    // locked until the ROLLBACK below.
    otherPc->Execute("BEGIN EXCLUSIVE");
    BoxScript boxes;
    boxes.Answer(vbYes);
    mdimain& main = mdimain::Get();
    // Chosen from the event loop, as a click arrives: an error goes to the program's handler.
    const auto choose = [&main] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { main.ChooseMenu("mnuSelectCompany"); });
        // Zero timers fire in the order they were set, so the menu is chosen first. Quitting has a
        // timer of its own, so the loop still ends when the choice throws.
        QTimer::singleShot(0, &loop, [&] { loop.quit(); });
        loop.exec();
    };
    choose();

    // The first box is the question answered Yes, the second the error message.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].prompt,
              QStringLiteral("The company file is in use on another computer. Please retry..."));
    EXPECT_FALSE(CompanyConnection);
    EXPECT_EQ(main.PanelText(4), "");
    EXPECT_TRUE(main.Menu("mnucompany")->isEnabled());
    EXPECT_TRUE(main.Menu("mnuSelectCompany")->isEnabled());
    for (const char* menu : {"mnuDataEntries", "mnuReports", "mnuMasters", "mnuUtilities"})
        EXPECT_FALSE(main.Menu(menu)->isEnabled()) << menu;

    otherPc->Execute("ROLLBACK");
    boxes.Answer(vbYes);
    choose();
    // The script keeps counting over both tries: two boxes from the first and one question from
    // the second make three, so no error came this time.
    EXPECT_EQ(boxes.Shown().size(), 3u);
    // Where FindForm finds no such form, this check is skipped.
    if (const FormHooks* list = FindForm(QStringLiteral("frmCompanyMaster")))
        EXPECT_TRUE(list->isLoaded());
    EXPECT_TRUE(CompanyListConnection->IsOpen());
    Connection::SetBusyTimeout(busyTimeout);
}

class ExitTest : public ChangeCompanyTest
{
};

TEST_F(ExitTest, CloseBoxAsksWithSixFullStopsAndNoKeepsTheProgram)
{
    BoxScript boxes;
    boxes.Answer(vbNo);
    mdimain::Get().close();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Are you sure......??");
    EXPECT_EQ(boxes.Shown()[0].title, "Exit Ruvo....");
    EXPECT_EQ(boxes.Shown()[0].defaultButton, 2);
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(mdimain::Get().isVisible());
    EXPECT_TRUE(CompanyConnection);
}

TEST_F(ExitTest, ExitMenuAsksWithFiveFullStopsAndYesEndsAfterTheBackupReminder)
{
    BoxScript boxes;
    // Answers are used in the order given: Yes for the question, OK for the reminder.
    boxes.Answer(vbYes).Answer(vbOK);
    mdimain::Get().ChooseMenu("mnuExit");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].prompt, "Are you sure.....??");
    EXPECT_EQ(boxes.Shown()[0].title, "Exit Ruvo....");
    EXPECT_EQ(boxes.Shown()[1].prompt, "Please Take Backup Daily...");
    EXPECT_EQ(boxes.Shown()[1].title, "Ruvo Rarevivuz..");
    EXPECT_EQ(boxes.Shown()[1].icon, vbInformation);
    EXPECT_EQ(programEnded, 1);
    EXPECT_FALSE(CompanyConnection);
    EXPECT_FALSE(CompanyListConnection);
}

TEST_F(ExitTest, ClosingWithoutACompanyStillAsks)
{
    // Only the connection goes. Forms and menus stay as the fixture left them.
    CompanyConnection.reset();
    BoxScript boxes;
    boxes.Answer(vbYes).Answer(vbOK);
    mdimain::Get().close();
    EXPECT_EQ(boxes.Shown()[0].prompt, "Are you sure......??");
    EXPECT_EQ(programEnded, 1);
}

TEST_F(ExitTest, AFormThatRefusesToCloseKeepsTheProgramRunning)
{
    StandInForm::refuse = true;
    BoxScript boxes;
    boxes.Answer(vbYes);
    mdimain::Get().close();
    // A single box means the forms are asked to close after the Yes and before the reminder.
    EXPECT_EQ(boxes.Shown().size(), 1u) << "no backup reminder";
    EXPECT_EQ(programEnded, 0);
    // Testing the pointer first makes a dropped connection a failed check, not a crash.
    EXPECT_TRUE(CompanyConnection && CompanyConnection->IsOpen());
    EXPECT_TRUE(CompanyListConnection);
    EXPECT_TRUE(OtherStandInForm::IsLoaded());
}

} // namespace
