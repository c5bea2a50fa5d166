/*
 * Stocks a company with sale, purchase and opening bills in varied states of settlement for the
 * outstanding reports. SetUp always adds the basic bills; a test may add cash and credit bills or
 * cleared ones on top, and then open the report form for one side. The three sets share tables and
 * accounts, so their serial numbers are kept apart: 1 to 4, 11 to 16, and 40 and 41 for the sale
 * and purchase bills.
 */
#include "OutStandingFixture.h"

#include "finreports/outstanding/frmOutStandingDueReports.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/FlexGrid.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/FormDriver.h"
#include "vouchers/Settlements.h"
#include "yearend/frmMarkOutStandingAsCleared.h"

#include <QLineEdit>
#include <tuple>

void OutStandingFixture::SetUp()
{
    ReportFormFixture::SetUp();
    YearStartDate = QDate(2010, 4, 1);
    YearEndDate = QDate(2011, 3, 31);
    DbPassword = AppSettings::DbPassword();
    AddBills(Db());
}

// Takes the connection as a parameter, so the same bills can be put into a database other than the
// fixture's own.
void OutStandingFixture::AddBills(Connection& db)
{
    db.Execute(
        QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                       "(101, 'AMIT SILK', '6500', 0), (102, 'BHARAT FAB', '6500', 0), "
                       "(103, 'RAJU AGENT', '6500', 0), (201, 'CHIRAG YARN', '6000', -2000)"));
    // Due dates follow from Date plus DueDays: bill 125 falls due on 2010-06-09 and bill 126 on
    // 2010-07-31. Bill 127 is marked 'Yes' although, with 2500 received below, 500 of it is still
    // unpaid.
    db.Execute(QStringLiteral(
        "insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, AgentCode, InvoiceAmt, DueDays, "
        "MarkOutStandingCleared) values "
        "(1, 'SAL', '2010-05-10', '125', 101, 103, 10000, 30, NULL), "
        "(2, 'SAL', '2010-06-01', '126', 102, 0, 5000, 60, NULL), "
        "(3, 'SAL', '2010-07-01', '127', 101, 0, 3000, 0, 'Yes'), "
        "(4, 'SAL', '2011-01-15', '128', 102, 0, 2000, 0, NULL), "
        "(1, 'RSL', '2010-08-01', 'R1', 101, 0, 700, 0, NULL)"));
    // Purchase bill 125 has the same SrNo and number as sale bill 125, so only the type and party
    // tell them apart. Bill 77 belongs to account 101, which thus has both sales and purchases.
    db.Execute(QStringLiteral(
        "insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
        "(1, 'PUR', '2010-05-01', '125', 201, 8000, 0), (2, 'PUR', '2010-09-01', '77', 101, 1500, "
        "0)"));
    db.Execute(QStringLiteral(
        "insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, TotalPartyAmt, "
        "TotalRecPayAmt) values (1, 'OpSales', 102, 4000, 1500)"));
    // Two rows make up one opening bill: the second repeats OB1 with BillAmt 0 and only adds a
    // receipt. The sums, 4000 billed and 1000 + 500 received, must agree with the totals in the
    // row above.
    db.Execute(QStringLiteral(
        "insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, BillNo, "
        "BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt) values "
        "(1, 1, 'OpSales', 103, 'OB1', '2010-03-01', '2010-03-31', 4000, '2010-03-15', 1000), "
        "(1, 2, 'OpSales', 103, 'OB1', '2010-03-01', '2010-03-31', 0, '2010-03-20', 500)"));
    // SalPurSrNo and SalPurType together point at the bill. Sale bill 125 has 5000 left at the
    // year's end, and 4000 once the receipt of 2011-04-05, after YearEndDate, is counted. Bill 128
    // is paid in full, and OB1 keeps 4000 - 1500 - 1500 = 1000.
    db.Execute(QStringLiteral(
        "insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, RecPayDate, "
        "RecPayAmount, RecPaySrNo, RecPayType) values "
        "(1, 'SAL', '125', 101, '2010-06-01', 3000, 1, 'CIR'), "
        "(1, 'SAL', '125', 101, '2010-07-01', 2000, 2, 'CIR'), "
        "(1, 'SAL', '125', 101, '2011-04-05', 1000, 3, 'CIR'), "
        "(3, 'SAL', '127', 101, '2010-08-01', 2500, 4, 'CIR'), "
        "(4, 'SAL', '128', 102, '2011-02-01', 2000, 5, 'BSB'), "
        "(1, 'OpSales', 'OB1', 102, '2010-04-20', 1500, 6, 'CIR'), "
        "(1, 'PUR', '125', 201, '2010-06-10', 3000, 1, 'CEP')"));
    // Only the party's side of bill 125, sale and purchase, and of its payments is posted, so
    // these rows do not balance as a ledger.
    db.Execute(QStringLiteral(
        "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
        "(1, 'SAL', '2010-05-10', 101, 2, 10000, 0), (1, 'CIR', '2010-06-01', 101, 1, 0, 3000), "
        "(2, 'CIR', '2010-07-01', 101, 1, 0, 2000), (3, 'CIR', '2011-04-05', 101, 1, 0, 1000), "
        "(1, 'PUR', '2010-05-01', 201, 3, 0, 8000), (1, 'CEP', '2010-06-10', 201, 1, 3000, 0)"));
}

// Relies on accounts 101, 102 and 201 from AddBills. Odd k gives a cash bill on account 1, even k
// a credit bill on a party.
void OutStandingFixture::AddCashAndCreditBills(Connection& db)
{
    for (int k = 1; k <= 6; ++k) {
        const bool cash = k % 2 == 1;
        // Bills fall on the 15th of May to October. For k = 4 that is 2010-08-15 with an amount of
        // 4050, sale S-4 to account 102 and purchase P-4 of type GPR from 201.
        const QDate date = QDate(2010, 4, 15).addMonths(k);
        const double amount = 1000 * k + 50;
        db.Execute(
            QStringLiteral("insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, "
                           "BookCode, InvoiceAmt, DueDays) values (?, 'SAL', ?, ?, ?, 2, ?, "
                           "0)"),
            {10 + k, date, QStringLiteral("S-%1").arg(k), cash ? 1 : (k == 4 ? 102 : 101), amount});
        db.Execute(QStringLiteral("insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, "
                                  "BookCode, InvoiceAmt, DueDays) values (?, ?, ?, ?, ?, 3, ?, 0)"),
                   {10 + k, k <= 3 ? QStringLiteral("PUR") : QStringLiteral("GPR"), date,
                    QStringLiteral("P-%1").arg(k), cash ? 1 : 201, amount});
    }
    db.Execute(QStringLiteral(
        "insert into tbl_OpSalPurBillWisePendingMan (SrNo, Type, PartyCode, TotalPartyAmt, "
        "TotalRecPayAmt) values (5, 'OpPurchase', 1, 3255, 0)"));
    db.Execute(QStringLiteral(
        "insert into tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, BillNo, BillDate, "
        "DueDate, BillAmt, RecPayAmt) values (5, 1, 'OpPurchase', 'Op C-12', '2010-03-20', "
        "'2010-03-20', 3255, 0)"));
    // SrNo 13 is the bill made with k = 3, a cash sale of 3050, so this receipt leaves 3000 of it
    // open.
    db.Execute(QStringLiteral(
        "insert into tbl_OutStandingRecPay (SalPurSrNo, SalPurType, BillNo, PartyCode, RecPayDate, "
        "RecPayAmount, RecPaySrNo, RecPayType) values (13, 'SAL', 'S-3', 1, '2010-07-20', 50, 9, "
        "'BSB')"));
}

// Both selectors are set before the form is fetched and shown, so it cannot come up with the side
// or key of an earlier test.
frmOutStandingDueReports& OutStandingFixture::OpenOutStanding(const char* side)
{
    SaleOrPurchase = QString::fromLatin1(side);
    ReportKey = QStringLiteral("OutStandingDueAll");
    frmOutStandingDueReports& form = frmOutStandingDueReports::Get();
    form.Show();
    return form;
}

// Leaves four bills cleared by two routes: P52 and S67 through settlements written with the flag
// true, P9 and S40 by pressing the button on the marking form. ASSERT failures only leave this
// function, so a caller that must stop as well has to check for a fatal failure.
void OutStandingFixture::AddClearedBills()
{
    Connection& db = Db();
    db.Execute(QStringLiteral("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
                              "(301, 'DEEPAK MILLS', '6000', 0), (302, 'EKTA SAREES', '6500', 0)"));
    db.Execute(QStringLiteral(
        "insert into tbl_PurMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
        "(40, 'PUR', '2010-05-15', 'P52', 301, 52500, 10), "
        "(41, 'PUR', '2010-05-10', 'P9', 301, 900, 0)"));
    db.Execute(QStringLiteral(
        "insert into tbl_SalMan (SrNo, Type, Date, BVno, AccCode, InvoiceAmt, DueDays) values "
        "(40, 'SAL', '2010-05-12', 'S67', 302, 67200, 10), "
        "(41, 'SAL', '2010-05-20', 'S40', 302, 4000, 0)"));
    // P52 is met by two rows of voucher 20, 52000 against account 1 and 500 against account 4,
    // together 52500. S67 works the same way with 67000 + 200. S40 gets 3990 of its 4000 and P9
    // nothing.
    db.Execute(QStringLiteral(
        "insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) values "
        "(40, 'PUR', '2010-05-15', 301, 3, 0, 52500), (41, 'PUR', '2010-05-10', 301, 3, 0, 900), "
        "(20, 'CEP', '2010-05-30', 301, 1, 52000, 0), (20, 'CEP', '2010-05-30', 301, 4, 500, 0), "
        "(40, 'SAL', '2010-05-12', 302, 2, 67200, 0), (41, 'SAL', '2010-05-20', 302, 2, 4000, 0), "
        "(21, 'CIR', '2010-05-30', 302, 1, 0, 67000), (21, 'CIR', '2010-05-30', 302, 4, 0, 200), "
        "(22, 'CIR', '2010-06-05', 302, 1, 0, 3990)"));
    const auto voucher = [](const char* type, qlonglong srNo, const QDate& date, qlonglong party) {
        CashBankVoucher v;
        v.Type = QString::fromLatin1(type);
        v.SrNo = srNo;
        v.Date = date;
        v.PartyCode = party;
        v.CashBankCode = 1;
        return v;
    };
    {
        // One transaction covers the three settlements, so an error in any of them saves none. The
        // block ends it before the forms open, and they work on committed rows.
        Transaction write(db);
        // The settlement holds only the 52000 paid through account 1; the 500 against account 4 is
        // in the ledger rows alone, so the amounts by themselves leave P52 short.
        WriteSettlements(db, voucher("CEP", 20, QDate(2010, 5, 30), 301),
                         {{40, QStringLiteral("PUR"), QStringLiteral("P52"), 52000, true}});
        WriteSettlements(db, voucher("CIR", 21, QDate(2010, 5, 30), 302),
                         {{40, QStringLiteral("SAL"), QStringLiteral("S67"), 67000, true}});
        // Passed with false, unlike the two above: S40 stays 10 short and unmarked until the form
        // deals with it below.
        WriteSettlements(db, voucher("CIR", 22, QDate(2010, 6, 5), 302),
                         {{41, QStringLiteral("SAL"), QStringLiteral("S40"), 3990, false}});
        write.Commit();
    }
    // The form marks the party's bill picked in its grid.
    for (const auto& [key, code, name, bill] :
         {std::tuple{"MarkOutStdPurchaseAsCleared", "301", "DEEPAK MILLS", "P9"},
          std::tuple{"MarkOutStdSalesAsCleared", "302", "EKTA SAREES", "S40"}}) {
        // The key decides which side the form works on, so it has to be set before Get and Show.
        OnlineEditKey = QString::fromLatin1(key);
        frmMarkOutStandingAsCleared& form = frmMarkOutStandingAsCleared::Get();
        form.Show();
        form.txtCode->setText(QString::fromLatin1(code));
        form.txtName->setText(QString::fromLatin1(name));
        FlexGrid& grid = *form.MSHFlexGrid1;
        // Starts at 1 to pass over the heading row. There is no break, so the last matching row
        // would be the one selected.
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 2) == QLatin1String(bill))
                grid.SetRow(r);
        // Without a match the grid stays on whatever row it had, and the click would mark another
        // bill; this stops first.
        ASSERT_EQ(grid.TextMatrix(grid.Row(), 2), QLatin1String(bill));
        Click(form, QStringLiteral("cmdClear"));
        ASSERT_EQ(grid.TextMatrix(grid.Row(), 4), QStringLiteral("Yes"));
        // The next pass uses the same form with another key, so it is unloaded here rather than
        // left holding this party and grid.
        form.Unload();
    }
}
