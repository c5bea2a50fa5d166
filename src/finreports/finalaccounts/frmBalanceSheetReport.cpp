/*
 * Prints the balance sheet as on a date in one of four layouts chosen by ReportFile. FillWorkTable
 * copies the trial balance up to the date and, when T-format is chosen, also writes rows under a
 * new run id. SetFormulas uses that id to select the run's own rows, and RunEnded deletes them, so
 * m_runId must stay unchanged from the fill until the run ends. The option handlers keep the
 * choices consistent, since the simple layout has neither group headers nor a T-format.
 */
#include "finreports/finalaccounts/frmBalanceSheetReport.h"

#include "finreports/finalaccounts/BalanceSheetRows.h"
#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/data/RunRows.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString BalanceSheetTFormatTable = QStringLiteral("tbl_TempTFormatBalanceSheet");

} // namespace

frmBalanceSheetReport::frmBalanceSheetReport()
{
    SetCaption(QStringLiteral("Balance Sheet."));
    auto* layout = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, layout, QStringLiteral("Balance Sheet"));
    DateFrame(this, layout, QStringLiteral("Select Date Selection"), &dtFrom, &dtTo,
              QStringLiteral("As On :"));
    // The date is hidden but not dropped: the period in the report options below still takes both
    // pickers.
    HideDate(dtFrom);
    OptionsFrame(this, layout, QStringLiteral("Select Display Format"),
                 {{&optSimple, "optSimple", "Simple"}, {&optDetailed, "optDetailed", "Detailed"}});
    OptionsFrame(
        this, layout, QStringLiteral("Select Group Header Required"),
        {{&optGrpHeaderYes, "optGrpHeaderYes", "Yes"}, {&optGrpHeaderNo, "optGrpHeaderNo", "No"}});
    FrameTFormat = OptionsFrame(
        this, layout, QStringLiteral("T- Format"),
        {{&optTFormatYes, "optTFormatYes", "Yes"}, {&optTFormatNo, "optTFormatNo", "No"}},
        QStringLiteral("FrameTFormat"));

    ReportFormOptions options;
    options.Title = QStringLiteral("Balance Sheet Report");
    // The flag belongs to the trial balance, not to this form, because the run fills and reads
    // that shared table.
    options.WorkTableFlag = TrialBalanceUptoFlag();
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    Report = new ReportForm(*this, options, *this);
    // Hiding the parent takes away the whole widget that holds the online button, not just the
    // button.
    Report->cmdOnline()->parentWidget()->hide();
    layout->addWidget(Report->ButtonPanel());

    On(optDetailed).Click([this] { optDetailed_Click(); });
    On(optSimple).GotFocus([this] { optSimple_GotFocus(); });
}

void frmBalanceSheetReport::Form_Load()
{
    Report->Form_Load();
    optDetailed->setChecked(true);
    // The handler is called directly so that the dependent options are enabled and set whether or
    // not checking the button from code raises its click.
    optDetailed_Click();
    optGrpHeaderYes->setChecked(true);
}

void frmBalanceSheetReport::optDetailed_Click()
{
    optGrpHeaderYes->setEnabled(true);
    optGrpHeaderNo->setEnabled(true);
    optGrpHeaderYes->setChecked(true);
    FrameTFormat->setEnabled(true);
    optTFormatNo->setChecked(true);
}

// Clears both group header options as well as disabling them, so that neither shows as chosen.
// T-format goes back to No before its frame is disabled; a Yes left behind would make
// FillWorkTable write rows that the simple layout does not read.
void frmBalanceSheetReport::optSimple_GotFocus()
{
    for (QRadioButton* option : {optGrpHeaderYes, optGrpHeaderNo}) {
        option->setEnabled(false);
        ClearOption(option);
    }
    optTFormatNo->setChecked(true);
    FrameTFormat->setEnabled(false);
}

// The trial balance as on the date, under its flag (held by the run until the report is out),
// then for the two-column layout the run's rows. Accounts of no balance are left out by the
// balance sheet's query, not deleted from the shared trial balance.
bool frmBalanceSheetReport::FillWorkTable(Connection& connection)
{
    if (!CopyTrialBalanceUpto(connection, dtTo->date()))
        return false;
    // An empty id means that the run has no T-format rows; SetFormulas and RunEnded both test for
    // it. Clearing it first keeps the id of an earlier run from being taken for this one.
    m_runId.clear();
    if (optTFormatYes->isChecked()) {
        m_runId = NewRunId();
        Filltbl_TempTFormatBalanceSheeet(connection);
    }
    return true;
}

void frmBalanceSheetReport::Filltbl_TempTFormatBalanceSheeet(Connection& connection)
{
    FillTFormatBalanceSheet(connection, m_runId);
}

void frmBalanceSheetReport::RunEnded(Connection& connection)
{
    // Only rows under this run's id are removed, so rows that other runs hold in the same table
    // stay.
    if (!m_runId.isEmpty())
        DeleteRunRows(connection, BalanceSheetTFormatTable, m_runId);
    m_runId.clear();
}

void frmBalanceSheetReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Balance Sheet Report"));
    report.SubHeader(QStringLiteral("Balance-Sheet as on ") + FormatDate(dtTo->date()));
    // The id alone is not enough: with group headers set to No, ReportFile returns 4.rpt even if
    // T-format is Yes, and a selection on the T-format table would not belong to that layout.
    if (!m_runId.isEmpty() && ReportFile().endsWith(QStringLiteral("268.rpt"))) {
        report.Selection(
            FormulaEquals(QStringLiteral("{tbl_TempTFormatBalanceSheet.RunId}"), m_runId));
        report.Sort({QStringLiteral("+{tbl_TempTFormatBalanceSheet.RowNo}")});
    }
}

// The order of the tests is the precedence: simple wins over everything, then no group headers,
// and T-format counts only for the detailed layout with headers.
QString frmBalanceSheetReport::ReportFile()
{
    if (optSimple->isChecked())
        return QStringLiteral("\\RPTFILES\\255.rpt");
    if (optGrpHeaderNo->isChecked())
        return QStringLiteral("\\RPTFILES\\4.rpt");
    return optTFormatYes->isChecked() ? QStringLiteral("\\RPTFILES\\268.rpt")
                                      : QStringLiteral("\\RPTFILES\\3.rpt");
}

static const FormRegistration registration{"frmBalanceSheetReport",
                                           HooksOf<frmBalanceSheetReport>()};
