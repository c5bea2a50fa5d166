// The cash and bank voucher form driven from the keyboard: vouchers of each book typed through the
// pick lists, bills settled in the outstanding grid, vouchers changed, deleted and printed, with
// the exact ledger and settlement rows they leave.
#include "CashBankFixture.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormHost.h"
#include "shell/data/AccountBalance.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/mdimain.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/KeptBalances.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<LedgerRow>;

// The four books as a user types a voucher of each: its party (and bank) picked by name; bills
// of the party are purchases on a payment.
struct CashBankBookCase
{
    const char* book;
    const char* type;
    bool purchase;
    qlonglong party, cashBank;
    std::vector<std::pair<const char*, const char*>> picks; // button, name
};

const CashBankBookCase kBookCases[] = {
    {"CashReceipts", "CIR", false, kParty, kCash, {{"cmdGetRecName", "RAMA"}}},
    {"CashPayments", "CEP", true, kParty, kCash, {{"cmdGetPaidName", "RAMA"}}},
    {"SlipBook",
     "BSB",
     false,
     kParty2,
     kBank,
     {{"cmdGetRecName", "SITA"}, {"cmdGetPaidName", "STATE"}}},
    {"ChequeBook",
     "BCB",
     true,
     kParty2,
     kBank,
     {{"cmdGetRecName", "STATE"}, {"cmdGetPaidName", "SITA"}}},
};

class CashBankForm : public CashBankFormFixture
{
protected:
    void SetUp() override
    {
        CashBankFormFixture::SetUp();
        // Vouchers dated today must fall in the open year.
        YearStartDate = QDate::currentDate().addMonths(-6);
        YearEndDate = QDate::currentDate().addMonths(6);
    }

    static QString Text(frmCashBankEntry& form, const char* box)
    {
        return Control<QLineEdit>(form, QString::fromLatin1(box)).text();
    }

    // A stored receipt of the party through the store (or a voucher of another book's type), with
    // two add/less lines.
    qlonglong StoredReceipt(double amount, const char* type = "CIR")
    {
        CashBankVoucher v;
        v.Type = QString::fromLatin1(type);
        v.Date = QDate::currentDate();
        v.PartyCode = kParty;
        v.CashBankCode = kCash;
        v.Amount = amount;
        v.AddLess = {{{kDiscount, 5}, {kRoundOff, -0.5}}};
        Voucher ledger = CashBankLedger(v);
        SaveVoucher(Db(), ledger);
        return ledger.SrNo;
    }
};

TEST_F(CashBankForm, ACashReceiptTypedFromTheKeyboardPostsItsRows)
{
    frmCashBankEntry& form = Open("CashReceipts");
    EXPECT_EQ(form.Caption(), QStringLiteral("Cash Receipt Entry"));
    EXPECT_EQ(Text(form, "txtPaidCode"), QStringLiteral("1"));
    EXPECT_EQ(Text(form, "txtPaidName"), QStringLiteral("CASH"));
    EXPECT_FALSE(form.cmdGetPaidName->isVisible());
    EXPECT_FALSE(form.txtChqDdNo->isVisible());
    EXPECT_TRUE(form.cmd(1)->isEnabled());
    EXPECT_TRUE(form.cmdInvoiceWise->isEnabled());

    Focus(form, QStringLiteral("DTPicker1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetRecName"));
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
    EXPECT_EQ(Text(form, "txtRecCode"), QStringLiteral("205"));
    EXPECT_EQ(Text(form, "txtRecName"), QStringLiteral("RAMA TEXTILES"));
    EXPECT_EQ(Control<QLabel>(form, QStringLiteral("lblRecStatus")).text(), QStringLiteral("Nill"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtAmount"));
    // What is not a number is dropped as it is typed; a pasted minus sign is dropped too.
    TypeKeys(QStringLiteral("x75"));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("75"));
    form.txtAmount->setText(QStringLiteral("-500"));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("500"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtVBNo"));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("500.00"));
    TypeKeys(QStringLiteral("B-7"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("txtDiscr"));
    TypeKeys(QStringLiteral("PART PAYMENT"));
    Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("DISC"));
    EXPECT_EQ(FocusedName(), QStringLiteral("txtExtraAmount1"));
    form.txtExtraAmount[0]->clear();
    TypeKeys(QStringLiteral("10"));
    Click(form, QStringLiteral("cmd(1)"));

    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
    EXPECT_FALSE(form.cmd(1)->isEnabled());
    EXPECT_TRUE(form.cmd(2)->isEnabled());
    EXPECT_EQ(Ledger("CIR", 1), (Rows{{1, kParty, kCash, 0, 500},
                                      {2, kCash, kParty, 500, 0},
                                      {3, kDiscount, kParty, 10, 0},
                                      {4, kParty, kDiscount, 0, 10}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR' AND BVno = 'B-7' AND "
                    "Discr = 'PART PAYMENT' AND ChqDdNo IS NULL AND Date = ?",
                    {QDate::currentDate()}),
              4);
    // The party's balance now stands beside its box.
    EXPECT_EQ(Text(form, "txtRecCurBal"), QStringLiteral("510.00"));
    EXPECT_EQ(Control<QLabel>(form, QStringLiteral("lblRecStatus")).text(),
              QStringLiteral("Credit"));
}

// The balances the ledger keeps (the boxes beside the accounts read them) follow a receipt saved,
// changed to another party and amount, and deleted on the form.
TEST_F(CashBankForm, TheKeptBalancesFollowAReceiptSavedChangedAndDeleted)
{
    frmCashBankEntry& form = Open("CashReceipts");
    form.DTPicker1->SetValue(QDate::currentDate());
    form.txtRecCode->setText(QString::number(kParty));
    form.txtAmount->setText(QStringLiteral("500.25"));
    Click(form, QStringLiteral("cmd(1)"));
    ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"));
    {
        SCOPED_TRACE("saved");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 500.25);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), -500.25);
    }

    // Another amount and another party: the update moves the rows off the first party.
    form.txtRecCode->setText(QString::number(kParty2));
    form.txtAmount->setText(QStringLiteral("450.10"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    {
        SCOPED_TRACE("changed");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 450.10);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty), 0.0);
        EXPECT_EQ(AccountCurrentBalance(Db(), kParty2), -450.10);
    }

    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    ASSERT_EQ(Count(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type = 'CIR'")), 0);
    {
        SCOPED_TRACE("deleted");
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(AccountCurrentBalance(Db(), kCash), 0.0);
    }
}

// The remarks "..." turns green with the focus and gives the green up to whatever takes the focus
// next, a control without a green of its own too; a pick list opened from it leaves it green.
TEST_F(CashBankForm, TheRemarksPickButtonIsGreenOnlyWhileItHasTheFocus)
{
    frmCashBankEntry& form = Open("CashReceipts");
    Focus(form, QStringLiteral("cmdNarration"));
    EXPECT_EQ(GreenControls(form), QStringList({QStringLiteral("cmdNarration")}));
    Click(form, QStringLiteral("cmdNarration"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    Press(Qt::Key_Escape);
    ProcessEvents();
    Activate(form);
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdNarration"));
    EXPECT_EQ(GreenControls(form), QStringList({QStringLiteral("cmdNarration")}));

    for (const char* next : {"MSHFlexGrid1", "cmd(1)", "txtRecName"}) {
        SCOPED_TRACE(next);
        Focus(form, QStringLiteral("cmdNarration"));
        Focus(form, QString::fromLatin1(next));
        const QStringList green = GreenControls(form);
        EXPECT_FALSE(green.contains(QStringLiteral("cmdNarration")))
            << green.join(' ').toStdString();
        EXPECT_TRUE(green.isEmpty() || green == QStringList({FocusedName()}))
            << green.join(' ').toStdString();
    }
}

TEST_F(CashBankForm, AReceiptSettlesTwoBillsAndWritesOffTheShortPayment)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate().addDays(-20), 120);
    AddSaleBill(2, QStringLiteral("S-2"), QDate::currentDate().addDays(-10), 500);
    frmCashBankEntry& form = Open("CashReceipts");
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
    TypeKeys(QStringLiteral("300"));
    Press(Qt::Key_Return);

    Click(form, QStringLiteral("cmdInvoiceWise"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 7), QStringLiteral("Received Amt"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("S-1"));
    EXPECT_EQ(grid.TextMatrix(1, 8), QStringLiteral("120.00"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("S-2"));
    EXPECT_FALSE(form.cmdInvoiceWise->isEnabled());
    EXPECT_FALSE(form.cmdGetRecName->isEnabled());
    EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("300.00"));

    // 100 against S-1, marked cleared: its 20 unpaid is proposed as add/less line 1.
    form.txtGridTextBox->setText(QStringLiteral("1o0"));
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("Please Enter A Numeric Value..."));
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0"));
    form.txtGridTextBox->setText(QStringLiteral("100"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("Mark OutStanding As Clear....?"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("S"));
    EXPECT_EQ(grid.TextMatrix(1, 9), QStringLiteral("100.00"));
    EXPECT_EQ(grid.TextMatrix(1, 11), QStringLiteral("Yes"));
    EXPECT_EQ(Text(form, "txtExtraAmount1"), QStringLiteral("20.00"));
    // The next bill is offered what is left of the voucher.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("200.00"));
    boxes->Answer(vbNo);
    Press(Qt::Key_Return);
    EXPECT_EQ(grid.TextMatrix(2, 11), QString());
    EXPECT_EQ(Text(form, "txtPayAmount"), QStringLiteral("300.00"));
    EXPECT_EQ(Text(form, "txtSelectedBillsAmount"), QStringLiteral("620.00"));
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdAddLessName1"));
    Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("SHORT"));
    Click(form, QStringLiteral("cmd(1)"));

    EXPECT_EQ(Ledger("CIR", 1), (Rows{{1, kParty, kCash, 0, 300},
                                      {2, kCash, kParty, 300, 0},
                                      {3, kShortPaid, kParty, 20, 0},
                                      {4, kParty, kShortPaid, 0, 20}}));
    const std::vector<Settlement> settled = LoadSettlements(Db(), QStringLiteral("CIR"), 1);
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled[0].SalPurSrNo, 1);
    EXPECT_EQ(settled[0].BillNo, QStringLiteral("S-1"));
    EXPECT_DOUBLE_EQ(settled[0].Amount, 100);
    EXPECT_DOUBLE_EQ(settled[1].Amount, 200);
    EXPECT_EQ(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 1").toString(),
              QStringLiteral("Yes"));
    EXPECT_TRUE(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 2").isNull());
}

// An amount typed against a bill and left by Tab, or by a click on Save straight from the box,
// settles the bill when the voucher is saved, asked about clearing as Enter asks (and asked before
// the save writes anything); the amount the box proposes, not typed over, settles nothing and goes
// from the box. Escape takes a typed amount back: nothing is asked, the bill's cell keeps what it
// held, Escape on the grid gives the box back showing it, and the save settles nothing.
TEST_F(CashBankForm, AnAmountLeftByTabIsSettledAndAProposalIsNot)
{
    struct Case
    {
        const char* name;
        const char* typed; // nullptr: the proposal left as it stands
        Qt::Key leave;     // Qt::Key_unknown: Save clicked while the box has the focus
        std::vector<double> settled;
    };
    const Case cases[] = {{"typed, Tab", "100", Qt::Key_Tab, {100}},
                          {"typed, Save from the box", "150", Qt::Key_unknown, {150}},
                          {"proposed, Tab", nullptr, Qt::Key_Tab, {}},
                          {"typed, Escape", "2000", Qt::Key_Escape, {}}};
    qlonglong srNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddSaleBill(srNo + 1, QStringLiteral("S-%1").arg(srNo + 1),
                    QDate::currentDate().addDays(-20), 200);
        frmCashBankEntry& form = Open("CashReceipts");
        if (form.Record().cmd(0)->isEnabled())
            Click(form, QStringLiteral("cmd(0)"));
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
        TypeKeys(QStringLiteral("300"));
        Press(Qt::Key_Return);
        Click(form, QStringLiteral("cmdInvoiceWise"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        const qsizetype shown = boxes->Prompts().size();
        const bool asked = c.typed && c.leave != Qt::Key_Escape;
        int levelWhenAsked = -1;
        if (asked) {
            // "Mark OutStanding As Clear....?"
            boxes->Answer(vbNo, [&] { levelWhenAsked = Db().TransLevel(); });
        }
        if (c.typed)
            Retype(form, QStringLiteral("txtGridTextBox"), QString::fromLatin1(c.typed));
        if (c.leave != Qt::Key_unknown) {
            Press(c.leave);
            EXPECT_EQ(form.txtGridTextBox->text(), form.MSHFlexGrid1->Text());
        }
        if (c.leave == Qt::Key_Escape) {
            EXPECT_EQ(FocusedName(), QStringLiteral("MSHFlexGrid1"));
            EXPECT_EQ(form.MSHFlexGrid1->Text(), QStringLiteral("0"));
            EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 0), QString()) << "the bill is not marked";
            Press(Qt::Key_Escape);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
            EXPECT_EQ(form.txtGridTextBox->text(), QStringLiteral("0"));
        }
        Click(form, QStringLiteral("cmd(1)"));
        EXPECT_EQ(boxes->Prompts().mid(shown),
                  asked ? QStringList{QStringLiteral("Mark OutStanding As Clear....?")}
                        : QStringList());
        if (asked)
            EXPECT_EQ(levelWhenAsked, 0) << "asked outside the save's transaction";
        ASSERT_EQ(form.txtSrNo->text().toLongLong(), ++srNo)
            << boxes->Prompts().join('|').toStdString();
        std::vector<double> settled;
        for (const Settlement& s : LoadSettlements(Db(), QStringLiteral("CIR"), srNo))
            settled.push_back(s.Amount);
        EXPECT_EQ(settled, c.settled);
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A cash bill was paid when it was made: cash put into the bank (a slip from the cash account) or
// drawn from it (a cheque to the cash account) finds no bill to settle, and a party's receipt or
// payment is offered its credit bills only.
TEST_F(CashBankForm, CashBillsAreNeverOfferedForSettlement)
{
    const QDate today = QDate::currentDate();
    AddSaleBill(1, QStringLiteral("C-1"), today.addDays(-20), 2362, kCash);
    AddSaleBill(2, QStringLiteral("S-2"), today.addDays(-10), 500);
    AddPurchaseBill(1, QStringLiteral("C-12"), today.addDays(-15), 3255, kCash);
    AddPurchaseBill(2, QStringLiteral("P-2"), today.addDays(-5), 900);
    Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                "BookCode, InvoiceAmt) VALUES (1, 'GPR', ?, 'G-3', ?, 3, 75)"),
                 {today.addDays(-4), kCash});

    struct Case
    {
        const char* book;
        std::vector<std::pair<const char*, const char*>> picks; // button, name
        QStringList offered;
    };
    const std::vector<Case> cases = {
        {"SlipBook", {{"cmdGetRecName", "CASH"}, {"cmdGetPaidName", "STATE"}}, {}},
        {"ChequeBook", {{"cmdGetRecName", "STATE"}, {"cmdGetPaidName", "CASH"}}, {}},
        {"CashReceipts", {{"cmdGetRecName", "RAMA"}}, {"S-2"}},
        {"CashPayments", {{"cmdGetPaidName", "RAMA"}}, {"P-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        frmCashBankEntry& form = Open(c.book);
        for (const auto& [button, name] : c.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        form.txtAmount->setText(QStringLiteral("100"));
        const qsizetype shown = boxes->Prompts().size();
        Click(form, QStringLiteral("cmdInvoiceWise"));
        QStringList offered;
        for (int row = 1; row < form.MSHFlexGrid1->Rows(); ++row)
            if (!form.MSHFlexGrid1->TextMatrix(row, 3).isEmpty())
                offered << form.MSHFlexGrid1->TextMatrix(row, 3);
        EXPECT_EQ(offered, c.offered);
        if (c.offered.isEmpty())
            EXPECT_EQ(boxes->Prompts().mid(shown),
                      QStringList{"OutStanding Invoices do Not Exist..."});
        form.UnloadWithoutAsking();
    }
}

// Delete on the balance column takes a bill off the list without a question; elsewhere it does
// nothing; the last bill leaves an empty list with its titles.
TEST_F(CashBankForm, DeleteOnTheBalanceColumnRemovesABill)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate().addDays(-20), 120);
    AddSaleBill(2, QStringLiteral("S-2"), QDate::currentDate().addDays(-10), 500);
    frmCashBankEntry& form = Open("CashReceipts");
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
    TypeKeys(QStringLiteral("300"));
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmdInvoiceWise"));
    FlexGrid& grid = *form.MSHFlexGrid1;
    ASSERT_EQ(grid.Rows(), 3);

    const auto pressDeleteAt = [&](int row, int col) {
        grid.SetRow(row);
        grid.SetCol(col);
        grid.setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Delete);
    };
    pressDeleteAt(1, 9);
    EXPECT_EQ(grid.Rows(), 3);
    pressDeleteAt(1, 8);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("S-2"));
    pressDeleteAt(1, 8);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.TextMatrix(1, 3).isEmpty());
    EXPECT_EQ(grid.TextMatrix(0, 8), QStringLiteral("Balance Amt"));
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join(u'|').toStdString();
}

// A bill taken out of the grid takes its amounts out of the totals and its short payment out of
// the write-off at once, and the voucher saved then neither settles nor writes off that bill. A
// receipt of 10,000: S-1 (5,000) 4,000 and cleared, its 1,000 written off to SHORT PAID; S-2
// (12,000) 6,000. Deleting S-1 leaves 12,000.00 / 6,000.00 and no write-off; deleting S-2 leaves
// 5,000.00 / 4,000.00 and S-1's write-off. Opened again, the receipt that settled both loses S-1's
// write-off with S-1 on its update.
TEST_F(CashBankForm, ABillDeletedFromTheGridTakesItsAmountsAndItsWriteOffWithIt)
{
    struct Case
    {
        const char* name;
        int row; // the line deleted
        const char* bills;
        const char* paid;
        const char* writeOff;
        Rows ledger;
        std::vector<std::pair<const char*, double>> settled;
        bool s1Cleared;
    };
    const Case cases[] = {
        {"ClearedBillDeleted",
         1,
         "12000.00",
         "6000.00",
         "0.00",
         {{1, kParty, kCash, 0, 10000}, {2, kCash, kParty, 10000, 0}},
         {{"S-2", 6000}},
         false},
        {"OtherBillDeleted",
         2,
         "5000.00",
         "4000.00",
         "1000.00",
         {{1, kParty, kCash, 0, 10000},
          {2, kCash, kParty, 10000, 0},
          {3, kShortPaid, kParty, 1000, 0},
          {4, kParty, kShortPaid, 0, 1000}},
         {{"S-1", 4000}},
         true},
    };
    const auto pressDeleteAt = [](FlexGrid& grid, int row) {
        grid.SetRow(row);
        grid.SetCol(8);
        grid.setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Delete);
        EXPECT_EQ(grid.Rows(), 2) << "the line is deleted";
    };
    const auto settledBills = [this](qlonglong srNo) {
        std::vector<std::pair<QString, double>> bills;
        for (const Settlement& s : LoadSettlements(Db(), QStringLiteral("CIR"), srNo))
            bills.emplace_back(s.BillNo, s.Amount);
        return bills;
    };
    const auto expected = [](const Case& c) {
        std::vector<std::pair<QString, double>> bills;
        for (const auto& [bill, amount] : c.settled)
            bills.emplace_back(QString::fromLatin1(bill), amount);
        return bills;
    };
    // Types the receipt of both bills, S-1 cleared and its write-off given its account.
    const auto typeReceipt = [this](frmCashBankEntry& form) {
        Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
        TypeKeys(QStringLiteral("10000"));
        Press(Qt::Key_Return);
        Click(form, QStringLiteral("cmdInvoiceWise"));
        form.txtGridTextBox->setText(QStringLiteral("4000"));
        boxes->Answer(vbYes);
        Press(Qt::Key_Return);
        form.txtGridTextBox->setText(QStringLiteral("6000"));
        boxes->Answer(vbNo);
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(form, "txtSelectedBillsAmount"), QStringLiteral("17000.00"));
        EXPECT_EQ(Text(form, "txtPayAmount"), QStringLiteral("10000.00"));
        EXPECT_EQ(Text(form, "txtExtraAmount1"), QStringLiteral("1000.00"));
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("SHORT"));
    };
    const auto totals = [](frmCashBankEntry& form) {
        return QStringList{Text(form, "txtSelectedBillsAmount"), Text(form, "txtPayAmount"),
                           Text(form, "txtExtraAmount1")};
    };

    // No voucher, and the two bills open (added afresh with `bills`).
    const auto clear = [this](bool bills) {
        for (const char* sql : {"DELETE FROM tbl_TrnMan", "DELETE FROM tbl_OutStandingRecPay",
                                "UPDATE tbl_SalMan SET MarkOutStandingCleared = NULL"})
            Db().Execute(QString::fromLatin1(sql));
        if (!bills)
            return;
        Db().Execute(QStringLiteral("DELETE FROM tbl_SalMan"));
        AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate().addDays(-20), 5000);
        AddSaleBill(2, QStringLiteral("S-2"), QDate::currentDate().addDays(-10), 12000);
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(true);

        // A new receipt.
        frmCashBankEntry& form = Open("CashReceipts");
        typeReceipt(form);
        pressDeleteAt(*form.MSHFlexGrid1, c.row);
        EXPECT_EQ(totals(form), (QStringList{c.bills, c.paid, c.writeOff}));
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"))
            << boxes->Prompts().join(u'|').toStdString();
        EXPECT_EQ(Ledger("CIR", 1), c.ledger);
        EXPECT_EQ(settledBills(1), expected(c));
        EXPECT_EQ(
            Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 1").toString() ==
                QLatin1String("Yes"),
            c.s1Cleared);

        // The same receipt saved with both bills, opened again and updated without one.
        FormHost::DestroyAll();
        ProcessEvents();
        clear(false);
        frmCashBankEntry& both = Open("CashReceipts");
        typeReceipt(both);
        Click(both, QStringLiteral("cmd(1)"));
        const qlonglong srNo = Text(both, "txtSrNo").toLongLong();
        ASSERT_NE(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        FormHost::DestroyAll();
        ProcessEvents();
        frmCashBankEntry& again = Open("CashReceipts");
        ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
        EXPECT_EQ(totals(again), (QStringList{"17000.00", "10000.00", "1000.00"}));
        pressDeleteAt(*again.MSHFlexGrid1, c.row);
        EXPECT_EQ(totals(again), (QStringList{c.bills, c.paid, c.writeOff}));
        boxes->Answer(vbYes);
        Click(again, QStringLiteral("cmd(2)"));
        EXPECT_EQ(Ledger("CIR", srNo), c.ledger);
        EXPECT_EQ(settledBills(srNo), expected(c));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

TEST_F(CashBankForm, OutstandingNeedsAPartyWithOpenBills)
{
    frmCashBankEntry& form = Open("CashPayments");
    EXPECT_EQ(Text(form, "txtRecCode"), QStringLiteral("1"));
    Click(form, QStringLiteral("cmdInvoiceWise"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Party Not Selected...")});

    Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("SITA"));
    Click(form, QStringLiteral("cmdInvoiceWise"));
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("OutStanding Invoices do Not Exist..."));
    EXPECT_TRUE(form.MSHFlexGrid1->TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(form.cmdInvoiceWise->isEnabled());
}

TEST_F(CashBankForm, UpdateKeepsSettlementsAndEveryAddLessLine)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate(), 1000);
    const qlonglong srNo = StoredReceipt(400);
    CashBankVoucher v;
    v.Type = QStringLiteral("CIR");
    v.SrNo = srNo;
    v.Date = QDate::currentDate();
    v.PartyCode = kParty;
    WriteSettlements(Db(), v, {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 400, false}});

    frmCashBankEntry& form = Open("CashReceipts");
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(srNo));
    EXPECT_EQ(Text(form, "txtAddLessName1"), QStringLiteral("DISCOUNT"));
    EXPECT_EQ(Text(form, "txtExtraAmount1"), QStringLiteral("5.00"));
    EXPECT_EQ(Text(form, "txtAddLessName2"), QStringLiteral("ROUND OFF"));
    EXPECT_EQ(Text(form, "txtExtraAmount2"), QStringLiteral("-0.50"));
    // The bill it settled is shown against it: open before this voucher, and what it took.
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("S"));
    EXPECT_EQ(grid.TextMatrix(1, 8), QStringLiteral("1000.00"));
    EXPECT_EQ(grid.TextMatrix(1, 9), QStringLiteral("400.00"));
    EXPECT_FALSE(form.cmdInvoiceWise->isEnabled());

    Db().Execute(QStringLiteral("UPDATE tbl_TrnMan SET Reconciled = 1, ReconciledDate = ? WHERE "
                                "Type = 'CIR'"),
                 {QDate::currentDate()});
    form.txtAmount->setText(QStringLiteral("450.00"));
    boxes->Answer(vbYes);
    Click(form, QStringLiteral("cmd(2)"));
    // The add/less rows are the same entries as before and stay cleared; the changed pair not.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR' AND Reconciled = 1"), 4);

    EXPECT_EQ(Ledger("CIR", srNo), (Rows{{1, kParty, kCash, 0, 450},
                                         {2, kCash, kParty, 450, 0},
                                         {3, kDiscount, kParty, 5, 0},
                                         {4, kParty, kDiscount, 0, 5},
                                         {5, kRoundOff, kParty, 0, 0.5},
                                         {6, kParty, kRoundOff, 0.5, 0}}));
    const std::vector<Settlement> settled = LoadSettlements(Db(), QStringLiteral("CIR"), srNo);
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_DOUBLE_EQ(settled[0].Amount, 400);
}

// Every add/less line of every book, typed from the keyboard after a bill is settled (lines 2 to 5
// take an account only then): each line's "..." opens the account list, the account picked and the
// amount typed (of either sign) post under that line's own account, row A then row B, the voucher
// balanced; opened again, every line shows its own account and amount in its own place.
TEST_F(CashBankForm, EveryAddLessLineOfEveryBookPostsItsOwnAccountAndAmount)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) VALUES "
                                "(414, 'RATE DIFFERENCE', '6000', 0)"));
    struct Line
    {
        const char* name;
        qlonglong account;
        const char* amount;
    };
    const Line lines[] = {{"DISC", kDiscount, "10.00"},
                          {"BANK C", kBankCharges, "-2.50"},
                          {"SHORT", kShortPaid, "7.25"},
                          {"ROUND", kRoundOff, "3.00"},
                          {"RATE", 414, "-1.10"}};
    for (size_t b = 0; b < std::size(kBookCases); ++b) {
        const CashBankBookCase& book = kBookCases[b];
        SCOPED_TRACE(book.book);
        const bool receipt = !book.purchase;
        if (book.purchase)
            AddPurchaseBill(qlonglong(b) + 1, QStringLiteral("P-%1").arg(b), QDate::currentDate(),
                            1000, book.party);
        else
            AddSaleBill(qlonglong(b) + 1, QStringLiteral("S-%1").arg(b), QDate::currentDate(), 1000,
                        book.party);

        frmCashBankEntry& form = Open(book.book);
        for (const auto& [button, name] : book.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        Retype(form, QStringLiteral("txtAmount"), QStringLiteral("300"));
        Focus(form, QStringLiteral("cmdInvoiceWise"));
        Press(Qt::Key_Space);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        boxes->Answer(vbNo); // the bill is not cleared
        Press(Qt::Key_Return);
        for (size_t i = 0; i < std::size(lines); ++i) {
            const QString n = QString::number(i + 1);
            Focus(form, QStringLiteral("cmdAddLessName") + n);
            Press(Qt::Key_Space);
            ASSERT_TRUE(frmHelp::IsLoaded()) << "line " << n.toStdString();
            PickFromHelp(QString::fromLatin1(lines[i].name));
            Activate(form);
            EXPECT_EQ(FocusedName(), QStringLiteral("txtExtraAmount") + n);
            Retype(form, QStringLiteral("txtExtraAmount") + n,
                   QString::fromLatin1(lines[i].amount));
        }
        Focus(form, QStringLiteral("cmd(1)"));
        Press(Qt::Key_Space);
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        ASSERT_EQ(srNo, 1) << boxes->Prompts().join(u'|').toStdString();

        // Row A books the line's account against the party, row B the party against it; a
        // positive amount stands on the side the party's own row does not.
        Rows expected{{1, book.party, book.cashBank, receipt ? 0 : 300, receipt ? 300 : 0},
                      {2, book.cashBank, book.party, receipt ? 300 : 0, receipt ? 0 : 300}};
        for (const Line& line : lines) {
            const double a = QString::fromLatin1(line.amount).toDouble();
            const bool accountDebited = receipt == (a > 0);
            const double amount = std::abs(a);
            const qlonglong next = qlonglong(expected.size()) + 1;
            expected.emplace_back(next, line.account, book.party, accountDebited ? amount : 0,
                                  accountDebited ? 0 : amount);
            expected.emplace_back(next + 1, book.party, line.account, accountDebited ? 0 : amount,
                                  accountDebited ? amount : 0);
        }
        const Rows stored = Ledger(QString::fromLatin1(book.type), srNo);
        EXPECT_EQ(stored, expected);
        double debits = 0, credits = 0;
        for (const LedgerRow& row : stored) {
            debits += std::get<3>(row);
            credits += std::get<4>(row);
        }
        EXPECT_NEAR(debits, credits, 0.001);

        frmCashBankEntry::Get().Unload();
        frmCashBankEntry& again = Open(book.book);
        ASSERT_EQ(Text(again, "txtSrNo"), QStringLiteral("1"));
        for (size_t i = 0; i < std::size(lines); ++i) {
            const QString n = QString::number(i + 1);
            EXPECT_TRUE(again.txtAddLessName[i]->text().startsWith(QLatin1String(lines[i].name)))
                << n.toStdString() << " shows " << again.txtAddLessName[i]->text().toStdString();
            EXPECT_EQ(again.txtExtraAmount[i]->text(), QString::fromLatin1(lines[i].amount))
                << n.toStdString();
        }
        frmCashBankEntry::Get().Unload();
    }
}

// A receipt that settles a bill keeps its party: the pick button is shut, and an update that
// names another party anyway is refused with the stored voucher untouched, so the bill's receipt
// never stands under a party the bill does not belong to.
TEST_F(CashBankForm, ASettledReceiptKeepsItsParty)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate(), 1000);
    const qlonglong srNo = StoredReceipt(400);
    CashBankVoucher v;
    v.Type = QStringLiteral("CIR");
    v.SrNo = srNo;
    v.Date = QDate::currentDate();
    v.PartyCode = kParty;
    WriteSettlements(Db(), v, {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 400, false}});

    frmCashBankEntry& form = Open("CashReceipts");
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(srNo));
    EXPECT_FALSE(form.cmdGetRecName->isEnabled());

    form.txtRecCode->setText(QString::number(kParty2));
    Click(form, QStringLiteral("cmd(2)"));
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_TRUE(boxes->Shown().back().prompt.startsWith(
        QStringLiteral("Bills Are Settled Against This Voucher. Party Can Not Be Changed...")))
        << boxes->Shown().back().prompt.toStdString();
    EXPECT_EQ(std::get<1>(Ledger("CIR", srNo).front()), kParty);
    EXPECT_EQ(LoadSettlements(Db(), QStringLiteral("CIR"), srNo).size(), 1u);

    // A receipt without settlements may change its party.
    const qlonglong unsettled = StoredReceipt(50);
    Click(form, QStringLiteral("cmd(8)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(unsettled));
    EXPECT_TRUE(form.cmdGetRecName->isEnabled());
}

TEST_F(CashBankForm, DeleteRemovesOnlyTheVouchersRowsAndNoCancelsQuietly)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate(), 1000);
    const qlonglong first = StoredReceipt(100);
    const qlonglong second = StoredReceipt(200);
    CashBankVoucher v;
    v.Type = QStringLiteral("CIR");
    v.Date = QDate::currentDate();
    v.PartyCode = kParty;
    for (qlonglong srNo : {first, second}) {
        v.SrNo = srNo;
        WriteSettlements(Db(), v, {{1, QStringLiteral("SAL"), QStringLiteral("S-1"), 50, true}});
    }

    frmCashBankEntry& form = Open("CashReceipts");
    Click(form, QStringLiteral("cmd(8)")); // Last
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(second));
    boxes->Answer(vbNo);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts(), QStringList{QStringLiteral("Are You Sure..?")});
    EXPECT_EQ(Ledger("CIR", second).size(), 6u);

    // S-1 is marked by the first receipt's settlement as well: asked, the user keeps that mark.
    boxes->Answer(vbYes).Answer(vbYes);
    Click(form, QStringLiteral("cmd(5)"));
    EXPECT_EQ(boxes->Prompts().last(),
              QStringLiteral("Bill S-1 Is Marked Cleared By Voucher CIR %1, But Will Owe What "
                             "This Voucher Paid Of It. Keep It Marked Cleared....?")
                  .arg(first));
    EXPECT_TRUE(Ledger("CIR", second).empty());
    EXPECT_EQ(Ledger("CIR", first).size(), 6u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ?", {second}),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE RecPaySrNo = ?", {first}), 1);
    // The bill stays marked as cleared, as kept.
    EXPECT_EQ(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan WHERE SrNo = 1").toString(),
              QStringLiteral("Yes"));
    // A blank new voucher follows, its party to be picked.
    EXPECT_TRUE(Text(form, "txtSrNo").isEmpty());
    EXPECT_TRUE(Text(form, "txtRecCode").isEmpty());
    EXPECT_TRUE(Control<QPushButton>(form, QStringLiteral("cmd(1)")).isEnabled());
}

TEST_F(CashBankForm, ABookEmptiedOnAnotherPcClosesTheFormOnUpdateOrDelete)
{
    for (const char* button : {"cmd(2)", "cmd(5)"}) { // Update, Delete
        const qlonglong srNo = StoredReceipt(100);
        frmCashBankEntry& form = Open("CashReceipts");
        ASSERT_EQ(Text(form, "txtSrNo"), QString::number(srNo));
        // The other PC removes every receipt while the question is open.
        boxes->Answer(vbYes, [this] {
            OtherPc()->Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = 'CIR'"));
        });
        Click(form, QString::fromLatin1(button));
        ProcessEvents();
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Data has been Deleted..."))
            << button;
        EXPECT_EQ(boxes->Shown().back().icon, vbInformation) << button;
        EXPECT_FALSE(frmCashBankEntry::IsLoaded()) << button;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'"), 0) << button;
    }
}

// The next cheque follows the bank's cheque of the highest serial (211): not its first cheque,
// which bears its highest number and latest date, nor another bank's cheque written after both.
TEST_F(CashBankForm, ChequeBookProposesTheNextChequeAndChecksBothAccounts)
{
    Db().Execute(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode, OpBal) "
                                "VALUES (121, 'BANK OF BARODA', '6000', 0)"));
    struct Cheque
    {
        qlonglong bank;
        const char* number;
        int daysAgo;
    };
    for (const Cheque& c :
         {Cheque{kBank, "305", 1}, Cheque{kBank, "211", 5}, Cheque{121, "500", 0}}) {
        CashBankVoucher cheque;
        cheque.Type = QStringLiteral("BCB");
        cheque.Date = QDate::currentDate().addDays(-c.daysAgo);
        cheque.PartyCode = kParty;
        cheque.CashBankCode = c.bank;
        cheque.Amount = 75;
        cheque.ChqDdNo = QString::fromLatin1(c.number);
        Voucher ledger = CashBankLedger(cheque);
        SaveVoucher(Db(), ledger);
    }

    frmCashBankEntry& form = Open("ChequeBook");
    EXPECT_EQ(form.Caption(), QStringLiteral("Bank Cheque Entry"));
    EXPECT_EQ(Text(form, "txtRecCode"), QStringLiteral("120"));
    EXPECT_EQ(Text(form, "txtChqDdNo"), QStringLiteral("305")); // the first cheque, shown
    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_EQ(Text(form, "txtChqDdNo"), QStringLiteral("212"));
    EXPECT_TRUE(Text(form, "txtPaidCode").isEmpty());

    // A bank without cheques proposes nothing.
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("CASH"));
    EXPECT_TRUE(Text(form, "txtChqDdNo").isEmpty());
    EXPECT_EQ(FocusedName(), QStringLiteral("cmdGetPaidName"));

    form.txtRecCode->clear();
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("Party Not Entered...\r\n\nParty Not Entered...\r\n\n"));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("Data Entry"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'BCB'"), 6); // the three stored
}

TEST_F(CashBankForm, DatesOutsideTheYearAreRefused)
{
    frmCashBankEntry& form = Open("CashReceipts");
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
    form.DTPicker1->SetValue(YearEndDate.addDays(1));
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("Date Out Of Range...\r\n\n"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'"), 0);
    form.DTPicker1->SetValue(YearEndDate);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'"), 2);
}

TEST_F(CashBankForm, SearchFindsASerialOrSaysItIsNotThere)
{
    StoredReceipt(100);
    StoredReceipt(200);
    frmCashBankEntry& form = Open("CashReceipts");
    boxes->Type(QStringLiteral("2"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("200.00"));
    boxes->Type(QStringLiteral("9"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("This Serial Does Not Exists..."));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2"));
    boxes->Type(QStringLiteral("abc"));
    Click(form, QStringLiteral("cmd(10)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QStringLiteral("2"));
}

// Each book searches its own vouchers: each holds voucher 1 and one more, under a serial number no
// other book holds (receipt 2, payment 3, slip 4, cheque 5). Search shows the book's own; the next
// book's serial is not there and the voucher shown stays.
TEST_F(CashBankForm, SearchFindsASerialOfItsOwnBookOnly)
{
    const struct
    {
        const char* book;
        const char* type;
    } books[] = {{"CashReceipts", "CIR"},
                 {"CashPayments", "CEP"},
                 {"SlipBook", "BSB"},
                 {"ChequeBook", "BCB"}};
    for (int b = 0; b < 4; ++b) {
        for (int n = 1; n <= b + 2; ++n)
            ASSERT_EQ(StoredReceipt(100 * (b + 1) + n, books[b].type), n);
        Db().Execute(
            QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = ? AND SrNo BETWEEN 2 AND ?"),
            {QString::fromLatin1(books[b].type), b + 1});
    }
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(books[b].book);
        const QString own = QString::number(b + 2);
        frmCashBankEntry& form = Open(books[b].book);
        ASSERT_EQ(Text(form, "txtSrNo"), QStringLiteral("1"));
        boxes->Type(own);
        Click(form, QStringLiteral("cmd(10)"));
        EXPECT_EQ(Text(form, "txtSrNo"), own);
        EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("%1.00").arg(100 * (b + 1) + b + 2));
        boxes->Type(QString::number((b + 1) % 4 + 2));
        Click(form, QStringLiteral("cmd(10)"));
        EXPECT_EQ(boxes->Prompts().back(), QStringLiteral("This Serial Does Not Exists..."));
        EXPECT_EQ(Text(form, "txtSrNo"), own);
        form.Unload();
        ProcessEvents();
    }
}

// A book's moves walk its own vouchers by serial number, one stop per voucher whatever its rows:
// a cash payment numbered between two receipts is not a receipt's neighbour.
TEST_F(CashBankForm, MovesWalkOnlyTheBooksVouchersBySerial)
{
    const qlonglong first = StoredReceipt(100);
    const qlonglong gap = StoredReceipt(200);
    const qlonglong last = StoredReceipt(300);
    Db().Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = 'CIR' AND SrNo = ?"), {gap});
    for (int n = 0; n < 2; ++n)
        StoredReceipt(50, "CEP");
    // The second payment carries the serial number the receipts lack.
    ASSERT_EQ(Db().Scalar(QStringLiteral("SELECT count(*) FROM tbl_TrnMan WHERE Type = 'CEP' AND "
                                         "SrNo = ? AND TrnSrno = 1"),
                          {gap})
                  .toInt(),
              1);
    frmCashBankEntry& form = Open("CashReceipts");
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(first));
    Click(form, QStringLiteral("cmd(4)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(last));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("300.00"));
    Click(form, QStringLiteral("cmd(3)"));
    EXPECT_EQ(Text(form, "txtSrNo"), QString::number(first));
    EXPECT_EQ(Text(form, "txtAmount"), QStringLiteral("100.00"));
}

TEST_F(CashBankForm, AReadLoginIsToldAndNothingIsWritten)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate::currentDate(), 100);
    CompanyConnection = OtherPc(true);
    frmCashBankEntry& form = Open("CashReceipts");
    Pick(form, QStringLiteral("cmdGetRecName"), QStringLiteral("RAMA"));
    TypeKeys(QStringLiteral("100"));
    Click(form, QStringLiteral("cmdInvoiceWise"));
    boxes->Answer(vbYes);
    Press(Qt::Key_Return);
    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_TRUE(Text(form, "txtSrNo").isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay"), 0);
    EXPECT_TRUE(Value("SELECT MarkOutStandingCleared FROM tbl_SalMan").isNull());
}

TEST_F(CashBankForm, ClosingAnUnsavedVoucherAsksFirst)
{
    frmCashBankEntry& form = Open("CashReceipts");
    boxes->Answer(vbNo);
    EXPECT_FALSE(form.Unload());
    EXPECT_EQ(boxes->Prompts().back(),
              QStringLiteral("This Entry Has Not Been Saved. Want To Continue Without Saving...?"));
    EXPECT_TRUE(frmCashBankEntry::IsLoaded());
    boxes->Answer(vbYes);
    EXPECT_TRUE(form.Unload());
}

// Every date and amount of a voucher that settles a bill, in each book, survives its save, the
// form opened again and an update: the voucher's date, amount, cheque number and add/less line and
// the amount set against a bill part settled by an earlier voucher, as stored and as the form
// shows them again (the bill's amount, what was settled on it before this voucher, its balance
// then). The voucher is first dated on the year's last day, the day its bill list is read up to.
TEST_F(CashBankForm, EveryDateAndAmountOfASettlingVoucherSurvivesSaveReopenAndUpdate)
{
    enum
    {
        colBillNo = 3,
        colAmount = 6,
        colSettled = 7,
        colBalance = 8,
        colAdjusted = 9,
    };
    struct Typed
    {
        QDate date;
        QString amount, cheque, addLess, settled;
    };
    for (size_t b = 0; b < std::size(kBookCases); ++b) {
        const CashBankBookCase& book = kBookCases[b];
        SCOPED_TRACE(book.book);
        const bool bank = book.cashBank == kBank;
        const qlonglong billSrNo = qlonglong(b) + 1;
        const QString billNo = QStringLiteral("B-%1").arg(book.type);
        if (book.purchase)
            AddPurchaseBill(billSrNo, billNo, YearEndDate.addDays(-40), 1000, book.party);
        else
            AddSaleBill(billSrNo, billNo, YearEndDate.addDays(-40), 1000, book.party);
        // An earlier voucher of the book settled 100 of the bill.
        CashBankVoucher earlier;
        earlier.Type = QString::fromLatin1(book.type);
        earlier.Date = YearEndDate.addDays(-20);
        earlier.PartyCode = book.party;
        earlier.CashBankCode = book.cashBank;
        earlier.Amount = 100;
        Voucher ledger = CashBankLedger(earlier);
        SaveVoucher(Db(), ledger);
        earlier.SrNo = ledger.SrNo;
        WriteSettlements(Db(), earlier,
                         {{billSrNo, book.purchase ? QStringLiteral("PUR") : QStringLiteral("SAL"),
                           billNo, 100, false}});

        // Stored and shown again as typed.
        const auto expectKept = [&](const Typed& typed, qlonglong srNo) {
            const QString type = QString::fromLatin1(book.type);
            const auto rows = ReadRows(Db(),
                                       QStringLiteral("SELECT * FROM tbl_TrnMan WHERE Type = ? AND "
                                                      "SrNo = ? ORDER BY TrnSrno"),
                                       {type, srNo});
            ASSERT_EQ(rows.size(), 4);
            double debits = 0, credits = 0;
            for (const QVariantMap& row : rows) {
                EXPECT_EQ(row.value("Date").toDate(), typed.date);
                EXPECT_EQ(row.value("ChqDdNo").toString(), bank ? typed.cheque : QString());
                debits += row.value("Damt").toDouble();
                credits += row.value("Camt").toDouble();
                const double amount = row.value("Damt").toDouble() + row.value("Camt").toDouble();
                const qlonglong acc = row.value("AccCode").toLongLong();
                const qlonglong ref = row.value("RefAccCode").toLongLong();
                if (acc == kDiscount || ref == kDiscount)
                    EXPECT_DOUBLE_EQ(amount, typed.addLess.toDouble());
                else
                    EXPECT_DOUBLE_EQ(amount, typed.amount.toDouble());
            }
            EXPECT_DOUBLE_EQ(debits, credits);
            const auto settled = ReadRows(Db(),
                                          QStringLiteral("SELECT * FROM tbl_OutStandingRecPay "
                                                         "WHERE RecPayType = ? AND RecPaySrNo = ?"),
                                          {type, srNo});
            ASSERT_EQ(settled.size(), 1);
            EXPECT_EQ(settled[0].value("RecPayDate").toDate(), typed.date);
            EXPECT_DOUBLE_EQ(settled[0].value("RecPayAmount").toDouble(), typed.settled.toDouble());
            EXPECT_EQ(settled[0].value("BillNo").toString(), billNo);

            frmCashBankEntry::Get().Unload();
            frmCashBankEntry& again = Open(book.book);
            Click(again, QStringLiteral("cmd(8)")); // the last voucher of the book
            ASSERT_EQ(Text(again, "txtSrNo"), QString::number(srNo));
            EXPECT_EQ(again.DTPicker1->Value().toDate(), typed.date);
            EXPECT_EQ(Text(again, "txtAmount").toDouble(), typed.amount.toDouble());
            if (bank)
                EXPECT_EQ(Text(again, "txtChqDdNo"), typed.cheque);
            EXPECT_EQ(Text(again, "txtAddLessName1"), QStringLiteral("DISCOUNT"));
            EXPECT_EQ(Text(again, "txtExtraAmount1").toDouble(), typed.addLess.toDouble());
            const FlexGrid& grid = *again.MSHFlexGrid1;
            EXPECT_EQ(grid.TextMatrix(1, colBillNo), billNo);
            EXPECT_EQ(grid.TextMatrix(1, colAmount), QStringLiteral("1000.00"));
            EXPECT_EQ(grid.TextMatrix(1, colSettled), QStringLiteral("100.00"));
            EXPECT_EQ(grid.TextMatrix(1, colBalance), QStringLiteral("900.00"));
            EXPECT_EQ(grid.TextMatrix(1, colAdjusted).toDouble(), typed.settled.toDouble());
        };

        frmCashBankEntry& form = Open(book.book);
        Click(form, QStringLiteral("cmd(0)"));
        const Typed first{YearEndDate, QStringLiteral("300.50"), QStringLiteral("004711"),
                          QStringLiteral("12.25"), QStringLiteral("300.50")};
        form.DTPicker1->SetValue(first.date);
        for (const auto& [button, name] : book.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        Retype(form, QStringLiteral("txtAmount"), first.amount);
        if (bank)
            Retype(form, QStringLiteral("txtChqDdNo"), first.cheque);
        Click(form, QStringLiteral("cmdInvoiceWise"));
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        EXPECT_EQ(form.txtGridTextBox->text(), first.settled); // the voucher's amount proposed
        boxes->Answer(vbNo);                                   // not marked cleared
        Press(Qt::Key_Return);
        // Add/less line 1 after the bills: the grid's totals propose it anew.
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("DISC"));
        Retype(form, QStringLiteral("txtExtraAmount1"), first.addLess);
        Click(form, QStringLiteral("cmd(1)"));
        const qlonglong srNo = Text(form, "txtSrNo").toLongLong();
        ASSERT_GT(srNo, earlier.SrNo) << boxes->Prompts().join(u'|').toStdString();
        {
            SCOPED_TRACE("saved");
            expectKept(first, srNo);
        }

        frmCashBankEntry& shown = frmCashBankEntry::Get();
        const Typed second{YearEndDate.addDays(-2), QStringLiteral("350.75"),
                           QStringLiteral("004712"), QStringLiteral("15.40"),
                           QStringLiteral("340.75")};
        shown.DTPicker1->SetValue(second.date);
        Retype(shown, QStringLiteral("txtAmount"), second.amount);
        if (bank)
            Retype(shown, QStringLiteral("txtChqDdNo"), second.cheque);
        ClickCell(*shown.MSHFlexGrid1, 1, colAdjusted);
        Retype(shown, QStringLiteral("txtGridTextBox"), second.settled);
        boxes->Answer(vbNo);
        Press(Qt::Key_Return);
        Retype(shown, QStringLiteral("txtExtraAmount1"), second.addLess);
        boxes->Answer(vbYes);
        Click(shown, QStringLiteral("cmd(2)"));
        {
            SCOPED_TRACE("updated");
            expectKept(second, srNo);
        }
        frmCashBankEntry::Get().Unload();
    }
}

struct SlipCase
{
    const char* book;
    QStringList lines; // texts the slip must carry
    QStringList absent;
};

class VoucherSlip : public CashBankForm, public ::testing::WithParamInterface<SlipCase>
{
};

TEST_P(VoucherSlip, PrintsTheVoucherOnScreen)
{
    // The slip's report file as the build installs it.
    QDir(Home()).mkpath(QStringLiteral("RPTFILES"));
    QFile::copy(RuvoProgramDir() + QStringLiteral("/RPTFILES/265.rpt"),
                HomeFile(QStringLiteral("RPTFILES/265.rpt")));
    mdimain::Get().SetPanelText(4, QStringLiteral("SHREE TEXTILES"));
    CompanyAdd1 = QStringLiteral("RING ROAD");
    CompanyCity = QStringLiteral("SURAT");
    CashBankVoucher v;
    v.Type = CashBankBookOf(QString::fromLatin1(GetParam().book))->Type;
    v.Date = QDate::currentDate();
    v.PartyCode = kParty;
    v.CashBankCode = v.Type.startsWith(u'C') ? kCash : kBank;
    v.Amount = 1250.5;
    v.ChqDdNo = QStringLiteral("000311");
    v.Discr = QStringLiteral("O'BRIEN & CO");
    Voucher ledger = CashBankLedger(v);
    SaveVoucher(Db(), ledger);

    frmCashBankEntry& form = Open(GetParam().book);
    Click(form, QStringLiteral("cmd(9)"));
    const LaidOutReport* slip = form.CrystalReport1->LastReport();
    ASSERT_NE(slip, nullptr);
    ASSERT_EQ(slip->pages.size(), 1u);
    const QString page = slip->PageText(0).join(QLatin1Char('\n'));
    for (const QString& text : GetParam().lines)
        EXPECT_TRUE(HoldsWhole(page, text));
    for (const QString& text : GetParam().absent)
        EXPECT_FALSE(page.contains(text)) << text.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Rupees One Thousand Two Hundred Fifty")));
    EXPECT_FALSE(page.contains(QStringLiteral("Rupees : Rupees")));
    EXPECT_TRUE(page.contains(QStringLiteral("Remarks : O'BRIEN & CO")));
    EXPECT_TRUE(page.contains(QStringLiteral("RING ROAD")));
    EXPECT_TRUE(HoldsWhole(page, QStringLiteral("Rs. 1250.50")));
    EXPECT_TRUE(HoldsWhole(page, QStringLiteral("Slip No. : 1")));
    EXPECT_TRUE(page.contains(QStringLiteral("SHREE TEXTILES")));
}

INSTANTIATE_TEST_SUITE_P(Books, VoucherSlip,
                         ::testing::Values(SlipCase{"CashReceipts",
                                                    {QStringLiteral("Cash Receipt Slip"),
                                                     QStringLiteral("Receive From: RAMA TEXTILES")},
                                                    {QStringLiteral("Chq/DD No:")}},
                                           SlipCase{"CashPayments",
                                                    {QStringLiteral("Cash Payment Slip"),
                                                     QStringLiteral("Pay To: RAMA TEXTILES")},
                                                    {QStringLiteral("Chq/DD No:")}},
                                           SlipCase{"SlipBook",
                                                    {QStringLiteral("Payment Receipt Slip"),
                                                     QStringLiteral("Receive From: RAMA TEXTILES"),
                                                     QStringLiteral("Chq/DD No: 000311")},
                                                    {}},
                                           SlipCase{"ChequeBook",
                                                    {QStringLiteral("Payment Slip"),
                                                     QStringLiteral("Pay To : RAMA TEXTILES"),
                                                     QStringLiteral("Chq/DD No: 000311")},
                                                    {}}),
                         [](const auto& info) { return std::string(info.param.book); });

// The on-account view: the account list, then the book's vouchers of that account with a row
// marked on account, browsed only; an account without any says so and opens nothing.
TEST_F(CashBankForm, TheOnAccountViewBrowsesTheAccountsOnAccountVouchers)
{
    const qlonglong first = StoredReceipt(1000);
    const qlonglong plain = StoredReceipt(2000);
    const qlonglong last = StoredReceipt(3000);
    Db().Execute(QStringLiteral("UPDATE tbl_TrnMan SET OnAccount = 'True' WHERE Type = 'CIR' AND "
                                "SrNo IN (?, ?) AND AccCode = ?"),
                 {first, last, kParty});
    // A cash form open on its normal view: the account pick of the view fills nothing of it.
    mdimain& main = mdimain::Get();
    main.resize(1024, 768);
    main.show();
    frmCashBankEntry& normal = Open("CashReceipts");
    normal.Record().cmd(0)->click();
    main.OnAccountView_Click(QStringLiteral("CashReceipts"));
    ASSERT_TRUE(frmHelp::IsLoaded());
    EXPECT_EQ(frmHelp::Get().Caption(), QStringLiteral("Select Account Name....."));
    boxes->Answer(vbYes); // the new voucher on the normal view is left unsaved
    PickFromHelp(QStringLiteral("RAMA"));
    ProcessEvents();
    EXPECT_EQ(OnAccountCode, QString::number(kParty));

    ASSERT_TRUE(frmCashBankEntry::IsLoaded());
    frmCashBankEntry& view = frmCashBankEntry::Get();
    EXPECT_TRUE(view.OnAccountViewShown());
    EXPECT_EQ(view.Caption(), QStringLiteral("Cash Receipt (On Account)"));
    EXPECT_EQ(view.lblTitle->text(), QStringLiteral("Cash Receipt (On Account)"));
    // Only the moves act.
    for (int i = 0; i <= 10; ++i) {
        const bool move = i == 3 || i == 4 || i == 7 || i == 8;
        EXPECT_EQ(view.cmd(i)->isEnabled(), move) << i;
    }
    for (QWidget* fixed :
         std::initializer_list<QWidget*>{view.DTPicker1, view.cmdGetRecName, view.txtAmount})
        EXPECT_FALSE(fixed->isEnabled()) << fixed->objectName().toStdString();
    view.cmd(7)->click();
    EXPECT_EQ(view.txtSrNo->text(), QString::number(first));
    EXPECT_EQ(view.txtRecCode->text(), QString::number(kParty));
    view.cmd(4)->click();
    EXPECT_EQ(view.txtSrNo->text(), QString::number(last)); // the plain receipt is passed by
    EXPECT_FALSE(view.cmdGetRecName->isEnabled());
    view.cmd(8)->click();
    EXPECT_EQ(view.txtSrNo->text(), QString::number(last));
    EXPECT_NE(view.txtSrNo->text(), QString::number(plain));
    EXPECT_TRUE(view.Unload());
    EXPECT_EQ(OnAccountView, QString());

    // An account without on-account vouchers in this book.
    main.OnAccountView_Click(QStringLiteral("CashPayments"));
    boxes->Answer(vbOK);
    PickFromHelp(QStringLiteral("RAMA"));
    ProcessEvents();
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("No On-Account Transactions Exists..."));
    EXPECT_EQ(boxes->Shown().back().title, QStringLiteral("On Account"));
    EXPECT_FALSE(frmCashBankEntry::IsLoaded());
    OnAccountView.clear();
    mdimain::Unload();
}

} // namespace
