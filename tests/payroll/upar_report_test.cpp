// The upar report: each employee's ledger for a period as the work table holds it, the report
// files it runs, and the runs it refuses.
#include "support/MastersFixture.h"
#include "support/ReportFiles.h"

#include "payroll/frmEmployeeUparReport.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"
#include "platform/system/AppSettings.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Company.h"
#include "shell/globals/Selectors.h"

#include <QDate>
#include <QPushButton>
#include <QRadioButton>

namespace {

class UparReport : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        InstallReportFiles(Home());
        ReportConnect = OdbcConnectString(QStringLiteral("ABC"),
                                          ProgramFolderFile(QStringLiteral("ABC/DATA.Ruvo")),
                                          AppSettings::DbPassword());
        YearStartDate = QDate(2026, 4, 1);
        YearEndDate = QDate(2027, 3, 31);
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        // RAMU: the worked example; SHYAM: no vouchers; GOPAL: vouchers before the period only;
        // HARI: vouchers after it only; KANU: paise in the opening upar, two vouchers on one day.
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar) values "
             "(1, 'RAMU', 1, 1000), (2, 'SHYAM', 1, 300), (3, 'GOPAL', 1, 0), (4, 'HARI', 1, 50), "
             "(5, 'KANU', 1, 100.50)");
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt, "
             "Remarks) values (1, '2026-04-05', 1, 500, 0, 'A'), (2, '2026-04-10', 1, 0, 200, "
             "'B'), (3, '2026-04-20', 1, 100, 0, 'C'), (4, '2026-04-02', 3, 70, 0, null), "
             "(5, '2026-05-02', 4, 40, 0, null), (7, '2026-04-12', 5, 10.25, 0, 'X'), "
             "(6, '2026-04-12', 5, 0, 5, 'Y')");
    }

    frmEmployeeUparReport& Open(const QDate& from, const QDate& to)
    {
        frmEmployeeUparReport& form = frmEmployeeUparReport::Get();
        form.Show();
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
        return form;
    }

    const LaidOutReport* Run(frmEmployeeUparReport& form)
    {
        // New pages made by the run (the laid-out report may take the last one's place).
        const ReportPages* before = form.Report->CrystalReport1().LastPages();
        Click(form, "cmdReport");
        return form.Report->CrystalReport1().LastPages() == before
                   ? nullptr
                   : form.Report->CrystalReport1().LastReport();
    }

    // The work table as "name B/F date srno paid returned balance".
    QStringList Ledger()
    {
        QStringList lines;
        for (const QVariantMap& r :
             ReadRows(Db(), "select Name, BalanceBroughtForward, UparDt, SrNo, PaidAmt, RecdAmt, "
                            "BalanceAmt from tbl_TempEmployeeUparDetailed order by "
                            "TempTableRowNo"))
            lines << QStringList{r["Name"].toString(),      r["BalanceBroughtForward"].toString(),
                                 r["UparDt"].toString(),    r["SrNo"].toString(),
                                 r["PaidAmt"].toString(),   r["RecdAmt"].toString(),
                                 r["BalanceAmt"].toString()}
                         .join(u' ');
        return lines;
    }
};

TEST_F(UparReport, EachEmployeesLedgerForThePeriod)
{
    frmEmployeeUparReport& form = Open(QDate(2026, 4, 8), QDate(2026, 4, 15));
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(report->fileName.endsWith("109.rpt"));
    const QStringList printed = report->PageText(0);
    EXPECT_TRUE(printed.contains("RAMU    Balance B/F : 1500.00"));
    EXPECT_TRUE(printed.contains("10-Apr-26|2|B||200.00|1300.00"));
    EXPECT_EQ(Ledger(), (QStringList{
                            "GOPAL 70     70",                   // all before the period
                            "HARI 50     50",                    // all after it
                            "KANU 100.5 2026-04-12 6 0 5 95.5",  // the paise brought forward,
                            "KANU  2026-04-12 7 10.25 0 105.75", // same day in serial order
                            "RAMU 1500 2026-04-10 2 0 200 1300",
                            "SHYAM 300     300",
                        }));

    form.dtFrom->setDate(QDate(2026, 4, 1));
    form.dtTo->setDate(QDate(2026, 4, 30));
    form.dbcCombo1->SetText("RAMU");
    form.optSummary->setChecked(true);
    report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(report->fileName.endsWith("110.rpt"));
    EXPECT_TRUE(report->PageText(0).contains("RAMU|1000.00|600.00|200.00|1400.00"))
        << report->PageText(0).join('\n').toStdString();
    EXPECT_EQ(Ledger(),
              (QStringList{"RAMU 1000 2026-04-05 1 500 0 1500", "RAMU  2026-04-10 2 0 200 1300",
                           "RAMU  2026-04-20 3 100 0 1400"}));
    EXPECT_TRUE(IsUparTempTableFree(Db()));
}

// "&Summary" prints one line per employee under its captions: his name, the balance brought
// forward, what he was paid and returned in the period and his balance at its end; every figure
// in a column wide enough to show it whole. The total line sums every column: the balances brought
// forward, the movement and the balances at the end.
TEST_F(UparReport, TheSummaryShowsEachEmployeesBalanceBroughtForwardMovementAndBalance)
{
    frmEmployeeUparReport& form = Open(QDate(2026, 4, 8), QDate(2026, 4, 15));
    Click(form, "optSummary");
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    ASSERT_TRUE(report->fileName.endsWith("110.rpt"));
    const QStringList printed = report->PageText(0);
    const QStringList expected = {
        "Employee|B/F|Paid|Returned|Balance",
        "GOPAL|70.00|0.00|0.00|70.00",      // all before the period
        "HARI|50.00|0.00|0.00|50.00",       // all after it
        "KANU|100.50|10.25|5.00|105.75",    // two vouchers of one day
        "RAMU|1500.00|0.00|200.00|1300.00", // the worked example
        "SHYAM|300.00|0.00|0.00|300.00",    // no voucher at all
        "Total|2020.50|10.25|205.00|1825.75",
    };
    qsizetype at = 0;
    for (const QString& line : expected) {
        at = printed.indexOf(line, at);
        EXPECT_GE(at, 0) << line.toStdString() << " in\n" << printed.join('\n').toStdString();
        at = std::max<qsizetype>(at, 0);
    }
    EXPECT_EQ(CutCells(*report, report->pages.front(), 96 / 25.4), QStringList());
}

// A month's ledger: a voucher on the day before it is brought forward, one on its first and one on
// its last day are the month's, one on the day after it is not; in the detailed ledger and in the
// summary, for months 10 to 12 and February.
TEST_F(UparReport, AVoucherOnTheMonthsFirstOrLastDayIsTheMonths)
{
    for (const QDate& start :
         {QDate(2026, 10, 1), QDate(2026, 11, 1), QDate(2026, 12, 1), QDate(2027, 2, 1)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        const QDate end = start.addMonths(1).addDays(-1);
        Exec("delete from tbl_EmployeeUparEntry where EmployeeCode = 2");
        // SHYAM: 300 opening.
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
             "values (11, ?, 2, 10, 0), (12, ?, 2, 20, 0), (13, ?, 2, 0, 5), (14, ?, 2, 40, 0)",
             {DbDate(start.addDays(-1)), DbDate(start), DbDate(end), DbDate(end.addDays(1))});
        frmEmployeeUparReport& form = Open(start, end);
        form.dbcCombo1->SetText("SHYAM");
        form.optDetailed->setChecked(true);
        const LaidOutReport* report = Run(form);
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_EQ(Ledger(), (QStringList{"SHYAM 310 " + DbDate(start) + " 12 20 0 330",
                                         "SHYAM  " + DbDate(end) + " 13 0 5 325"}));
        EXPECT_TRUE(report->PageText(0).contains("SHYAM    Balance B/F : 310.00"))
            << report->PageText(0).join('\n').toStdString();

        form.optSummary->setChecked(true);
        report = Run(form);
        ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
        EXPECT_TRUE(report->PageText(0).contains("SHYAM|310.00|20.00|5.00|325.00"))
            << report->PageText(0).join('\n').toStdString();
    }
}

TEST_F(UparReport, RefusedRunsChangeNothing)
{
    frmEmployeeUparReport& form = Open(QDate(2026, 4, 8), QDate(2026, 4, 15));
    form.optDateWise->setChecked(true);
    EXPECT_EQ(Run(form), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Date Wise Report Valid Only In Case Of On-Line Editing...\r\n\r");

    // Another PC holds the balances: the run stops before anything is filled.
    form.optEmployeeWise->setChecked(true);
    auto otherPc = OtherPc();
    TempTableInUseGuard theirs(*otherPc, UparBalanceFlag());
    ASSERT_TRUE(theirs.Taken());
    boxes->Answer(vbCancel);
    EXPECT_EQ(Run(form), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "Report In Use. Please Retry...");
    EXPECT_EQ(Count("select count(*) from tbl_TempEmployeeUparDetailed"), 0);
    EXPECT_EQ(Count("select count(*) from tbl_TempEmployeeUparBalanceAsOn"), 0);
}

// The one date check is the To date before the From date, for both buttons; dates outside the
// open year are accepted. "&Editing Entry" does not refuse the date-wise order.
TEST_F(UparReport, TheOnlyDateCheckIsToBeforeFrom)
{
    OnlineEditKey.clear();
    frmEmployeeUparReport& form = Open(QDate(2026, 3, 1), QDate(2027, 4, 30));
    EXPECT_EQ(form.Report->cmdOnline()->text(), "&Editing Entry");
    const LaidOutReport* report = Run(form);
    ASSERT_NE(report, nullptr) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(boxes->Prompts().isEmpty()) << boxes->Prompts().join('|').toStdString();
    EXPECT_TRUE(Ledger().contains("RAMU 1000 2026-04-05 1 500 0 1500"))
        << Ledger().join('|').toStdString();

    form.dtFrom->setDate(QDate(2026, 4, 15));
    form.dtTo->setDate(QDate(2026, 4, 14));
    boxes->Answer(vbOK);
    EXPECT_EQ(Run(form), nullptr);
    ASSERT_EQ(boxes->Shown().size(), 1);
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...\r\n\r");
    EXPECT_EQ(boxes->Shown().back().title, "Reports");

    boxes->Answer(vbOK);
    Click(form, "cmdOnline");
    ASSERT_EQ(boxes->Shown().size(), 2);
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...\r\n\r");
    EXPECT_EQ(OnlineEditKey, QString());

    form.dtTo->setDate(QDate(2026, 4, 30));
    Click(form, "optDateWise");
    Click(form, "cmdOnline");
    EXPECT_EQ(boxes->Shown().size(), 2);
    EXPECT_EQ(OnlineEditKey, "EmployeeUparReport");
}

// A company without employees: "No Records Found..." once, and the report over the empty table.
TEST_F(UparReport, ACompanyWithoutEmployeesPrintsAnEmptyReport)
{
    Exec("delete from tbl_EmployeeUparEntry");
    Exec("delete from tbl_LoomsEmployeeMaster");
    frmEmployeeUparReport& form = Open(QDate(2026, 4, 1), QDate(2026, 4, 30));
    boxes->Answer(vbOK);
    const LaidOutReport* report = Run(form);
    EXPECT_EQ(boxes->Prompts(), QStringList{"No Records Found..."});
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("109.rpt"));
    EXPECT_EQ(report->recordCount, 0);
    EXPECT_TRUE(IsUparTempTableFree(Db()));
}

} // namespace
