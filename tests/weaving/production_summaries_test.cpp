// The daily production summary (running total carried exactly, averages over production days
// only), the worker taka-wise totals, and their forms' sub-headers, sorts and files.
#include "MillReportsFixture.h"
#include "support/PrintedPage.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/ProductionSummaries.h"
#include "weaving/reports/frmLoomsDailyProductionReporys.h"
#include "weaving/reports/frmLoomsWorkerTakaWiseTotalsReports.h"

#include <QRadioButton>

namespace {

// Checks the fills behind two production reports and the forms that print them. Each test stores
// takas and dated worker lines through the base fixture, runs a fill inside a committed
// transaction, and compares the work table's rows as text in row order. The form tests drive the
// report forms by clicks and typing, then read the laid-out report's file name, record count and
// page text. The tests fill the same work tables several times without clearing them, so they also
// rely on each fill replacing the rows of the one before.
class ProductionSummaries : public MillReportsFixture
{
protected:
    // The fill writes through the caller's connection and leaves the commit to the caller, so the
    // commit has to come before DailyRows reads the table.
    void Daily(const QDate& from, const QDate& to, ProductionFilter filter = {})
    {
        Transaction fill(Db());
        FillDailyProductionSummary(Db(), from, to, filter);
        fill.Commit();
    }
    QStringList DailyRows()
    {
        return Rows("select TempTableRowNo, WorkerProductionDate, OpMtrs, TodaysMtrs, TotalMtrs, "
                    "AvMtrsPerDay, ExpAvgMtrsPerMonth from tbl_TempLoomsDailyProductionSummary "
                    "order by TempTableRowNo");
    }
};

TEST_F(ProductionSummaries, DailyRunningTotalsAndAverages)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, double>> days;
        QStringList rows;
    };
    // In ThreeDays the third row opens on 300, adds 300 to reach 600, divides by three production
    // days for 200.000 and multiplies by 30 for 6000.000. In the third case 10 / 3 is written as
    // 3.333, and the month is 30 times that written figure, 99.990 and not 100.000. In the last,
    // 123456.79 / 2 gives 61728.395, so the hundredth of the second day must survive the running
    // total.
    const Case cases[] = {
        {"ThreeDays",
         {{"2010-05-01", 100}, {"2010-05-02", 200}, {"2010-05-03", 300}},
         {"1|2010-05-01|0|100|100|100.000|3000.000", "2|2010-05-02|100|200|300|150.000|4500.000",
          "3|2010-05-03|300|300|600|200.000|6000.000"}},
        {"ProductionDaysOnly",
         {{"2010-05-01", 10}, {"2010-05-10", 20}},
         {"1|2010-05-01|0|10|10|10.000|300.000", "2|2010-05-10|10|20|30|15.000|450.000"}},
        {"MonthIsThirtyTimesTheWrittenAverage",
         {{"2010-05-01", 3.33}, {"2010-05-02", 3.33}, {"2010-05-03", 3.34}},
         {"1|2010-05-01|0|3.33|3.33|3.330|99.900", "2|2010-05-02|3.33|3.33|6.66|3.330|99.900",
          "3|2010-05-03|6.66|3.34|10|3.333|99.990"}},
        {"TheRunningTotalStaysExact",
         {{"2010-05-01", 123456.78}, {"2010-05-02", 0.01}},
         {"1|2010-05-01|0|123456.78|123456.78|123456.780|3703703.400",
          "2|2010-05-02|123456.78|0.01|123456.79|61728.395|1851851.850"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores taka 1 again, so the lines and takas of the case before are removed
        // first; left in place, they would add to its metres.
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        Taka(1, "A1", 1, 10, "2010-05-01");
        for (const auto& [day, mtrs] : c.days)
            Line(1, day, 1, mtrs);
        // The period is the whole of May, yet the divisor counts only days with lines: 10 and 20
        // metres on 1 and 10 May average 15.000, not 30 / 31.
        Daily(QDate(2010, 5, 1), QDate(2010, 5, 31));
        EXPECT_EQ(DailyRows(), c.rows);
    }
}

TEST_F(ProductionSummaries, DailyFiltersAndEmptyPeriods)
{
    Exec("insert into tbl_LoomsFirmMaster (Code, Name) values (2, 'MILL TWO')");
    // Loom 2 moves to the second firm, and its taka below is of item 11, so the firm, loom and
    // grey filters each separate the two takas.
    Exec("update tbl_LoomsMaster set FirmCode = 2 where Code = 2");
    Taka(1, "A1", 1, 10, "2010-05-01");
    Line(1, "2010-05-01", 1, 100);
    Taka(2, "B1", 2, 11, "2010-05-01");
    Line(2, "2010-05-01", 2, 50);
    Line(2, "2010-05-02", 2, 25);
    struct Case
    {
        ProductionFilter filter;
        QStringList rows;
    };
    // An empty name leaves the filter open: 100 + 50 on 1 May makes 150, and 25 more on 2 May
    // makes 175, averaged over two days as 87.500 and taken 30 times as 2625.000.
    const Case cases[] = {
        {{"FirmName", ""},
         {"1|2010-05-01|0|150|150|150.000|4500.000", "2|2010-05-02|150|25|175|87.500|2625.000"}},
        {{"FirmName", "MILL TWO"},
         {"1|2010-05-01|0|50|50|50.000|1500.000", "2|2010-05-02|50|25|75|37.500|1125.000"}},
        {{"LoomName", "L-1"}, {"1|2010-05-01|0|100|100|100.000|3000.000"}},
        {{"GreyName", "GREY 60"}, {"1|2010-05-01|0|100|100|100.000|3000.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.Name.toStdString());
        Daily(QDate(2010, 5, 1), QDate(2010, 5, 31), c.filter);
        EXPECT_EQ(DailyRows(), c.rows);
    }
    // A period starting on 2 May opens at 0 and not at the 150 metres of the day before: the
    // running total belongs to the period and nothing is brought forward into it.
    Daily(QDate(2010, 5, 2), QDate(2010, 5, 2));
    EXPECT_EQ(DailyRows(), QStringList{"1|2010-05-02|0|25|25|25.000|750.000"});
    // A period without lines must leave the table empty, which also shows that the row of the
    // previous fill was removed.
    Daily(QDate(2010, 6, 1), QDate(2010, 6, 30));
    EXPECT_TRUE(DailyRows().isEmpty());
}

// A worker's lines on one taka within the period add up; lines outside it do not count; three
// workers of a taka give three rows; the taka filter compares the number as text.
TEST_F(ProductionSummaries, WorkerTakaWiseTotals)
{
    Taka(1, "10", 1, 10, "2010-05-03");
    Line(1, "2010-05-01", 1, 10);
    Line(1, "2010-05-02", 1, 15);
    // One day before the period: if these 99 metres were counted, RAMU's total on the taka would
    // be 124 instead of 10 + 15 = 25.
    Line(1, "2010-04-30", 1, 99);
    Line(1, "2010-05-02", 2, 20);
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (5, 'BHIMU')");
    Line(1, "2010-05-02", 5, 5);
    Taka(2, "9", 2, 10, "2010-05-03");
    Line(2, "2010-05-02", 1, 30);
    struct Case
    {
        ProductionFilter filter;
        QStringList rows;
    };
    // The worker name is matched without regard to case, as "somu" finds SOMU, and a loom that
    // matches no line gives an empty table.
    const Case cases[] = {
        {{"FirmName", ""},
         {"MILL ONE|GREY 60|L-1|10|BHIMU|5", "MILL ONE|GREY 60|L-1|10|RAMU|25",
          "MILL ONE|GREY 60|L-1|10|SOMU|20", "MILL ONE|GREY 60|L-2|9|RAMU|30"}},
        {{"TakaNo", "9"}, {"MILL ONE|GREY 60|L-2|9|RAMU|30"}},
        {{"WorkerName", "somu"}, {"MILL ONE|GREY 60|L-1|10|SOMU|20"}},
        {{"LoomName", "L-3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.Name.toStdString());
        Transaction fill(Db());
        FillWorkerTakaWiseTotals(Db(), QDate(2010, 5, 1), QDate(2010, 5, 31), c.filter);
        fill.Commit();
        EXPECT_EQ(
            Rows("select FirmName, GreyName, LoomName, TakaNo, WorkerName, TotWorkerTakaMtrs "
                 "from tbl_TempLoomsWorkerTakaWiseTotals order by LoomName, TakaNo, WorkerName"),
            c.rows);
        // The row numbers must lie between 1 and the number of rows. For the empty case the range
        // is 1 to 0, which matches nothing and agrees with the expected 0.
        EXPECT_EQ(Count("select count(*) from tbl_TempLoomsWorkerTakaWiseTotals where "
                        "TempTableRowNo between 1 and ?",
                        {c.rows.size()}),
                  c.rows.size());
    }
}

TEST_F(ProductionSummaries, TheTakaWiseFormSortsAndChoosesItsFile)
{
    Taka(1, "10", 1, 10, "2010-05-03");
    // A single worker line means that each choice of particular and sort below prints exactly one
    // record.
    Line(1, "2010-05-01", 1, 10);
    auto& form = frmLoomsWorkerTakaWiseTotalsReports::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Worker (Taka Wise Totals) Report");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate(2010, 4, 1));
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(form, "optFirmWise").isChecked());
    EXPECT_FALSE(Control<QWidget>(form, "cmdOnline").isEnabled());
    EXPECT_EQ(OpenedList(*form.dbcCombo1->Combo()).size(), 1);

    struct Case
    {
        const char* particular;
        const char* sort;
        const char* name;
        const char* heading;
        const char* file;
    };
    // The heading starts with the chosen name, so an empty name leaves only the space before the
    // bracket. The dates are the ones the form opened with. Of these four pairs, only the grey
    // particular sorted by worker prints 227.rpt.
    const Case cases[] = {
        {"optAllParticularFirm", "optFirmWise", "MILL ONE",
         "MILL ONE (From 01-Apr-10 to 31-Mar-11)  (Firm - Wise)", "226.rpt"},
        {"optAllParticularGrey", "optWorkerWise", "",
         " (From 01-Apr-10 to 31-Mar-11)  (Worker - Wise)", "227.rpt"},
        {"optAllParticularWorker", "optWorkerWise", "RAMU",
         "RAMU (From 01-Apr-10 to 31-Mar-11)  (Worker - Wise)", "226.rpt"},
        {"optAllParticularLoomNo", "optTakaNo", "",
         " (From 01-Apr-10 to 31-Mar-11)  (TakaNo. - Wise)", "226.rpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Click(form, c.particular);
        Click(form, c.sort);
        Type(form, "dbcCombo1", c.name);
        // Moving the focus out of the combo makes it check the typed name before the report runs.
        Focus(form, "dtFrom");
        // Prompts pile up over the whole test, so only those added after this point are compared.
        const qsizetype mark = boxes->Prompts().size();
        Click(form, "cmdReport");
        EXPECT_EQ(boxes->Prompts().mid(mark), QStringList());
        const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->fileName.endsWith(c.file)) << report->fileName.toStdString();
        EXPECT_EQ(report->recordCount, 1);
        EXPECT_TRUE(report->PageText(0).join(u'\n').contains(c.heading));
        // The flag that reserves the work table must be back at "NO" after each run, or the next
        // run would find the report in use.
        EXPECT_EQ(Value("select TempLoomsWorkerTakaWiseTotals from tbl_TempTablesInUse").toString(),
                  "NO");
    }
    // A name not in the list: "Invalid Entry...".
    Type(form, "dbcCombo1", "NOBODY");
    Focus(form, "dtFrom");
    EXPECT_EQ(boxes->Prompts().last(), "Invalid Entry...");
    // The refused name is cleared before the form unloads, because leaving the box with an
    // unlisted name brings up the prompt.
    form.dbcCombo1->Combo()->SetText(QString());
    form.Unload();
}

TEST_F(ProductionSummaries, TheDailyFormOpensOnTodayAndPrints)
{
    Taka(1, "A1", 1, 10, "2010-05-01");
    Line(1, "2010-05-01", 1, 100);
    Line(1, "2010-05-02", 1, 200);
    auto& form = frmLoomsDailyProductionReporys::Get();
    form.Show();
    EXPECT_EQ(form.Caption(), "Daily Wise Production Reports");
    EXPECT_EQ(form.Frame->dtFrom->date(), QDate::currentDate());
    EXPECT_EQ(form.Frame->dtTo->date(), QDate::currentDate());
    EXPECT_TRUE(Control<QRadioButton>(form, "optAllParticularFirm").isChecked());
    // The form opens on today for both dates, which would miss the lines of May 2010, so the
    // period is set by hand.
    form.Frame->dtFrom->setDate(QDate(2010, 5, 1));
    form.Frame->dtTo->setDate(QDate(2010, 5, 31));
    Click(form, "optAllParticularLoomNo");
    // Typed in lower case on purpose: the heading below must show the name as the list has it,
    // L-1.
    Type(form, "dbcCombo1", "l-1");
    Focus(form, "dtFrom");
    Click(form, "cmdReport");
    const LaidOutReport* report = form.Frame->Report().CrystalReport1().LastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->fileName.endsWith("264.rpt"));
    EXPECT_EQ(report->recordCount, 2);
    const QString page = report->PageText(0).join(u'\n');
    EXPECT_TRUE(page.contains("L-1 (From 01-May-10 to 31-May-10)")) << page.toStdString();
    // This is the monthly figure of the second row: (100 + 200) / 2 days = 150, times 30.
    EXPECT_TRUE(HoldsWhole(page, "4500.000"));
    EXPECT_EQ(Value("select TempLoomsDailyProductionSummary from tbl_TempTablesInUse").toString(),
              "NO");
    form.Unload();
}

} // namespace
