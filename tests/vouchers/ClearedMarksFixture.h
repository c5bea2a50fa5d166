// The fixture of the tests of bills marked cleared: cash and bank vouchers saved, opened, updated
// and deleted by keys, the mark-as-cleared form, and what the outstanding, the bills a voucher is
// offered and the year end's carried bills then show of a party.
#pragma once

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
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>

// A namespace of its own: the folder's tests are built as one unit.
namespace cleared_marks {

enum Column
{
    colBillNo = 3,
    colBalance = 8,
    colAdjusted = 9,
    colType = 10,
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
    // Clear....?"; then Save by its key. Returns the voucher's number. A bill is named by its
    // number, or by its type and number ("OpSales 101") where bills of two kinds share it.
    // `meanwhile` runs while the first question is open (what another PC does then).
    qlonglong SaveSettling(const Book& book, const QString& amount,
                           const std::map<QString, std::pair<QString, int>>& bills)
    {
        frmCashBankEntry& form = TypeSettling(book, amount, bills);
        Press(Qt::Key_S, Qt::AltModifier);
        return form.txtSrNo->text().toLongLong();
    }

    frmCashBankEntry& TypeSettling(const Book& book, const QString& amount,
                                   const std::map<QString, std::pair<QString, int>>& bills,
                                   std::function<void()> meanwhile = {})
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
            auto it =
                bills.find(grid.TextMatrix(r, colType) + u' ' + grid.TextMatrix(r, colBillNo));
            if (it == bills.end())
                it = bills.find(grid.TextMatrix(r, colBillNo));
            const QString typed = it == bills.end() ? QStringLiteral("0") : it->second.first;
            form.txtGridTextBox->selectAll();
            TypeKeys(typed);
            if (typed != QStringLiteral("0")) {
                if (meanwhile)
                    boxes->Answer(it->second.second, std::exchange(meanwhile, {}));
                else
                    boxes->Answer(it->second.second);
            }
            Press(Qt::Key_Return);
        }
        return form;
    }

    // On the shown voucher, the bill's amount typed again over "Amount Adjusted" and the
    // question answered.
    void Reanswer(frmCashBankEntry& form, const QString& bill, const QString& amount, int answer)
    {
        FlexGrid& grid = *form.MSHFlexGrid1;
        const int row = RowOf(grid, bill, colBillNo);
        ASSERT_GT(row, 0) << bill.toStdString();
        ClickCell(grid, row, colAdjusted);
        ASSERT_EQ(FocusedName(), QStringLiteral("txtGridTextBox"));
        form.txtGridTextBox->selectAll();
        TypeKeys(amount);
        boxes->Answer(answer);
        Press(Qt::Key_Return);
    }

    // The line of the bill taken off the shown voucher's grid by the Delete key.
    void DeleteLine(frmCashBankEntry& form, const QString& bill)
    {
        FlexGrid& grid = *form.MSHFlexGrid1;
        const int row = RowOf(grid, bill, colBillNo);
        ASSERT_GT(row, 0) << bill.toStdString();
        grid.SetRow(row);
        grid.SetCol(colBalance);
        grid.setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Delete);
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

    // The form left on the new voucher a delete shows: closed, nothing to keep.
    void CloseAfterDelete()
    {
        boxes->Answer(vbYes); // "This Entry Has Not Been Saved. ...?"
        frmCashBankEntry::Get().Unload();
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

    // A bill of the year of another kind: a general purchase ("GPR") of the book's party.
    void AddGeneralPurchase(const Book& book, qlonglong srNo, const QString& billNo,
                            const QDate& date, double amount)
    {
        Db().Execute(QStringLiteral("INSERT INTO tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                    "BookCode, InvoiceAmt) VALUES (?, 'GPR', ?, ?, ?, 3, ?)"),
                     {srNo, date, billNo, book.party, amount});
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

} // namespace cleared_marks
