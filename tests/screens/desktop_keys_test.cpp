// The keys of a multiple-document program on the program's own forms, as a user at the keyboard
// presses them: a new sale bill over the department master and the shortcut pad.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/Form1.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

const QString kNotSaved =
    QStringLiteral("This Entry Has Not Been Saved. Want To Continue Without Saving...?");

// The program as a user starts it, with keys pressed and let settle.
class KeysOnTheDesktop : public MainWindowFixture
{
protected:
    static void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        Press(key, modifiers);
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
    }

    // The form of the active child window, when the focus is inside it.
    static QString ActiveForm()
    {
        QMdiSubWindow* active = FormHost::MdiArea()->activeSubWindow();
        QWidget* focus = QApplication::focusWidget();
        if (!active || !active->widget() || !focus || !active->isAncestorOf(focus))
            return QStringLiteral("(no form has the keys)");
        return QString::fromLatin1(active->widget()->metaObject()->className());
    }
};

class DesktopKeys : public KeysOnTheDesktop
{
protected:
    Form* sale = nullptr;
    Form* dept = nullptr;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        SaveASaleBill();
        dept = OpenInACompanyOf("LOOMSJOBWORK", "frmDeptMaster", "mnuDepartmentMaster");
        ASSERT_NE(dept, nullptr);
        sale = OpenInACompanyOf("LOOMSJOBWORK", "frmSaleEntry", "mnuCreditSalesEntry");
        ASSERT_NE(sale, nullptr);
        ASSERT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));
    }

    // A new bill ("&New"), the number of the saved bill typed: leaving the box would say "This
    // Bill No. Already Exists...".
    void TypeBillNoOfTheSavedBill()
    {
        Click(*sale, QStringLiteral("cmd(0)"));
        Retype(*sale, QStringLiteral("txtBillNo"), QStringLiteral("A-1"));
    }
};

// Ctrl+F4 on a new bill asks the form's question: No keeps it, Yes closes it. The bill number box
// left for the close checks nothing (the number is one a saved bill has), and the department
// master under the bill takes the keys where they were.
TEST_F(DesktopKeys, CtrlF4AsksTheFormsQuestionAndChecksNoBox)
{
    Focus(*dept, QStringLiteral("txtName"));
    TypeBillNoOfTheSavedBill();
    const qsizetype shownBefore = boxes->Prompts().size();

    boxes->Answer(vbNo);
    Key(Qt::Key_F4, Qt::ControlModifier);
    const QStringList asked = boxes->Prompts().mid(shownBefore);
    ASSERT_EQ(asked.size(), 1) << asked.join('|').toStdString();
    ASSERT_TRUE(FindForm(QStringLiteral("frmSaleEntry"))->isLoaded());
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));

    boxes->Answer(vbYes);
    Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(boxes->Prompts().mid(shownBefore), (QStringList{asked[0], asked[0]}));
    EXPECT_FALSE(FindForm(QStringLiteral("frmSaleEntry"))->isLoaded());
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmDeptMaster"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtName"));
}

// Ctrl+F6 goes round the open forms, each taking the keys, and Ctrl+Shift+F6 goes back round;
// the shortcut pad, which gives way to the forms, is left out of the round but for a press from
// it. Inside the sale bill's tab control Ctrl+Tab turns its pages.
TEST_F(DesktopKeys, CtrlF6GoesRoundTheFormsAndCtrlTabTurnsTheBillsPages)
{
    ASSERT_NE(OpenByLeaf(QStringLiteral("mnuAccountMaster")), nullptr);
    Activate(*sale);
    Focus(*sale, QStringLiteral("txtBillNo"));
    QStringList forwards;
    for (int press = 0; press < 3; ++press) {
        Key(Qt::Key_F6, Qt::ControlModifier);
        forwards << ActiveForm();
    }
    EXPECT_EQ(forwards, (QStringList{"frmAccountMaster", "frmDeptMaster", "frmSaleEntry"}));
    QStringList backwards;
    for (int press = 0; press < 3; ++press) {
        Key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
        backwards << ActiveForm();
    }
    EXPECT_EQ(backwards, (QStringList{"frmDeptMaster", "frmAccountMaster", "frmSaleEntry"}));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));

    Focus(Form1::Get(), QStringLiteral("Command2"));
    Key(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));

    auto& tabs = Control<QTabWidget>(*sale, QStringLiteral("SSTab1"));
    Focus(*sale, QStringLiteral("txtBillNo"));
    ASSERT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));
    const int page = tabs.currentIndex();
    Focus(*sale, QStringLiteral("MSHFlexGrid1"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(tabs.currentIndex(), page);
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs.currentIndex(), page);
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));
}

// Ctrl+F10 maximises the sale bill over the whole area and gives it back its place; the bill
// number box keeps the keys and is not checked on the way.
TEST_F(DesktopKeys, CtrlF10MaximisesTheBillAndRestoresIt)
{
    TypeBillNoOfTheSavedBill();
    QMdiSubWindow* window = sale->SubWindow();
    const QRect before = window->geometry();
    const qsizetype shown = boxes->Prompts().size();
    const QStringList green = GreenControls(*sale);
    ASSERT_TRUE(green.contains(QStringLiteral("txtBillNo")));
    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->size(), FormHost::MdiArea()->viewport()->size());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    EXPECT_EQ(boxes->Prompts().mid(shown), QStringList());
    EXPECT_EQ(GreenControls(*sale), green);
}

// The account master chosen from the menu while the sale bill is maximised opens maximised, named
// by the main window's title, with the keys where the menu puts them; Ctrl+F10 gives it the size
// and place it opens at over forms at theirs. Closed, it leaves the bill maximised with the keys at
// its box, no box checked on the way. The party's pick list, a window serving the bill, opens at
// its own size over it.
TEST_F(DesktopKeys, TheAccountMasterOpenedOverTheMaximisedBillOpensMaximised)
{
    const auto openAccountMaster = [] {
        mdimain::Get().ChooseMenu(QStringLiteral("mnuAccountMaster"));
        for (int i = 0; i < 3; ++i)
            ProcessEvents();
        const FormHooks* hooks = FindForm(QStringLiteral("frmAccountMaster"));
        return hooks && hooks->isLoaded() ? &hooks->get() : nullptr;
    };
    Form* account = openAccountMaster();
    ASSERT_NE(account, nullptr);
    ASSERT_FALSE(account->SubWindow()->isMaximized());
    const QRect opening = account->SubWindow()->geometry();
    const QString focused = FocusedName(); // "&New"
    Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));

    TypeBillNoOfTheSavedBill();
    const qsizetype shown = boxes->Prompts().size();
    QMdiSubWindow* bill = sale->SubWindow();
    const QRect billNormal = bill->geometry();
    Key(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(bill->isMaximized());
    const QString title = mdimain::Get().windowTitle();
    ASSERT_TRUE(title.endsWith(QStringLiteral(" - [%1]").arg(sale->Caption())))
        << title.toStdString();
    const QString program = title.left(title.indexOf(QStringLiteral(" - [")));

    account = openAccountMaster();
    ASSERT_NE(account, nullptr);
    QMdiSubWindow* window = account->SubWindow();
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmAccountMaster"));
    EXPECT_EQ(FocusedName(), focused);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->size(), FormHost::MdiArea()->viewport()->size());
    EXPECT_EQ(mdimain::Get().windowTitle(),
              QStringLiteral("%1 - [%2]").arg(program, account->Caption()));
    EXPECT_FALSE(bill->isMaximized());
    EXPECT_EQ(bill->geometry(), billNormal);

    Key(Qt::Key_F10, Qt::ControlModifier);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), opening);
    EXPECT_EQ(FocusedName(), focused);
    Key(Qt::Key_F10, Qt::ControlModifier);
    ASSERT_TRUE(window->isMaximized());

    Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(ActiveForm(), QStringLiteral("frmSaleEntry"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    EXPECT_TRUE(bill->isMaximized());
    EXPECT_EQ(mdimain::Get().windowTitle(), title);
    EXPECT_EQ(boxes->Prompts().mid(shown), QStringList());

    Retype(*sale, QStringLiteral("txtBillNo"), QStringLiteral("A-2"));
    Focus(*sale, QStringLiteral("cmdGetPartyName"));
    Key(Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(frmHelp::IsLoaded());
    EXPECT_FALSE(frmHelp::Get().SubWindow()->isMaximized());
    EXPECT_TRUE(bill->isMaximized());
    frmHelp::Get().Unload();
}

using HiddenPageKeys = KeysOnTheDesktop;

// The item master of a company of type "ACCOUNT" hides its weaving page. The keys that turn pages,
// pressed in a box of the page in front, pass over it both ways, and what is typed next goes into
// a box of a page that shows.
TEST_F(HiddenPageKeys, TheItemMasterOfAnAccountsCompanyNeverTurnsToItsWeavingPage)
{
    LogIn();
    Form* item = OpenInACompanyOf("ACCOUNT", "frmItemMaster", "mnuItemMaster");
    ASSERT_NE(item, nullptr);
    auto& tabs = Control<QTabWidget>(*item, QStringLiteral("SSTab1"));
    ASSERT_FALSE(tabs.isTabVisible(1));
    QWidget* weaving = tabs.widget(1);
    struct Turn
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Turn turns[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        tabs.setCurrentIndex(0);
        Focus(*item, QStringLiteral("txtSalRate"));
        QList<int> pages;
        for (int press = 0; press < 3; ++press) {
            Key(turn.key, turn.modifiers);
            pages << tabs.currentIndex();
            EXPECT_FALSE(weaving->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(ActiveForm(), QStringLiteral("frmItemMaster"));
        }
        EXPECT_EQ(pages, (QList<int>{2, 0, 2}));
    }
    tabs.setCurrentIndex(0);
    Focus(*item, QStringLiteral("txtSalRate"));
    Key(Qt::Key_Tab, Qt::ControlModifier);
    TypeKeys(QStringLiteral("5"));
    for (const QLineEdit* box : weaving->findChildren<QLineEdit*>())
        EXPECT_EQ(box->text().contains(QLatin1Char('5')), false) << box->objectName().toStdString();
}

} // namespace
