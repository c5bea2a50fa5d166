// The loom workers' wage report: which file, sort fields and selection each choice runs, the
// worker-wise summary and register with the workers' upar, the enabling of the character-printer
// print and the text file it writes.
#include "support/PrintedPage.h"
#include "wage_fixture.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/frmLoomsSalaryReport.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/reporting/MillReportFrame.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Runs the looms salary report form over the wage fixture's production lines and compares what it
// yields: the chosen report file, the selection and sort fields, the laid-out page or the text
// file. Open fixes the period and the upar date to April 2026, a test then sets the form's
// choices, and Run lays the report out or returns null. Choices stay on the form from one case to
// the next, so each loop sets whatever its case depends on.
class LoomWageReport : public WageFixture
{
protected:
    // The fixed dates keep the expected figures independent of the day the tests run. Get hands
    // back the form already in use, so a test may call Open again just to reset the dates.
    frmLoomsSalaryReport& Open()
    {
        frmLoomsSalaryReport& form = frmLoomsSalaryReport::Get();
        form.Show();
        form.Frame->dtFrom->setDate(QDate(2026, 4, 1));
        form.Frame->dtTo->setDate(QDate(2026, 4, 30));
        form.Upar->dtUparAsOn->setDate(QDate(2026, 4, 30));
        return form;
    }
    // Gives failed assertions the text of the boxes shown, which tells why a report did not come
    // out.
    QString Prompts() { return boxes->Prompts().join('|'); }
};

TEST_F(LoomWageReport, OpensOnTheWorkerWiseSummaryWithUpar)
{
    frmLoomsSalaryReport& form = frmLoomsSalaryReport::Get();
    form.Show();
    // The opening state is checked before Open is called, since Open replaces the dates the form
    // sets for itself.
    EXPECT_EQ(form.Caption(), "Worker Salary Report");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_TRUE(form.optSummary->isChecked());
    EXPECT_TRUE(form.optWorkerWise->isChecked());
    EXPECT_TRUE(form.optWinPrint->isChecked());
    EXPECT_EQ(form.Frame->Basis(), DateBasis::Production);
    EXPECT_FALSE(form.optDosPrint->isEnabled());
    EXPECT_FALSE(form.optWorkerWise->isEnabled());
    EXPECT_FALSE(form.optSubSortTakaWise->isEnabled());
    // No editing button: only "&Reports" and "E&xit" are shown.
    QStringList buttons;
    // isVisibleTo leaves aside whether the form itself is on screen and tells which buttons it
    // would show. The texts are sorted because the order of the child widgets does not matter
    // here; "&" sorts before "E".
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        if (button->isVisibleTo(&form))
            buttons << button->text();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Reports", "E&xit"}));

    Open();
    const LaidOutReport* report = Run(form, form.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/194.rpt"));
    EXPECT_EQ(report->recordCount, 4);
    // The four records are two lines for each worker. Adding the upar per line instead of per
    // worker would give 2 x 1,300 + 2 x 300 = 3,200.
    EXPECT_EQ(form.GrandTotUpar, 1600); // RAMU 1,300 and SHYAM 300, each once
    EXPECT_EQ(form.SubHeaderText(),
              "(Production Date From 01-Apr-26 to 30-Apr-26)  (Worker-Wise)  (Upar As On "
              "30-Apr-26)");
    EXPECT_EQ(form.SelectionFormula(),
              "({qry_LoomsProductionEntryReportWithUpar.WorkerProductionDate} in Date "
              "(2026,04,01) to Date (2026,04,30))");
    const QString page = report->PageText(0).join('\n');
    EXPECT_TRUE(HoldsWhole(page, "Grand Total Of Upar : 1600.00"));
    // After the upar come RAMU's metres and wages: 12.50 + 12.50 = 25.00 m, and 25.00 + 37.50 =
    // 62.50.
    EXPECT_TRUE(HoldsWhole(page, "RAMU    Upar : 1300.00|25.00|62.50"));
}

TEST_F(LoomWageReport, GrandTotalFollowsTheParticularAndTheBasis)
{
    frmLoomsSalaryReport& form = Open();
    // An empty name means every firm or worker. The upar date closes the sub-header on the
    // production and salary bases only; on folding and starting the heading ends with the sort,
    // although the upar is still totalled.
    const struct
    {
        const char* particular; // "firm" or "worker"
        const char* name;
        DateBasis basis;
        double total;
        const char* subHeaderEnd;
    } cases[] = {
        // Only RAMU wove on BHAGYA FAB's loom in April.
        {"firm", "BHAGYA FAB", DateBasis::Production, 1300, "(Upar As On 30-Apr-26)"},
        {"worker", "SHYAM", DateBasis::Salary, 300, "(Upar As On 30-Apr-26)"},
        // Takas folded in April: A1 (RAMU, SHYAM) and B1 (RAMU).
        {"firm", "", DateBasis::Folding, 1600, "(Worker-Wise)"},
        // A worker without a line still brings his balance.
        {"worker", "D'SOUZA", DateBasis::Starting, 40, "(Worker-Wise)"},
    };
    for (const auto& c : cases) {
        // The particular is switched before the name is set, because the one combo serves both
        // firms and workers.
        Click(form, QString::fromLatin1(c.particular) == "firm" ? "optAllParticularFirm"
                                                                : "optAllParticularWorker");
        form.FirmWorker->Combo()->SetText(QString::fromLatin1(c.name));
        form.Frame->SetBasis(c.basis);
        const LaidOutReport* report = Run(form, form.Frame->Report());
        ASSERT_NE(report, nullptr) << c.name << Prompts().toStdString();
        EXPECT_EQ(form.GrandTotUpar, c.total) << c.name;
        EXPECT_TRUE(form.SubHeaderText().endsWith(QString::fromLatin1(c.subHeaderEnd)))
            << form.SubHeaderText().toStdString();
    }
    // The form still holds the last case here. The apostrophe in the name must be doubled, or it
    // would end the quoted text early and break the formula.
    EXPECT_EQ(form.SelectionFormula(),
              "{qry_LoomsProductionEntryReportWithUpar.WorkerName} = 'D''SOUZA' and "
              "({qry_LoomsProductionEntryReportWithUpar.StartingDate} in Date (2026,04,01) to "
              "Date (2026,04,30))");
}

// On every date basis a taka of the month's first or last day is paid in that month, one of the day
// before or after it is not. Months 10 to 12 and February.
TEST_F(LoomWageReport, ATakaOfTheMonthsFirstOrLastDayIsPaidInThatMonthOnEveryBasis)
{
    frmLoomsSalaryReport& form = Open();
    for (const QDate& start : {QDate(2026, 10, 1), QDate(2026, 12, 1), QDate(2027, 2, 1)}) {
        // Going a month on and a day back finds the last day whatever the month's length: 1
        // February 2027 gives 28 February, and 1 December 2026 gives 31 December, whose following
        // day is already in the next year.
        const QDate end = start.addMonths(1).addDays(-1);
        // Clears the fixture's takas and those of the previous month, so that only the four
        // inserted below can count. The lines go before the takas they belong to.
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        // RAMU weaves each taka whole at 1 a metre; its start, folding and salary dates are the
        // day he wove it.
        int srNo = 0;
        // The metres are powers of two, so the sum tells which takas were counted. The first and
        // last day give 2 + 4 = 6; the day before would make it 7, the day after 14.
        for (const auto& [day, metres] : {std::pair{start.addDays(-1), 1}, std::pair{start, 2},
                                          std::pair{end, 4}, std::pair{end.addDays(1), 8}}) {
            ++srNo;
            Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
                 "StartingDate, FoldingDate, SalaryDate) values (?, ?, 1, 1, ?, ?, ?, ?)",
                 {srNo, QStringLiteral("T%1").arg(srNo), metres, DbDate(day), DbDate(day),
                  DbDate(day)});
            // With a rate of 1 the metres serve as the amount too, which is why the page must show
            // 6.00 twice.
            Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                 "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) "
                 "values (?, 1, ?, 1, 1, ?, 1, ?, 1)",
                 {srNo, DbDate(day), metres, metres});
        }
        form.Frame->dtFrom->setDate(start);
        form.Frame->dtTo->setDate(end);
        form.Upar->dtUparAsOn->setDate(end);
        // All four dates of a taka are the same day, so each basis must select the same two takas
        // even though it filters on a different date.
        for (const DateBasis basis :
             {DateBasis::Production, DateBasis::Folding, DateBasis::Starting, DateBasis::Salary}) {
            SCOPED_TRACE(start.toString(Qt::ISODate).toStdString() + " basis " +
                         std::to_string(int(basis)));
            form.Frame->SetBasis(basis);
            const LaidOutReport* report = Run(form, form.Frame->Report());
            ASSERT_NE(report, nullptr) << Prompts().toStdString();
            const QString page = report->PageText(0).join('\n');
            EXPECT_TRUE(HoldsWhole(page, "RAMU    Upar : 1300.00|6.00|6.00"));
            // Only RAMU has lines now, so SHYAM's 300 drops out of the total.
            EXPECT_EQ(form.GrandTotUpar, 1300);
        }
    }
}

TEST_F(LoomWageReport, FilesAndSortFieldsOfEachChoice)
{
    frmLoomsSalaryReport& form = Open();
    const QString loom = "+{qry_LoomsProductionEntryReport.LoomName}";
    const QString taka = "+{qry_LoomsProductionEntryReport.TakaNo}";
    const QString date = "+{qry_LoomsProductionEntryReport.WorkerProductionDate}";
    // In the detailed list the sub-sort decides the order of the sort fields. Worker-wise it also
    // picks the file: by machine it is 190, while by taka and by date share 189 and differ only in
    // their fields. The summaries and the register take no sort fields at all.
    const struct
    {
        QRadioButton* type;
        QRadioButton* sort;
        QRadioButton* subSort;
        const char* file;
        QStringList sorts;
        const char* subHeaderEnd;
    } cases[] = {
        {form.optDetailed,
         form.optFirmWise,
         form.optSubSortMachineWise,
         "188",
         {loom, taka, date},
         "(Firm-Wise)"},
        {form.optDetailed,
         form.optGrayWise,
         form.optSubSortTakaWise,
         "248",
         {taka, date},
         "(Gray-Wise)"},
        {form.optDetailed,
         form.optWorkerWise,
         form.optSubSortMachineWise,
         "190",
         {loom, taka, date},
         "(Worker-Wise)"},
        {form.optDetailed,
         form.optWorkerWise,
         form.optSubSortTakaWise,
         "189",
         {taka, date},
         "(Worker-Wise)"},
        {form.optDetailed,
         form.optWorkerWise,
         form.optSubSortDateWise,
         "189",
         {date, loom, taka},
         "(Worker-Wise)"},
        {form.optSummary, form.optFirmWise, form.optSubSortDateWise, "192", {}, "(Firm-Wise)"},
        {form.optSummary, form.optGrayWise, form.optSubSortDateWise, "193", {}, "(Gray-Wise)"},
        // The register is the workers' whatever the sort.
        {form.OptSalaryReg,
         form.optFirmWise,
         form.optSubSortDateWise,
         "191",
         {},
         "(Upar As On 30-Apr-26)"},
    };
    for (const auto& c : cases) {
        // setChecked is used instead of a click because some choices are disabled for certain
        // report types, and a disabled button ignores clicks.
        c.type->setChecked(true);
        c.sort->setChecked(true);
        c.subSort->setChecked(true);
        EXPECT_EQ(form.ReportFile(), QStringLiteral("\\RPTFILES\\%1.rpt").arg(c.file));
        EXPECT_EQ(form.SortFields(), c.sorts) << c.file;
        EXPECT_TRUE(form.SubHeaderText().endsWith(QString::fromLatin1(c.subHeaderEnd)))
            << form.SubHeaderText().toStdString();
        const LaidOutReport* report = Run(form, form.Frame->Report());
        ASSERT_NE(report, nullptr) << c.file << Prompts().toStdString();
        EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("/%1.rpt").arg(c.file)));
        // The choices change the grouping and the order, never which lines are selected, so the
        // count stays at four.
        EXPECT_EQ(report->recordCount, 4) << c.file;
    }
}

TEST_F(LoomWageReport, TheTextPrintOnlyForTheWorkerWiseDetailedList)
{
    frmLoomsSalaryReport& form = Open();
    Click(form, "optDetailed");
    EXPECT_TRUE(form.optDosPrint->isEnabled());
    EXPECT_TRUE(form.optSubSortTakaWise->isEnabled());
    // Choosing the text print locks the sorts it cannot serve. Going back to the summary must then
    // both disable it and move the tick to the Windows print, or a disabled choice would remain
    // selected.
    Click(form, "optDosPrint");
    EXPECT_FALSE(form.optSubSortTakaWise->isEnabled());
    EXPECT_FALSE(form.optFirmWise->isEnabled());
    Click(form, "optSummary");
    EXPECT_FALSE(form.optDosPrint->isEnabled());
    EXPECT_TRUE(form.optWinPrint->isChecked());

    Click(form, "optDetailed");
    Click(form, "optDosPrint");
    Click(form, "optAllParticularWorker");
    form.FirmWorker->Combo()->SetText("RAMU");
    Click(form, "cmdReport");
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Prompts().toStdString();
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("RAMU  (Production Date From 01-Apr-26 to 30-Apr-26)  "
                              "(Worker-Wise)\r\n"));
    // The underline has as many dashes as the name has letters, four for RAMU. The totals test
    // further down finds the workers by this pattern.
    EXPECT_TRUE(text.contains("\r\nRAMU\r\n----\r\n01-04-26 1"));
    // 12.50 m at 3.000 comes to 37.50.
    EXPECT_TRUE(text.contains("18-04-26 10           GREY 90                  12.50    3.000"
                              "         37.50   1 \r\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("SHYAM"));
    // Character 12 is the form feed: a list this short has no page break.
    EXPECT_EQ(text.count(QChar(12)), 0);

    // Nothing in the period: no file.
    file.close();
    // The earlier file has to be gone before the second run, or its leftover would look like a
    // newly written one. It is closed first because Windows does not remove an open file.
    QFile::remove(file.fileName());
    form.Frame->dtFrom->setDate(QDate(2026, 6, 1));
    form.Frame->dtTo->setDate(QDate(2026, 6, 30));
    Click(form, "cmdReport");
    EXPECT_FALSE(QFile::exists(file.fileName()));
    EXPECT_TRUE(boxes->Prompts().contains("No Records Found..."));
}

// Each worker's totals in the text print are his own metres and wages, whichever place he takes:
// D'SOUZA (7.50 + 8.25 m), RAMU (12.50 + 12.50 m) and SHYAM (10 + 30 m), one after the other.
TEST_F(LoomWageReport, EachWorkersTextTotalsAreHisOwn)
{
    // Gives employee 6, D'SOUZA, the lines he otherwise lacks: 7.5 x 2 = 15 and 8.25 x 2 = 16.5,
    // so 15.75 m and 31.50 in all.
    Exec("insert into tbl_LoomsProductionMan (SrNo, TakaNo, LoomCode, ItemCode, TakaMtrs, "
         "StartingDate, FoldingDate, SalaryDate) values "
         "(4, 'A3', 1, 1, 15.75, '2026-04-10', '2026-04-12', '2026-04-30')");
    Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, EmployeeCodeForWorker, "
         "WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt, ItemCode) values "
         "(4, 1, '2026-04-10', 6, 1, 7.5, 2, 15, 1), (4, 2, '2026-04-11', 6, 1, 8.25, 2, 16.5, 1)");
    frmLoomsSalaryReport& form = Open();
    Click(form, "optDetailed");
    Click(form, "optDosPrint");
    Click(form, "optAllParticularWorker");
    form.FirmWorker->Combo()->SetText(QString());
    Click(form, "cmdReport");
    QFile file(HomeFile(QStringLiteral("ABC/1.TXT")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Prompts().toStdString();
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));

    // Each worker's name (the line over its underline of dashes) with the totals line of its block.
    QStringList totals;
    QString worker;
    // Stops one short of the end because each step looks at the line after it.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // Without the check for an empty line, two blank lines in a row would pass as a name with
        // an underline of no dashes and wipe out the current worker.
        if (!lines[i].isEmpty() && lines[i + 1] == QString(lines[i].size(), u'-'))
            worker = lines[i];
        else if (lines[i].startsWith(QLatin1String("Worker Totals : ")))
            totals << worker + u'|' + lines[i];
    }
    // Rebuilds the line's fixed columns: the label padded to 40, the metres right-aligned in 12,
    // 11 blanks, then the amount right-aligned in 12, 75 characters in all.
    const auto totalsLine = [](const char* mtrs, const char* amt) {
        return QStringLiteral("Worker Totals : ").leftJustified(40) +
               QString::fromLatin1(mtrs).rightJustified(12) + QString(11, u' ') +
               QString::fromLatin1(amt).rightJustified(12);
    };
    // Totals not reset between workers would show from the second one on: RAMU would have 15.75 +
    // 25.00 = 40.75 m. Comparing the whole list also fixes the order and the number of blocks.
    EXPECT_EQ(totals, (QStringList{"D'SOUZA|" + totalsLine("15.75", "31.50"),
                                   "RAMU|" + totalsLine("25.00", "62.50"),
                                   "SHYAM|" + totalsLine("40.00", "80.00")}));
}

} // namespace
