// A bill marked cleared by a voucher's settlement is marked for as long as that settlement stands:
// a line deleted from the stored voucher's grid and the voucher updated, or the voucher deleted,
// puts the bill back into the outstanding, the bill lists and the year end's carried bills. A mark
// set on the mark-as-cleared form stays through any update or delete of the vouchers that settled
// the bill. Files of earlier versions give a settled bill's mark to its last settlement.
#include "CashBankFixture.h"

#include "finreports/outstanding/modOutStandingDue.h"
#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "vouchers/Settlements.h"
#include "vouchers/frmCashBankEntry.h"
#include "yearend/YearEnd.h"
#include "yearend/frmMarkOutStandingAsCleared.h"

#include <QLineEdit>
#include <gtest/gtest.h>

// A namespace of its own: the folder's tests are built as one unit.
namespace cleared_marks {

enum Column
{
    colBillNo = 3,
    colBalance = 8,
    colAdjusted = 9,
    colClear = 11,
};

const QDate kVoucherDay(2024, 12, 31);

// A book, the party it settles bills of, and the picks that name its accounts.
struct Book
{
    const char* book;
    const char* type;
    bool purchase;
    qlonglong party;
    std::vector<std::pair<const char*, const char*>> picks; // button, name
};

const Book kReceipt{"CashReceipts", "CIR", false, kParty, {{"cmdGetRecName", "RAMA"}}};
const Book kCheque{
    "ChequeBook", "BCB", true, kParty2, {{"cmdGetRecName", "STATE"}, {"cmdGetPaidName", "SITA"}}};

class ClearedMarks : public CashBankWindowFixture
{
protected:
    frmCashBankEntry& OpenBook(const Book& book)
    {
        if (frmCashBankEntry::IsLoaded())
            frmCashBankEntry::Get().Unload();
        return Open(book.book);
    }

    // The grid row of a bill, or -1.
    static int RowOf(const FlexGrid& grid, const QString& bill, int col)
    {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, col) == bill)
                return r;
        return -1;
    }

    // A new voucher of `amount` settling bills by their numbers through "&Outstanding": each bill
    // listed gets its amount (0 for a bill not named) and the answer to "Mark OutStanding As
    // Clear....?"; then Save by its key. Returns the voucher's number.
    qlonglong SaveSettling(const Book& book, const QString& amount,
                           const std::map<QString, std::pair<QString, int>>& bills)
    {
        frmCashBankEntry& form = OpenBook(book);
        if (!form.Record().cmd(RecordEntryForm::cmdSave)->isEnabled())
            Click(form, QStringLiteral("cmd(0)")); // opened on the last voucher: a new one
        form.DTPicker1->SetValue(kVoucherDay);
        for (const auto& [button, name] : book.picks)
            Pick(form, QString::fromLatin1(button), QString::fromLatin1(name));
        TypeKeys(amount);
        Press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"))
            << boxes->Prompts().join(u'|').toStdString();
        const FlexGrid& grid = *form.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r) {
            EXPECT_EQ(grid.Row(), r);
            const auto it = bills.find(grid.TextMatrix(r, colBillNo));
            const QString typed = it == bills.end() ? QStringLiteral("0") : it->second.first;
            form.txtGridTextBox->selectAll();
            TypeKeys(typed);
            if (typed != QStringLiteral("0"))
                boxes->Answer(it->second.second);
            Press(Qt::Key_Return);
        }
        Press(Qt::Key_S, Qt::AltModifier);
        return form.txtSrNo->text().toLongLong();
    }

    // The book's stored voucher shown on its form (Last).
    frmCashBankEntry& Reopen(const Book& book, qlonglong srNo)
    {
        frmCashBankEntry& form = OpenBook(book);
        Press(Qt::Key_L, Qt::AltModifier);
        EXPECT_EQ(form.txtSrNo->text(), QString::number(srNo));
        return form;
    }

    void UpdateByKeys()
    {
        boxes->Answer(vbYes); // "Are You Sure..?"
        Press(Qt::Key_U, Qt::AltModifier);
    }

    void DeleteByKeys()
    {
        boxes->Answer(vbYes); // "Are You Sure..?"
        Press(Qt::Key_D, Qt::AltModifier);
    }

    // The bills a voucher settles, as stored: number and amount.
    std::vector<std::pair<QString, double>> Settled(const Book& book, qlonglong srNo)
    {
        std::vector<std::pair<QString, double>> rows;
        for (const Settlement& s : LoadSettlements(Db(), QString::fromLatin1(book.type), srNo))
            rows.emplace_back(s.BillNo, s.Amount);
        return rows;
    }

    // The bills of the book's side now marked cleared, by number.
    QStringList Marked(const Book& book)
    {
        QStringList bills;
        for (const QVariantMap& r :
             ReadRows(Db(),
                      QStringLiteral("SELECT BVno AS Bill FROM %1 WHERE MarkOutStandingCleared = "
                                     "'Yes' UNION ALL SELECT BillNo FROM "
                                     "tbl_OpSalPurBillWisePendingTrn WHERE Type = ? AND "
                                     "MarkOutStandingCleared = 'Yes' ORDER BY 1")
                          .arg(book.purchase ? QStringLiteral("tbl_PurMan")
                                             : QStringLiteral("tbl_SalMan")),
                      {book.purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales")}))
            bills << r.value(QStringLiteral("Bill")).toString();
        return bills;
    }

    // The party's bill-wise outstanding as on the year's last day: "bill balance" lines.
    QStringList Outstanding(const Book& book)
    {
        EXPECT_TRUE(FillOutStandingSalPur(YearEndDate, YearEndDate, NoDueDateLimit(), 0,
                                          book.purchase ? QStringLiteral("Purchase")
                                                        : QStringLiteral("Sales")));
        QStringList bills;
        for (const QVariantMap& r :
             ReadRows(Db(),
                      QStringLiteral("SELECT InvoiceNo, TotBillWiseBalAmt FROM "
                                     "tbl_TempOutStandingSalPur WHERE AccCode = ? AND "
                                     "TotBillWiseBalAmt IS NOT NULL ORDER BY InvoiceNo"),
                      {book.party}))
            bills << r.value(QStringLiteral("InvoiceNo")).toString() + u' ' +
                         QString::number(r.value(QStringLiteral("TotBillWiseBalAmt")).toDouble(),
                                         'f', 2);
        return bills;
    }

    // The party's bills the settlement grid offers: "bill balance" lines.
    QStringList Offered(const Book& book)
    {
        QStringList bills;
        for (const PendingBill& b : PendingBills(
                 Db(), *CashBankBookOf(QString::fromLatin1(book.book)), book.party, YearEndDate))
            bills << b.InvoiceNo + u' ' + QString::number(b.Balance, 'f', 2);
        bills.sort();
        return bills;
    }

    // The year end run into a new folder: the party's carried bills as "bill amount" lines.
    QStringList Carried(const Book& book, const QString& folder)
    {
        CompanyListConnection = OpenCompanyList();
        CompanyListConnection->Execute(QStringLiteral("DELETE FROM CompanyMaster"));
        CompanyListConnection->Execute(
            "insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, CompanyType, "
            "PasswordAdministrator, PasswordRead, BackupNo, FolderExists) values ('CASHBANK', "
            "'SHREE TEXTILES', '2024-04-01', '2025-03-31', 'ACCOUNT', '$argon2id$admin', "
            "'$argon2id$read', 4, 'YES')");
        CompanyFolder = QStringLiteral("CASHBANK");
        DbPassword = AppSettings::DbPassword();
        UserRights = QStringLiteral("Administrator");
        YearEnd(YearEndSource{CompanyConnection.get(), CompanyListConnection.get(), CompanyFolder,
                              YearStartDate, YearEndDate, DbPassword},
                folder)
            .Run();
        auto next = OpenCompanyFile(folder);
        QStringList bills;
        for (const QVariantMap& r :
             ReadRows(*next,
                      QStringLiteral("SELECT t.BillNo, sum(t.BillAmt) - sum(t.RecPayAmt) AS Open "
                                     "FROM tbl_OpSalPurBillWisePendingTrn t JOIN "
                                     "tbl_OpSalPurBillWisePendingMan m ON m.Type = t.Type AND "
                                     "m.SrNo = t.SrNo WHERE m.PartyCode = ? GROUP BY t.BillNo "
                                     "ORDER BY t.BillNo"),
                      {book.party}))
            bills << r.value(QStringLiteral("BillNo")).toString() + u' ' +
                         QString::number(r.value(QStringLiteral("Open")).toDouble(), 'f', 2);
        CompanyListConnection.reset();
        return bills;
    }

    // An opening pending bill of the party, brought from before the year.
    void AddOpeningBill(const Book& book, const QString& billNo, const QDate& date, double amount)
    {
        const QString type =
            book.purchase ? QStringLiteral("OpPurchase") : QStringLiteral("OpSales");
        Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                    "PartyCode, TotalPartyAmt) VALUES (1, ?, ?, ?)"),
                     {type, book.party, amount});
        Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, "
                                    "Type, BillNo, BillDate, BillAmt) VALUES (1, 1, ?, ?, ?, ?)"),
                     {type, billNo, date, amount});
    }

    void AddBill(const Book& book, qlonglong srNo, const QString& billNo, const QDate& date,
                 double amount)
    {
        if (book.purchase)
            AddPurchaseBill(srNo, billNo, date, amount, book.party);
        else
            AddSaleBill(srNo, billNo, date, amount, book.party);
    }

    // The mark-as-cleared form of the book's side on the party: Clear or UnClear on a bill.
    void MarkOnTheForm(const Book& book, const QString& bill, bool clear)
    {
        OnlineEditKey = book.purchase ? QStringLiteral("MarkOutStdPurchaseAsCleared")
                                      : QStringLiteral("MarkOutStdSalesAsCleared");
        frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
        form.Show();
        form.dtFrom->setDate(QDate(2020, 4, 1)); // the opening bills among them
        form.txtName->setText(book.purchase ? QStringLiteral("SITA FABRICS")
                                            : QStringLiteral("RAMA TEXTILES"));
        form.txtCode->setText(QString::number(book.party));
        const int row = RowOf(*form.MSHFlexGrid1, bill, 2);
        ASSERT_GT(row, 0) << bill.toStdString();
        form.MSHFlexGrid1->SetRow(row);
        Click(form, clear ? QStringLiteral("cmdClear") : QStringLiteral("cmdUnClear"));
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(RowOf(*form.MSHFlexGrid1, bill, 2), 4),
                  clear ? QStringLiteral("Yes") : QString());
        form.Unload();
    }
};

// A receipt settles S-1 and S-2 of one party in full, each answered Yes; on the
// stored voucher S-2's line is deleted with the Delete key and the voucher updated. S-2 (a bill of
// the year or an opening bill, on the sales or the purchase side) owes its 120,000.00 again in the
// outstanding, in the bills the next voucher is offered and in the bills the year end carries;
// S-1 stays cleared.
TEST_F(ClearedMarks, ABillTakenOffAVoucherComesBackToTheOutstanding)
{
    struct Case
    {
        const char* name;
        const Book& book;
        const char* first;
        const char* second;
        bool secondIsOpening;
    };
    const Case cases[] = {
        {"sale bills", kReceipt, "S-1", "S-2", false},
        {"purchase bills", kCheque, "P-1", "P-2", false},
        {"an opening bill", kReceipt, "S-1", "Op S-2", true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Book& book = c.book;
        const QString first = QString::fromLatin1(c.first);
        const QString second = QString::fromLatin1(c.second);
        AddBill(book, 7, first, QDate(2024, 10, 5), 50000);
        if (c.secondIsOpening)
            AddOpeningBill(book, second, QDate(2024, 2, 20), 120000);
        else
            AddBill(book, 3, second, QDate(2024, 11, 20), 120000);

        const qlonglong srNo = SaveSettling(book, QStringLiteral("170000"),
                                            {{first, {QStringLiteral("50000"), vbYes}},
                                             {second, {QStringLiteral("120000"), vbYes}}});
        ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
        QStringList both{first, second};
        both.sort();
        EXPECT_EQ(Marked(book), both);

        frmCashBankEntry& form = Reopen(book, srNo);
        FlexGrid& grid = *form.MSHFlexGrid1;
        const int row = RowOf(grid, second, colBillNo);
        ASSERT_GT(row, 0);
        EXPECT_EQ(grid.TextMatrix(row, colClear), QStringLiteral("Yes"));
        grid.SetRow(row);
        grid.SetCol(colBalance);
        grid.setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Delete);
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, colBillNo), first);
        EXPECT_EQ(form.txtPayAmount->text(), QStringLiteral("50000.00"));
        EXPECT_EQ(form.txtExtraAmount[0]->text(), QStringLiteral("0.00"));
        UpdateByKeys();

        EXPECT_EQ(Settled(book, srNo), (std::vector<std::pair<QString, double>>{{first, 50000}}));
        EXPECT_EQ(Marked(book), QStringList{first});
        EXPECT_EQ(Outstanding(book), QStringList{second + QStringLiteral(" 120000.00")});
        EXPECT_EQ(Offered(book), QStringList{second + QStringLiteral(" 120000.00")});
        // Opened again, the voucher shows S-1 cleared by it; a further update keeps the mark.
        frmCashBankEntry& again = Reopen(book, srNo);
        EXPECT_EQ(again.MSHFlexGrid1->TextMatrix(1, colClear), QStringLiteral("Yes"));
        UpdateByKeys();
        EXPECT_EQ(Marked(book), QStringList{first});
        frmCashBankEntry::Get().Unload();

        const QStringList carried = Carried(book, QStringLiteral("NEXT%1").arg(++run));
        EXPECT_EQ(carried.filter(first), QStringList());
        ASSERT_EQ(carried.filter(second).size(), 1) << carried.join(u'|').toStdString();
        EXPECT_TRUE(carried.filter(second).front().endsWith(QStringLiteral(" 120000.00")))
            << carried.join(u'|').toStdString();

        for (const char* sql :
             {"DELETE FROM tbl_TrnMan WHERE Type <> 'ZZZ'", "DELETE FROM tbl_OutStandingRecPay",
              "DELETE FROM tbl_SalMan", "DELETE FROM tbl_PurMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingMan",
              "DELETE FROM tbl_OpSalPurBillWisePendingTrn"})
            Db().Execute(QString::fromLatin1(sql));
    }
}

// A receipt deleted whole takes the marks it set with its settlements: S-1, settled in part and
// cleared by it, owes its full amount again; S-2, settled in part and not cleared, too.
TEST_F(ClearedMarks, ADeletedVoucherTakesItsMarksWithIt)
{
    AddSaleBill(4, QStringLiteral("S-1"), QDate(2024, 10, 5), 2000.35);
    AddSaleBill(2, QStringLiteral("S-2"), QDate(2024, 11, 20), 1500.10);
    const qlonglong srNo = SaveSettling(kReceipt, QStringLiteral("3000"),
                                        {{QStringLiteral("S-1"), {QStringLiteral("2000"), vbYes}},
                                         {QStringLiteral("S-2"), {QStringLiteral("1000"), vbNo}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    EXPECT_EQ(Marked(kReceipt), QStringList{QStringLiteral("S-1")});
    EXPECT_EQ(Outstanding(kReceipt), QStringList{QStringLiteral("S-2 500.10")});

    Reopen(kReceipt, srNo);
    DeleteByKeys();
    EXPECT_TRUE(Settled(kReceipt, srNo).empty());
    EXPECT_TRUE(Ledger(QStringLiteral("CIR"), srNo).empty());
    EXPECT_EQ(Marked(kReceipt), QStringList());
    EXPECT_EQ(Outstanding(kReceipt),
              (QStringList{QStringLiteral("S-1 2000.35"), QStringLiteral("S-2 1500.10")}));
    EXPECT_EQ(Offered(kReceipt),
              (QStringList{QStringLiteral("S-1 2000.35"), QStringLiteral("S-2 1500.10")}));
}

// Marks set on the mark-as-cleared form are the form's: S-1, settled in part by the receipt and
// then cleared on the form; S-2, cleared by the receipt, unmarked and marked again on the form;
// Op S-3, an opening bill cleared by the receipt and marked again on the form. The receipt
// updated, then deleted, leaves all three marked and out of the outstanding; its grid shows none
// of them as cleared by it.
TEST_F(ClearedMarks, AMarkSetOnTheFormOutlivesTheVoucher)
{
    AddSaleBill(1, QStringLiteral("S-1"), QDate(2024, 10, 5), 900);
    AddSaleBill(2, QStringLiteral("S-2"), QDate(2024, 11, 20), 400);
    AddOpeningBill(kReceipt, QStringLiteral("Op S-3"), QDate(2024, 3, 2), 250);
    const qlonglong srNo =
        SaveSettling(kReceipt, QStringLiteral("1000"),
                     {{QStringLiteral("S-1"), {QStringLiteral("350"), vbNo}},
                      {QStringLiteral("S-2"), {QStringLiteral("400"), vbYes}},
                      {QStringLiteral("Op S-3"), {QStringLiteral("250"), vbYes}}});
    ASSERT_GT(srNo, 0) << boxes->Prompts().join(u'|').toStdString();
    MarkOnTheForm(kReceipt, QStringLiteral("S-1"), true);
    MarkOnTheForm(kReceipt, QStringLiteral("S-2"), false);
    MarkOnTheForm(kReceipt, QStringLiteral("S-2"), true);
    MarkOnTheForm(kReceipt, QStringLiteral("Op S-3"), true);
    const QStringList all{QStringLiteral("Op S-3"), QStringLiteral("S-1"), QStringLiteral("S-2")};
    EXPECT_EQ(Marked(kReceipt), all);

    frmCashBankEntry& form = Reopen(kReceipt, srNo);
    for (int r = 1; r < form.MSHFlexGrid1->Rows(); ++r)
        EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(r, colClear), QString()) << r;
    Retype(form, QStringLiteral("txtVBNo"), QStringLiteral("R-7"));
    UpdateByKeys();
    EXPECT_EQ(Settled(kReceipt, srNo).size(), 3u);
    EXPECT_EQ(Marked(kReceipt), all);

    Reopen(kReceipt, srNo);
    DeleteByKeys();
    EXPECT_TRUE(Settled(kReceipt, srNo).empty());
    EXPECT_EQ(Marked(kReceipt), all);
    EXPECT_EQ(Outstanding(kReceipt), QStringList());
    EXPECT_EQ(Offered(kReceipt), QStringList());
}

// A file of the version before marks had an owner: the mark of a settled bill is given to its
// last settlement (by date, then as written), that of a bill no voucher settled to nobody. Sale
// bill 5 and purchase bill 5 share a serial number, opening bills Op A and Op B a record; only the
// marked ones count. Deleting the last settlement then takes the mark off; deleting an earlier one
// does not.
TEST_F(ClearedMarks, AnEarlierFileGivesEachMarkToTheLastSettlementOfItsBill)
{
    AddSaleBill(5, QStringLiteral("S-5"), QDate(2024, 5, 1), 1000);
    AddSaleBill(6, QStringLiteral("S-6"), QDate(2024, 5, 2), 600);
    AddSaleBill(7, QStringLiteral("S-7"), QDate(2024, 5, 3), 700);
    AddPurchaseBill(5, QStringLiteral("P-5"), QDate(2024, 5, 1), 800);
    Db().Execute(QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingMan (SrNo, Type, "
                                "PartyCode) VALUES (1, 'OpSales', ?)"),
                 {kParty});
    Db().Execute(QStringLiteral(
        "INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, BillAmt, "
        "MarkOutStandingCleared) VALUES (1, 1, 'OpSales', 'Op A', '2024-01-01', 300, 'Yes'), "
        "(1, 2, 'OpSales', 'Op B', '2024-01-02', 200, NULL)"));
    Db().Execute(QStringLiteral("UPDATE tbl_SalMan SET MarkOutStandingCleared = 'Yes' WHERE SrNo "
                                "IN (5, 7)"));
    // Bill, type, voucher, its date; written in this order.
    const struct
    {
        qlonglong bill;
        const char* billType;
        const char* billNo;
        qlonglong voucher;
        const char* voucherType;
        const char* date;
    } settlements[] = {
        {5, "SAL", "S-5", 3, "CIR", "2024-08-01"}, // S-5's last day, not its last written
        {5, "SAL", "S-5", 1, "CIR", "2024-06-01"},
        {5, "PUR", "P-5", 4, "CEP", "2024-09-01"},
        {6, "SAL", "S-6", 2, "CIR", "2024-07-01"},
        {1, "OpSales", "Op A", 5, "CIR", "2024-06-01"},
        {1, "OpSales", "Op B", 6, "CIR", "2024-09-01"},
        {5, "SAL", "S-5", 8, "CIR", "2024-08-01"}, // S-5's last
        {5, "SAL", "S-5", 7, "CIR", "2024-07-15"}, // written last, dated earlier
    };
    for (const auto& s : settlements)
        Db().Execute(QStringLiteral("INSERT INTO tbl_OutStandingRecPay (SalPurSrNo, SalPurType, "
                                    "BillNo, PartyCode, RecPayDate, RecPayAmount, RecPaySrNo, "
                                    "RecPayType) VALUES (?, ?, ?, ?, ?, 100, ?, ?)"),
                     {s.bill, QString::fromLatin1(s.billType), QString::fromLatin1(s.billNo),
                      kParty, QString::fromLatin1(s.date), s.voucher,
                      QString::fromLatin1(s.voucherType)});
    // The file as the earlier version left it: no column of owners, version 16.
    Db().Execute(QStringLiteral("ALTER TABLE tbl_OutStandingRecPay DROP COLUMN MarkedCleared"));
    Db().Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    Db().Execute(QStringLiteral("PRAGMA user_version = 16"));
    CompanyConnection.reset();
    CompanyConnection = OpenCompanyFile(QStringLiteral("CASHBANK"));

    EXPECT_EQ(Value("SELECT group_concat(RecPayType || RecPaySrNo, ' ') FROM (SELECT * FROM "
                    "tbl_OutStandingRecPay WHERE MarkedCleared = 'YES' ORDER BY rowid)")
                  .toString(),
              QStringLiteral("CIR5 CIR8"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE MarkedCleared = 'NO'"), 6);

    // Once applied, the version is recorded: opening again gives no mark anew.
    Db().Execute(QStringLiteral("UPDATE tbl_OutStandingRecPay SET MarkedCleared = 'NO' WHERE "
                                "RecPaySrNo = 5"));
    Db().Execute(QStringLiteral("UPDATE sys_Schema SET Hash = 'older'"));
    CompanyConnection.reset();
    CompanyConnection = OpenCompanyFile(QStringLiteral("CASHBANK"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_OutStandingRecPay WHERE MarkedCleared = 'YES'"), 1);

    // An earlier settlement's delete leaves S-5 owing more while CIR 8 holds it cleared: the
    // mark stays only as kept.
    const std::vector<HeldMark> held = MarksLeftOwing(Db(), QStringLiteral("CIR"), 3, {});
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].BillNo, QStringLiteral("S-5"));
    EXPECT_EQ(held[0].VoucherType + QString::number(held[0].VoucherSrNo), QStringLiteral("CIR8"));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 3, held);
    EXPECT_EQ(Marked(kReceipt),
              (QStringList{QStringLiteral("Op A"), QStringLiteral("S-5"), QStringLiteral("S-7")}));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 7,
                      MarksLeftOwing(Db(), QStringLiteral("CIR"), 7, {}));
    EXPECT_EQ(Marked(kReceipt),
              (QStringList{QStringLiteral("Op A"), QStringLiteral("S-5"), QStringLiteral("S-7")}));
    DeleteSettlements(Db(), QStringLiteral("CIR"), 8);
    EXPECT_EQ(Marked(kReceipt), (QStringList{QStringLiteral("Op A"), QStringLiteral("S-7")}));
}

} // namespace cleared_marks
