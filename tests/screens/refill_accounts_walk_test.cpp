// A walk over the accounts forms that fill a grid, a list or a box again from the data: each is
// filled with rows (a party with bills, a party with a balance, a voucher of three lines), then
// with fewer or none through its own buttons and keys, and must show only what the second fill
// found; where it saves from the grid, the save writes nothing of the first fill.
#include "MainWindowFixture.h"

#include "bills/sale/SaleAmounts.h"
#include "bills/sale/SaleBillStore.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/mainwindow/mdimain.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "vouchers/VoucherStore.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

constexpr qlonglong kRama = 101;
constexpr qlonglong kSita = 102;

class RefillAccountsWalk : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LogIn();
        // Two parties of the debtors' group: RAMA with bills and a balance, SITA with neither.
        Exec(QStringLiteral("INSERT INTO tbl_AccountMaster (Code, Name, GrpCode) VALUES "
                            "(101, 'RAMA TEXTILES', 6500), (102, 'SITA FABRICS', 6500)"));
    }

    static void Exec(const QString& sql, const QVariantList& params = {})
    {
        CompanyConnection->Execute(sql, params);
    }
    static qlonglong Count(const QString& sql)
    {
        return CompanyConnection->Scalar(sql).toLongLong();
    }

    // RAMA's two credit sale bills of the year.
    static void RamasBills()
    {
        Exec(QStringLiteral("INSERT INTO tbl_SalMan (SrNo, Type, Date, BVno, AccCode, BookCode, "
                            "InvoiceAmt) VALUES (1, 'SAL', ?, 'S-1', 101, 2, 1200), "
                            "(2, 'SAL', ?, 'S-2', 101, 2, 800)"),
             {YearStartDate.addDays(3), YearStartDate.addDays(9)});
    }

    static Form& OpenByMenu(const char* leaf, const char* form)
    {
        mdimain::Get().ChooseMenu(QString::fromLatin1(leaf));
        ProcessEvents();
        const FormHooks* hooks = FindForm(QString::fromLatin1(form));
        EXPECT_TRUE(hooks && hooks->isLoaded()) << leaf;
        return hooks->get();
    }

    // Opens the form's pick list with its button and picks the row that begins with `name`.
    static void PickParty(Form& form, const char* button, const char* name)
    {
        Click(form, QString::fromLatin1(button));
        ASSERT_TRUE(frmHelp::IsLoaded()) << button;
        PickFromHelp(QString::fromLatin1(name));
        Activate(form);
    }

    // The grid's lines as text, one "a|b|c" per line below the titles, columns `from` to `to`.
    static QStringList Lines(const FlexGrid& grid, int from, int to)
    {
        QStringList lines;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = from; c <= to; ++c)
                cells << grid.TextMatrix(r, c);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
};

// The balance box beside an account picked shows that account's balance, and none for an account
// that has none: never the balance of the account picked before it.
TEST_F(RefillAccountsWalk, ABalanceBoxShowsNothingOfTheAccountPickedBefore)
{
    SaveACashReceipt(); // RAMA: 500.00 received, a credit balance
    struct Case
    {
        const char* leaf;
        const char* form;
        const char* button;
        const char* box;
        const char* status;
        const char* ramasBalance;
        bool asksOnLeaving; // "Want To Continue Without Saving...?"
    };
    const Case cases[] = {
        {"mnuCashReceipts", "frmCashBankEntry", "cmdGetRecName", "txtRecCurBal", "lblRecStatus",
         "500.00", false},
        {"mnuJournalEntry", "frmJournalEntry", "cmdGetPartyName", "txtCurBal", "lblStatus",
         "500.00", true},
        {"mnuCreditSalesEntry", "frmSaleEntry", "cmdGetPartyName", "txtPartyCurBal",
         "lblPartyStatus", "500.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Form& form = OpenByMenu(c.leaf, c.form);
        const QLineEdit& box = Control<QLineEdit>(form, QString::fromLatin1(c.box));
        const QLabel& status = Control<QLabel>(form, QString::fromLatin1(c.status));
        PickParty(form, c.button, "RAMA");
        EXPECT_EQ(box.text(), QString::fromLatin1(c.ramasBalance));
        EXPECT_EQ(status.text(), QStringLiteral("Credit"));
        PickParty(form, c.button, "SITA");
        EXPECT_EQ(box.text(), QString());
        EXPECT_EQ(status.text(), QStringLiteral("Nill"));
        if (c.asksOnLeaving)
            boxes->Answer(vbYes);
        form.Unload();
    }
}

// The item stock beside a line shown in the boxes is that line's item's: a line whose item is no
// longer in the master shows none, not the stock of the line clicked before.
TEST_F(RefillAccountsWalk, TheItemStockIsNeverThatOfTheLineShownBefore)
{
    Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name, OpQuantity) VALUES "
                        "(7, 'GREY POPLIN', 50)"));
    SaleBill bill;
    bill.Date = YearStartDate;
    bill.BVno = QStringLiteral("A-1");
    bill.AccCode = kRama;
    bill.BookCode = 2;
    SaleLine poplin;
    poplin.ItemCode = 7;
    poplin.Quantity = 10;
    poplin.Rate = 100;
    poplin.Amount = 1000;
    SaleLine gone = poplin; // an item deleted from the master since
    gone.ItemCode = 99;
    gone.ItemName = QStringLiteral("OLD SATIN");
    bill.Lines = {poplin, gone};
    RecomputeSaleBill(bill, SaleSettings::FromCompany());
    QString message;
    // Saved while the master held it (a save names no item the file lacks), then removed.
    Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES (99, 'OLD SATIN')"));
    ASSERT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
    Exec(QStringLiteral("DELETE FROM tbl_ItemMaster WHERE Code = 99"));

    Form& form = OpenByMenu("mnuCreditSalesEntry", "frmSaleEntry");
    Click(form, QStringLiteral("cmd(8)")); // the last bill
    FlexGrid& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
    const QLineEdit& stock = Control<QLineEdit>(form, QStringLiteral("txtItmStk"));
    ASSERT_EQ(grid.Rows(), 3);
    ClickCell(grid, 1, 2);
    EXPECT_EQ(stock.text(), QStringLiteral("40.000"));
    ClickCell(grid, 2, 2);
    EXPECT_EQ(Control<QLineEdit>(form, QStringLiteral("txtItmCode")).text(), QStringLiteral("99"));
    EXPECT_EQ(stock.text(), QString());
}

// Mark OutStanding: a party with two bills, then a party without any, shows one empty line, and
// Clear pressed on it marks nothing (the first party's bill stays unmarked).
TEST_F(RefillAccountsWalk, MarkOutStandingShowsOnlyTheBillsOfThePartyPicked)
{
    RamasBills();
    Form& form = OpenByMenu("mnuOutStandingReportsArray(100)", "frmMarkOutStandingAsCleared");
    const FlexGrid& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
    PickParty(form, "cmdSelectParty", "RAMA");
    EXPECT_EQ(Lines(grid, 2, 5), QStringList({"S-1|1200.00||SAL", "S-2|800.00||SAL"}));
    PickParty(form, "cmdSelectParty", "SITA");
    EXPECT_EQ(Lines(grid, 0, 5), QStringList({"|||||"}));
    Click(form, QStringLiteral("cmdClear"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_SalMan WHERE "
                                   "MarkOutStandingCleared = 'Yes'")),
              0);
}

// The outstanding grid of a cash receipt: RAMA's bills listed, the voucher refreshed, SITA picked
// and her (no) bills asked for: the grid holds one empty line, and the receipt saved on account
// settles nothing of RAMA's bills.
TEST_F(RefillAccountsWalk, AReceiptsOutstandingGridShowsOnlyTheBillsOfItsParty)
{
    RamasBills();
    Form& form = OpenByMenu("mnuCashReceipts", "frmCashBankEntry");
    const FlexGrid& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
    PickParty(form, "cmdGetRecName", "RAMA");
    Type(form, QStringLiteral("txtAmount"), QStringLiteral("100"));
    Click(form, QStringLiteral("cmdInvoiceWise"));
    ASSERT_EQ(Lines(grid, 3, 3), QStringList({"S-1", "S-2"}));

    // Refresh: a new voucher, its grid emptied; then the other party, who has no bills.
    boxes->Answer(vbYes); // leave the unsaved entry
    Click(form, QStringLiteral("cmd(6)"));
    PickParty(form, "cmdGetRecName", "SITA");
    Type(form, QStringLiteral("txtAmount"), QStringLiteral("100"));
    boxes->Answer(vbOK);
    Click(form, QStringLiteral("cmdInvoiceWise"));
    EXPECT_EQ(boxes->Shown().back().prompt, QStringLiteral("OutStanding Invoices do Not Exist..."));
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(Lines(grid, 0, grid.Cols() - 1), QStringList(QString(grid.Cols() - 1, '|')));

    Click(form, QStringLiteral("cmd(1)"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_TrnMan WHERE Type = 'CIR' AND "
                                   "AccCode = 102")),
              1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM tbl_OutStandingRecPay")), 0);
}

// A voucher and a bill of three lines, then the next one of fewer, reached by "&Next": the grid
// holds the fewer lines only, and "&Update" writes back those and nothing of the one before.
TEST_F(RefillAccountsWalk, TheNextEntryOfFewerLinesShowsAndUpdatesOnlyItsOwn)
{
    Exec(QStringLiteral("INSERT INTO tbl_ItemMaster (Code, Name) VALUES (7, 'GREY POPLIN'), "
                        "(8, 'WHITE LAWN'), (9, 'SATIN')"));
    Voucher three{QStringLiteral("JOU"),
                  0,
                  YearStartDate,
                  {{kRama, 1, 300, 0, {}, QStringLiteral("ONE"), QStringLiteral("J-1")},
                   {kSita, 1, 200, 0, {}, QStringLiteral("TWO"), QStringLiteral("J-1")},
                   {1, kRama, 0, 500, {}, QStringLiteral("THREE"), QStringLiteral("J-1")}}};
    SaveVoucher(*CompanyConnection, three);
    Voucher two{QStringLiteral("JOU"),
                0,
                YearStartDate.addDays(1),
                {{kSita, 1, 75, 0, {}, QStringLiteral("FOUR"), QStringLiteral("J-2")},
                 {1, kSita, 0, 75, {}, QStringLiteral("FIVE"), QStringLiteral("J-2")}}};
    SaveVoucher(*CompanyConnection, two);
    const auto saleBill = [](const char* number, std::vector<qlonglong> items) {
        SaleBill bill;
        bill.Date = YearStartDate;
        bill.BVno = QString::fromLatin1(number);
        bill.AccCode = kRama;
        bill.BookCode = 2;
        for (qlonglong item : items) {
            SaleLine line;
            line.ItemCode = item;
            line.Quantity = 1;
            line.Rate = 100;
            line.Amount = 100;
            bill.Lines.push_back(line);
        }
        RecomputeSaleBill(bill, SaleSettings::FromCompany());
        QString message;
        EXPECT_TRUE(SaveSaleBill(*CompanyConnection, bill, message)) << message.toStdString();
    };
    saleBill("A-1", {7, 8, 9});
    saleBill("A-2", {9});

    struct Case
    {
        const char* leaf;
        const char* form;
        QStringList first, next;  // the key column (1) of each line
        const char* storedOfNext; // the rows the next entry holds after its update, as text
        const char* expected;
    };
    const Case cases[] = {
        {"mnuJournalEntry",
         "frmJournalEntry",
         {"101", "102", "1"},
         {"102", "1"},
         "SELECT group_concat(AccCode || ':' || Discr, ' ') FROM (SELECT AccCode, Discr FROM "
         "tbl_TrnMan WHERE Type = 'JOU' AND SrNo = 2 ORDER BY TrnSrno)",
         "102:FOUR 1:FIVE"},
        {"mnuCreditSalesEntry",
         "frmSaleEntry",
         {"7", "8", "9"},
         {"9"},
         "SELECT group_concat(ItemCode, ' ') FROM (SELECT ItemCode FROM tbl_SalTrn WHERE "
         "SrNo = 2 ORDER BY rowid)",
         "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Form& form = OpenByMenu(c.leaf, c.form);
        const FlexGrid& grid = Control<FlexGrid>(form, QStringLiteral("MSHFlexGrid1"));
        Click(form, QStringLiteral("cmd(7)")); // the first entry
        EXPECT_EQ(Lines(grid, 1, 1), c.first);
        Click(form, QStringLiteral("cmd(4)")); // the next
        EXPECT_EQ(Lines(grid, 1, 1), c.next);
        boxes->Answer(vbYes); // "Are You Sure..?"
        Click(form, QStringLiteral("cmd(2)"));
        EXPECT_EQ(CompanyConnection->Scalar(QString::fromLatin1(c.storedOfNext)).toString(),
                  QString::fromLatin1(c.expected))
            << boxes->Prompts().join(u'|').toStdString();
        form.Unload();
    }
}

} // namespace
