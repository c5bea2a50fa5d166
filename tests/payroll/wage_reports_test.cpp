// The warper, drawer, master, mendor and folder wage reports: their files, selections, sub-headers
// and grand totals of upar over a mill's beams and takas, and the runs they refuse.
#include "support/PrintedPage.h"
#include "wage_fixture.h"

#include "payroll/common/BeamWorkerSalaryReport.h"
#include "payroll/common/ProductionStaffSalaryReport.h"
#include "payroll/common/UparDateBlock.h"
#include "payroll/frmLoomsDrawerSalaryReports.h"
#include "payroll/frmLoomsFolderSalaryReports.h"
#include "payroll/frmLoomsMasterSalaryReports.h"
#include "payroll/frmLoomsMendorSalaryReports.h"
#include "payroll/frmLoomsSalaryReport.h"
#include "payroll/frmLoomsWarperSalaryReports.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormHost.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/helpers/Money.h"
#include "shell/reporting/MillReportFrame.h"
#include "weaving/reports/ProductionReports.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

class WageReports : public WageFixture
{
protected:
    template <class F> BeamWorkerSalaryReport& OpenBeam()
    {
        F& form = F::Get();
        form.Show();
        BeamWorkerSalaryReport& wages = *form.Wages;
        wages.Frame->dtFrom->setDate(QDate(2026, 4, 1));
        wages.Frame->dtTo->setDate(QDate(2026, 4, 30));
        wages.Upar->dtUparAsOn->setDate(QDate(2026, 4, 30));
        return wages;
    }
    template <class F> ProductionStaffSalaryReport& OpenStaff()
    {
        F& form = F::Get();
        form.Show();
        ProductionStaffSalaryReport& wages = *form.Wages;
        wages.Frame->dtFrom->setDate(QDate(2026, 4, 1));
        wages.Frame->dtTo->setDate(QDate(2026, 4, 30));
        wages.Upar->dtUparAsOn->setDate(QDate(2026, 4, 30));
        return wages;
    }
    QString Prompts() { return boxes->Prompts().join('|'); }
};

TEST_F(WageReports, WarperAndDrawerFormsOpenOnTheYearToToday)
{
    BeamWorkerSalaryReport& warper = *frmLoomsWarperSalaryReports::Get().Wages;
    frmLoomsWarperSalaryReports::Get().Show();
    EXPECT_EQ(frmLoomsWarperSalaryReports::Get().Caption(), "Warper Salary Reports");
    EXPECT_EQ(warper.Frame->dtFrom->date(), QDate(2026, 4, 1));
    EXPECT_EQ(warper.Frame->dtTo->date(), QDate::currentDate());
    EXPECT_EQ(warper.Upar->dtUparAsOn->date(), QDate::currentDate());
    EXPECT_TRUE(warper.optSummary->isChecked());
    EXPECT_TRUE(warper.Upar->optUparAsOnDate->isChecked());
    EXPECT_FALSE(warper.Upar->dtUparFrom->isVisibleTo(warper.Upar->Frame));
    EXPECT_EQ(warper.Upar->lblUparAsOn->text(), "Upar AsOn :");
    EXPECT_FALSE(warper.Frame->Report().cmdOnline()->isEnabled());
    Click(frmLoomsWarperSalaryReports::Get(), "optUparOnlyBetFmAndToDt");
    EXPECT_TRUE(warper.Upar->dtUparFrom->isVisibleTo(warper.Upar->Frame));
    EXPECT_EQ(warper.Upar->lblUparAsOn->text(), "To :");
}

TEST_F(WageReports, WarperAndDrawerWagesWithTheirUparOnce)
{
    // GOPAL warped two beams in April: his 500 counts once. HARI drew one beam in April.
    BeamWorkerSalaryReport& warper = OpenBeam<frmLoomsWarperSalaryReports>();
    const LaidOutReport* report = Run(frmLoomsWarperSalaryReports::Get(), warper.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/218.rpt"));
    EXPECT_EQ(report->recordCount, 2);
    EXPECT_EQ(warper.GrandTotUpar, 500);
    EXPECT_EQ(warper.SelectionFormula(),
              "({qry_LoomsBeamEntryReportWithUpar.WarperDate} in Date (2026,04,01) to Date "
              "(2026,04,30))");
    EXPECT_EQ(warper.SubHeaderText(), " (From 01-Apr-26 to 30-Apr-26)  (Upar AsOn 30-Apr-26)");
    const QStringList page = report->PageText(0);
    EXPECT_TRUE(page.contains("Grand Total Of Upar : 500.00")) << page.join('\n').toStdString();
    // 10 takas at 1.50 and 8 at 1.25.
    EXPECT_TRUE(HoldsWhole(page.join('\n'), "25.00"));
    EXPECT_TRUE(IsUparTempTableFree(Db()));

    // A named employee who warped nothing: an empty report with his own balance.
    warper.Workers->Combo()->SetText("HARI");
    warper.optDetailed->setChecked(true);
    report = Run(frmLoomsWarperSalaryReports::Get(), warper.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/217.rpt"));
    EXPECT_EQ(report->recordCount, 0);
    EXPECT_EQ(warper.GrandTotUpar, 75);
    EXPECT_EQ(warper.SubHeaderText(), "HARI (From 01-Apr-26 to 30-Apr-26)  (Upar AsOn 30-Apr-26)");

    BeamWorkerSalaryReport& drawer = OpenBeam<frmLoomsDrawerSalaryReports>();
    EXPECT_EQ(frmLoomsDrawerSalaryReports::Get().Caption(), "Drawer Salary Reports");
    drawer.Upar->optUparOnlyBetFmAndToDt->setChecked(true);
    drawer.Upar->dtUparFrom->setDate(QDate(2026, 4, 1));
    report = Run(frmLoomsDrawerSalaryReports::Get(), drawer.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/120.rpt"));
    EXPECT_EQ(report->recordCount, 1);
    EXPECT_EQ(drawer.GrandTotUpar, 0); // HARI has no movement in April
    EXPECT_EQ(drawer.SubHeaderText(),
              " (From 01-Apr-26 to 30-Apr-26)  (Upar Only Between 01-Apr-26 And 30-Apr-26)");
    drawer.Workers->Combo()->SetText("D'SOUZA");
    drawer.optDetailed->setChecked(true);
    EXPECT_EQ(drawer.SelectionFormula(),
              "{qry_LoomsBeamEntryReportWithUpar.DrawerName} = 'D''SOUZA' and "
              "({qry_LoomsBeamEntryReportWithUpar.DrawerDate} in Date (2026,04,01) to Date "
              "(2026,04,30))");
    report = Run(frmLoomsDrawerSalaryReports::Get(), drawer.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/119.rpt"));
    EXPECT_EQ(report->recordCount, 0);
}

// The drawer's upar line when he has upar vouchers of his own, in the period and after it: as on
// the last day, his opening upar, what he was paid and less what he paid back up to that day;
// only between the dates, the movement of the period alone. Another drawer's vouchers never count.
TEST_F(WageReports, TheDrawersUparLineCountsHisOwnVouchersOfThePeriod)
{
    Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
         "values (11, '2026-04-10', 4, 300, 0), (12, '2026-04-20', 4, 0, 120), "
         "(13, '2026-05-05', 4, 50, 0), (14, '2026-04-12', 3, 999, 0)");
    const struct
    {
        bool onlyBetween;
        double upar;
        const char* line;
    } cases[] = {
        {false, 255, "Grand Total Of Upar : 255.00"},
        {true, 180, "Grand Total Of Upar : 180.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BeamWorkerSalaryReport& drawer = OpenBeam<frmLoomsDrawerSalaryReports>();
        drawer.Workers->Combo()->SetText("HARI");
        drawer.optDetailed->setChecked(true);
        if (c.onlyBetween) {
            drawer.Upar->optUparOnlyBetFmAndToDt->setChecked(true);
            drawer.Upar->dtUparFrom->setDate(QDate(2026, 4, 1));
        }
        const LaidOutReport* report =
            Run(frmLoomsDrawerSalaryReports::Get(), drawer.Frame->Report());
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        EXPECT_EQ(drawer.GrandTotUpar, c.upar);
        const QStringList page = report->PageText(0);
        EXPECT_TRUE(page.contains(QLatin1String(c.line))) << page.join('\n').toStdString();
        EXPECT_TRUE(IsUparTempTableFree(Db()));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A beam warped or drawn on the month's first or last day is paid in that month, one of the day
// before or after it is not; the worker's upar counts for the month he has a beam in. Months 10 to
// 12 and February.
TEST_F(WageReports, ABeamOfTheMonthsFirstOrLastDayIsPaidInThatMonth)
{
    for (const QDate& start : {QDate(2026, 10, 1), QDate(2026, 12, 1), QDate(2027, 2, 1)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        const QDate end = start.addMonths(1).addDays(-1);
        Exec("delete from tbl_LoomsBeamEntry");
        // Warped by GOPAL at 1.50 a taka and drawn by HARI at 40 a beam, both on the same day.
        int srNo = 0;
        for (const auto& [beam, day, takas] :
             {std::tuple{"B1", start.addDays(-1), 1}, std::tuple{"B2", start, 2},
              std::tuple{"B3", end, 4}, std::tuple{"B4", end.addDays(1), 8}}) {
            ++srNo;
            Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, Takas, ItemCodeForGrey, "
                 "EmployeeCodeForWarper, WarperDate, WarperRate, EmployeeCodeForDrawer, "
                 "DrawerDate, DrawerRate) values (?, ?, 1, ?, 1, 3, ?, 1.5, 4, ?, 40)",
                 {srNo, QString::fromLatin1(beam), takas, DbDate(day), DbDate(day)});
        }
        BeamWorkerSalaryReport& warper = OpenBeam<frmLoomsWarperSalaryReports>();
        warper.Frame->dtFrom->setDate(start);
        warper.Frame->dtTo->setDate(end);
        warper.Upar->dtUparAsOn->setDate(end);
        warper.optDetailed->setChecked(true);
        const LaidOutReport* report =
            Run(frmLoomsWarperSalaryReports::Get(), warper.Frame->Report());
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        const PrintedPage warped(*report);
        EXPECT_TRUE(SameRows(warped.Rows({"BeamNo", "WarperAmt"}, {ReportLineKind::Detail}),
                             {"B2|3.00", "B3|6.00"}));
        EXPECT_EQ(warper.GrandTotUpar, 500);

        BeamWorkerSalaryReport& drawer = OpenBeam<frmLoomsDrawerSalaryReports>();
        drawer.Frame->dtFrom->setDate(start);
        drawer.Frame->dtTo->setDate(end);
        drawer.Upar->dtUparAsOn->setDate(end);
        drawer.optSummary->setChecked(true);
        report = Run(frmLoomsDrawerSalaryReports::Get(), drawer.Frame->Report());
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        const PrintedPage drawn(*report);
        EXPECT_TRUE(SameRows(drawn.Rows({"DrawerAmt"}, {ReportLineKind::ReportTotals}), {"80.00"}));
        EXPECT_EQ(drawer.GrandTotUpar, 75);
    }
}

TEST_F(WageReports, RefusedAndHeldRunsPrintNothing)
{
    BeamWorkerSalaryReport& warper = OpenBeam<frmLoomsWarperSalaryReports>();
    warper.Frame->dtTo->setDate(QDate(2026, 3, 31));
    EXPECT_EQ(Run(frmLoomsWarperSalaryReports::Get(), warper.Frame->Report()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...");
    EXPECT_EQ(boxes->Shown().back().title, "Reports");

    // Another PC fills the balances: the run stops before printing another PC's figures.
    warper.Frame->dtTo->setDate(QDate(2026, 4, 30));
    auto otherPc = OtherPc();
    TempTableInUseGuard theirs(*otherPc, UparBalanceFlag());
    ASSERT_TRUE(theirs.Taken());
    boxes->Answer(vbCancel);
    EXPECT_EQ(Run(frmLoomsWarperSalaryReports::Get(), warper.Frame->Report()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "Report In Use. Please Retry...");
    EXPECT_EQ(Count("select count(*) from tbl_TempEmployeeUparBalanceAsOn"), 0);

    // The master form wants its employee, and says so with the dates.
    ProductionStaffSalaryReport& master = OpenStaff<frmLoomsMasterSalaryReports>();
    master.Frame->dtTo->setDate(QDate(2026, 3, 31));
    EXPECT_EQ(Run(frmLoomsMasterSalaryReports::Get(), master.Frame->Report()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt,
              "(To Date) cannot be Lesser than (From Date)...\r\n\rMaster Not Entered...\r\n\r");
}

TEST_F(WageReports, StaffReportFilesByTypeAndDate)
{
    ProductionStaffSalaryReport& master = OpenStaff<frmLoomsMasterSalaryReports>();
    ProductionStaffSalaryReport& mendor = OpenStaff<frmLoomsMendorSalaryReports>();
    ProductionStaffSalaryReport& folder = OpenStaff<frmLoomsFolderSalaryReports>();
    EXPECT_EQ(frmLoomsMendorSalaryReports::Get().Caption(), "Mendor Salary Reports");
    EXPECT_EQ(folder.Employees->Combo()->objectName(), "dbcFolder");
    const struct
    {
        ProductionStaffSalaryReport* form;
        bool detailed;
        bool folding;
        const char* file;
    } cases[] = {
        {&master, true, true, "165"},   {&master, true, false, "166"},
        {&master, false, false, "167"}, {&master, false, true, "168"},
        {&mendor, true, true, "169"},   {&mendor, true, false, "170"},
        {&mendor, false, false, "171"}, {&mendor, false, true, "172"},
        {&folder, true, true, "124"},   {&folder, false, true, "125"},
        {&folder, true, false, "126"},  {&folder, false, false, "127"},
    };
    for (const auto& c : cases) {
        (c.detailed ? c.form->optDetailed : c.form->optSummary)->setChecked(true);
        (c.folding ? c.form->optFoldingDate : c.form->optProductionDate)->setChecked(true);
        EXPECT_EQ(c.form->ReportFile(), QStringLiteral("\\RPTFILES\\%1.rpt").arg(c.file)) << c.file;
    }
}

TEST_F(WageReports, MasterWagesOnTheMetresWithHisUpar)
{
    ProductionStaffSalaryReport& master = OpenStaff<frmLoomsMasterSalaryReports>();
    EXPECT_TRUE(master.optProductionDate->isChecked());
    EXPECT_TRUE(master.optSummary->isChecked());
    EXPECT_EQ(master.Frame->dtFrom->date(), QDate(2026, 4, 1));
    master.Employees->Combo()->SetText("KANU");
    master.Firms->Combo()->SetText("BHAGYA FAB");
    master.optDetailed->setChecked(true);
    const LaidOutReport* report = Run(frmLoomsMasterSalaryReports::Get(), master.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/166.rpt"));
    EXPECT_EQ(master.SelectionFormula(),
              "{qry_LoomsMasterSalaryOnProdDt.FirmName} = 'BHAGYA FAB' and "
              "({qry_LoomsMasterSalaryOnProdDt.WorkerProductionDate} in Date (2026,04,01) to Date "
              "(2026,04,30))");
    EXPECT_EQ(master.SubHeaderText(),
              "BHAGYA FAB (From 01-Apr-26 to 30-Apr-26)  (Upar AsOn 30-Apr-26)");
    EXPECT_EQ(master.GrandTotUpar, 250.5) << "deducted as owed, not as 250.00";
    const QString page = report->PageText(0).join('\n');
    // 12.50 m at 3.00 a metre.
    EXPECT_TRUE(HoldsWhole(page, "12.50|3.000|37.50"));
    EXPECT_TRUE(page.contains("Master : KANU")) << page.toStdString();
    EXPECT_TRUE(HoldsWhole(page, "Upar of KANU : 250.50"));

    // By folding date: the takas folded in April, each at its full metres.
    master.optFoldingDate->setChecked(true);
    master.Firms->Combo()->SetText(QString());
    report = Run(frmLoomsMasterSalaryReports::Get(), master.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/165.rpt"));
    EXPECT_EQ(report->recordCount, 2);
    EXPECT_EQ(Value("select MendorAmt from qry_LoomsMasterSalary where TakaNo = 'B1'").toDouble(),
              4.38)
        << "12.5 x 0.35 is paid to the paisa, halves away from zero";

    // The same range and firm select the same rows whoever is chosen.
    const QString selection = master.SelectionFormula();
    master.Employees->Combo()->SetText("RAMU");
    EXPECT_EQ(master.SelectionFormula(), selection);
}

// Each wage line is paid to the paisa, halves away from zero, and the printed total adds up the
// printed lines: takas of 100.25 m at 0.10 a metre (10.025) print 10.03 each, one of 25.47 m
// (2.547) 2.55, and the total reads 32.64, not 32.62. So on every detailed report of the
// master, mendor and folder, on each date, and on the loom workers' list, whose amounts the taka
// entry keeps to four decimals.
TEST_F(WageReports, EachLineIsPaidToThePaisaAndTheTotalAddsThePrintedLines)
{
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, MasterLabourCost, "
         "MendorLabourCost, FolderLabourCost) values (3, 'GREY 120', 1, 0.1, 0.1, 0.1)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "StartingDate, FoldingDate, SalaryDate) values "
         "(4, 'C1', 1, 3, 100.25, '2026-06-01', '2026-06-02', '2026-06-30'), "
         "(5, 'C2', 1, 3, 100.25, '2026-06-02', '2026-06-03', '2026-06-30'), "
         "(6, 'C3', 2, 3, 100.25, '2026-06-03', '2026-06-04', '2026-06-30'), "
         "(7, 'C4', 2, 3, 25.47, '2026-06-04', '2026-06-05', '2026-06-30')");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
         "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(4, 1, '2026-06-01', 1, 1, 100.25, 0.1, 10.025, 3), "
         "(5, 1, '2026-06-02', 1, 1, 100.25, 0.1, 10.025, 3), "
         "(6, 1, '2026-06-03', 1, 1, 100.25, 0.1, 10.025, 3), "
         "(7, 1, '2026-06-04', 1, 1, 25.47, 0.1, 2.547, 3)");
    Exec("insert into tbl_AccountMaster (Code, Name) values (900, 'SHAH SILK')");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, FirmCode) "
         "values (1, '9', '2026-06-10', 900, 1)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs) values "
         "(1, 1, 'C1', 3, 100.25), (1, 2, 'C2', 3, 100.25), (1, 3, 'C3', 3, 100.25), "
         "(1, 4, 'C4', 3, 25.47)");

    // Runs a production staff form's detailed report for June, on the date option named.
    const auto staff = [this](auto& form, const char* date) {
        ProductionStaffSalaryReport& wages = *form.Wages;
        form.Show();
        wages.Frame->dtFrom->setDate(QDate(2026, 6, 1));
        wages.Frame->dtTo->setDate(QDate(2026, 6, 30));
        wages.Employees->Combo()->SetText("KANU");
        Click(form, date);
        wages.optDetailed->setChecked(true);
        return Run(form, wages.Frame->Report());
    };
    const struct
    {
        const char* file;
        const char* amount;
        std::function<const LaidOutReport*()> run;
    } cases[] = {
        {"165.rpt", "MasterAmt",
         [&] { return staff(frmLoomsMasterSalaryReports::Get(), "optFoldingDate"); }},
        {"166.rpt", "MasterAmt",
         [&] { return staff(frmLoomsMasterSalaryReports::Get(), "optProductionDate"); }},
        {"169.rpt", "MendorAmt",
         [&] { return staff(frmLoomsMendorSalaryReports::Get(), "optFoldingDate"); }},
        {"170.rpt", "MendorAmt",
         [&] { return staff(frmLoomsMendorSalaryReports::Get(), "optProductionDate"); }},
        {"124.rpt", "FolderAmt",
         [&] { return staff(frmLoomsFolderSalaryReports::Get(), "optFoldingDate"); }},
        {"126.rpt", "FolderAmt",
         [&] { return staff(frmLoomsFolderSalaryReports::Get(), "optProductionDate"); }},
        {"122.rpt", "FolderAmt",
         [&] { return staff(frmLoomsFolderSalaryReports::Get(), "optDespatchDate"); }},
        {"190.rpt", "WorkerAmt",
         [&] {
             frmLoomsSalaryReport& form = frmLoomsSalaryReport::Get();
             form.Show();
             form.Frame->dtFrom->setDate(QDate(2026, 6, 1));
             form.Frame->dtTo->setDate(QDate(2026, 6, 30));
             Click(form, "optDetailed");
             return Run(form, form.Frame->Report());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const LaidOutReport* report = c.run();
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        EXPECT_TRUE(report->fileName.endsWith(QLatin1String(c.file)));
        const PrintedPage page(*report);
        QStringList lines = page.Rows({"TakaNo", c.amount}, {ReportLineKind::Detail});
        lines.sort();
        EXPECT_TRUE(SameRows(lines, {"C1|10.03", "C2|10.03", "C3|10.03", "C4|2.55"}));
        const QStringList totals = page.Rows({c.amount}, {ReportLineKind::ReportTotals});
        ASSERT_EQ(totals.size(), 1);
        EXPECT_EQ(totals[0].section(u'|', -1), "32.64") << totals[0].toStdString();
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A rate kept to three decimals prints as it is kept, on every wage line of every file and of the
// text print: takas of 100.25 and 76.40 m at 0.333 a metre read "0.333" and pay 33.38 and 25.44,
// so that each printed line's metres at its printed rate make its printed amount, to the paisa.
TEST_F(WageReports, EachPrintedRateReadsAsKeptAndMakesItsLinesAmount)
{
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, LabourCost, MasterLabourCost, "
         "MendorLabourCost, FolderLabourCost) values (3, 'GREY 333', 1, 0.333, 0.333, 0.333, "
         "0.333)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "StartingDate, FoldingDate, SalaryDate) values "
         "(4, 'D1', 1, 3, 100.25, '2026-06-01', '2026-06-02', '2026-06-30'), "
         "(5, 'D2', 3, 3, 76.4, '2026-06-02', '2026-06-03', '2026-06-30')");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
         "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(4, 1, '2026-06-01', 1, 1, 100.25, 0.333, 33.38, 3), "
         "(5, 1, '2026-06-02', 1, 1, 76.4, 0.333, 25.44, 3)");
    Exec("insert into tbl_AccountMaster (Code, Name) values (900, 'SHAH SILK')");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, FirmCode) "
         "values (1, '9', '2026-06-10', 900, 1)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs) values "
         "(1, 1, 'D1', 3, 100.25), (1, 2, 'D2', 3, 76.4)");

    const auto june = [](MillReportFrame& frame) {
        frame.dtFrom->setDate(QDate(2026, 6, 1));
        frame.dtTo->setDate(QDate(2026, 6, 30));
    };
    // The printed "metres|rate|amount" of each detail line of a file run by `run`.
    const auto printed = [this](const QStringList& columns,
                                const std::function<const LaidOutReport*()>& run) {
        const LaidOutReport* report = run();
        if (report == nullptr)
            return QStringList{QStringLiteral("not run: ") + Prompts()};
        return PrintedPage(*report).Rows(columns, {ReportLineKind::Detail});
    };
    // The loom workers' list, detailed, in the order chosen.
    const auto workers = [&](const char* sort, const char* subSort) {
        return printed({"WorkerMtrs", "WorkerRate", "WorkerAmt"}, [&, sort, subSort] {
            frmLoomsSalaryReport& form = frmLoomsSalaryReport::Get();
            form.Show();
            june(*form.Frame);
            Click(form, "optDetailed");
            Click(form, sort);
            Click(form, subSort);
            return Run(form, form.Frame->Report());
        });
    };
    // A production staff form's detailed list on the date option named.
    const auto staff = [&](auto& form, const char* date, const char* mtrs, const char* rate,
                           const char* amount) {
        return printed({mtrs, rate, amount}, [&form, &june, this, date] {
            ProductionStaffSalaryReport& wages = *form.Wages;
            form.Show();
            june(*wages.Frame);
            wages.Employees->Combo()->SetText("KANU");
            Click(form, date);
            wages.optDetailed->setChecked(true);
            return Run(form, wages.Frame->Report());
        });
    };
    const auto master = [&](const char* date, const char* mtrs) {
        return staff(frmLoomsMasterSalaryReports::Get(), date, mtrs, "MasterRate", "MasterAmt");
    };
    const auto mendor = [&](const char* date, const char* mtrs) {
        return staff(frmLoomsMendorSalaryReports::Get(), date, mtrs, "MendorRate", "MendorAmt");
    };
    const auto folder = [&](const char* date, const char* mtrs) {
        return staff(frmLoomsFolderSalaryReports::Get(), date, mtrs, "FolderRate", "FolderAmt");
    };
    const struct
    {
        const char* file;
        std::function<QStringList()> lines;
    } cases[] = {
        {"188.rpt", [&] { return workers("optFirmWise", "optSubSortMachineWise"); }},
        {"248.rpt", [&] { return workers("optGrayWise", "optSubSortTakaWise"); }},
        {"190.rpt", [&] { return workers("optWorkerWise", "optSubSortMachineWise"); }},
        {"189.rpt", [&] { return workers("optWorkerWise", "optSubSortDateWise"); }},
        {"the text print",
         [&] {
             frmLoomsSalaryReport& form = frmLoomsSalaryReport::Get();
             form.Show();
             june(*form.Frame);
             Click(form, "optDetailed");
             Click(form, "optDosPrint");
             Click(form, "cmdReport");
             QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
             if (!file.open(QIODevice::ReadOnly))
                 return QStringList{QStringLiteral("no text: ") + Prompts()};
             // A line of a day: metres at column 41, the rate at 55, the amount at 64.
             QStringList lines;
             for (const QString& line : QString::fromLatin1(file.readAll()).split("\r\n"))
                 if (line.size() > 75 && line.at(0).isDigit() && line.at(2) == u'-')
                     lines << QStringList{line.mid(40, 12).trimmed(), line.mid(54, 7).trimmed(),
                                          line.mid(63, 12).trimmed()}
                                  .join(u'|');
             return lines;
         }},
        {"177.rpt",
         [&] {
             return printed({"WorkerMtrs", "WorkerRate", "WorkerAmt"}, [&] {
                 frmLoomsQualityWiseProductionReport& form =
                     frmLoomsQualityWiseProductionReport::Get();
                 form.Show();
                 june(*form.Report->Frame);
                 Click(form, "optDetailed");
                 return Run(form, form.Report->Frame->Report());
             });
         }},
        {"165.rpt", [&] { return master("optFoldingDate", "TakaMtrs"); }},
        {"166.rpt", [&] { return master("optProductionDate", "WorkerMtrs"); }},
        {"169.rpt", [&] { return mendor("optFoldingDate", "TakaMtrs"); }},
        {"170.rpt", [&] { return mendor("optProductionDate", "WorkerMtrs"); }},
        {"124.rpt", [&] { return folder("optFoldingDate", "TakaMtrs"); }},
        {"126.rpt", [&] { return folder("optProductionDate", "WorkerMtrs"); }},
        {"122.rpt", [&] { return folder("optDespatchDate", "TakaMtrs"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QStringList lines = c.lines();
        for (const QString& line : lines) {
            const QStringList figures = line.split(u'|');
            ASSERT_EQ(figures.size(), 3) << line.toStdString();
            const Money paid = (Money::FromText(figures[0]) * Money::FromText(figures[1])).Paise();
            EXPECT_EQ(paid.ToText(2), figures[2]) << line.toStdString();
        }
        lines.sort();
        EXPECT_TRUE(SameRows(lines, {"100.25|0.333|33.38", "76.40|0.333|25.44"}));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}

// A taka's master, mendor and folder wage is its metres at the rate, to the paisa, by whichever
// date the report counts it: 76.40 m woven as 25.47 + 25.47 + 25.46 m at 1.50 pay 114.60 (not the
// weaver lines' 38.21 + 38.21 + 38.19 = 114.61). By production date the lines share the taka's
// wage in date order (the lines were entered out of date order), and a taka's extra metres (100.00
// m folded from 50.00 + 49.50 m woven) go with its last day.
TEST_F(WageReports, AWholeTakaPaysOneStaffWageOnEveryDate)
{
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, MasterLabourCost, "
         "MendorLabourCost, FolderLabourCost) values (4, 'GREY 150', 1, 1.5, 2.35, 0.1)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "StartingDate, FoldingDate, SalaryDate) values "
         "(10, 'T1', 1, 4, 76.4, '2026-06-10', '2026-06-13', '2026-06-30'), "
         "(11, 'T2', 2, 4, 100, '2026-06-20', '2026-06-22', '2026-06-30'), "
         "(12, 'T3', 1, 4, 60.66, '2026-07-31', '2026-08-01', '2026-08-31')");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
         "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(10, 1, '2026-06-12', 1, 1, 25.47, 1, 25.47, 4), "
         "(10, 2, '2026-06-10', 1, 1, 25.47, 1, 25.47, 4), "
         "(10, 3, '2026-06-11', 1, 1, 25.46, 1, 25.46, 4), "
         "(11, 1, '2026-06-20', 1, 1, 50, 1, 50, 4), "
         "(11, 2, '2026-06-21', 1, 1, 49.5, 1, 49.5, 4), "
         "(12, 1, '2026-07-31', 1, 1, 30.33, 1, 30.33, 4), "
         "(12, 2, '2026-08-01', 1, 1, 30.33, 1, 30.33, 4)");
    Exec("insert into tbl_AccountMaster (Code, Name) values (900, 'SHAH SILK')");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, FirmCode) "
         "values (1, '9', '2026-06-25', 900, 1), (2, '10', '2026-08-03', 900, 1)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs) values "
         "(1, 1, 'T1', 4, 76.4), (1, 2, 'T2', 4, 100), (2, 1, 'T3', 4, 60.66)");

    // Runs a staff form for the period on the date option and report type named.
    const auto run = [this](auto& form, QDate from, QDate to, const char* date, bool detailed) {
        ProductionStaffSalaryReport& wages = *form.Wages;
        form.Show();
        wages.Frame->dtFrom->setDate(from);
        wages.Frame->dtTo->setDate(to);
        wages.Employees->Combo()->SetText("KANU");
        Click(form, date);
        Click(form, detailed ? "optDetailed" : "optSummary");
        return Run(form, wages.Frame->Report());
    };
    const QDate june1(2026, 6, 1), june30(2026, 6, 30);
    const struct
    {
        const char* staff;
        const char* amount;
        std::function<const LaidOutReport*(QDate, QDate, const char*, bool)> run;
        QStringList wholeTakas;      // "taka|metres|amount" by folding or despatch date
        QStringList productionLines; // "date|taka|metres|amount"
        const char* total;           // June's
        const char* t3July;          // T3's share by production date in July and August
        const char* t3August;
        const char* t3Whole;
    } cases[] = {
        {"master",
         "MasterAmt",
         [&](QDate f, QDate t, const char* d, bool x) {
             return run(frmLoomsMasterSalaryReports::Get(), f, t, d, x);
         },
         {"T1|76.40|114.60", "T2|100.00|150.00"},
         {"10-Jun-26|T1|25.47|38.21", "11-Jun-26|T1|25.46|38.19", "12-Jun-26|T1|25.47|38.20",
          "20-Jun-26|T2|50.00|75.00", "21-Jun-26|T2|50.00|75.00"},
         "264.60",
         "45.50",
         "45.49",
         "90.99"},
        {"mendor",
         "MendorAmt",
         [&](QDate f, QDate t, const char* d, bool x) {
             return run(frmLoomsMendorSalaryReports::Get(), f, t, d, x);
         },
         {"T1|76.40|179.54", "T2|100.00|235.00"},
         {"10-Jun-26|T1|25.47|59.85", "11-Jun-26|T1|25.46|59.84", "12-Jun-26|T1|25.47|59.85",
          "20-Jun-26|T2|50.00|117.50", "21-Jun-26|T2|50.00|117.50"},
         "414.54",
         "71.28",
         "71.27",
         "142.55"},
        {"folder",
         "FolderAmt",
         [&](QDate f, QDate t, const char* d, bool x) {
             return run(frmLoomsFolderSalaryReports::Get(), f, t, d, x);
         },
         {"T1|76.40|7.64", "T2|100.00|10.00"},
         {"10-Jun-26|T1|25.47|2.55", "11-Jun-26|T1|25.46|2.54", "12-Jun-26|T1|25.47|2.55",
          "20-Jun-26|T2|50.00|5.00", "21-Jun-26|T2|50.00|5.00"},
         "17.64",
         "3.03",
         "3.04",
         "6.07"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> dates{"optFoldingDate", "optProductionDate"};
        if (QLatin1String(c.staff) == QLatin1String("folder"))
            dates.push_back("optDespatchDate");
        for (const char* date : dates) {
            const bool production = QLatin1String(date) == QLatin1String("optProductionDate");
            const QString mtrs = production ? "WorkerMtrs" : "TakaMtrs";
            for (const bool detailed : {true, false}) {
                SCOPED_TRACE(std::string(c.staff) + " " + date +
                             (detailed ? " detailed" : " summary"));
                const LaidOutReport* report = c.run(june1, june30, date, detailed);
                ASSERT_NE(report, nullptr) << Prompts().toStdString();
                const PrintedPage page(*report);
                const QStringList totals =
                    page.Rows({mtrs, c.amount}, {ReportLineKind::ReportTotals});
                ASSERT_EQ(totals.size(), 1);
                EXPECT_TRUE(totals[0].endsWith(QStringLiteral("176.40|") + c.total))
                    << totals[0].toStdString();
                if (detailed) {
                    QStringList lines =
                        production
                            ? page.Rows({"WorkerProductionDate", "TakaNo", mtrs, c.amount},
                                        {ReportLineKind::Detail})
                            : page.Rows({"TakaNo", mtrs, c.amount}, {ReportLineKind::Detail});
                    lines.sort();
                    EXPECT_TRUE(SameRows(lines, production ? c.productionLines : c.wholeTakas));
                }
                FormHost::DestroyAll();
                ProcessEvents();
            }
        }
        // A taka woven across a month's end: by production date each month pays its days' share,
        // and the two shares make the taka's wage by its folding date.
        const auto total = [&](QDate from, QDate to, const char* date) {
            const LaidOutReport* report = c.run(from, to, date, false);
            if (report == nullptr)
                return QStringLiteral("not run: ") + Prompts();
            const QStringList totals =
                PrintedPage(*report).Rows({c.amount}, {ReportLineKind::ReportTotals});
            FormHost::DestroyAll();
            ProcessEvents();
            return totals.value(0).section(u'|', -1);
        };
        SCOPED_TRACE(c.staff);
        EXPECT_EQ(total(QDate(2026, 7, 1), QDate(2026, 7, 31), "optProductionDate"), c.t3July);
        EXPECT_EQ(total(QDate(2026, 8, 1), QDate(2026, 8, 31), "optProductionDate"), c.t3August);
        EXPECT_EQ(total(QDate(2026, 8, 1), QDate(2026, 8, 31), "optFoldingDate"), c.t3Whole);
    }
}

// By production date a taka's wage is shared over its weaver lines in the order of date, then line
// number, then entry: where two lines share a day, the later line by number (or entered later
// under the same number) is the taka's last and carries its extra metres, and the lines still pay
// the taka's whole wage for each of the staff, whichever line was typed first.
TEST_F(WageReports, TwoWeaverLinesOnOneDaySplitTheTakaInLineOrder)
{
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, MasterLabourCost, "
         "MendorLabourCost, FolderLabourCost) values (4, 'GREY 150', 1, 1.5, 2.35, 0.1)");
    const struct
    {
        const char* name;
        const char* lines;   // RowNo, ProductionDate, WorkerMtrs, in the order entered
        const char* perLine; // "metres|master amount" in line order, then entry order
    } cases[] = {
        {"the last day's two lines entered out of order",
         "(3, '2026-06-11', 12.5), (1, '2026-06-10', 25), (2, '2026-06-11', 12.5)",
         "25.00|37.50,12.50|18.75,13.00|19.50"},
        {"the first day's two lines entered out of order",
         "(2, '2026-06-10', 20), (1, '2026-06-10', 20), (3, '2026-06-12', 10)",
         "20.00|30.00,20.00|30.00,10.50|15.75"},
        {"one line number typed twice on the last day",
         "(1, '2026-06-10', 25), (2, '2026-06-11', 12.5), (2, '2026-06-11', 12.5)",
         "25.00|37.50,12.50|18.75,13.00|19.50"},
    };
    int taka = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++taka;
        Exec(QStringLiteral("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, "
                            "TakaMtrs, StartingDate, FoldingDate, SalaryDate) values (?, ?, 1, 4, "
                            "50.5, '2026-06-10', '2026-06-13', '2026-06-30')"),
             {taka, QStringLiteral("T%1").arg(taka)});
        Exec(QStringLiteral("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                            "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, "
                            "WorkerAmt, ItemCode) select %1, column1, column2, 1, 1, column3, 1, "
                            "column3, 4 from (values %2)")
                 .arg(taka)
                 .arg(QLatin1String(c.lines)));
        EXPECT_EQ(Value("select group_concat(printf('%.2f|%.2f', WorkerMtrs, MasterAmt)) from "
                        "(select * from qry_LoomsMasterSalaryOnProdDt where SrNo = ? order by "
                        "WorkerProductionDate, RowNo, WorkerMtrs)",
                        {taka})
                      .toString(),
                  QLatin1String(c.perLine));
        // Each of the staff is paid the taka's whole wage, as by its folding date.
        for (const char* amount : {"MasterAmt", "MendorAmt", "FolderAmt"}) {
            SCOPED_TRACE(amount);
            const QString byLines =
                Value(QStringLiteral("select printf('%.2f', total(%1)) from "
                                     "qry_LoomsMasterSalaryOnProdDt where SrNo = ?")
                          .arg(QLatin1String(amount)),
                      {taka})
                    .toString();
            const QString whole = Value(QStringLiteral("select printf('%.2f', %1) from "
                                                       "qry_LoomsMasterSalary where SrNo = ?")
                                            .arg(QLatin1String(amount)),
                                        {taka})
                                      .toString();
            EXPECT_EQ(byLines, whole);
            EXPECT_NE(whole, QStringLiteral("0.00"));
        }
    }
}

TEST_F(WageReports, FolderFirmIsClearedByDespatchDate)
{
    ProductionStaffSalaryReport& folder = OpenStaff<frmLoomsFolderSalaryReports>();
    ASSERT_NE(folder.optDespatchDate, nullptr);
    EXPECT_TRUE(folder.Firms->Combo()->isEnabled());
    folder.Firms->Combo()->SetText("ARYAN TEX");
    Click(frmLoomsFolderSalaryReports::Get(), "optDespatchDate");
    EXPECT_FALSE(folder.Firms->Combo()->isEnabled());
    EXPECT_EQ(folder.Firms->Combo()->Text(), "");
    EXPECT_EQ(folder.SelectionFormula(),
              "({qry_LoomsFolderSalaryOnDespatch.ChallanDate} in Date (2026,04,01) to Date "
              "(2026,04,30))");
    Click(frmLoomsFolderSalaryReports::Get(), "optFoldingDate");
    EXPECT_TRUE(folder.Firms->Combo()->isEnabled());
    EXPECT_EQ(folder.SelectionFormula(),
              "({qry_LoomsMasterSalary.FoldingDate} in Date (2026,04,01) to Date (2026,04,30))");
}

TEST_F(WageReports, FolderWagesOnTheMetresDespatchedByChallanDate)
{
    // Two takas on an April challan, one on a May challan: April's run pays the first two.
    Exec("insert into tbl_AccountMaster (Code, Name) values (900, 'SHAH SILK')");
    Exec("insert into tbl_LoomsChallanMan (SrNo, ChallanNo, ChallanDate, PartyCode, FirmCode) "
         "values (1, '7', '2026-04-25', 900, 2), (2, '8', '2026-05-02', 900, 1)");
    Exec("insert into tbl_LoomsChallanTrn (SrNo, RowNo, TakaNo, ItemCode, Mtrs) values "
         "(1, 1, 'A1', 1, 100), (1, 2, 'B1', 2, 12.5), (2, 1, 'A2', 1, 50)");
    ProductionStaffSalaryReport& folder = OpenStaff<frmLoomsFolderSalaryReports>();
    folder.Employees->Combo()->SetText("KANU");
    Click(frmLoomsFolderSalaryReports::Get(), "optDespatchDate");
    folder.optDetailed->setChecked(true);
    const LaidOutReport* report = Run(frmLoomsFolderSalaryReports::Get(), folder.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/122.rpt"));
    EXPECT_EQ(report->recordCount, 2);
    // 12.5 m at 0.15 = 1.875, paid to the paisa.
    EXPECT_EQ(Value("select FolderAmt from qry_LoomsFolderSalaryOnDespatch where TakaNo = 'B1'")
                  .toDouble(),
              1.88);
    folder.optSummary->setChecked(true);
    report = Run(frmLoomsFolderSalaryReports::Get(), folder.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/123.rpt"));
}

} // namespace

// Two weavers share a taka's last day: RAMU weaves 25.00 m of T5 on 14 June, SHYAM (line 2) and
// RAMU (line 3) 12.50 m each on 15 June, and the taka is folded at 50.50 m. By production date the
// lines share the taka's wage in order of date, then line number (line 3 was written first, so the
// order the lines were written does not decide), and the extra 0.50 m go with line 3 alone: at
// 1.50 a metre the master is paid 37.50 + 18.75 + 19.50 = 75.75, the taka's wage by folding date.
// A period ending on 14 June pays the first day's share only.
TEST_F(WageReports, TwoWeaversOnATakasLastDayShareItsWageByLineNumber)
{
    Exec("insert into tbl_ItemMaster (Code, Name, ItemGroupCode, MasterLabourCost, "
         "MendorLabourCost, FolderLabourCost) values (4, 'GREY 150', 1, 1.5, 2.35, 0.1)");
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "StartingDate, FoldingDate, SalaryDate) values "
         "(10, 'T5', 1, 4, 50.5, '2026-06-14', '2026-06-16', '2026-06-30')");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
         "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(10, 1, '2026-06-14', 1, 1, 25, 1, 25, 4), "
         "(10, 3, '2026-06-15', 1, 2, 12.5, 1, 12.5, 4), "
         "(10, 2, '2026-06-15', 2, 1, 12.5, 1, 12.5, 4)");

    // The detail lines ("date|metres|amount") and the total of a staff form's detailed report by
    // production date over the period.
    const auto run = [this](auto& form, const char* amount, QDate to) {
        ProductionStaffSalaryReport& wages = *form.Wages;
        form.Show();
        wages.Frame->dtFrom->setDate(QDate(2026, 6, 1));
        wages.Frame->dtTo->setDate(to);
        wages.Employees->Combo()->SetText("KANU");
        Click(form, "optProductionDate");
        Click(form, "optDetailed");
        const LaidOutReport* report = Run(form, wages.Frame->Report());
        QStringList lines;
        if (report == nullptr)
            return QStringList{QStringLiteral("not run: ") + Prompts()};
        const PrintedPage page(*report);
        lines = page.Rows({"WorkerProductionDate", "WorkerMtrs", amount}, {ReportLineKind::Detail});
        lines.sort();
        for (const QString& total :
             page.Rows({"WorkerMtrs", amount}, {ReportLineKind::ReportTotals}))
            lines << total.section(u'|', -2);
        FormHost::DestroyAll();
        ProcessEvents();
        return lines;
    };
    const struct
    {
        const char* staff;
        std::function<QStringList(QDate)> run;
        QStringList june;     // the lines, then the total
        QStringList firstDay; // the same to 14 June
    } cases[] = {
        {"master",
         [&](QDate to) { return run(frmLoomsMasterSalaryReports::Get(), "MasterAmt", to); },
         {"14-Jun-26|25.00|37.50", "15-Jun-26|12.50|18.75", "15-Jun-26|13.00|19.50", "50.50|75.75"},
         {"14-Jun-26|25.00|37.50", "25.00|37.50"}},
        {"mendor",
         [&](QDate to) { return run(frmLoomsMendorSalaryReports::Get(), "MendorAmt", to); },
         {"14-Jun-26|25.00|58.75", "15-Jun-26|12.50|29.38", "15-Jun-26|13.00|30.55",
          "50.50|118.68"},
         {"14-Jun-26|25.00|58.75", "25.00|58.75"}},
        {"folder",
         [&](QDate to) { return run(frmLoomsFolderSalaryReports::Get(), "FolderAmt", to); },
         {"14-Jun-26|25.00|2.50", "15-Jun-26|12.50|1.25", "15-Jun-26|13.00|1.30", "50.50|5.05"},
         {"14-Jun-26|25.00|2.50", "25.00|2.50"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.staff);
        EXPECT_EQ(c.run(QDate(2026, 6, 30)).join(u' '), c.june.join(u' '));
        EXPECT_EQ(c.run(QDate(2026, 6, 14)).join(u' '), c.firstDay.join(u' '));
    }
}

// Two drawers, neither a warper: HARI drew BM1 and BM2 (40 + 45 a beam), SHYAM BM4 (35), all warped
// by GOPAL. Over April and May each drawer's line reads his own upar as on 31 May, the second as
// well as the first (HARI 75.00, SHYAM 300 + 100 = 400.00), and the grand total of upar adds both.
TEST_F(WageReports, EachDrawersLineReadsHisOwnUpar)
{
    Exec("insert into tbl_LoomsBeamEntry (SrNo, BeamNo, LoomCode, Takas, ItemCodeForGrey, "
         "EmployeeCodeForWarper, WarperDate, WarperRate, EmployeeCodeForDrawer, DrawerDate, "
         "DrawerRate) values (4, 'BM4', 2, 6, 2, 3, '2026-05-12', 1.25, 2, '2026-05-15', 35)");
    for (const bool detailed : {false, true}) {
        SCOPED_TRACE(detailed ? "detailed" : "summary");
        BeamWorkerSalaryReport& drawer = OpenBeam<frmLoomsDrawerSalaryReports>();
        drawer.Frame->dtTo->setDate(QDate(2026, 5, 31));
        drawer.Upar->dtUparAsOn->setDate(QDate(2026, 5, 31));
        (detailed ? drawer.optDetailed : drawer.optSummary)->setChecked(true);
        const LaidOutReport* report =
            Run(frmLoomsDrawerSalaryReports::Get(), drawer.Frame->Report());
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        EXPECT_EQ(drawer.GrandTotUpar, 475);
        const QStringList page = report->PageText(0);
        const QStringList lines =
            detailed ? QStringList{"HARI    Upar : 75.00", "SHYAM    Upar : 400.00"}
                     : QStringList{"HARI    Upar : 75.00|18.00|85.00",
                                   "SHYAM    Upar : 400.00|6.00|35.00"};
        for (const QString& line : lines)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n"
                                             << page.join('\n').toStdString();
        EXPECT_TRUE(page.contains("Grand Total Of Upar : 475.00"));
        FormHost::DestroyAll();
        ProcessEvents();
    }
}
