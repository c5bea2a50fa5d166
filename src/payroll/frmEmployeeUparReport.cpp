/*
 * Prints the upar ledger for a period and opens the on-screen list of its vouchers. BeforeValidate
 * notes which button asked and ValidateReport checks the options; PrepareRun then fills the
 * balances brought forward, Filltbl_TempEmployeeUparDetailed turns the query into ledger rows with
 * a running balance, and RunEnded lets the balances go. The balances must be filled before the
 * ledger, because its query reads them.
 */
#include "payroll/frmEmployeeUparReport.h"

#include "payroll/common/PayrollAmounts.h"
#include "payroll/modEmployeeUparBalanceAsOn.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormMnemonics.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// One source row of the ledger.
struct UparLedgerRow
{
    QVariant Code, Name, BroughtForward, SrNo, Remarks;
    QDate Date;
    double Paid = 0, Returned = 0;
};

} // namespace

frmEmployeeUparReport::frmEmployeeUparReport()
{
    SetCaption(QStringLiteral("Upar Reports"));
    auto* layout = new QVBoxLayout(this);
    TitleLabel(this, layout, QStringLiteral("Upar Reports"));
    DateFrame(this, layout, QStringLiteral("Select Upar Date"), &dtFrom, &dtTo);

    auto* particular = new QGroupBox(QStringLiteral("Select Particular Employee"), this);
    dbcCombo1 = Named<DataCombo>(particular, QStringLiteral("dbcCombo1"));
    ShowWholeNames(dbcCombo1);
    (new QHBoxLayout(particular))->addWidget(dbcCombo1);
    layout->addWidget(particular);
    OptionsFrame(this, layout, QStringLiteral("Select Sorting"),
                 {{&optEmployeeWise, "optEmployeeWise", "&Emloyee Wise Report"},
                  {&optDateWise, "optDateWise", "&Date Wise Report"}});
    OptionsFrame(
        this, layout, QStringLiteral("Reports Type"),
        {{&optDetailed, "optDetailed", "&Detailed"}, {&optSummary, "optSummary", "&Summary"}});

    ReportFormOptions options = PeriodReportOptions(dtFrom, dtTo, PeriodCheck::OrderOnly,
                                                    QStringLiteral("TempEmployeeUparDetailed"));
    // The upar entry form has this same key in its on-line table; that match is what sends a
    // chosen voucher there.
    options.OnlineEditKey = QStringLiteral("EmployeeUparReport");
    options.OnlineCaption = QStringLiteral("&Editing Entry");
    options.ValidateBeforeOnline = true;
    Report = new ReportForm(*this, options, *this);
    layout->addWidget(Report->ButtonPanel());
    // "E" is also the option "&Emloyee Wise Report": the letter opens the list for editing.
    TakesItsLetterFirst(*Report->cmdOnline());

    On(dbcCombo1).LostFocus([this] {
        // A blank box stands for every employee. Text outside the list is refused on leaving the
        // box, since as a filter it would not match a listed name.
        if (!dbcCombo1->Text().isEmpty() && !dbcCombo1->MatchedWithList()) {
            MsgBox(QStringLiteral("Invalid Entry..."), vbInformation, QStringLiteral("Report"));
            dbcCombo1->setFocus();
        }
    });
}

// Defined here, where TempTableInUseGuard is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
frmEmployeeUparReport::~frmEmployeeUparReport() = default;

void frmEmployeeUparReport::Form_Load()
{
    Report->Form_Load();
    Recordset names;
    names.Open(QStringLiteral("select Name from tbl_LoomsEmployeeMaster order by Name"),
               *CompanyConnection);
    if (names.RecordCount() > 0) {
        dbcCombo1->SetListField(QStringLiteral("Name"));
        dbcCombo1->SetRowSource(names);
    }
    dbcCombo1->SetText(QString());
    optEmployeeWise->setChecked(true);
    optDetailed->setChecked(true);
    MsgLineBreak = QStringLiteral("\r\n\r");
}

// "&Editing Entry" checks the dates alone: the list sorts by date as well.
void frmEmployeeUparReport::BeforeValidate(bool forReport)
{
    // Kept for ValidateReport, which is not told which button was pressed.
    forReport_ = forReport;
}

void frmEmployeeUparReport::ValidateReport(QString& message)
{
    if (forReport_ && optDateWise->isChecked())
        message += QStringLiteral("Date Wise Report Valid Only In Case Of On-Line Editing...") +
                   MsgLineBreak;
}

// The balances brought forward, as on the day before the From date, held until the report has
// run so that no other run replaces them meanwhile.
bool frmEmployeeUparReport::PrepareRun(Connection& connection)
{
    // The day before the From date keeps the period's own vouchers out of the opening figure: a
    // ledger from the 1st opens with the balance at the end of the previous month. Without a guard
    // in hand the method returns false.
    balances_ =
        FillUparBalancesForReport(connection, {}, dtFrom->date().addDays(-1), UparAsOnDateMode());
    return balances_ != nullptr;
}

void frmEmployeeUparReport::RunEnded(Connection&)
{
    balances_.reset();
}

bool frmEmployeeUparReport::Filltbl_TempEmployeeUparDetailed(Connection& connection)
{
    connection.Execute(QStringLiteral("delete from tbl_TempEmployeeUparDetailed"));
    const QString name = dbcCombo1->Text().trimmed();
    Recordset source;
    // With a blank name the condition and its parameter are both left out. The order by name, date
    // and serial number matters: the running balance and the tests on neighbouring rows below
    // follow it.
    source.Open(QStringLiteral("select Code, Name, SrNo, UparDt, PaidAmt, RecdAmt, Remarks, "
                               "BalanceBroughtForward from qry_EmployeeUparDetailed") +
                    (name.isEmpty() ? QString() : QStringLiteral(" where Name = ?")) +
                    QStringLiteral(" order by Name, UparDt, SrNo"),
                connection, name.isEmpty() ? QVariantList{} : QVariantList{name});
    // The rows are read whole and the query closed before the first insert, as the loop below must
    // look one row ahead to know an employee's last row.
    std::vector<UparLedgerRow> rows;
    for (; !source.Eof(); source.MoveNext()) {
        UparLedgerRow row;
        row.Code = source.Fields(0).Value();
        row.Name = source.Fields(1).Value();
        row.SrNo = source.Fields(2).Value();
        row.Date = ToDate(source.Fields(3).Value());
        row.Paid = source.Fields(4).Value().toDouble();
        row.Returned = source.Fields(5).Value().toDouble();
        row.Remarks = source.Fields(6).Value();
        row.BroughtForward = source.Fields(7).Value();
        rows.push_back(std::move(row));
    }
    source.Close();

    const QDate from = dtFrom->date();
    const QDate to = dtTo->date();
    const QString insert = QStringLiteral(
        "insert into tbl_TempEmployeeUparDetailed (TempTableRowNo, Code, Name, "
        "BalanceBroughtForward, SrNo, UparDt, PaidAmt, RecdAmt, Remarks, BalanceAmt) values (?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?)");
    double balance = 0;
    bool anyInPeriod = false; // of the employee being read
    for (size_t i = 0; i < rows.size(); ++i) {
        const UparLedgerRow& row = rows[i];
        // A change of Code between neighbours marks a new employee. The index tests come first, so
        // that no row before the first or after the last is read.
        const bool first = i == 0 || rows[i - 1].Code != row.Code;
        const bool last = i + 1 == rows.size() || rows[i + 1].Code != row.Code;
        if (first)
            anyInPeriod = false;
        // Both end days count. A row without a date, as for an employee with no vouchers, is
        // turned away by isValid.
        const bool inPeriod = row.Date.isValid() && row.Date >= from && row.Date <= to;
        // Numbers follow the source position, so skipped rows leave gaps: if rows 1 and 2 lie
        // before the period, the ledger starts at 3. The report uses the number for sorting, where
        // gaps do no harm.
        const qlonglong rowNo = static_cast<qlonglong>(i + 1);
        if (inPeriod) {
            QVariant broughtForward;
            // The first voucher in the period carries the balance brought forward and restarts the
            // running balance; later ones leave that column null. Brought forward 1000, then 200
            // paid and 50 returned, gives rows with balances of 1200 and 1150.
            if (!anyInPeriod) {
                broughtForward = row.BroughtForward;
                balance = row.BroughtForward.toDouble();
            }
            balance = AddToPaise(AddToPaise(balance, row.Paid), -row.Returned);
            connection.Execute(insert,
                               {rowNo, row.Code, row.Name, broughtForward, row.SrNo,
                                DbDate(row.Date), row.Paid, row.Returned, row.Remarks, balance});
            anyInPeriod = true;
        } else if (last && !anyInPeriod) {
            // No voucher in the period (none at all, all before it, or all after it): his
            // brought-forward balance alone.
            connection.Execute(insert, {rowNo, row.Code, row.Name, row.BroughtForward, QVariant(),
                                        QVariant(), QVariant(), QVariant(), QVariant(),
                                        row.BroughtForward.toDouble()});
        }
    }
    // The work table holds exactly the rows to print: with none, the report prints empty (a
    // company without employees has been told so by the balance fill).
    return true;
}

void frmEmployeeUparReport::SetFormulas(ReportForm& report)
{
    report.SubHeader(dbcCombo1->Text().trimmed() + QStringLiteral(" (From ") +
                     FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
                     FormatDate(dtTo->date()) + u')');
    // The running balance makes sense only in the order it was worked out, so the report sorts by
    // row number.
    report.Sort({QStringLiteral("+{tbl_TempEmployeeUparDetailed.TempTableRowNo}")});
}

QString frmEmployeeUparReport::ReportFile()
{
    // Both layouts print from the same work table; the choice here changes just the report file.
    return optSummary->isChecked() ? QStringLiteral("\\RPTFILES\\110.rpt")
                                   : QStringLiteral("\\RPTFILES\\109.rpt");
}

static const FormRegistration registration{"frmEmployeeUparReport",
                                           HooksOf<frmEmployeeUparReport>()};
