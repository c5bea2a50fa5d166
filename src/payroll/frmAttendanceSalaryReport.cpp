/*
 * Prints the attendance salaries of a period in one of four layouts. The report frame drives the
 * run through the overridden methods, and m_print ties them together: PrepareRun sets it,
 * ReportFile and SetFormulas read it, so PrepareRun has to come first. FillWorkTable rebuilds the
 * work table from the chosen dates alone, and the employee and type picks take effect later, in
 * the selection formula. The upar balances filled in PrepareRun have to stay in place until
 * RunEnded releases them.
 */
#include "payroll/frmAttendanceSalaryReport.h"

#include "payroll/common/UparDateBlock.h"
#include "payroll/common/WageForms.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/MillReportFrame.h"
#include "shell/reporting/ReportControls.h"

#include <QRadioButton>
#include <QVBoxLayout>

static const FormRegistration registration{"frmAttendanceSalaryReport",
                                           HooksOf<frmAttendanceSalaryReport>()};

namespace {
// Used for the formula fields only. The SQL of Filltbl_TempAttendanceSalary spells the table name
// out, so a rename has to be made in both places.
const QString kAttendanceSalaryTable = QStringLiteral("tbl_TempAttendanceSalary");
} // namespace

frmAttendanceSalaryReport::frmAttendanceSalaryReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Attendance Salary Reports");
    setup.DateCaption = QStringLiteral("Select Salary Date");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.WorkTableFlag = QStringLiteral("TempAttendanceSalary");
    Frame = new MillReportFrame(*this, *this, setup);
    // Name() of this list, and of the employee list below, is empty when no particular one is
    // chosen, and the methods below read that as "all".
    EmployeeTypes = Frame->AddParticular(
        {{"optAllTypes",
          "",
          {QStringLiteral("SELECT Name from tbl_EmployeeTypeMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcEmpType"), QStringLiteral("Select Particular Employee Type"));
    Employees = Frame->AddParticular(
        {{"optAllEmployees",
          "",
          {QStringLiteral("SELECT Name from tbl_LoomsEmployeeMaster order by Name"),
           QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular Employee"));
    const auto types = Frame->AddOptions(
        QStringLiteral("Salary Type"),
        {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary / Salary Register / Voucher"}});
    OptionsInARow(types);
    // The buttons come back in the order they were listed, so a new option put before these two
    // would shift both indexes.
    optDetailed = types[0];
    optSummary = types[1];
    Upar = new UparDateBlock(*this, Frame->Layout(), QStringLiteral("Select Upar Date :"),
                             QStringLiteral("&Only Between From && To Dates :"));
    Frame->Finish();
}

void frmAttendanceSalaryReport::Form_Load()
{
    Frame->Form_Load();
    // Follows the frame's own load, so that this closing date is the one that stands.
    Frame->dtTo->setDate(TodayNotBeforeTheYear());
    optSummary->setChecked(true);
    Upar->Form_Load();
}

// With type A and employee B chosen the names read "Type = A B"; with neither they are empty and
// the dates stand alone.
QString frmAttendanceSalaryReport::SubHeaderText() const
{
    QString names;
    if (!EmployeeTypes->Name().isEmpty())
        names = QStringLiteral("Type = ") + EmployeeTypes->Name() + u' ';
    names += Employees->Name();
    return Upar->StyleA(names, Frame->dtFrom->date(), Frame->dtTo->date());
}

// Narrows the report to the chosen type and employee, since the work table holds everyone in the
// period. An empty pick adds no test; the date range is added in every case, so the list handed to
// FormulaAnd has at least one test.
QString frmAttendanceSalaryReport::SelectionFormula() const
{
    QStringList tests;
    if (!EmployeeTypes->Name().isEmpty())
        tests << QStringLiteral("(") +
                     FormulaEquals(
                         FormulaField(kAttendanceSalaryTable, QStringLiteral("EmployeeTypeName")),
                         EmployeeTypes->Name()) +
                     u')';
    if (!Employees->Name().isEmpty())
        tests << FormulaEquals(FormulaField(kAttendanceSalaryTable, QStringLiteral("Name")),
                               Employees->Name());
    tests << FormulaDateRange(FormulaField(kAttendanceSalaryTable, QStringLiteral("AttenDt")),
                              Frame->dtFrom->date(), Frame->dtTo->date());
    return FormulaAnd(tests);
}

QString frmAttendanceSalaryReport::ReportFile()
{
    switch (m_print) {
    case Print::Detailed:
        return QStringLiteral("\\RPTFILES\\103.rpt");
    case Print::Summary:
        return QStringLiteral("\\RPTFILES\\105.rpt");
    case Print::Register:
        return QStringLiteral("\\RPTFILES\\104.rpt");
    // Voucher leaves the switch for the return at the end, which also gives the function a result
    // on every path.
    case Print::Voucher:
        break;
    }
    return QStringLiteral("\\RPTFILES\\106.rpt");
}

// Which print, asked before anything is written; then the upar balances, held until the report
// has run.
bool frmAttendanceSalaryReport::PrepareRun(Connection& connection)
{
    // The first match wins: No to the summary and Yes to the register gives Register and so
    // 104.rpt, while No to both gives Voucher. The questions are skipped when Detailed is chosen.
    if (optDetailed->isChecked())
        m_print = Print::Detailed;
    else if (MsgBox(QStringLiteral("Summary Report?"), vbYesNo | vbQuestion,
                    QStringLiteral("Summary Report / Salary Register Or Voucher)")) == vbYes)
        m_print = Print::Summary;
    else if (MsgBox(QStringLiteral("Salary Register?"), vbYesNo | vbQuestion,
                    QStringLiteral("Salary Register / Voucher")) == vbYes)
        m_print = Print::Register;
    else
        m_print = Print::Voucher;
    // The outcome of the balance fill is the outcome of the whole preparation.
    return Upar->Fill(connection);
}

void frmAttendanceSalaryReport::RunEnded(Connection&)
{
    Upar->Release();
}

bool frmAttendanceSalaryReport::FillWorkTable(Connection& connection)
{
    Filltbl_TempAttendanceSalary(connection);
    return true; // an empty period prints an empty report
}

// Numbers the rows over the whole period, both end dates included, then compares each RowNo with
// the lowest one of the same EmployeeCode. An employee on rows 4, 5 and 6 with a balance of 500
// gets 500, 0 and 0, which sum to 500; a missing balance counts as 0. The balances must have been
// filled by PrepareRun before this runs.
int frmAttendanceSalaryReport::Filltbl_TempAttendanceSalary(Connection& connection)
{
    // Empties the table completely, so that rows of an earlier run do not mix with this period.
    connection.Execute(QStringLiteral("delete from tbl_TempAttendanceSalary"));
    // Each employee's balance goes on his first row of the period only, so that a sum of the
    // column counts it once.
    return connection.Execute(
        QStringLiteral(
            "insert into tbl_TempAttendanceSalary (TempTableRowNo, SrNo, AttenDt, EmployeeCode, "
            "Name, EmployeeTypeCode, EmployeeTypeName, Shift, Days, SalaryPerDay, SalaryAmt, "
            "BalanceAsOn) "
            "select RowNo, SrNo, AttenDt, EmployeeCode, Name, EmployeeTypeCode, EmployeeTypeName, "
            "Shift, Days, SalaryPerDay, SalaryAmt, "
            "case when RowNo = min(RowNo) over (partition by EmployeeCode) "
            "then coalesce(BalanceAsOn, 0) else 0 end "
            "from (select q.*, row_number() over (order by EmployeeTypeName, Name, AttenDt, Shift, "
            "SrNo) as RowNo from qry_AttendanceSalaryReport q where AttenDt >= ? and AttenDt <= "
            "?)"),
        {Frame->dtFrom->date(), Frame->dtTo->date()});
}

void frmAttendanceSalaryReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, SubHeaderText());
    // The company's business type, address and phone are passed for the voucher alone; the other
    // three layouts get just the sub-header and the selection.
    if (m_print == Print::Voucher) {
        report.Formula(2, QStringLiteral("CompanyBusinessType"), CompanyBusinessType);
        report.Formula(3, QStringLiteral("CompanyAdd1"), CompanyAdd1);
        report.Formula(4, QStringLiteral("CompanyAdd2"), CompanyAdd2);
        report.Formula(5, QStringLiteral("CompanyCity"), CompanyCity);
        report.Formula(6, QStringLiteral("CompanyPhone"), CompanyPhone);
    }
    report.Selection(SelectionFormula());
}
