// The final accounts on the hand-worked year: the trading and profit and loss account with the
// partners' shares, the balance sheet in its four layouts, and the trial balance of several
// companies.
#include "FinalAccountsFixture.h"

#include "finreports/finalaccounts/frmBalanceSheetReport.h"
#include "finreports/finalaccounts/frmProfitAndLossReport.h"
#include "finreports/trialbalance/frmMultiTrialBalanceReport.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/helpers/Money.h"
#include "shell/lookup/LookupCallback.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/PrintedPage.h"
#include "yearend/YearEnd.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace {

class FinalAccounts : public FinalAccountsFixture
{
protected:
    frmProfitAndLossReport& ProfitAndLoss()
    {
        auto& form = frmProfitAndLossReport::Get();
        form.Show();
        return form;
    }

    // Picks the account in the account list and accepts its share.
    void Share(frmProfitAndLossReport& form, const QString& name, const QString& percent)
    {
        if (!name.isEmpty()) {
            const QVariant code =
                Value("select Code from tbl_AccountMaster where Name = ?", {name});
            LookupCallback::Find("ProfitLoss")
                ->Pick(form, LookupPick{{name, code.toString()}, {}, code.toString()});
        }
        Control<QLineEdit>(form, "txtSharePer").clear();
        Type(form, "txtSharePer", percent);
        Click(form, "cmdAcceptShare");
    }
};

// A share ending in half a paisa rounds away from zero on the figure as read: 1 % of a net
// profit of 100.50 is 1.005, shown 1.01 (its nearest double lies just below 1.005). The share that
// completes 100 % takes what the others leave, so that the total is the result: 99.49, not 99.50.
TEST_F(FinalAccounts, AShareOfHalfAPaisaRoundsUp)
{
    Voucher(QStringLiteral("CEP"), 3, QStringLiteral("2011-02-01"), 103, 1, 17899.50);
    auto& form = ProfitAndLoss();
    EXPECT_EQ(form.txtNetProfitLoss->text(), "100.50");
    Share(form, "RAMESH CAPITAL", "1");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), "1.01");
    EXPECT_EQ(form.txtTotAmt->text(), "1.01");
    Share(form, "SURESH CAPITAL", "99");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 3), "99.49");
    EXPECT_EQ(form.txtTotAmt->text(), "100.50");
}

TEST_F(FinalAccounts, ProfitAndLossWithPartnersShares)
{
    auto& form = ProfitAndLoss();
    EXPECT_EQ(form.lblProfitLossAmt->text(), "Net Profit :");
    EXPECT_EQ(form.txtNetProfitLoss->text(), "18000.00");
    EXPECT_TRUE(form.optDetailedYes->isChecked());
    EXPECT_EQ(form.dtTo->date(), QDate(2011, 3, 31));

    Share(form, "RAMESH CAPITAL", "60");
    Share(form, "SURESH CAPITAL", "40");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 1), "RAMESH CAPITAL");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 2), "60");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 3), "7200.00");
    EXPECT_EQ(form.txtTotPer->text(), "100");
    EXPECT_EQ(form.txtTotAmt->text(), "18000.00");
    EXPECT_EQ(form.txtSharePer->text(), "0");

    // Another PC's run in progress keeps its own shares.
    Exec("insert into tbl_TempProfitLossShare (RunId, RowNo, AccCode, AccName, SharePer, "
         "ShareAmt, CreatedAt) values ('other', 1, 102, 'PATEL MILLS', 100, 18000, "
         "datetime('now'))");

    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(report->fileName.endsWith("60.rpt"));
    // Each account totals the same on both sides: the trading account closes with the gross
    // profit of 22000, the profit and loss account with the net profit of 18000.
    EXPECT_EQ(Cells(*report, "Total Trading Account").mid(1),
              QStringList({"62000.00", "62000.00"}));
    EXPECT_EQ(Cells(*report, "Gross Profit c/d").mid(1), QStringList({"22000.00", ""}));
    EXPECT_EQ(Cells(*report, "Gross Profit b/d").mid(1), QStringList({"", "22000.00"}));
    EXPECT_EQ(Cells(*report, "Total Profit & Loss Account").mid(1),
              QStringList({"24000.00", "24000.00"}));
    EXPECT_EQ(Cells(*report, "Net Profit").mid(1), QStringList({"18000.00", ""}));
    EXPECT_EQ(Cells(*report, "RAMESH CAPITAL (60.00 %)").mid(1), QStringList({"", "10800.00"}));
    EXPECT_EQ(Cells(*report, "SURESH CAPITAL (40.00 %)").mid(1), QStringList({"", "7200.00"}));
    EXPECT_TRUE(LineWith(*report, "PATEL MILLS").isEmpty());
    EXPECT_TRUE(HoldsWhole(LineWith(*report, "Gross Profit : 22000.00"), "35.48 %"));

    // The run's shares went with the run; the other run's and the account master are untouched.
    // The distribution printed stays for year end, percentages and all.
    EXPECT_EQ(Count("select count(*) from tbl_TempProfitLossShare where RunId not in ('other', "
                    "'LastDistribution')"),
              0);
    EXPECT_EQ(Count("select count(*) from tbl_TempProfitLossShare where RunId = 'other'"), 1);
    EXPECT_EQ(Count("select count(*) from tbl_TempProfitLossShare where RunId = "
                    "'LastDistribution' and CreatedAt is null and ((AccName = 'RAMESH CAPITAL' "
                    "and SharePer = 60) or (AccName = 'SURESH CAPITAL' and SharePer = 40))"),
              2);
    EXPECT_EQ(Count("select count(*) from tbl_AccountMaster where TempBal <> 0"), 0);
    EXPECT_EQ(Value("select TempTrialBalanceUpto from tbl_TempTablesInUse").toString(), "NO");

    // The summary: one line per group.
    Click(form, "optDetailedNo");
    report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("61.rpt"));
    EXPECT_EQ(Cells(*report, "SALES ACCOUNTS").mid(1), QStringList({"0.00", "62000.00"}));
    EXPECT_TRUE(LineWith(*report, "RENT").isEmpty());
}

TEST_F(FinalAccounts, ShareChecks)
{
    auto& form = ProfitAndLoss();
    struct Case
    {
        const char* name;
        const char* percent;
        const char* message; // "" when the share is accepted
        // The totals after the attempt: a refused share leaves both as they were.
        const char* totalPer;
        const char* totalAmt;
    };
    // Of the net profit of 18000.
    const Case cases[] = {
        {"RAMESH CAPITAL", "33.33", "", "33.33", "5999.40"},
        {"RAMESH CAPITAL", "10", "Party Already Selected...\r\n\n", "33.33", "5999.40"},
        {"SURESH CAPITAL", "70", "Percentage Exceeds 100%...\r\n\n", "33.33", "5999.40"},
        {"", "0", "Party Not Selected...\r\n\nPercentage Cannot be Zero %...\r\n\n", "33.33",
         "5999.40"},
        {"SURESH CAPITAL", "33.33", "", "66.66", "11998.80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.percent);
        const size_t shown = boxes->Shown().size();
        Share(form, c.name, c.percent);
        if (*c.message) {
            ASSERT_EQ(boxes->Shown().size(), shown + 1);
            EXPECT_EQ(boxes->Shown().back().prompt, c.message);
            EXPECT_EQ(boxes->Shown().back().title, "Profit & Loss Account Report");
            Control<QLineEdit>(form, "txtCode").clear();
            Control<QLineEdit>(form, "txtName").clear();
        } else {
            EXPECT_EQ(boxes->Shown().size(), shown);
        }
        EXPECT_EQ(form.txtTotPer->text(), QString::fromLatin1(c.totalPer));
        EXPECT_EQ(form.txtTotAmt->text(), QString::fromLatin1(c.totalAmt));
    }
    EXPECT_EQ(form.MSHFlexGrid1->Rows(), 3);

    // 66.66 %: the report is refused.
    EXPECT_EQ(RunReport(form, form.Report->CrystalReport1()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "Total Share Percentage is Not 100 %...\r\n\n");

    // 33.33 + 33.33 + 33.34 is 100 exactly.
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode) values (120, 'O''BRIEN', 'CAP')");
    Share(form, "O'BRIEN", "33.34");
    EXPECT_EQ(form.txtTotPer->text(), "100");
    EXPECT_EQ(form.txtTotAmt->text(), "18000.00");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Cells(*report, "O'BRIEN (33.34 %)").mid(1), QStringList({"", "6001.20"}));
}

// The share box is the form's one green control: leaving it by Tab or for "Accept Share" takes
// its green away.
TEST_F(FinalAccounts, TheShareBoxIsGreenOnlyWhileItHasTheFocus)
{
    auto& form = ProfitAndLoss();
    Focus(form, "txtSharePer");
    EXPECT_EQ(GreenControls(form), QStringList({"txtSharePer"}));
    Press(Qt::Key_Tab);
    EXPECT_NE(FocusedName(), "txtSharePer");
    EXPECT_EQ(GreenControls(form), QStringList());

    Type(form, "txtSharePer", "10");
    Click(form, "cmdAcceptShare");
    Activate(form);
    EXPECT_EQ(GreenControls(form), QStringList());
}

// Partners' accounts named as long as a master takes, alike but for their first word: each name
// and the share percentage after it print whole, the name wrapping in the Particulars column.
TEST_F(FinalAccounts, APartnersLongNamePrintsWholeWithItsShare)
{
    const QString ramesh = QStringLiteral("RAMESHBHAI KANTILAL DESAI PARTNER CAPITAL ACCOUNT");
    const QString suresh = QStringLiteral("SURESHBHAI KANTILAL DESAI PARTNER CAPITAL ACCOUNT");
    Exec(QStringLiteral("update tbl_AccountMaster set Name = '%1' where Name = 'RAMESH CAPITAL'")
             .arg(ramesh));
    Exec(QStringLiteral("update tbl_AccountMaster set Name = '%1' where Name = 'SURESH CAPITAL'")
             .arg(suresh));
    auto& form = ProfitAndLoss();
    Share(form, ramesh, "50");
    Share(form, suresh, "50");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    for (const QString& partner : {ramesh, suresh}) {
        SCOPED_TRACE(partner.toStdString());
        // The line of the partner's share, its Particulars broken at blanks.
        const QStringList cells = Cells(*report, partner.left(20));
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(QString(cells[0]).replace(u'\n', u' '), partner + QStringLiteral(" (50.00 %)"));
        EXPECT_EQ(cells.mid(1), QStringList({"", "9000.00"}));
    }
    for (const LaidOutPage& page : report->pages)
        for (const double pixelsPerMm : {96 / 25.4, 300 / 25.4})
            EXPECT_EQ(CutCells(*report, page, pixelsPerMm), QStringList());
}

TEST_F(FinalAccounts, ANetLossIsSharedAsALoss)
{
    Voucher("CEP", 3, "2011-02-01", 103, 1, 30000); // rent: 18000 profit becomes 12000 loss
    auto& form = ProfitAndLoss();
    EXPECT_EQ(form.lblProfitLossAmt->text(), "Net Loss :");
    EXPECT_EQ(form.txtNetProfitLoss->text(), "12000.00");
    Share(form, "RAMESH CAPITAL", "100");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), "12000.00");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Cells(*report, "Net Loss").mid(1), QStringList({"", "12000.00"}));
    EXPECT_EQ(Cells(*report, "RAMESH CAPITAL (100.00 %)").mid(1), QStringList({"12000.00", ""}));

    // Before the rent the year closed in profit: moving the date refigures the result.
    form.dtTo->setDate(QDate(2011, 1, 31));
    EXPECT_EQ(form.lblProfitLossAmt->text(), "Net Profit :");
    EXPECT_EQ(form.txtNetProfitLoss->text(), "18000.00");
}

// The distribution printed adds up to the year's result, and each partner's share printed is the
// one year end carries to the partner's capital in the next year: 33.33 % and 66.67 % of a loss of
// 169250.00 are 56411.03 and 112838.97 (each rounded alone, 112838.98 and a total of 169250.01);
// thirds of a loss of 2000.01 leave the last 666.81. The partner printed last takes what the
// others leave, whichever partner that is: the partners are printed in an order that is neither
// their codes', their names' nor the order they were entered in, and each of those orders ends on
// another partner, so that the profit of 169250.00 shared 33.33, 16.67, 16.67 and 33.33 gives the
// last 56411.01 (not 56411.03), and quarters of a loss of 2000.01 give the last 500.01.
TEST_F(FinalAccounts, EachPrintedShareIsTheOneYearEndCarriesToTheCapital)
{
    // Entered after the fixture's partners, and the last entered under a lower code.
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(109, 'MAHESH CAPITAL', 'CAP', 0)");
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode, OpBal) values "
         "(108, 'ANIL CAPITAL', 'CAP', -5000)");
    Exec("insert into tbl_TrnMan (Type, AccCode, Damt, Camt) values ('ZZZ', 109, 0, 0), "
         "('ZZZ', 108, 0, 0)");
    auto companyList = OpenCompanyList();
    companyList->Execute("insert into CompanyMaster (FolderName, CompanyName, FromDate, ToDate, "
                         "CompanyType, PasswordAdministrator, PasswordRead, BackupNo, "
                         "FolderExists) values ('ABC', 'SHREE TEXTILES', '2010-04-01', "
                         "'2011-03-31', 'ACCOUNT', '$argon2id$admin', '$argon2id$read', 4, 'YES')");
    struct Partner
    {
        const char* name;
        qlonglong code;
        int closing; // the capital's balance at the year's end, before the result
    };
    // In the order they are printed. By code the last is MAHESH, by name SURESH, as entered ANIL.
    const Partner partners[] = {{"MAHESH CAPITAL", 109, 0},
                                {"SURESH CAPITAL", 106, -20000},
                                {"ANIL CAPITAL", 108, -5000},
                                {"RAMESH CAPITAL", 105, -30000}};
    struct Case
    {
        const char* newYear;
        double result; // a profit above zero, a loss below
        QStringList percents;
        QStringList shares; // worked by hand, printed on the loss's or the profit's side
    };
    const Case cases[] = {
        {"ABC2011A", -169250.00, {"33.33", "66.67"}, {"56411.03", "112838.97"}},
        {"ABC2011B",
         169250.00,
         {"33.33", "16.67", "16.67", "33.33"},
         {"56411.03", "28213.98", "28213.98", "56411.01"}},
        {"ABC2011C", -2000.01, {"33.33", "33.33", "33.34"}, {"666.60", "666.60", "666.81"}},
        {"ABC2011D",
         -2000.01,
         {"25.00", "25.00", "25.00", "25.00"},
         {"500.00", "500.00", "500.00", "500.01"}},
    };
    const QStringList columns{"Particulars", "Debit", "Credit"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newYear);
        // The fixture's profit of 18000 moved to the case's result by one voucher against cash.
        Exec("delete from tbl_TrnMan where SrNo = 9 and Type in ('CEP', 'JOU')");
        if (c.result < 0)
            Voucher("CEP", 9, "2011-02-01", 103, 1, 18000 - c.result);
        else
            Voucher("JOU", 9, "2011-02-01", 1, 104, c.result - 18000);
        const bool loss = c.result < 0;
        const QString result = PrintedFigure(std::abs(c.result));

        auto& form = Open<frmProfitAndLossReport>();
        EXPECT_EQ(form.lblProfitLossAmt->text(), loss ? "Net Loss :" : "Net Profit :");
        for (int i = 0; i < c.percents.size(); ++i)
            Share(form, partners[i].name, c.percents[i]);
        for (int i = 0; i < c.shares.size(); ++i)
            EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(i + 1, 3), c.shares[i]) << i;
        EXPECT_EQ(form.txtTotAmt->text(), result);

        const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        const PrintedPage page(*report);
        const QStringList rows = page.Rows(columns);
        const QString side = loss ? "Debit" : "Credit";
        QStringList expected;
        for (int i = 0; i < c.shares.size(); ++i)
            expected << PrintedRow(
                columns, {},
                {{"Particulars", QStringLiteral("%1 (%2 %)").arg(partners[i].name, c.percents[i])},
                 {side, c.shares[i]}});
        expected << PrintedRow(columns, {},
                               {{"Particulars", "Total Distribution Of Profit & Loss"},
                                {"Debit", loss ? result : "0.00"},
                                {"Credit", loss ? "0.00" : result}});
        const qsizetype last = rows.indexOf(expected.back());
        EXPECT_TRUE(SameRows(rows.mid(last + 1 - expected.size(), expected.size()), expected));

        YearEnd(YearEndSource{CompanyConnection.get(), companyList.get(), "ABC", YearStartDate,
                              YearEndDate, AppSettings::DbPassword()},
                c.newYear)
            .Run();
        auto next = OpenCompanyFile(c.newYear);
        for (int i = 0; i < c.shares.size(); ++i) {
            const Money share = Money::FromText(c.shares[i]);
            EXPECT_EQ(
                Money::FromDouble(next->Scalar("select OpBal from tbl_AccountMaster where Code = ?",
                                               {partners[i].code})
                                      .toDouble()),
                Money(partners[i].closing) + (loss ? share : -share))
                << partners[i].name;
        }
    }
}

// Shares accepted on the year's result follow the date when it is moved, and the report prints the
// shares of the result it prints: an entry written meanwhile (by another PC) is in both, and the
// form shows the figures printed.
TEST_F(FinalAccounts, TheSharesAreThoseOfTheResultPrinted)
{
    Voucher("CEP", 3, "2011-02-01", 103, 1, 187250); // a loss of 169250.00 for the year
    auto& form = ProfitAndLoss();
    Share(form, "RAMESH CAPITAL", "33.33");
    Share(form, "SURESH CAPITAL", "66.67");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 3), "112838.97");

    // On 31-01-2011 the year stood at its profit of 18000.
    form.dtTo->setDate(QDate(2011, 1, 31));
    EXPECT_EQ(form.txtNetProfitLoss->text(), "18000.00");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), "5999.40");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 3), "12000.60");
    EXPECT_EQ(form.txtTotAmt->text(), "18000.00");

    // A commission of 1000.05 entered on another PC before the report is run: 19000.05.
    OtherPc()->Execute("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                       "values (2, 'JOU', '2011-01-15', 1, 104, 1000.05, 0), "
                       "(2, 'JOU', '2011-01-15', 104, 1, 0, 1000.05)");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const QStringList columns{"Particulars", "Debit", "Credit"};
    const QStringList rows = PrintedPage(*report).Rows(columns);
    // 33.33 % of 19000.05 is 6332.716665.
    for (const QString& row :
         {PrintedRow(columns, {}, {{"Particulars", "Net Profit"}, {"Debit", "19000.05"}}),
          PrintedRow(columns, {},
                     {{"Particulars", "RAMESH CAPITAL (33.33 %)"}, {"Credit", "6332.72"}}),
          PrintedRow(columns, {},
                     {{"Particulars", "SURESH CAPITAL (66.67 %)"}, {"Credit", "12667.33"}})})
        EXPECT_TRUE(rows.contains(row)) << row.toStdString() << "\n"
                                        << rows.join('\n').toStdString();
    EXPECT_EQ(form.txtNetProfitLoss->text(), "19000.05");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), "6332.72");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(2, 3), "12667.33");
    EXPECT_EQ(form.txtTotAmt->text(), "19000.05");
}

// The year's result the form shows when it opens is the one its report prints as on the year's
// end, to the paisa, whichever rows the ledger holds: on both sides of the trading and the profit
// and loss accounts, on the year's first and last days, rows the trial balance leaves out (a
// placeholder carrying an amount, a row of no type or no date, one dated after the year), and
// amounts not in whole paise, which add up to what no account's paise say.
struct OpeningResultCase
{
    const char* name;
    const char* rows; // values of (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt)
    bool loss;
    const char* figure; // worked by hand from the fixture's profit of 18000
};

void PrintTo(const OpeningResultCase& c, std::ostream* os)
{
    *os << c.name;
}

class YearsResultAtOpening : public FinalAccounts,
                             public ::testing::WithParamInterface<OpeningResultCase>
{
};

TEST_P(YearsResultAtOpening, IsTheResultPrinted)
{
    const OpeningResultCase& c = GetParam();
    Exec(QStringLiteral("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, "
                        "Camt) values ") +
         QString::fromLatin1(c.rows));
    auto& form = ProfitAndLoss();
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(form.lblProfitLossAmt->text(), c.loss ? "Net Loss :" : "Net Profit :");
    EXPECT_EQ(form.txtNetProfitLoss->text(), c.figure);

    Share(form, "RAMESH CAPITAL", "100");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Cells(*report, c.loss ? "Net Loss" : "Net Profit").mid(1),
              c.loss ? QStringList({"", c.figure}) : QStringList({c.figure, ""}));
    EXPECT_EQ(form.txtNetProfitLoss->text(), c.figure);
}

INSTANTIATE_TEST_SUITE_P(
    Ledgers, YearsResultAtOpening,
    ::testing::Values(
        // A sale on the first day, rent paid on the last: 18000 + 1234.56 - 100.05.
        OpeningResultCase{"FirstAndLastDay",
                          "(50, 'SAL', '2010-04-01', 101, 2, 1234.56, 0), "
                          "(50, 'SAL', '2010-04-01', 2, 101, 0, 1234.56), "
                          "(50, 'CEP', '2011-03-31', 103, 1, 100.05, 0), "
                          "(50, 'CEP', '2011-03-31', 1, 103, 0, 100.05)",
                          false, "19134.51"},
        // A purchase of 40000 turns the gross profit of 22000 into a gross loss of 18000; the
        // commission of 2000.10 leaves a net loss of 18000 + 6000 - 2000.10.
        OpeningResultCase{"TradingAndProfitAndLossSides",
                          "(50, 'PUR', '2011-02-01', 3, 102, 40000, 0), "
                          "(50, 'PUR', '2011-02-01', 102, 3, 0, 40000), "
                          "(51, 'JOU', '2011-02-02', 1, 104, 0.10, 0), "
                          "(51, 'JOU', '2011-02-02', 104, 1, 0, 0.10)",
                          true, "21999.90"},
        OpeningResultCase{"RowsTheTrialBalanceLeavesOut",
                          "(NULL, 'ZZZ', NULL, 103, NULL, 500, 0), "
                          "(NULL, 'ZZZ', '2010-06-01', 2, NULL, 0, 700), "
                          "(52, 'JOU', NULL, 103, 1, 300, 0), "
                          "(53, NULL, '2010-07-01', 104, 1, 0, 50), "
                          "(54, 'SAL', '2011-04-01', 2, 101, 0, 900)",
                          false, "18000.00"},
        // Two rents of 0.004: 17999.992, though neither row holds a whole paisa.
        OpeningResultCase{"AmountsNotInWholePaise",
                          "(55, 'CEP', '2010-12-01', 103, 1, 0.004, 0), "
                          "(55, 'CEP', '2010-12-01', 1, 103, 0, 0.004), "
                          "(56, 'CEP', '2010-12-02', 103, 1, 0.004, 0), "
                          "(56, 'CEP', '2010-12-02', 1, 103, 0, 0.004)",
                          false, "17999.99"}),
    [](const ::testing::TestParamInfo<OpeningResultCase>& info) { return info.param.name; });

// The opening reads no work table: another user's run of a trial balance neither holds it up nor
// is disturbed by it.
TEST_F(FinalAccounts, TheOpeningNeedsNoTrialBalanceRun)
{
    auto otherPc = OtherPc();
    TempTableInUseGuard theirs(*otherPc, TrialBalanceUptoFlag());
    Exec("insert into tbl_TempTrialBalanceUpto (AccCode, CuBal, CategoryCode) values "
         "(103, 99999, '1002')");
    auto& form = ProfitAndLoss();
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(form.txtNetProfitLoss->text(), "18000.00");
    EXPECT_EQ(Count("select count(*) from tbl_TempTrialBalanceUpto where CuBal = 99999"), 1);
}

// A gross loss prints its percentage of the sales below zero, as the gross profit itself.
TEST_F(FinalAccounts, AGrossLossPrintsANegativePercentageOfTheSales)
{
    Voucher("PUR", 2, "2011-02-01", 3, 102, 40000); // 22000 gross profit becomes an 18000 loss
    auto& form = ProfitAndLoss();
    Share(form, "RAMESH CAPITAL", "100");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    const QString line = LineWith(*report, "Gross Profit : -18000.00");
    // 18000 of the sales of 62000.
    EXPECT_TRUE(line.contains("Gross Profit On Sales : -29.03 %")) << line.toStdString();
}

TEST_F(FinalAccounts, BalanceSheetLayoutsBalance)
{
    Exec("insert into tbl_AccountMaster (Code, Name, GrpCode) values (130, 'IDLE DEBTOR', '6500')");
    auto& form = frmBalanceSheetReport::Get();
    form.Show();
    EXPECT_TRUE(form.optDetailed->isChecked());
    EXPECT_TRUE(form.optGrpHeaderYes->isChecked());
    EXPECT_TRUE(form.optTFormatNo->isChecked());

    const std::vector<std::pair<QStringList, int>> cases = {
        {{}, 3},
        {{"optGrpHeaderNo"}, 4},
        {{"optGrpHeaderYes", "optTFormatYes"}, 268},
        {{"optGrpHeaderNo", "optTFormatYes"}, 4},
        {{"optSimple"}, 255},
    };
    for (const auto& [options, file] : cases) {
        SCOPED_TRACE(file);
        Click(form, "optDetailed");
        for (const QString& option : options)
            Click(form, option);
        const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("\\%1.rpt").arg(file)) ||
                    report->fileName.endsWith(QStringLiteral("/%1.rpt").arg(file)));
        // Both sides total 88000: the assets, and the liabilities with the year's profit.
        EXPECT_EQ(Cells(*report, "Total|").mid(1), QStringList({"88000.00", "88000.00"}));
        EXPECT_TRUE(LineWith(*report, "RENT").isEmpty());
        EXPECT_TRUE(LineWith(*report, "IDLE DEBTOR").isEmpty());
    }
    EXPECT_FALSE(form.optGrpHeaderYes->isEnabled());
    EXPECT_FALSE(form.FrameTFormat->isEnabled());
    EXPECT_EQ(Count("select count(*) from tbl_TempTFormatBalanceSheet"), 0);
    // The zero balances stay in the shared trial balance for its other readers.
    EXPECT_GT(Count("select count(*) from tbl_TempTrialBalanceUpto where CuBal = 0"), 0);
}

TEST_F(FinalAccounts, TFormatPairsTheSidesRowByRow)
{
    auto& form = frmBalanceSheetReport::Get();
    form.Show();
    // The pairing itself, on the trial balance of the year: 2 debit balances and 4 credit ones
    // (the profit among them) make 6 rows, the last two with their row number only.
    Db().BeginTrans();
    ASSERT_TRUE(CopyTrialBalanceUpto(Db(), QDate(2011, 3, 31)));
    form.Filltbl_TempTFormatBalanceSheeet(Db());
    const QList<QVariantMap> rows =
        ReadRows(Db(), "select * from tbl_TempTFormatBalanceSheet order by RowNo");
    Db().RollbackTrans();
    ASSERT_EQ(rows.size(), 6);
    const char* debits[] = {"CASH", "SHAH TRADERS"};
    const char* credits[] = {"PATEL MILLS", "RAMESH CAPITAL", "SURESH CAPITAL", "Net Profit"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k].value("RowNo").toInt(), k + 1);
        EXPECT_EQ(rows[k].value("DebitAccName").toString(), k < 2 ? debits[k] : "");
        EXPECT_EQ(rows[k].value("CreditAcc").toString(), k < 4 ? credits[k] : "");
    }
    EXPECT_TRUE(rows[5].value("CreditAmount").isNull());

    Click(form, "optTFormatYes");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("268.rpt"));
    EXPECT_EQ(report->recordCount, 6);
    EXPECT_EQ(Cells(*report, "CASH-IN-HAND"),
              QStringList({"CASH-IN-HAND", "CASH", "46000.00", "SUNDRY CREDITORS", "PATEL MILLS",
                           "20000.00"}));
    EXPECT_EQ(Cells(*report, "Total|").mid(1), QStringList({"88000.00", "88000.00"}));
    EXPECT_EQ(Count("select count(*) from tbl_TempTFormatBalanceSheet"), 0);
}

TEST_F(FinalAccounts, AReadLoginPrintsTheFinalAccounts)
{
    LoginReadOnly();
    auto& form = ProfitAndLoss();
    Share(form, "RAMESH CAPITAL", "100");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Cells(*report, "RAMESH CAPITAL (100.00 %)").mid(1), QStringList({"", "18000.00"}));
    form.UnloadWithoutAsking();

    auto& sheet = frmBalanceSheetReport::Get();
    sheet.Show();
    Click(sheet, "optTFormatYes");
    report = RunReport(sheet, sheet.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_EQ(Cells(*report, "Total|").mid(1), QStringList({"88000.00", "88000.00"}));
}

TEST_F(FinalAccounts, TrialBalanceOfSeveralCompanies)
{
    CompanyFolder = "ABC";
    DbPassword = AppSettings::DbPassword();
    // A second company of the year, with its own accounts and one sale.
    const QString other = MakeCompanyFile("XYZ");
    {
        auto xyz = OpenCompanyFile("XYZ");
        xyz->Execute("insert into tbl_AccountMaster (Code, Name, GrpCode) values "
                     "(101, 'MEHTA SILK', '6500')");
        xyz->Execute("insert into tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt) "
                     "values (1, 'SAL', '2010-05-01', 101, 2, 7500, 0), "
                     "(1, 'SAL', '2010-05-01', 2, 101, 0, 7500)");
    }
    const auto hash = [&] {
        QFile file(other);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = hash();
    // A folder without a data file, one whose file is no data file, and a path out of the
    // program folder.
    QDir(Home()).mkpath("BAD");
    QFile bad(Home() + "/BAD/DATA.Ruvo");
    bad.open(QIODevice::WriteOnly);
    bad.write("not a data file");
    bad.close();
    Exec("insert into tbl_MultiCompanyList (FolderName) values ('XYZ'), ('GONE'), ('BAD'), "
         "('..\\ABC')");
    // What an earlier run left.
    Exec(
        "insert into tbl_TempMultiTrialBalanceUpto (AccName, VekFolderName) values ('OLD', 'OLD')");

    auto& form = frmMultiTrialBalanceReport::Get();
    form.Show();
    Click(form, "optSimple");
    const LaidOutReport* report = RunReport(form, form.Report->CrystalReport1());
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(report->fileName.endsWith("54.rpt"));
    ASSERT_FALSE(boxes->Shown().empty());
    const QString told = boxes->Shown().back().prompt;
    EXPECT_TRUE(told.contains("GONE") && told.contains("BAD") && told.contains("..\\ABC"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("XYZ"));

    EXPECT_EQ(
        Count("select count(*) from tbl_TempMultiTrialBalanceUpto where VekFolderName = 'OLD'"), 0);
    EXPECT_EQ(
        Count("select count(*) from tbl_TempMultiTrialBalanceUpto where VekFolderName = 'ABC'"),
        Count("select count(*) from tbl_AccountMaster where Code > 0"));
    EXPECT_EQ(Value("select CuBal from tbl_TempMultiTrialBalanceUpto where VekFolderName = 'XYZ' "
                    "and AccName = 'MEHTA SILK'")
                  .toDouble(),
              7500);
    EXPECT_EQ(Value("select QofPartyName from tbl_TempMultiTrialBalanceUpto where AccName = "
                    "'MEHTA SILK'")
                  .toString(),
              "");
    // Each company's trial balance balances on its own; the open company's comes first.
    EXPECT_EQ(Cells(*report, "Total of ABC").mid(1), QStringList({"134000.00", "134000.00"}));
    EXPECT_EQ(Cells(*report, "Total of XYZ").mid(1), QStringList({"7500.00", "7500.00"}));
    const QStringList lines = Lines(*report);
    EXPECT_LT(lines.indexOf("Company : ABC"), lines.indexOf("Company : XYZ"));
    // The other company's file was read, never written.
    EXPECT_EQ(hash(), before);
    EXPECT_EQ(Value("select TempMultiTrialBalanceUpto from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(FinalAccounts, SeveralCompaniesNeedTheirList)
{
    auto& form = frmMultiTrialBalanceReport::Get();
    form.Show();
    ProcessEvents();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, "Multi-Company Reports");
    EXPECT_FALSE(frmMultiTrialBalanceReport::IsLoaded());
}

} // namespace
