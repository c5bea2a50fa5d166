// The keys a user presses in the main window at 1024 x 768: a window's own Alt+letter before the
// main menu's, the tab a letter names selected with the focus in it, the report preview closed by
// Escape and "&Close", the menu bar's first menu of a letter, and the Tab walk of the challan.
#include "MainWindowFixture.h"

#include "bills/sale/frmSaleEntry.h"
#include "masters/frmItemMaster.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/frmcompanysetting.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/frmAbout.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class AccessKeys : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        InstallReportFiles(Home());
        LogIn();
    }

    // The challan entry opened as its leaf opens it, on a saved challan of today.
    static frmLoomsChallanEntry* OpenSavedChallan()
    {
        CompanyConnection->Execute(
            QStringLiteral("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, "
                           "PartyCode) values (1, '31', ?, 0)"),
            {QDate::currentDate().toString(Qt::ISODate)});
        auto* form = static_cast<frmLoomsChallanEntry*>(OpenAsAUserDoes("frmLoomsChallanEntry"));
        if (form)
            Settle(form);
        return form;
    }
    // A key pressed in the name box of a master opened from its menu.
    static void PressInAMaster(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        Form* form = OpenAsAUserDoes("frmNarrationMaster");
        ASSERT_NE(form, nullptr);
        Settle(form);
        Focus(*form, QStringLiteral("txtName"));
        Press(key, modifiers);
    }
    static QString ActiveMenu()
    {
        QAction* active = mdimain::Get().menuBar()->activeAction();
        return active ? active->text() : QString();
    }
};

// A saved challan shown: Alt+M presses "&Make Bill" (which asks for the grey rate first), and the
// "&Masters" menu stays shut.
TEST_F(AccessKeys, AltMPressesTheChallansMakeBill)
{
    frmLoomsChallanEntry* form = OpenSavedChallan();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->cmdMakeBill->isEnabled());
    Focus(*form, QStringLiteral("txtRemarks"));
    boxes->Answer(vbOK);
    Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(boxes->Prompts(),
              QStringList{"Please Enter Gray Rate And Then Proceed With Transfer..."});
    EXPECT_EQ(ActiveMenu(), QString());
}

// Alt+R on the item master selects "&Rate && Opening" (not the "&Reports" menu, nor the form's
// "&Reports" button, which sits inside a frame), and the focus goes to the tab's first box.
TEST_F(AccessKeys, AltRSelectsTheItemMastersTabAndFocusesIntoIt)
{
    auto* form = static_cast<frmItemMaster*>(OpenAsAUserDoes("frmItemMaster"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    form->SSTab1->setCurrentIndex(1);
    Focus(*form, QStringLiteral("txtName"));
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtSalRate"));
    EXPECT_EQ(ActiveMenu(), QString());
    EXPECT_EQ(ShownPreview(), nullptr);
}

// Alt+O on the sale form opens "&Other Tax Details" with the focus inside it, not on Save.
TEST_F(AccessKeys, AltOOpensTheSaleFormsTaxTabWithTheFocusInIt)
{
    Form* form = OpenAsAUserDoes("frmSaleEntry");
    ASSERT_NE(form, nullptr);
    Settle(form);
    auto& tabs = Control<QTabWidget>(*form, QStringLiteral("SSTab1"));
    Focus(*form, QStringLiteral("txtBillNo"));
    Press(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), QStringLiteral("&Other Tax Details"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(tabs.currentWidget()->isAncestorOf(focus)) << FocusedName().toStdString();
}

// The menu bar gives "A" to "&Analysis" and "&About": the first of them opens, from the main
// window as login leaves it and from a form.
TEST_F(AccessKeys, AltAOpensAnalysisTheFirstMenuOfTheLetter)
{
    Activate(mdimain::Get());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ActiveMenu(), QStringLiteral("&Analysis")) << FocusedName().toStdString();
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    ProcessEvents();
    Form* form = OpenAsAUserDoes("frmNarrationMaster");
    ASSERT_NE(form, nullptr);
    Settle(form);
    Focus(*form, QStringLiteral("txtName"));
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ActiveMenu(), QStringLiteral("&Analysis"));
}

// The main window as start-up leaves it: the company list, no company open.
class AccessKeysAtStartUp : public MainWindowFixture
{
};

// Before a company is opened "&About" is the one usable menu of its letter ("&Analysis" is hidden):
// Alt+A from the company list opens the About box, as choosing it does, and leaves no menu of the
// bar highlighted.
TEST_F(AccessKeysAtStartUp, AltAOpensAboutBeforeACompanyIsOpened)
{
    ASSERT_FALSE(mdimain::Get().Menu(QStringLiteral("mnuAnalysis"))->isVisible());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    Press(Qt::Key_A, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_TRUE(frmAbout::IsLoaded() && frmAbout::Get().isVisible());
    EXPECT_EQ(mdimain::Get().menuBar()->activeAction(), nullptr)
        << mdimain::Get().menuBar()->activeAction()->text().toStdString();
}

// A menu opened by its letter whose first item is a submenu keeps that submenu shut: the arrows
// walk the menu's own items ("&Transactions" starts with "&Cash Entry", "&Analysis" with the
// outstanding reports), so Up reaches the last item and Down the second.
TEST_F(AccessKeys, TheArrowsWalkAMenuOpenedByItsLetterNotItsFirstSubmenu)
{
    Form* form = OpenAsAUserDoes("frmNarrationMaster");
    ASSERT_NE(form, nullptr);
    Settle(form);
    const struct
    {
        Qt::Key letter;
        Qt::Key arrow;
        const char* menu;
        const char* reached;
    } cases[] = {
        {Qt::Key_T, Qt::Key_Down, "&Transactions", "Cheque Entry"},
        {Qt::Key_A, Qt::Key_Up, "&Analysis", "Company Setting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        Activate(*form);
        Focus(*form, QStringLiteral("txtName"));
        Press(c.letter, Qt::AltModifier);
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(c.menu)) << "no submenu opened by itself";
        QTest::keyClick(menu, c.arrow);
        ProcessEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), QString::fromLatin1(c.reached));
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        ProcessEvents();
    }
}

// Alt+T opens "&Transactions", whose first item ("&Cash Entry") has a sub-menu: that stays shut,
// so the next letter, A, is the menu's own "&Attendance Entry" and opens the attendance grid.
TEST_F(AccessKeys, AMenuOpenedByItsLetterTakesTheNextLetterForItsOwnItem)
{
    PressInAMaster(Qt::Key_T, Qt::AltModifier);
    ProcessEvents();
    ASSERT_EQ(ActiveMenu(), QStringLiteral("&Transactions"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Transactions"));
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("&Cash Entry"));
    QTest::keyClick(menu, Qt::Key_A);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Form& attendance = FindForm(QStringLiteral("frmAttenEntryNew"))->get();
    EXPECT_TRUE(attendance.isVisible());
}

// A report's preview closes on Escape and on Alt+C ("&Close"), not the "&Companys" menu.
TEST_F(AccessKeys, EscapeAndAltCCloseTheReportPreview)
{
    RunLeaf(FindMenuEntry(QStringLiteral("mnuAccountMasterReport"))->leaf);
    Form* report = &FindForm(QStringLiteral("frmMasterReports"))->get();
    Settle(report);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_C}) {
        SCOPED_TRACE(int(key));
        Activate(*report);
        Focus(*report, QStringLiteral("cmdReport"));
        Press(Qt::Key_R, Qt::AltModifier);
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
        ReportPreview* preview = ShownPreview();
        ASSERT_NE(preview, nullptr) << boxes->Prompts().join('|').toStdString();
        ASSERT_TRUE(preview->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == preview);
        Press(key, key == Qt::Key_C ? Qt::AltModifier : Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
        EXPECT_EQ(ShownPreview(), nullptr);
        EXPECT_EQ(ActiveMenu(), QString());
    }
}

// "&Chl Print" asks "Small Format?" on screen first; the window manager gives the main window its
// activation back only after the preview is up. Closing the preview gives the focus back to
// "&Chl Print" in the challan, not to the shortcut pad.
TEST_F(AccessKeys, ClosingTheChallansPreviewAfterItsQuestionGivesTheFocusBackToChlPrint)
{
    frmLoomsChallanEntry* form = OpenSavedChallan();
    ASSERT_NE(form, nullptr);
    Activate(*form);
    Focus(*form, QStringLiteral("cmdChallanPrint"));

    const BoxHandler script = SetBoxHandler({}); // the question itself, on screen
    QStringList asked;
    {
        DialogScript dialogs;
        dialogs.Act([&asked, &script](QDialog& box) {
            asked << box.windowTitle();
            Activate(box); // the box takes the activation, as on a desktop
            ProcessEvents();
            // No: the normal format (the challan has no taka for the small one).
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Tab);
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
            SetBoxHandler(script);
        });
        Press(Qt::Key_Space);
    }
    EXPECT_EQ(asked, QStringList{"Challan Printing"});
    ReportPreview* preview = ShownPreview();
    ASSERT_NE(preview, nullptr) << boxes->Prompts().join('|').toStdString();
    Activate(mdimain::Get()); // the window manager catches up
    ProcessEvents();

    QTest::keyClick(preview, Qt::Key_Escape);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdChallanPrint"));
    EXPECT_EQ(FormHost::MdiArea()->activeSubWindow(), form->SubWindow());
}

// Tab from the challan number walks the header, reaches the broker's "&Clear" before "&Chl
// Print", passes the grid and comes round to where it started.
TEST_F(AccessKeys, TheChallansTabWalkReachesBothClearAndChlPrintAndComesRound)
{
    frmLoomsChallanEntry* form = OpenSavedChallan();
    ASSERT_NE(form, nullptr);
    Focus(*form, QStringLiteral("txtChallanNo"));
    QStringList walk;
    for (int i = 0; i < 200; ++i) {
        Press(Qt::Key_Tab);
        const QString name = FocusedName();
        walk << name;
        if (name == QLatin1String("txtChallanNo"))
            break;
    }
    const std::string shown = walk.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(walk.last(), QStringLiteral("txtChallanNo")) << shown;
    const qsizetype clear = walk.indexOf(QStringLiteral("cmdClearAgent"));
    const qsizetype print = walk.indexOf(QStringLiteral("cmdChallanPrint"));
    EXPECT_GE(clear, 0) << shown;
    EXPECT_GT(print, clear) << shown;
    EXPECT_GE(walk.indexOf(QStringLiteral("cmdMakeBill")), 0) << shown;
}

// "P" is the sale form's "&Print", its "&Party Name" and "&Party Add." ticks and the record
// frame's "&Previous". On a saved bill Alt+P prints it: the invoice's preview opens and both ticks
// stay as they were. On a new bill "&Print" is disabled, and Alt+P neither prints nor unticks.
TEST_F(AccessKeys, AltPOnTheSaleFormPrintsAndLeavesThePartyTicks)
{
    Form* form = OpenSaleOverASavedBill();
    ASSERT_NE(form, nullptr);
    auto& name = Control<QCheckBox>(*form, QStringLiteral("chkPrnName"));
    auto& address = Control<QCheckBox>(*form, QStringLiteral("chkPrnAdd"));
    auto& print = Control<QPushButton>(*form, QStringLiteral("cmdInvoice"));
    ASSERT_TRUE(name.isChecked());
    ASSERT_TRUE(address.isChecked());

    // The form opens on the saved bill.
    ASSERT_EQ(Control<QLineEdit>(*form, QStringLiteral("txtBillNo")).text(), QStringLiteral("A-1"));
    ASSERT_TRUE(print.isEnabled());
    Focus(*form, QStringLiteral("txtBillNo"));
    Press(Qt::Key_P, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    ASSERT_NE(ShownPreview(), nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(name.isChecked());
    EXPECT_TRUE(address.isChecked());
    Press(Qt::Key_Escape);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdInvoice"));

    // A new bill ("&New"): nothing to print, and the ticks are not the key's.
    Press(Qt::Key_N, Qt::AltModifier);
    ProcessEvents();
    ASSERT_FALSE(print.isEnabled());
    Focus(*form, QStringLiteral("txtBillNo"));
    Press(Qt::Key_P, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(ShownPreview(), nullptr);
    EXPECT_TRUE(name.isChecked());
    EXPECT_TRUE(address.isChecked());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
}

// The record frame gives "S" to "&Save" and "&Search", of which a stored bill enables only
// Search and a new bill only Save: Alt+S searches on the stored bill (it asks for the bill
// number) and saves on the new one (here refused: the new bill has no party).
TEST_F(AccessKeys, AltSGoesToTheRecordButtonThatIsEnabled)
{
    Form* form = OpenSaleOverASavedBill();
    ASSERT_NE(form, nullptr);
    Focus(*form, QStringLiteral("txtBillNo"));
    boxes->CancelInput();
    Press(Qt::Key_S, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Enter Bill Number :")});

    Focus(*form, QStringLiteral("txtBillNo"));
    Press(Qt::Key_N, Qt::AltModifier);
    ProcessEvents();
    Focus(*form, QStringLiteral("txtBillNo"));
    boxes->Answer(vbOK);
    Press(Qt::Key_S, Qt::AltModifier);
    ProcessEvents();
    ASSERT_EQ(boxes->Prompts().size(), 2);
    EXPECT_NE(boxes->Prompts().last(), QStringLiteral("Enter Bill Number :"));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical) << boxes->Prompts().last().toStdString();
}

// Company Setting gives "C" to "&Close" and to the three password frames' "&Change Password":
// Alt+C closes the window from any page, also with the focus in a password frame.
TEST_F(AccessKeys, AltCClosesCompanySettingFromEveryPage)
{
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        Form* opened = OpenCompanySetting();
        ASSERT_NE(opened, nullptr);
        Form& form = *opened;
        auto& tabs = Control<QTabWidget>(form, QStringLiteral("SSTab1"));
        tabs.setCurrentIndex(page);
        ProcessEvents();
        const QString inside = page == 2   ? QStringLiteral("txtPasswordWrite")
                               : page == 1 ? QStringLiteral("txtPurQtyUnit")
                                           : QStringLiteral("txtAdd1");
        Focus(form, inside);
        Press(Qt::Key_C, Qt::AltModifier);
        ProcessEvents();
        EXPECT_FALSE(frmcompanysetting::IsLoaded() && frmcompanysetting::Get().isVisible());
        EXPECT_EQ(boxes->Prompts(), QStringList()) << "no password was checked";
        EXPECT_EQ(ActiveMenu(), QString());
    }
}

// The challan's three "&Clear" buttons (broker, firm, transfer path) each draw their letter
// underlined, as a twin captioned without the letter does not. "C" is theirs and "&Chl Print"'s,
// which the challan names for it: Alt+C prints the challan (it asks the format first) and clears
// neither the broker, the firm nor the path.
TEST_F(AccessKeys, TheChallansClearButtonsShowTheirLetterAndAltCPrintsTheChallan)
{
    frmLoomsChallanEntry* form = OpenSavedChallan();
    ASSERT_NE(form, nullptr);
    for (QPushButton* clear :
         {form->cmdClearAgent, form->cmdClearFirm, form->cmdClearTransferPath}) {
        SCOPED_TRACE(clear->objectName().toStdString());
        EXPECT_EQ(QKeySequence::mnemonic(clear->text()), QKeySequence(Qt::ALT | Qt::Key_C));
        QPushButton twin(QString(clear->text()).remove(QLatin1Char('&')), clear->parentWidget());
        twin.setGeometry(clear->geometry());
        twin.setAutoDefault(clear->autoDefault());
        twin.show();
        EXPECT_NE(clear->grab().toImage(), twin.grab().toImage()) << "no letter drawn";
    }
    form->txtBrokerName->setText(QStringLiteral("GOPAL BROKER"));
    form->txtFirmName->setText(QStringLiteral("SHREE FIRM"));
    form->txtTransferToAnotherCmpPath->setText(QStringLiteral("OTHER"));
    Focus(*form, QStringLiteral("txtRemarks"));
    boxes->Answer(vbNo); // the normal format
    Press(Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 3; ++i)
        ProcessEvents();
    EXPECT_EQ(boxes->Prompts(), QStringList{"Small Format?"});
    EXPECT_NE(ShownPreview(), nullptr);
    EXPECT_EQ(form->txtBrokerName->text(), QStringLiteral("GOPAL BROKER"));
    EXPECT_EQ(form->txtFirmName->text(), QStringLiteral("SHREE FIRM"));
    EXPECT_EQ(form->txtTransferToAnotherCmpPath->text(), QStringLiteral("OTHER"));
    EXPECT_EQ(ActiveMenu(), QString());
    for (QMdiSubWindow* sub : FormHost::MdiArea()->subWindowList())
        if (qobject_cast<ReportPreview*>(sub->widget()))
            sub->close();
}

// The cash receipt's remarks box holds several lines, but Tab moves on from it as from every
// other box and types nothing into it; Shift+Tab comes back.
TEST_F(AccessKeys, TabMovesOnFromTheCashReceiptsRemarks)
{
    Form* form = OpenAsAUserDoes("frmCashBankEntry");
    ASSERT_NE(form, nullptr);
    Settle(form);
    ASSERT_EQ(form->windowTitle(), QStringLiteral("Cash Receipt Entry"));
    Focus(*form, QStringLiteral("txtDiscr"));
    TypeKeys(QStringLiteral("PAID"));
    Press(Qt::Key_Tab);
    EXPECT_NE(FocusedName(), QStringLiteral("txtDiscr"));
    EXPECT_EQ(Control<QPlainTextEdit>(*form, QStringLiteral("txtDiscr")).toPlainText(),
              QStringLiteral("PAID"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtDiscr"));
}

// The jobwork taka entry opens from its menu item ready for the challan number: a number typed at
// once goes into the challan number and leaves the challan date as it was ("&New" cannot be
// pressed on the new entry it opens on).
TEST_F(AccessKeys, TheJobworkTakaEntryOpensOnItsChallanNumber)
{
    mdimain::Get().ChooseMenu(QStringLiteral("mnuLoomsEntriesJobwork(250)"));
    Form* form = &FindForm(QStringLiteral("frmLoomsJobworkTakaRecdEntry"))->get();
    Settle(form);
    Activate(*form);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtChallanNo"));
    const QVariant date = Control<DTPicker>(*form, QStringLiteral("dtChallanDt")).Value();
    TypeKeys(QStringLiteral("25"));
    EXPECT_EQ(Control<QLineEdit>(*form, QStringLiteral("txtChallanNo")).text(),
              QStringLiteral("25"));
    EXPECT_EQ(Control<DTPicker>(*form, QStringLiteral("dtChallanDt")).Value(), date);

    form->UnloadWithoutAsking();
    ProcessEvents();
}

// Alt with a letter that no control of the window and no menu owns ("&Last" disabled on a new
// jobwork taka entry, no menu of L or J) types nothing into the box that has the focus; a letter
// of a menu still opens it.
TEST_F(AccessKeys, AnAltLetterThatNothingTakesTypesNothing)
{
    Form* form = OpenAsAUserDoes(QStringLiteral("frmLoomsJobworkTakaRecdEntry"));
    ASSERT_NE(form, nullptr);
    Settle(form);
    Focus(*form, QStringLiteral("txtChallanNo"));
    TypeKeys(QStringLiteral("JT"));
    Press(Qt::Key_L, Qt::AltModifier);
    Press(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(Control<QLineEdit>(*form, QStringLiteral("txtChallanNo")).text(),
              QStringLiteral("JT"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtChallanNo"));
    Press(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(ActiveMenu(), QStringLiteral("&Masters"));
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
}

} // namespace
