// The account-analysis reports on the hand-worked year: interest on day-end balances, the
// amount-range list and the monthly account figures.
#include "FinalAccountsFixture.h"

#include "finreports/finalaccounts/frmAccountFiguresMonthlyReport.h"
#include "finreports/finalaccounts/frmAmountSelectionRangeReport.h"
#include "finreports/finalaccounts/frmDateWiseBalanceReport.h"
#include "finreports/finalaccounts/frmInterestCalculationReports.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "support/PrintedPage.h"
#include "support/PrintedTotals.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

class AnalysisReports : public FinalAccountsFixture
{
protected:
    // The multiple-selection dialog's answer.
    static void Pick(const QStringList& names, bool selected = true, bool secondSet = false)
    {
        std::vector<QString>& list = secondSet ? SelectedNames2 : SelectedNames;
        for (int i = 0; i < names.size(); ++i)
            list[i + 1] = names[i];
        (secondSet ? SelectedCount2 : SelectedCount) = int(names.size());
        (secondSet ? SelectionMode2 : SelectionMode) =
            selected ? QStringLiteral("Selected") : QStringLiteral("NotSelected");
    }

    struct InterestRow
    {
        QString Period;
        double Balance;
        int Days;
        double Interest;
    };
    std::vector<InterestRow> InterestRows(const QString& name)
    {
        std::vector<InterestRow> rows;
        for (const QVariantMap& row :
             ReadRows(Db(),
                      "select FromToDateStr, DateWiseBalance, Days, InterestAmt from "
                      "tbl_TempInterestCalculation where Name = ? order by TempTableRowNo",
                      {name}))
            rows.push_back({row.value("FromToDateStr").toString(),
                            row.value("DateWiseBalance").toDouble(), row.value("Days").toInt(),
                            row.value("InterestAmt").toDouble()});
        return rows;
    }

    // Types into a box as a user does after selecting its text.
    static void Retype(QWidget& form, const QString& name, const QString& text)
    {
        Control<QLineEdit>(form, name).clear();
        Type(form, name, text);
    }

    frmInterestCalculationReports& Interest(const QString& rate, QDate from, QDate to)
    {
        auto& form = frmInterestCalculationReports::Get();
        form.Show();
        Type(form, QStringLiteral("txtInterestPer"), rate);
        Focus(form, QStringLiteral("dtFrom"));
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
        return form;
    }
};

// The worked example: opening balance 1000.00, a debit of 500.00 on 10-04-10, 12 % to 30-04-10.
// The opening balance stands from the day before the period to the first movement.
TEST_F(AnalysisReports, InterestOfTheWorkedExample)
{
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(110, 'WORKED', '6500', 1000)");
    Voucher("SAL", 9, "2010-04-10", 110, 2, 500);
    auto& form = Interest("12", QDate(2010, 4, 1), QDate(2010, 4, 30));
    Pick({"WORKED"});
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    EXPECT_FALSE(form.optAllParty->isChecked());

    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const auto rows = InterestRows("WORKED");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Period, "31-03-10   To   10-04-10");
    EXPECT_EQ(rows[0].Balance, 1000);
    EXPECT_EQ(rows[0].Days, 10);
    EXPECT_EQ(rows[0].Interest, 3.29); // 3.2876..., to the paisa
    EXPECT_EQ(rows[1].Period, "10-04-10   To   30-04-10");
    EXPECT_EQ(rows[1].Balance, 1500);
    EXPECT_EQ(rows[1].Days, 20);
    EXPECT_EQ(rows[1].Interest, 9.86); // 9.8630...
    EXPECT_EQ(Count("select count(*) from tbl_TempInterestCalculation"), 2);
    // Printed to two decimals: 3.29 + 9.86.
    EXPECT_TRUE(HoldsWhole(LineWith(*report, "Total Interest"), "13.15"));
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_EQ(Value("select TempInterestCalculation from tbl_TempTablesInUse").toString(), "NO");
}

// Every account of the period: a debit balance earns, a credit balance earns a negative amount,
// and each account's last balance runs to the To date, not to the next account's first date.
TEST_F(AnalysisReports, InterestOfEveryAccount)
{
    auto& form = Interest("12", QDate(2010, 4, 1), QDate(2010, 6, 30));
    ASSERT_NE(RunReport(form, form.Report->CrystalReport1()), nullptr);

    const auto shah = InterestRows("SHAH TRADERS");
    ASSERT_EQ(shah.size(), 3u);
    EXPECT_EQ(shah[0].Balance, 0);
    EXPECT_EQ(shah[1].Period, "10-04-10   To   01-06-10");
    EXPECT_EQ(shah[1].Days, 52);
    EXPECT_EQ(shah[1].Interest, 854.79); // 50000 x 12 % x 52 / 365 = 854.7945...
    EXPECT_EQ(shah[2].Period, "01-06-10   To   30-06-10");
    EXPECT_EQ(shah[2].Balance, 30000);

    const auto patel = InterestRows("PATEL MILLS");
    ASSERT_EQ(patel.size(), 2u);
    EXPECT_EQ(patel[1].Balance, -30000);
    EXPECT_LT(patel[1].Interest, 0);
    EXPECT_EQ(patel[1].Days, 56);

    // RENT moved only after the period: left out. RAMESH CAPITAL only stands at its opening.
    EXPECT_TRUE(InterestRows("RENT").empty());
    const auto ramesh = InterestRows("RAMESH CAPITAL");
    ASSERT_EQ(ramesh.size(), 1u);
    EXPECT_EQ(ramesh[0].Period, "31-03-10   To   30-06-10");
    EXPECT_EQ(ramesh[0].Days, 91);
}

// Each line's interest is worked to the paisa and printed so; an account's total and the report's
// add the printed lines. A lakh debited on the 11th and credited back on the 21st: 361.64 +
// 657.53 + 295.89 = 1315.06, where the unrounded amounts add to 1315.068. A two-lakh credit balance
// debited a lakh on the 11th and the 21st: -723.29 - 328.77 + 0.00 = -1052.06 (unrounded
// -1052.055).
TEST_F(AnalysisReports, InterestTotalsAddThePrintedLines)
{
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(111, 'LAKH DEBTOR', '6500', 100000), (112, 'TWO LAKH CREDITOR', '6500', -200000)");
    Voucher("SAL", 31, "2010-04-11", 111, 2, 100000);
    Voucher("SAL", 32, "2010-04-21", 2, 111, 100000);
    Voucher("SAL", 33, "2010-04-11", 112, 2, 100000);
    Voucher("SAL", 34, "2010-04-21", 112, 2, 100000);
    auto& form = Interest("12", QDate(2010, 4, 1), QDate(2010, 4, 30));
    Pick({"LAKH DEBTOR", "TWO LAKH CREDITOR"});
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const PrintedPage page(*report);
    EXPECT_TRUE(SameRows(page.Rows({"Period", "Balance", "Days", "Interest"}),
                         {
                             "LAKH DEBTOR",
                             "31-03-10   To   11-04-10|100000.00|11|361.64",
                             "11-04-10   To   21-04-10|200000.00|10|657.53",
                             "21-04-10   To   30-04-10|100000.00|9|295.89",
                             "Interest of LAKH DEBTOR : ||||1315.06",
                             "TWO LAKH CREDITOR",
                             "31-03-10   To   11-04-10|-200000.00|11|-723.29",
                             "11-04-10   To   21-04-10|-100000.00|10|-328.77",
                             "21-04-10   To   30-04-10|0.00|9|0.00",
                             "Interest of TWO LAKH CREDITOR : ||||-1052.06",
                             "Total Interest : ||||263.00",
                         }));
    EXPECT_EQ(TotalsApartFromTheirLines(*report), QStringList());
}

// A period after the year's first day: the balance brought forward earns from the day before it.
TEST_F(AnalysisReports, InterestFromTheMiddleOfTheYear)
{
    auto& form = Interest("10", QDate(2010, 6, 1), QDate(2010, 6, 30));
    ASSERT_NE(RunReport(form, form.Report->CrystalReport1()), nullptr);
    const auto shah = InterestRows("SHAH TRADERS");
    ASSERT_EQ(shah.size(), 2u);
    EXPECT_EQ(shah[0].Period, "31-05-10   To   01-06-10");
    EXPECT_EQ(shah[0].Balance, 50000);
    EXPECT_EQ(shah[0].Days, 1);
    EXPECT_EQ(shah[1].Period, "01-06-10   To   30-06-10");
}

TEST_F(AnalysisReports, InterestRefusals)
{
    auto& form = Interest("", QDate(2010, 6, 1), QDate(2010, 5, 1));
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    EXPECT_EQ(RunReport(form, form.Report->CrystalReport1()), nullptr);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt, "(To Date) cannot be Lesser than (From Date)...\r\n\r"
                                        "Interest Percentage Not Entered...\r\n\r"
                                        "No Parties Selected...\r\n\r");
    EXPECT_EQ(boxes->Shown()[0].title, "Reports");

    // The rate box takes numbers only and shows two decimals when left.
    Type(form, "txtInterestPer", "1a2.5");
    Focus(form, "dtTo");
    EXPECT_EQ(form.txtInterestPer->text(), "12.50");
}

TEST_F(AnalysisReports, AmountRangeSelections)
{
    auto& form = frmAmountSelectionRangeReport::Get();
    form.Show();
    EXPECT_TRUE(form.optBothColumn->isChecked());
    EXPECT_TRUE(form.optRefYes->isChecked());
    EXPECT_TRUE(form.optDetailsYes->isChecked());
    Retype(form, "txtAmountSelectionFrom", "1000");
    Retype(form, "txtAmountSelectionTo", "5000");
    Focus(form, "dtFrom");
    EXPECT_EQ(form.txtAmountSelectionFrom->text(), "1000.00");

    struct Case
    {
        const char* column;
        QDate from;
        int file;
        int records;
    };
    // Debit: the journal's 2000 to CASH. Credit: its 2000 from COMMISSION RECEIVED. Both: the two.
    // From September on, only the journal's rows are in the period either way.
    const Case cases[] = {{"optDebitColumn", QDate(2010, 4, 1), 102, 1},
                          {"optCreditColumn", QDate(2010, 4, 1), 98, 1},
                          {"optBothColumn", QDate(2010, 4, 1), 94, 2},
                          {"optBothColumn", QDate(2010, 9, 21), 94, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Click(form, c.column);
        form.dtFrom->setDate(c.from);
        const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("%1.rpt").arg(c.file)));
        EXPECT_EQ(report->recordCount, c.records);
    }

    // An entry has one side: with the range from 0 the other side's 0 does not bring in the
    // entries of larger amounts.
    form.dtFrom->setDate(QDate(2010, 4, 1));
    Retype(form, "txtAmountSelectionFrom", "0");
    Retype(form, "txtAmountSelectionTo", "2000");
    Click(form, "optRefNo");
    Click(form, "optDetailsNo");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("91.rpt"));
    EXPECT_EQ(report->recordCount, 2);

    // Zero to zero on the debit column lists nothing.
    Retype(form, "txtAmountSelectionTo", "0");
    Click(form, "optDebitColumn");
    report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("99.rpt"));
    EXPECT_EQ(report->recordCount, 0);
}

// An entry of exactly the From or the To amount is listed, on the side it stands: 6000 (the rent)
// and 20000 (the cash received) bound the range, 2000 and 30000 lie just outside it.
TEST_F(AnalysisReports, AmountRangeListsTheEntriesAtItsEnds)
{
    auto& form = frmAmountSelectionRangeReport::Get();
    form.Show();
    Retype(form, "txtAmountSelectionFrom", "6000");
    Retype(form, "txtAmountSelectionTo", "20000");
    struct Case
    {
        const char* column;
        QStringList columns;
        QStringList printed;
    };
    const Case cases[] = {
        {"optDebitColumn",
         {"Date", "Type", "No.", "Debit"},
         {"CASH", "01-Jun-10|CIR|1|20000.00", "Total of CASH : ||||20000.00", "PATEL MILLS",
          "15-Aug-10|CEP|2|10000.00", "Total of PATEL MILLS : ||||10000.00", "RENT",
          "01-Jul-10|CEP|1|6000.00", "Total of RENT : ||||6000.00", "SHAH TRADERS",
          "10-Jan-11|SAL|2|12000.00", "Total of SHAH TRADERS : ||||12000.00",
          "Grand Total : ||||48000.00"}},
        {"optCreditColumn",
         {"Date", "Type", "No.", "Credit"},
         {"CASH", "01-Jul-10|CEP|1|6000.00", "15-Aug-10|CEP|2|10000.00",
          "Total of CASH : ||||16000.00", "SALES", "10-Jan-11|SAL|2|12000.00",
          "Total of SALES : ||||12000.00", "SHAH TRADERS", "01-Jun-10|CIR|1|20000.00",
          "Total of SHAH TRADERS : ||||20000.00", "Grand Total : ||||48000.00"}},
        {"optBothColumn",
         {"Date", "Type", "No.", "Debit", "Credit"},
         {"CASH", "01-Jun-10|CIR|1|20000.00|", "01-Jul-10|CEP|1||6000.00",
          "15-Aug-10|CEP|2||10000.00", "Total of CASH : ||||20000.00|16000.00", "PATEL MILLS",
          "15-Aug-10|CEP|2|10000.00|", "Total of PATEL MILLS : ||||10000.00|0.00", "RENT",
          "01-Jul-10|CEP|1|6000.00|", "Total of RENT : ||||6000.00|0.00", "SALES",
          "10-Jan-11|SAL|2||12000.00", "Total of SALES : ||||0.00|12000.00", "SHAH TRADERS",
          "01-Jun-10|CIR|1||20000.00", "10-Jan-11|SAL|2|12000.00|",
          "Total of SHAH TRADERS : ||||12000.00|20000.00", "Grand Total : ||||48000.00|48000.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Click(form, c.column);
        const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(SameRows(PrintedPage(*report).Rows(c.columns), c.printed));
    }
}

TEST_F(AnalysisReports, AmountRangeOfPickedPartiesAndItsRefusals)
{
    auto& form = frmAmountSelectionRangeReport::Get();
    form.Show();
    // A typed minus is dropped; To below From and no picks are refused together.
    Retype(form, "txtAmountSelectionFrom", "10000");
    Retype(form, "txtAmountSelectionTo", "-5");
    EXPECT_EQ(form.txtAmountSelectionTo->text(), "5");
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    EXPECT_EQ(form.txtAmountSelectionTo->text(), "5.00");
    EXPECT_EQ(RunReport(form, form.Report->CrystalReport1()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt,
              "(To Amount Range) cannot be Lesser than (From Amount Range)...\r\n\r"
              "No Parties Selected...\r\n\r");

    Retype(form, "txtAmountSelectionTo", "60000");
    Pick({"SHAH TRADERS", "O'BRIEN"});
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    EXPECT_EQ(form.SelectionFormula(),
              "(({qry_AmountSelectionRange.EntDate} in Date (2010,04,01) to Date (2011,03,31))) "
              "and ((({qry_AmountSelectionRange.Damt} >= 10000 and "
              "{qry_AmountSelectionRange.Damt} <= 60000 and {qry_AmountSelectionRange.Damt} <> "
              "0)) or (({qry_AmountSelectionRange.Camt} >= 10000 and "
              "{qry_AmountSelectionRange.Camt} <= 60000 and {qry_AmountSelectionRange.Camt} <> "
              "0))) and (({qry_AmountSelectionRange.AccName}  = 'SHAH TRADERS' or "
              "{qry_AmountSelectionRange.AccName}  = 'O''BRIEN'))");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->recordCount, 3); // SAL 1, CIR 1, SAL 2
    EXPECT_EQ(SelectedCount, 0);
}

// Every month column prints its own month: an account of a group of its own moves in each month of
// the year by a figure of that month's own; under each month's caption stand the account's figure
// of that month and its group's total.
TEST_F(AnalysisReports, EachMonthColumnPrintsItsOwnMonth)
{
    Exec("insert into tbl_GroupMaster (Code, Name, Category, Sequence) values "
         "('MON', 'MONTHLY GROUP', '1003', 11)");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(190, 'MONTHLY TRADERS', 'MON', 0)");
    Exec("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) values ('ZZZ', 190, 0, 0)");
    QStringList captions{"Account"}, row{"MONTHLY TRADERS"}, total{"Total of MONTHLY GROUP"};
    for (int m = 0; m < 12; ++m) {
        const QDate day = QDate(2010, 4, 15).addMonths(m);
        Voucher(QStringLiteral("JOU"), 100 + m, day.toString(Qt::ISODate), 190, 1, 1001 + m);
        captions << QLocale(QLocale::English).toString(day, QStringLiteral("MMM-yy"));
        row << PrintedFigure(1001 + m);
        total << PrintedFigure(1001 + m);
    }
    auto& form = frmAccountFiguresMonthlyReport::Get();
    form.Show();
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Cells(*report, QStringLiteral("Account|")), captions);
    QStringList columns{"AccName"};
    for (int m = 1; m <= 12; ++m)
        columns << QStringLiteral("M%1").arg(m);
    const QStringList rows = PrintedPage(*report).Rows(columns);
    EXPECT_EQ(rows.filter(QStringLiteral("MONTHLY TRADERS|")), QStringList{row.join(u'|')});
    EXPECT_EQ(rows.filter(QStringLiteral("Total of MONTHLY GROUP")), QStringList{total.join(u'|')});
}

TEST_F(AnalysisReports, MonthlyFiguresAcrossTheYear)
{
    auto& form = frmAccountFiguresMonthlyReport::Get();
    form.Show();
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    const QVariantMap shah =
        ReadRows(Db(), "select * from tbl_TempAccountValuesMonthly where AccCode = 101").at(0);
    const double expected[12] = {50000, 0, -20000, 0, 0, 0, 0, 0, 0, 12000, 0, 0};
    for (int month = 0; month < 12; ++month)
        EXPECT_EQ(shah.value(QStringLiteral("Field%1").arg(month + 1)).toDouble(), expected[month])
            << "month " << month + 1;
    EXPECT_EQ(shah.value("GroupName").toString(), "SUNDRY DEBTORS");
    // Accounts without a movement in the range are not listed.
    EXPECT_EQ(Count("select count(*) from tbl_TempAccountValuesMonthly"), 7);
    const QString captions = LineWith(*report, "Apr-10");
    EXPECT_TRUE(captions.contains("Mar-11"));
    // The sales month by month total the year's sales.
    EXPECT_EQ(Value("select Field1 + Field10 from tbl_TempAccountValuesMonthly where AccCode = 2")
                  .toDouble(),
              -62000);

    // Picked groups with "NotSelected": every account outside them.
    Pick({"SUNDRY DEBTORS", "SUNDRY CREDITORS"}, false);
    form.SelectivePending = "YES";
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveGroup");
    EXPECT_EQ(form.SelectionFormula(),
              "({GroupName}  <> 'SUNDRY DEBTORS' and {GroupName}  <> 'SUNDRY CREDITORS')");
    report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->recordCount, 5);
    EXPECT_EQ(form.SelectivePending, "");

    // The next run without new picks is refused; dates outside the year are accepted.
    form.dtTo->setDate(QDate(2012, 3, 31));
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveAccount");
    EXPECT_EQ(RunReport(form, form.Report->CrystalReport1()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt,
              "No Groups Selected...\r\n\rNo Accounts Selected...\r\n\r");
}

TEST_F(AnalysisReports, DateWiseBalances)
{
    Voucher("SAL", 3, "2010-06-01", 101, 2, 5000); // a second entry on the day of the receipt
    auto& form = frmDateWiseBalanceReport::Get();
    form.Show();
    form.dtTo->setDate(QDate(2010, 6, 30));
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();

    // Within a day the debit stands before the credit; only the day's last line carries the
    // balance the day closed on.
    const auto shah = ReadRows(Db(), "select Date, Day, Damt, Camt, Balance, DateWiseBalance from "
                                     "tbl_TempLedger where MainCode = 101 order by TempTableRowNo");
    ASSERT_EQ(shah.size(), 3);
    EXPECT_EQ(shah[0].value("DateWiseBalance").toDouble(), 50000);
    EXPECT_EQ(shah[0].value("Day").toString(), "Saturday");
    EXPECT_EQ(shah[1].value("Damt").toDouble(), 5000);
    EXPECT_EQ(shah[1].value("DateWiseBalance").toDouble(), 0);
    EXPECT_EQ(shah[2].value("Camt").toDouble(), 20000);
    EXPECT_EQ(shah[2].value("DateWiseBalance").toDouble(), 35000);
    // An account with an opening balance and no movement in the period is left out.
    EXPECT_EQ(Count("select count(*) from tbl_TempLedger where MainName = 'RAMESH CAPITAL'"), 0);
    // Per day: its debits, its credits and the balance it closed on.
    const QStringList day = Cells(*report, "35000.00");
    ASSERT_EQ(day.size(), 4);
    EXPECT_TRUE(day[0].contains("01-Jun-10  Tuesday"));
    EXPECT_EQ(day.mid(1), QStringList({"5000.00", "20000.00", "35000.00"}));
    EXPECT_EQ(Value("select TempLedgerInUse from tbl_TempTablesInUse").toString(), "NO");

    // A picked account whose last movement is on the To date closes on it.
    Pick({"SHAH TRADERS"});
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    form.dtTo->setDate(QDate(2010, 6, 1));
    report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Count("select count(*) from tbl_TempLedger where MainCode <> 101"), 0);
    EXPECT_EQ(
        Value("select DateWiseBalance from tbl_TempLedger order by TempTableRowNo desc").toDouble(),
        35000);

    // Nothing picked: refused before anything is filled.
    ChooseSelectiveKeepingPicks(form, "cmdSelectiveParty");
    EXPECT_EQ(RunReport(form, form.Report->CrystalReport1()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "No Parties Selected...\r\n\r");
}

// The whole year, every account: each day closes on the balance after its last entry, also where
// the next account in the list moved on the same day (CASH's last day, 20-09-10, is the first day
// of COMMISSION RECEIVED, which follows it).
TEST_F(AnalysisReports, EveryAccountsDaysCloseOnTheirOwnBalance)
{
    auto& form = frmDateWiseBalanceReport::Get();
    form.Show();
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const PrintedPage page(*report);
    const QString forward = QStringLiteral("    Balance Brought Forward||||");
    const QStringList expected = {
        "CASH",
        forward + "40000.00",
        "    01-Jun-10  Tuesday|20000.00|0.00|60000.00",
        "    01-Jul-10  Thursday|0.00|6000.00|54000.00",
        "    15-Aug-10  Sunday|0.00|10000.00|44000.00",
        "    20-Sep-10  Monday|2000.00|0.00|46000.00",
        "COMMISSION RECEIVED",
        forward + "0.00",
        "    20-Sep-10  Monday|0.00|2000.00|-2000.00",
        "PATEL MILLS",
        forward + "0.00",
        "    05-May-10  Wednesday|0.00|30000.00|-30000.00",
        "    15-Aug-10  Sunday|10000.00|0.00|-20000.00",
        "PURCHASE",
        forward + "0.00",
        "    05-May-10  Wednesday|30000.00|0.00|30000.00",
        "RENT",
        forward + "0.00",
        "    01-Jul-10  Thursday|6000.00|0.00|6000.00",
        "SALES",
        forward + "0.00",
        "    10-Apr-10  Saturday|0.00|50000.00|-50000.00",
        "    10-Jan-11  Monday|0.00|12000.00|-62000.00",
        "SHAH TRADERS",
        forward + "0.00",
        "    10-Apr-10  Saturday|50000.00|0.00|50000.00",
        "    01-Jun-10  Tuesday|0.00|20000.00|30000.00",
        "    10-Jan-11  Monday|12000.00|0.00|42000.00",
    };
    EXPECT_TRUE(SameRows(page.Rows({"Date", "Debit", "Credit", "Closing"}), expected));
}

} // namespace
