// A cash or bank voucher saved on account, without settling bills, settles the party's bills later:
// "&Outstanding" stays open on the saved and the reopened voucher, the bills picked are written by
// Update with the voucher, and the outstanding report, the bills and the ledger show it at once.
// A voucher that settled bills keeps them; a "Read" login changes nothing.
#include "CashBankFixture.h"

#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/AccountBalance.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/lookup/frmHelp.h"
#include "shell/reporting/ReportForm.h"
#include "support/BoxScript.h"
#include "support/FormDriver.h"
#include "support/KeptBalances.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"
#include "support/ReportFiles.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

enum Column
{
    colMark = 0,
    colBillNo = 3,
    colBalance = 8,
    colAdjusted = 9,
    colClear = 11,
};

// A book of the form, the party whose bills it settles, and the picks that name its accounts.
struct Book
{
    const char* book;
    const char* type;
    bool purchase;
    qlonglong party;
    qlonglong firstBill; // serial numbers of its two bills: this and the next
    std::vector<std::pair<const char*, const char*>> picks; // button, name
};

const Book kBooks[] = {
    {"CashPayments", "CEP", true, kParty, 11, {{"cmdGetPaidName", "RAMA"}}},
    {"CashReceipts", "CIR", false, kParty, 11, {{"cmdGetRecName", "RAMA"}}},
    {"ChequeBook",
     "BCB",
     true,
     kParty2,
     21,
     {{"cmdGetRecName", "STATE"}, {"cmdGetPaidName", "SITA"}}},
    {"SlipBook",
     "BSB",
     false,
     kParty2,
     21,
     {{"cmdGetRecName", "SITA"}, {"cmdGetPaidName", "STATE"}}},
};

// The voucher is dated on the last day of December; its bills in October and November.
const QDate kVoucherDay(2024, 12, 31);
const QDate kFirstBillDay(2024, 10, 5);
const QDate kSecondBillDay(2024, 11, 20);

class SettleLater : public CashBankWindowFixture
{
protected:
    // The book's form opened afresh, whatever book was open before.
    frmCashBankEntry& Open(const char* book)
    {
        if (frmCashBankEntry::IsLoaded())
            frmCashBankEntry::Get().Unload();
        return CashBankFormFixture::Open(book);
    }

    // The book's two pending bills of the party: 3000.00 and 4500.00.
    QStringList AddTwoBills(const Book& book)
    {
        const QString prefix = QString::fromLatin1(book.type);
        const qlonglong first = book.firstBill;
        const QStringList numbers{prefix + QStringLiteral("-%1").arg(first),
                                  prefix + QStringLiteral("-%1").arg(first + 1)};
        if (book.purchase) {
            AddPurchaseBill(first, numbers[0], kFirstBillDay, 3000, book.party);
            AddPurchaseBill(first + 1, numbers[1], kSecondBillDay, 4500, book.party);
        } else {
            AddSaleBill(first, numbers[0], kFirstBillDay, 3000, book.party);
            AddSaleBill(first + 1, numbers[1], kSecondBillDay, 4500, book.party);
        }
        return numbers;
    }

    // A new voucher typed as the user types it: date, accounts, amount, Enter past the cheque
    // and voucher number, the remarks, and Enter on to Save without "&Outstanding".
    qlonglong TypeOnAccount(const Book& book, const QString& amount, const QString& remarks)
    {
        frmCashBankEntry& form = frmCashBankEntry::Get();
        form.DTPicker1->SetValue(kVoucherDay);
        for (const auto& [button, name] : book.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        EXPECT_EQ(FocusedName(), QStringLiteral("txtAmount"));
        TypeKeys(amount);
        Press(Qt::Key_Return);
        if (FocusedName() == QStringLiteral("txtChqDdNo"))
            Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtVBNo"));
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtDiscr"));
        TypeKeys(remarks);
        boxes->Answer(vbNo); // "Enter A New Line?"
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QStringLiteral("cmd(1)"));
        Press(Qt::Key_Return);
        return form.txtSrNo->text().toLongLong();
    }

    // The book's last voucher, on the form opened again.
    frmCashBankEntry& Reopen(const Book& book)
    {
        frmCashBankEntry& form = Open(book.book);
        Click(form, QStringLiteral("cmd(8)"));
        return form;
    }

    // "&Outstanding" by its key, then an amount for each bill in turn and the answer to "Mark
    // OutStanding As Clear....?" (asked of an amount that is not 0).
    void SettleByKeys(frmCashBankEntry& form, const std::vector<std::pair<QString, int>>& bills)
    {
        Press(Qt::Key_O, Qt::AltModifier);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"))
            << boxes->Prompts().join(u'|').toStdString();
        for (const auto& [amount, clear] : bills) {
            form.txtGridTextBox->selectAll();
            TypeKeys(amount);
            if (amount.toDouble() != 0)
                boxes->Answer(clear);
            Press(Qt::Key_Return);
        }
    }

    void UpdateByKeys()
    {
        boxes->Answer(vbYes); // "Are You Sure..?"
        Press(Qt::Key_U, Qt::AltModifier);
    }

    // Bill number, amount settled and the voucher's date, as stored for the voucher.
    std::vector<std::tuple<QString, double, QDate, qlonglong>> Settled(const Book& book,
                                                                       qlonglong srNo)
    {
        std::vector<std::tuple<QString, double, QDate, qlonglong>> rows;
        for (const QVariantMap& r :
             ReadRows(Db(),
                      QStringLiteral("SELECT BillNo, RecPayAmount, RecPayDate, PartyCode FROM "
                                     "tbl_OutStandingRecPay WHERE RecPayType = ? AND RecPaySrNo = "
                                     "? ORDER BY rowid"),
                      {QString::fromLatin1(book.type), srNo}))
            rows.emplace_back(r.value("BillNo").toString(), r.value("RecPayAmount").toDouble(),
                              r.value("RecPayDate").toDate(), r.value("PartyCode").toLongLong());
        return rows;
    }

    QString Cleared(const Book& book, qlonglong billSrNo)
    {
        return Value(QStringLiteral("SELECT MarkOutStandingCleared FROM %1 WHERE SrNo = ?")
                         .arg(book.purchase ? QStringLiteral("tbl_PurMan")
                                            : QStringLiteral("tbl_SalMan")),
                     {billSrNo})
            .toString();
    }

    // The side's bill-wise outstanding of every bill as on the year's last day, as it prints:
    // bill number, amount, settled, balance, each settlement's date and amount.
    QStringList PrintedBills(const Book& book)
    {
        if (frmOutStandingDueReports::IsLoaded())
            frmOutStandingDueReports::Get().Unload();
        SaleOrPurchase = book.purchase ? QStringLiteral("Purchase") : QStringLiteral("Sales");
        ReportKey = QStringLiteral("OutStandingDueAll");
        frmOutStandingDueReports& report = frmOutStandingDueReports::Get();
        report.Show();
        Activate(report);
        Click(report, QStringLiteral("optAll"));
        Click(report, QStringLiteral("optLedgerBalNo"));
        report.dtTo->setDate(YearEndDate);
        report.dtAsOn->setDate(YearEndDate);
        Click(report, QStringLiteral("cmdReport"));
        const LaidOutReport* laidOut = report.Report->CrystalReport1().LastReport();
        if (!laidOut) {
            ADD_FAILURE() << "no report: " << boxes->Prompts().join(u'|').toStdString();
            return {};
        }
        const PrintedPage page(*laidOut);
        QStringList rows;
        for (const QString& row : page.Rows({"Bill No.", "Bill Amt", "TotBillWiseRecPayAmt",
                                             "Balance", "RecPayDate", "RecPayAmt"},
                                            {ReportLineKind::Detail}))
            if (row.startsWith(QString::fromLatin1(book.type)))
                rows << row;
        report.Unload();
        return rows;
    }
};

// Each book: a voucher of 5000.00 saved on account; "&Outstanding" open after the save and on the
// voucher opened again; 3000.00 set against the first bill (marked cleared) and 2000.00 against the
// second, written by Update under the voucher's number and date with its ledger rows unchanged;
// the outstanding prints both settlements at once; opened again, the voucher shows its bills, keeps
// "&Outstanding" shut and keeps its bills through a further Update.
TEST_F(SettleLater, AVoucherSavedOnAccountSettlesItsBillsOnUpdate)
{
    ReadyToPrint(Home(), QStringLiteral("CASHBANK"));
    for (const Book& book : kBooks) {
        SCOPED_TRACE(book.book);
        const QStringList bills = AddTwoBills(book);
        const QString type = QString::fromLatin1(book.type);

        frmCashBankEntry& form = Open(book.book);
        const qlonglong srNo = TypeOnAccount(book, QStringLiteral("5000"), QStringLiteral("ADV"));
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        EXPECT_TRUE(Settled(book, srNo).empty());
        EXPECT_TRUE(form.cmdInvoiceWise->isEnabled()) << "after Save";
        const std::vector<::LedgerRow> ledger = Ledger(type, srNo);
        ASSERT_EQ(ledger.size(), 2u);
        const double partyBalance = *AccountCurrentBalance(Db(), book.party);

        frmCashBankEntry& again = Reopen(book);
        ASSERT_EQ(again.txtSrNo->text(), QString::number(srNo));
        EXPECT_TRUE(again.cmdInvoiceWise->isEnabled()) << "reopened";
        SettleByKeys(again, {{QStringLiteral("3000"), vbYes}, {QStringLiteral("2000"), vbNo}});
        const FlexGrid& grid = *again.MSHFlexGrid1;
        ASSERT_EQ(grid.Rows(), 3);
        EXPECT_EQ(grid.TextMatrix(1, colBillNo), bills[0]);
        EXPECT_EQ(grid.TextMatrix(1, colClear), QStringLiteral("Yes"));
        EXPECT_EQ(grid.TextMatrix(2, colAdjusted), QStringLiteral("2000.00"));
        EXPECT_EQ(again.txtExtraAmount[0]->text(), QStringLiteral("0.00"));
        UpdateByKeys();

        EXPECT_EQ(Settled(book, srNo), (std::vector<std::tuple<QString, double, QDate, qlonglong>>{
                                           {bills[0], 3000, kVoucherDay, book.party},
                                           {bills[1], 2000, kVoucherDay, book.party}}));
        EXPECT_EQ(Cleared(book, book.firstBill), QStringLiteral("Yes"));
        EXPECT_EQ(Cleared(book, book.firstBill + 1), QString());
        EXPECT_EQ(Ledger(type, srNo), ledger);
        EXPECT_EQ(*AccountCurrentBalance(Db(), book.party), partyBalance);
        ExpectKeptBalancesTrue(Db());
        EXPECT_EQ(PrintedBills(book),
                  (QStringList{bills[0] + QStringLiteral("|3000.00|3000.00||31-Dec-24|3000.00"),
                               bills[1] + QStringLiteral("|4500.00|2000.00|2500.00|31-Dec-24|"
                                                         "2000.00")}));

        // Settled now: the bills stand against it and stay through a further Update.
        frmCashBankEntry& settled = Reopen(book);
        EXPECT_FALSE(settled.cmdInvoiceWise->isEnabled());
        EXPECT_EQ(settled.MSHFlexGrid1->TextMatrix(1, colMark), QStringLiteral("S"));
        EXPECT_EQ(settled.MSHFlexGrid1->TextMatrix(2, colAdjusted), QStringLiteral("2000.00"));
        Retype(settled, QStringLiteral("txtVBNo"), QStringLiteral("V-9"));
        UpdateByKeys();
        EXPECT_EQ(Settled(book, srNo).size(), 2u);
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = ? AND SrNo "
                                       "= ? AND BVno = 'V-9'"),
                        {type, srNo}),
                  2);
        frmCashBankEntry::Get().Unload();
    }
}

// A voucher that settles bills when it is saved keeps "&Outstanding" shut after the save and on
// Refresh, so its bills are never listed over the ones it settled.
TEST_F(SettleLater, AVoucherSavedWithItsBillsKeepsThem)
{
    const Book& book = kBooks[0];
    const QStringList bills = AddTwoBills(book);
    frmCashBankEntry& form = Open(book.book);
    form.DTPicker1->SetValue(kVoucherDay);
    Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("RAMA"));
    TypeKeys(QStringLiteral("1000"));
    SettleByKeys(form, {{QStringLiteral("1000"), vbNo}, {QStringLiteral("0"), 0}});
    Click(form, QStringLiteral("cmd(1)"));
    const qlonglong srNo = form.txtSrNo->text().toLongLong();
    ASSERT_GT(srNo, 0);
    EXPECT_FALSE(form.cmdInvoiceWise->isEnabled());
    EXPECT_FALSE(form.cmdGetPaidName->isEnabled());

    Click(form, QStringLiteral("cmd(0)"));
    EXPECT_TRUE(form.cmdInvoiceWise->isEnabled()); // a new voucher picks its bills
    boxes->Answer(vbYes);                          // leave the new voucher unsaved
    Click(form, QStringLiteral("cmd(6)"));
    ASSERT_EQ(form.txtSrNo->text(), QString::number(srNo));
    EXPECT_FALSE(form.cmdInvoiceWise->isEnabled());
    UpdateByKeys();
    EXPECT_EQ(Settled(book, srNo), (std::vector<std::tuple<QString, double, QDate, qlonglong>>{
                                       {bills[0], 1000, kVoucherDay, book.party}}));
}

// The short payment on the bills marked cleared is proposed as add/less line 1 of a new voucher;
// a stored voucher's own line 1 (a discount) is its posting and stays when it settles bills later,
// on the voucher opened again and on the one just saved, settled in the same sitting.
TEST_F(SettleLater, SettlingLaterKeepsTheVouchersAddLessLine)
{
    const Book& book = kBooks[0];
    AddTwoBills(book);
    for (const bool reopen : {true, false}) {
        SCOPED_TRACE(reopen ? "opened again" : "right after the Save");
        frmCashBankEntry& form = Open(book.book);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)")); // opened on the last voucher: a new one
        form.DTPicker1->SetValue(kVoucherDay);
        Pick(form, QStringLiteral("cmdGetPaidName"), QStringLiteral("RAMA"));
        TypeKeys(QStringLiteral("5000"));
        Pick(form, QStringLiteral("cmdAddLessName1"), QStringLiteral("DISC"));
        Retype(form, QStringLiteral("txtExtraAmount1"), QStringLiteral("50"));
        Click(form, QStringLiteral("cmd(1)"));
        const qlonglong srNo = form.txtSrNo->text().toLongLong();
        ASSERT_GT(srNo, 0);

        frmCashBankEntry& again = reopen ? Reopen(book) : form;
        ASSERT_EQ(again.txtSrNo->text(), QString::number(srNo));
        EXPECT_EQ(again.txtExtraAmount[0]->text(), QStringLiteral("50.00"));
        SettleByKeys(again, {{QStringLiteral("3000"), vbNo}, {QStringLiteral("2000"), vbNo}});
        EXPECT_EQ(again.txtAddLessName[0]->text(), QStringLiteral("DISCOUNT"));
        EXPECT_EQ(again.txtExtraAmount[0]->text(), QStringLiteral("50.00"));
        UpdateByKeys();
        EXPECT_EQ(Ledger(QStringLiteral("CEP"), srNo), (std::vector<::LedgerRow>{
                                                           {1, kParty, kCash, 5000, 0},
                                                           {2, kCash, kParty, 0, 5000},
                                                           {3, kDiscount, kParty, 0, 50},
                                                           {4, kParty, kDiscount, 50, 0},
                                                       }));
        EXPECT_EQ(Settled(book, srNo).size(), 2u);
        // The bills are settled: the next voucher has none left to settle.
        Db().Execute(QStringLiteral("DELETE FROM tbl_OutStandingRecPay"));
        frmCashBankEntry::Get().Unload();
    }
}

// A voucher of the same number in the other book of its side (a cash payment and a cash receipt,
// a cheque and a bank slip, each its book's first): each keeps its own settlements while the other
// is opened, settles its bills later, is updated and is deleted, so the receipt's bill is never
// offered or printed as owed again.
TEST_F(SettleLater, AVoucherLeavesTheSettlementsOfTheSameNumberInTheOtherBook)
{
    ReadyToPrint(Home(), QStringLiteral("CASHBANK"));
    const std::pair<const Book&, const Book&> pairs[] = {{kBooks[0], kBooks[1]},
                                                         {kBooks[2], kBooks[3]}};
    for (const auto& [payment, receipt] : pairs) {
        SCOPED_TRACE(std::string(payment.book) + " and " + receipt.book);
        const QStringList received = AddTwoBills(receipt);
        AddTwoBills(payment);

        // The receipt settles 1000.00 of its first bill as it is saved.
        frmCashBankEntry& form = Open(receipt.book);
        form.DTPicker1->SetValue(kVoucherDay);
        for (const auto& [button, name] : receipt.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        TypeKeys(QStringLiteral("1000"));
        SettleByKeys(form, {{QStringLiteral("1000"), vbNo}, {QStringLiteral("0"), 0}});
        Click(form, QStringLiteral("cmd(1)"));
        ASSERT_EQ(form.txtSrNo->text(), QStringLiteral("1"))
            << boxes->Prompts().join(u'|').toStdString();
        const auto receiptSettled = Settled(receipt, 1);
        ASSERT_EQ(receiptSettled.size(), 1u);

        // The payment of the same number, saved on account, still picks its bills when opened
        // again, and its Update writes them beside the receipt's.
        Open(payment.book);
        ASSERT_EQ(TypeOnAccount(payment, QStringLiteral("5000"), QStringLiteral("ADV")), 1);
        frmCashBankEntry& paid = Reopen(payment);
        ASSERT_EQ(paid.txtSrNo->text(), QStringLiteral("1"));
        EXPECT_TRUE(paid.cmdInvoiceWise->isEnabled());
        SettleByKeys(paid, {{QStringLiteral("3000"), vbNo}, {QStringLiteral("2000"), vbNo}});
        UpdateByKeys();
        EXPECT_EQ(Settled(payment, 1).size(), 2u);
        EXPECT_EQ(Settled(receipt, 1), receiptSettled);

        // The receipt opened again shows its own bill and keeps the payment's through its Update.
        frmCashBankEntry& again = Reopen(receipt);
        ASSERT_EQ(again.txtSrNo->text(), QStringLiteral("1"));
        EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, colBillNo), received[0]);
        EXPECT_EQ(again.MSHFlexGrid1->Rows(), 2);
        Retype(again, QStringLiteral("txtVBNo"), QStringLiteral("R-1"));
        UpdateByKeys();
        EXPECT_EQ(Settled(receipt, 1), receiptSettled);
        EXPECT_EQ(Settled(payment, 1).size(), 2u);

        // The payment deleted: the receipt's settlement stays.
        Reopen(payment);
        boxes->Answer(vbYes);
        Click(frmCashBankEntry::Get(), QStringLiteral("cmd(5)"));
        EXPECT_TRUE(Settled(payment, 1).empty());
        EXPECT_EQ(Settled(receipt, 1), receiptSettled);

        // A new receipt is offered the rest of the first bill only; the outstanding prints it so.
        boxes->Answer(vbYes); // leaving the new voucher the delete moved to
        frmCashBankEntry& next = Open(receipt.book);
        Click(next, QStringLiteral("cmd(0)"));
        next.DTPicker1->SetValue(kVoucherDay);
        for (const auto& [button, name] : receipt.picks)
            Pick(next, QString::fromLatin1(button), QString::fromLatin1(name));
        TypeKeys(QStringLiteral("100"));
        Press(Qt::Key_O, Qt::AltModifier);
        ASSERT_EQ(next.MSHFlexGrid1->TextMatrix(1, colBillNo), received[0]);
        EXPECT_EQ(next.MSHFlexGrid1->TextMatrix(1, colBalance).toDouble(), 2000.0);
        boxes->Answer(vbYes); // left unsaved
        frmCashBankEntry::Get().Unload();
        EXPECT_EQ(PrintedBills(receipt),
                  (QStringList{received[0] + QStringLiteral("|3000.00|1000.00|2000.00|31-Dec-24|"
                                                            "1000.00"),
                               received[1] + QStringLiteral("|4500.00||4500.00||")}));
    }
}

// A "Read" login may list the bills of a stored voucher but its Update writes nothing.
TEST_F(SettleLater, AReadLoginSettlesNothing)
{
    const Book& book = kBooks[1];
    AddTwoBills(book);
    CashBankVoucher v;
    v.Type = QString::fromLatin1(book.type);
    v.Date = kVoucherDay;
    v.PartyCode = book.party;
    v.CashBankCode = kCash;
    v.Amount = 5000;
    Voucher stored = CashBankLedger(v);
    SaveVoucher(Db(), stored);

    CompanyConnection = OtherPc(true);
    frmCashBankEntry& form = Reopen(book);
    ASSERT_EQ(form.txtSrNo->text(), QString::number(stored.SrNo));
    SettleByKeys(form, {{QStringLiteral("3000"), vbYes}, {QStringLiteral("2000"), vbNo}});
    UpdateByKeys();
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OutStandingRecPay")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR'")), 2);
    EXPECT_EQ(Cleared(book, book.firstBill), QString());
}

} // namespace
