// The keys a user presses in the main window at 1024 x 768: a window's own Alt+letter before the
// main menu's, the tab a letter names selected with the focus in it, the report preview closed by
// Escape and "&Close", the menu bar's first menu of a letter, and the Tab walk of the challan.
#include "MainWindowFixture.h"

#include "bills/sale/frmSaleEntry.h"
#include "masters/frmItemMaster.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Connections.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/ReportFiles.h"
#include "weaving/despatch/frmLoomsChallanEntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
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

// The menu bar gives "A" to "&Analysis" and "&About": the first of them opens.
TEST_F(AccessKeys, AltAOpensAnalysisTheFirstMenuOfTheLetter)
{
    PressInAMaster(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ActiveMenu(), QStringLiteral("&Analysis"));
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

} // namespace
