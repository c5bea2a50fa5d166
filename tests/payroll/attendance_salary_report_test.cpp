// The attendance salary report: the work table of the period with each employee's upar once, the
// four prints and their selections, and the runs that write nothing.
#include "attendance_grid_driver.h"
#include "support/PrintedPage.h"
#include "wage_fixture.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/frmAttendanceSalaryReport.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/DbValue.h"
#include "platform/report/ReportLayout.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/reporting/MillReportFrame.h"

#include <QRadioButton>

namespace {

class AttendanceSalaryReport : public WageFixture
{
protected:
    void SetUp() override
    {
        WageFixture::SetUp();
        // RAMU on 3, 4 and 5 April (two shifts on the 4th), SHYAM on the 4th, D'SOUZA in May.
        Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-04-03'), "
             "(2, '2026-04-04'), (3, '2026-04-05'), (4, '2026-05-02')");
        Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt) "
             "values (1, 1, 1, 1, 1, 300, 300), (2, 1, 1, 1, 1, 300, 300), "
             "(2, 2, 1, 0.5, 2, 300, 150), (2, 3, 2, 1, 1, 250, 250), (3, 1, 1, 1, 1, 300, 300), "
             "(4, 1, 6, 1, 1, 200, 200)");
    }
    frmAttendanceSalaryReport& Open()
    {
        frmAttendanceSalaryReport& form = frmAttendanceSalaryReport::Get();
        form.Show();
        form.Frame->dtFrom->setDate(QDate(2026, 4, 1));
        form.Frame->dtTo->setDate(QDate(2026, 4, 30));
        return form;
    }
    // The work table as "name date shift days amount balance".
    QStringList WorkTable()
    {
        QStringList rows;
        for (const QVariantMap& r :
             ReadRows(Db(), "select TempTableRowNo, Name, AttenDt, Shift, Days, SalaryAmt, "
                            "BalanceAsOn, EmployeeTypeName from tbl_TempAttendanceSalary order "
                            "by TempTableRowNo"))
            rows << QStringList{r["TempTableRowNo"].toString(), r["Name"].toString(),
                                r["AttenDt"].toString(),        r["Shift"].toString(),
                                r["Days"].toString(),           r["SalaryAmt"].toString(),
                                r["BalanceAsOn"].toString(),    r["EmployeeTypeName"].toString()}
                        .join(u' ');
        return rows;
    }
    QString Prompts() { return boxes->Prompts().join('|'); }
};

TEST_F(AttendanceSalaryReport, EachEmployeesUparOnHisFirstRowOnly)
{
    frmAttendanceSalaryReport& form = Open();
    EXPECT_EQ(form.Caption(), "Attendance Salary Reports");
    EXPECT_TRUE(form.optSummary->isChecked());
    EXPECT_EQ(form.Upar->optUparOnlyBetFmAndToDt->text(), "&Only Between From && To Dates :");
    // Salaries of April, upar as on 15 May: SHYAM's voucher of 10 May counts.
    form.Upar->dtUparAsOn->setDate(QDate(2026, 5, 15));
    boxes->Answer(vbYes); // "Summary Report?"
    const LaidOutReport* report = Run(form, form.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    EXPECT_TRUE(report->fileName.endsWith("/105.rpt"));
    EXPECT_EQ(boxes->Shown().front().prompt, "Summary Report?");
    EXPECT_EQ(boxes->Shown().front().title, "Summary Report / Salary Register Or Voucher)");
    EXPECT_EQ(WorkTable(), (QStringList{
                               "1 RAMU 2026-04-03 1 1 300 1300 WEAVER",
                               "2 RAMU 2026-04-04 1 1 300 0 WEAVER",
                               "3 RAMU 2026-04-04 2 0.5 150 0 WEAVER",
                               "4 RAMU 2026-04-05 1 1 300 0 WEAVER",
                               "5 SHYAM 2026-04-04 1 1 250 400 WEAVER",
                           }));
    EXPECT_EQ(form.SubHeaderText(), " (From 01-Apr-26 to 30-Apr-26)  (Upar AsOn 15-May-26)");
    const QString page = report->PageText(0).join('\n');
    EXPECT_TRUE(HoldsWhole(page, "RAMU|3.50|1050.00|1300.00"));
    EXPECT_TRUE(HoldsWhole(page, "Grand Totals : |4.50|1300.00|1700.00"));
    EXPECT_TRUE(IsUparTempTableFree(Db()));
    EXPECT_EQ(Value("select TempAttendanceSalary from tbl_TempTablesInUse").toString(), "NO");
}

TEST_F(AttendanceSalaryReport, ThePrintsAndTheirSelections)
{
    frmAttendanceSalaryReport& form = Open();
    CompanyBusinessType = "Weavers";
    CompanyCity = "SURAT";
    const struct
    {
        bool detailed;
        QList<int> answers; // to "Summary Report?" and "Salary Register?"
        const char* file;
        const char* type;
        const char* name;
        int records;
    } cases[] = {
        {true, {}, "103", "", "", 5},
        {false, {vbYes}, "105", "WEAVER", "", 5},
        {false, {vbNo, vbYes}, "104", "", "SHYAM", 1},
        // A type with an employee of another type selects nothing.
        {false, {vbNo, vbNo}, "106", "MASTER", "RAMU", 0},
    };
    for (const auto& c : cases) {
        (c.detailed ? form.optDetailed : form.optSummary)->setChecked(true);
        form.EmployeeTypes->Combo()->SetText(QString::fromLatin1(c.type));
        form.Employees->Combo()->SetText(QString::fromLatin1(c.name));
        for (int answer : c.answers)
            boxes->Answer(answer);
        const LaidOutReport* report = Run(form, form.Frame->Report());
        ASSERT_NE(report, nullptr) << c.file << Prompts().toStdString();
        EXPECT_TRUE(report->fileName.endsWith(QStringLiteral("/%1.rpt").arg(c.file)));
        EXPECT_EQ(report->recordCount, c.records) << c.file;
    }
    EXPECT_EQ(form.SelectionFormula(),
              "({tbl_TempAttendanceSalary.EmployeeTypeName} = 'MASTER') and "
              "{tbl_TempAttendanceSalary.Name} = 'RAMU' and ({tbl_TempAttendanceSalary.AttenDt} "
              "in Date (2026,04,01) to Date (2026,04,30))");
    EXPECT_EQ(form.SubHeaderText(),
              "Type = MASTER RAMU (From 01-Apr-26 to 30-Apr-26)  (Upar AsOn " +
                  FormatDate(QDate::currentDate()) + ")");
    // The voucher carries the company's business type and city.
    form.EmployeeTypes->Combo()->SetText(QString());
    boxes->Answer(vbNo);
    boxes->Answer(vbNo);
    const LaidOutReport* report = Run(form, form.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    const QString page = report->PageText(0).join('\n');
    EXPECT_TRUE(page.contains("Weavers")) << page.toStdString();
    EXPECT_TRUE(page.contains("SURAT")) << page.toStdString();
}

// A month's salaries take the days on its first and last day and none of the days around it; the
// upar as on its last day takes a voucher of that day and not one of the next.
TEST_F(AttendanceSalaryReport, AMonthTakesItsFirstAndLastDayAndTheUparOfItsLastDay)
{
    frmAttendanceSalaryReport& form = Open();
    for (const QDate& start :
         {QDate(2026, 10, 1), QDate(2026, 11, 1), QDate(2026, 12, 1), QDate(2027, 2, 1)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        const QDate end = start.addMonths(1).addDays(-1);
        Exec("delete from tbl_AttendanceTrn");
        Exec("delete from tbl_AttendanceMan");
        Exec("delete from tbl_EmployeeUparEntry where SrNo > 3");
        // SHYAM at 250 a day: a day before the month, its first day, half its last day, and the
        // day after it.
        const struct
        {
            QDate day;
            double days;
        } lines[] = {{start.addDays(-1), 1}, {start, 1}, {end, 0.5}, {end.addDays(1), 1}};
        int srNo = 0;
        for (const auto& line : lines) {
            Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (?, ?)",
                 {++srNo, DbDate(line.day)});
            Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, "
                 "Amt) values (?, 1, 2, ?, 1, 250, ?)",
                 {srNo, line.days, line.days * 250});
        }
        // His upar: 300 opening + 100 of 10 May + 50 on the last day; 1,000 the next day is later.
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt, RecdAmt) "
             "values (4, ?, 2, 50, 0), (5, ?, 2, 1000, 0)",
             {DbDate(end), DbDate(end.addDays(1))});

        form.Frame->dtFrom->setDate(start);
        form.Frame->dtTo->setDate(end);
        form.Upar->dtUparAsOn->setDate(end);
        boxes->Answer(vbYes); // "Summary Report?"
        const LaidOutReport* report = Run(form, form.Frame->Report());
        ASSERT_NE(report, nullptr) << Prompts().toStdString();
        EXPECT_EQ(WorkTable(), (QStringList{"1 SHYAM " + DbDate(start) + " 1 1 250 450 WEAVER",
                                            "2 SHYAM " + DbDate(end) + " 1 0.5 125 0 WEAVER"}));
        const QString page = report->PageText(0).join('\n');
        EXPECT_TRUE(HoldsWhole(page, "SHYAM|1.50|375.00|450.00"));
        EXPECT_TRUE(HoldsWhole(page, "Grand Totals : |1.50|375.00|450.00"));
    }
}

// Half days at rates whose half ends in half a paisa: the grid's row "Amount" and its "Totals :"
// show what "&Update" stores line by line and what the salary report then pays, to the paisa.
// Three half days at 2.35 are 1.18 each, 3.54 (1.50 x 2.35 would give 3.53); at 1.15, 0.58 each,
// 1.74 (not 1.73).
TEST_F(AttendanceSalaryReport, TheGridShowsWhatItStoresAndTheReportPays)
{
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
         "JoiningDate) values (7, 'MURUGAN', 1, 2.35, '2026-01-01'), "
         "(8, 'SELVAM', 1, 1.15, '2026-01-01')");
    frmAttenEntryNew& grid = OpenAttendanceMonth("2026", "06");
    ASSERT_EQ(grid.MSHFlexGrid1->Rows(), 3);
    boxes->Type("0.5");
    FillAttendanceBlock(grid, 1, 2, 1, 3, "Value = (Any Value)");
    const auto row = [&grid](int r) {
        QStringList cells;
        for (int c = AttendanceMonthGrid::colName; c <= AttendanceMonthGrid::colAmount; ++c)
            if (c != AttendanceMonthGrid::colType)
                cells << grid.MSHFlexGrid1->TextMatrix(r, c);
        return cells.join(u'|');
    };
    EXPECT_EQ(row(1), "MURUGAN|1.50|2.35|3.54");
    EXPECT_EQ(row(2), "SELVAM|1.50|1.15|1.74");
    EXPECT_EQ(grid.txtDaysTot->text(), "3.00");
    EXPECT_EQ(grid.txtAmtTot->text(), "5.28");
    boxes->Answer(vbYes);
    Click(grid, "cmdUpdate");
    EXPECT_EQ(Value("select group_concat(Amt, ' ') from (select Amt from tbl_AttendanceTrn "
                    "where EmployeeCode > 6 order by SrNo, EmployeeCode)")
                  .toString(),
              "1.18 0.58 1.18 0.58 1.18 0.58");
    grid.Unload();

    frmAttendanceSalaryReport& form = Open();
    form.Frame->dtFrom->setDate(QDate(2026, 6, 1));
    form.Frame->dtTo->setDate(QDate(2026, 6, 30));
    boxes->Answer(vbYes); // "Summary Report?"
    const LaidOutReport* report = Run(form, form.Frame->Report());
    ASSERT_NE(report, nullptr) << Prompts().toStdString();
    const QString page = report->PageText(0).join('\n');
    EXPECT_TRUE(HoldsWhole(page, "MURUGAN|1.50|3.54|0.00")) << page.toStdString();
    EXPECT_TRUE(HoldsWhole(page, "SELVAM|1.50|1.74|0.00")) << page.toStdString();
    EXPECT_TRUE(HoldsWhole(page, "Grand Totals : |3.00|5.28|0.00")) << page.toStdString();
}

TEST_F(AttendanceSalaryReport, AHeldTableOrReversedDatesWriteNothing)
{
    frmAttendanceSalaryReport& form = Open();
    form.optDetailed->setChecked(true);
    {
        auto otherPc = OtherPc();
        TempTableInUseGuard theirs(*otherPc, QStringLiteral("TempAttendanceSalary"));
        ASSERT_TRUE(theirs.Taken());
        boxes->Answer(vbCancel);
        EXPECT_EQ(Run(form, form.Frame->Report()), nullptr);
        EXPECT_EQ(boxes->Shown().back().prompt, "Report In Use. Please Retry...");
        EXPECT_EQ(Count("select count(*) from tbl_TempAttendanceSalary"), 0);
    }
    EXPECT_TRUE(IsUparTempTableFree(Db()));
    // The dates the wrong way round: nothing runs.
    form.Frame->dtTo->setDate(QDate(2026, 3, 1));
    EXPECT_EQ(Run(form, form.Frame->Report()), nullptr);
    EXPECT_EQ(boxes->Shown().back().prompt, "(To Date) cannot be Lesser than (From Date)...");
    EXPECT_EQ(Count("select count(*) from tbl_TempAttendanceSalary"), 0);
}

} // namespace
