// A typist's walk over every bill form, each opened as its menu leaf opens it on a new bill: Enter
// from the opening focus through a whole bill (the first row of each pick list taken, "1" typed
// into each empty box, No to the questions) and Enter from the tab strip of each page; Tab round
// the form from the opening focus with each page shown. The form opens in a box the user types
// into (or at a button); every box a user types into is reached by Enter and by Tab, and Tab from
// a control reaches the control Enter goes to before any other control Enter visits.
#include "MainWindowFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "support/FormDriver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// One bill form as a menu leaf opens it, in a company of the type given.
struct BillLeaf
{
    const char* label;
    const char* companyType;
    const char* leaf;
};

const BillLeaf kBillLeaves[] = {
    {"sale", "LOOMSJOBWORK", "mnuCreditSalesEntry"},
    {"cash sale", "LOOMSJOBWORK", "mnuCashSalesEntry"},
    {"return sale", "LOOMSJOBWORK", "mnuReturnSalesEntry"},
    {"purchase", "ACCOUNT", "mnuCreditPurchaseEntry"},
    {"general purchase", "LOOMSJOBWORK", "mnuGeneralPurchaseEntry"},
    {"return purchase", "ACCOUNT", "mnuReturnPurchaseEntry"},
    {"weaving purchase", "LOOMSJOBWORK", "mnuCreditPurchaseEntry"},
    {"weaving return purchase", "LOOMSJOBWORK", "mnuReturnPurchaseEntry"},
};

class BillKeysWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        for (const char* account :
             {"(101, 'RAMA TEXTILES', '6500')", "(102, 'SITA FABRICS', '6000')",
              "(103, 'GOPAL BROKER', '6000')", "(150, 'VAT PAYABLE', '6000')",
              "(151, 'ADDL VAT', '6000')"})
            CompanyConnection->Execute(
                QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES ") +
                QString::fromLatin1(account));
        CompanyConnection->Execute(
            QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, PurchaseRate, SaleRate) "
                           "VALUES (1, 'GREY CLOTH', 50, 60), (2, 'YARN 80D', 150, 170)"));
    }

    // The controls Tab reaches going once round the form from `start`.
    static QSet<QWidget*> TabRound(QWidget* start)
    {
        QSet<QWidget*> reached;
        start->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200; ++i) {
            Press(Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == start)
                break;
            reached.insert(now);
        }
        return reached;
    }

    // The faults of one form: the boxes Tab or Enter does not reach, and the Enter moves Tab
    // does not follow.
    static QStringList Walk(const QString& label, Form& form)
    {
        QStringList faults;
        auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QTabBar* strip = tabs ? tabs->findChild<QTabBar*>() : nullptr;
        if (!tabs || !strip)
            return {label + QStringLiteral(": no tab strip")};
        QWidget* opening = QApplication::focusWidget();
        if (!opening || !form.isAncestorOf(opening))
            return {label + QStringLiteral(": no focus when the form opened")};
        const QString openingName = opening->objectName();
        // The form opens where the user types or presses, never in a box that is only shown.
        if (!TypedInto(opening) && !qobject_cast<QPushButton*>(opening))
            faults << QStringLiteral("%1: opens in %2").arg(label, openingName);

        // The page a control stands on; -1 for the header (and the tab strip's corner).
        auto pageOf = [tabs](const QWidget* control) {
            for (int p = 0; p < tabs->count(); ++p)
                if (tabs->widget(p)->isAncestorOf(control))
                    return p;
            return -1;
        };
        QWidget* buttons = form.findChild<QWidget*>(QStringLiteral("cmd(0)"));
        buttons = buttons ? buttons->parentWidget() : nullptr;
        while (buttons && buttons->parentWidget() != &form)
            buttons = buttons->parentWidget();
        // The controls of the page (or the header) a user fills, Tab also the line grids.
        auto controlsOf = [&form, tabs, buttons, &pageOf](int page, bool withGrids) {
            std::vector<QWidget*> found;
            for (QWidget* w : form.findChildren<QWidget*>()) {
                if (pageOf(w) != page || (buttons && buttons->isAncestorOf(w)) || !w->isEnabled())
                    continue;
                if (!TypedInto(w) && !(withGrids && qobject_cast<FlexGrid*>(w)))
                    continue;
                QWidget* root = page < 0 ? static_cast<QWidget*>(&form) : tabs->widget(page);
                if (w->isVisibleTo(root) && (page >= 0 || !tabs->isAncestorOf(w)))
                    found.push_back(w);
            }
            return found;
        };

        // Tab round from the opening focus, each page shown.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            ProcessEvents();
            const QSet<QWidget*> reached = TabRound(opening);
            for (int part : {-1, page})
                for (QWidget* w : controlsOf(part, true))
                    if (w != opening && !reached.contains(w))
                        faults << QStringLiteral("%1: Tab from %2 does not reach %3 (page %4)")
                                      .arg(label, openingName, w->objectName())
                                      .arg(page);
        }

        // Enter through a whole bill from the opening focus, then from each page's tab strip and
        // from each look-up of the header (reached by Tab, as after a party picked on a return).
        std::vector<EnterMove> moves;
        tabs->setCurrentIndex(0);
        opening->setFocus(Qt::OtherFocusReason);
        EnterWalk(form, moves);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            strip->setFocus(Qt::TabFocusReason);
            EnterWalk(form, moves);
        }
        // The controls the typist's Enter brings the focus to.
        QSet<QWidget*> entered{opening};
        for (const EnterMove& move : moves)
            entered << move.to;
        tabs->setCurrentIndex(0);
        for (QPushButton* lookUp : form.findChildren<QPushButton*>()) {
            if (pageOf(lookUp) < 0 && !tabs->isAncestorOf(lookUp) && !IsRecordButton(lookUp) &&
                lookUp->isVisibleTo(&form) && lookUp->isEnabled()) {
                lookUp->setFocus(Qt::TabFocusReason);
                EnterWalk(form, moves);
            }
        }
        QSet<QWidget*> reached = entered;
        for (const EnterMove& move : moves)
            reached << move.to;
        for (int part = -1; part < tabs->count(); ++part)
            for (QWidget* w : controlsOf(part, false))
                if (!reached.contains(w))
                    faults << QStringLiteral("%1: Enter does not reach %2")
                                  .arg(label, w->objectName());

        // Tab from where Enter was pressed reaches where Enter went before any other control
        // the typist's Enter brings the focus to. The tab strip's own Enter (a page's shortcut) and
        // the moves from one page to another are Enter's alone.
        for (const EnterMove& move : moves) {
            const int fromPage = pageOf(move.from);
            const int toPage = pageOf(move.to);
            if (move.from == strip || (fromPage >= 0 && toPage >= 0 && fromPage != toPage))
                continue;
            tabs->setCurrentIndex(std::max(fromPage, toPage) < 0 ? tabs->currentIndex()
                                                                 : std::max(fromPage, toPage));
            ProcessEvents();
            if (!move.to->isVisible() || !move.to->isEnabled() || !move.from->isVisible() ||
                !move.from->isEnabled())
                continue;
            move.from->setFocus(Qt::TabFocusReason);
            QWidget* first = nullptr;
            for (int i = 0; i < 200 && !first; ++i) {
                Press(Qt::Key_Tab);
                QWidget* now = QApplication::focusWidget();
                if (!now || now == move.from || now == move.to || entered.contains(now))
                    first = now ? now : move.from;
            }
            if (first != move.to)
                faults << QStringLiteral("%1: Enter goes from %2 to %3, Tab to %4")
                              .arg(label, move.from->objectName(), move.to->objectName(),
                                   first ? first->objectName() : QStringLiteral("nothing"));
        }
        return faults;
    }
};

TEST_F(BillKeysWalk, EnterAndTabReachEveryBoxAndTabFollowsEnter)
{
    // The questions of a bill typed by Enter are answered No, its messages acknowledged.
    QStringList asked;
    const BoxHandler script = SetBoxHandler([&asked](const ShownBox& box) {
        asked << box.prompt;
        BoxAnswer answer;
        answer.cancelled = box.isInput;
        answer.result = box.buttons == vbYesNo ? vbNo : BoxResults(box.buttons).second;
        if (box.buttons == vbOKOnly)
            answer.result = vbOK;
        return answer;
    });
    const QString companyType = CompanyType;
    QStringList faults;
    int walked = 0;
    for (const BillLeaf& bill : kBillLeaves) {
        CompanyType = QString::fromLatin1(bill.companyType);
        Form* form = OpenByLeaf(QString::fromLatin1(bill.leaf));
        if (!form) {
            faults << QStringLiteral("%1: the leaf opened no form").arg(bill.label);
            continue;
        }
        faults << Walk(QString::fromLatin1(bill.label), *form);
        ++walked;
        FormHost::DestroyAll();
        ProcessEvents();
    }
    CompanyType = companyType;
    SetBoxHandler(script);
    EXPECT_EQ(walked, int(std::size(kBillLeaves)));
    EXPECT_TRUE(faults.isEmpty()) << Lines(faults);
}

// A carton added by a mistaken Yes is taken off by keys alone: Shift+Tab from the box leaves it
// for the carton grid on the line just added, Home chooses the line's number and Delete removes
// it; the carton typed before stays.
TEST_F(BillKeysWalk, AMistakenCartonIsTakenOffFromTheGridReachedByShiftTab)
{
    Form* form = OpenByLeaf(QStringLiteral("mnuCreditPurchaseEntry"));
    ASSERT_NE(form, nullptr);
    FlexGrid& grid = Control<FlexGrid>(*form, QStringLiteral("MSHFlexGrid1"));
    ASSERT_EQ(FocusedName(), QStringLiteral("txtBillNo"));
    TypeKeys(QStringLiteral("W-1"));
    Press(Qt::Key_Return); // the date
    Press(Qt::Key_Return); // the party's look-up
    Press(Qt::Key_Return);
    AnswerPickList(*form);
    ASSERT_EQ(FocusedName(), QStringLiteral("cmdGetAgentName"));
    Press(Qt::Key_Return);
    AnswerPickList(*form);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    ASSERT_EQ(grid.Col(), 2);
    Press(Qt::Key_Return); // the item list
    AnswerPickList(*form);
    const QHash<int, QString> typed = {{4, "2"}, {6, "80"},    {7, "L1"},  {8, "A"},
                                       {9, "S"}, {10, "5001"}, {11, "10"}, {14, "25"}};
    for (int step = 0; step < 20 && grid.Col() != 16; ++step) {
        TypeKeys(typed.value(grid.Col()));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(grid.Col(), 16);
    boxes->Answer(vbYes); // "Add Another Carton...?", by mistake
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));

    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
    EXPECT_EQ(grid.Row(), 2);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 10), QStringLiteral("5001"));
}

// The purchase tax page with no TDS account chosen (its list left by Enter on the empty search):
// Enter and Tab alike go from the TDS on to the freight and the discount, then to the VAT.
TEST_F(BillKeysWalk, ThePurchaseTaxPageGoesTdsFreightDiscountVatWithoutATdsAccount)
{
    const QString companyType = CompanyType;
    CompanyType = QStringLiteral("ACCOUNT");
    Form* form = OpenByLeaf(QStringLiteral("mnuCreditPurchaseEntry"));
    CompanyType = companyType;
    ASSERT_NE(form, nullptr);
    Control<QTabWidget>(*form, QStringLiteral("SSTab1")).setCurrentIndex(1);
    const QStringList path = {"txtTDSPer", "txtTDSAmt", "txtFreightAmt", "txtDisAmt",
                              "cmdGetVATName"};

    Focus(*form, QStringLiteral("cmdTDSName"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(frmHelp::IsLoaded());
    Focus(frmHelp::Get(), QStringLiteral("txt1"));
    Press(Qt::Key_Return); // no TDS account
    ProcessEvents();
    Activate(*form);
    QStringList entered = {FocusedName()};
    for (int i = 1; i < path.size(); ++i) {
        Press(Qt::Key_Return);
        entered << FocusedName();
    }
    EXPECT_EQ(entered, path);
    EXPECT_EQ(Control<QLineEdit>(*form, QStringLiteral("txtTDSCode")).text().toInt(), 0);

    Focus(*form, QStringLiteral("cmdTDSName"));
    QStringList tabbed;
    for (int i = 0; i < path.size(); ++i) {
        Press(Qt::Key_Tab);
        tabbed << FocusedName();
    }
    EXPECT_EQ(tabbed, path);
}

} // namespace
