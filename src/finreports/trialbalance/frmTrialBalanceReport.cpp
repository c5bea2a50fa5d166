/*
 * Prints the open company's trial balance up to a chosen date. The constructor builds the choices
 * and gives ReportForm the period and the work table flag. In a run, FillWorkTable puts the
 * balances into tbl_TempTrialBalanceUpto, and SetFormulas then sorts that table by account code or
 * name. Simple or detailed changes only the report file, not the data filled.
 */
#include "finreports/trialbalance/frmTrialBalanceReport.h"

#include "finreports/trialbalance/modUptoTrialBalance.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

frmTrialBalanceReport::frmTrialBalanceReport()
{
    const QString title = QStringLiteral("Trial Balance Report");
    SetCaption(title);
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, title);
    auto* frames = new QHBoxLayout;
    outer->addLayout(frames);

    DateFrame(this, frames, QStringLiteral("Select Date"), &dtFrom, &dtTo,
              QStringLiteral("As On :"));
    // The start date is hidden but goes into the report period all the same, so the picker has to
    // exist.
    HideDate(dtFrom);

    // Sorting and format each get a frame of their own, because Qt makes radio buttons under one
    // parent exclude each other.
    QGroupBox* sort = Frame(this, frames, "Sorting On");
    optNameWise = Option(sort, "optNameWise", "Name Wise");
    optCodeWise = Option(sort, "optCodeWise", "Code Wise");
    QGroupBox* format = Frame(this, frames, "Select Display Format");
    optSimple = Option(format, "optSimple", "Simple");
    optDetailed = Option(format, "optDetailed", "Detailed");

    ReportFormOptions options;
    options.Title = title;
    options.WorkTableFlag = TrialBalanceUptoFlag();
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::WithinYear);
    options.OnlineCaption = QStringLiteral("&Online Editing");
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmTrialBalanceReport::Form_Load()
{
    Report->Form_Load();
    optDetailed->setChecked(true);
    optNameWise->setChecked(true);
}

// Passes on only the closing date; the result of the copy decides whether the fill counts as
// successful.
bool frmTrialBalanceReport::FillWorkTable(Connection& connection)
{
    return CopyTrialBalanceUpto(connection, dtTo->date());
}

void frmTrialBalanceReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Trial Balance Report"));
    report.SubHeader(QStringLiteral("As on ") + dtTo->date().toString(QtShortDateFormat()));
    // The plus sign means ascending order. The field must belong to the work table that the fill
    // has written.
    report.Sort({optCodeWise->isChecked() ? QStringLiteral("+{tbl_TempTrialBalanceUpto.AccCode}")
                                          : QStringLiteral("+{tbl_TempTrialBalanceUpto.AccName}")});
}

QString frmTrialBalanceReport::ReportFile()
{
    return optSimple->isChecked() ? QStringLiteral("\\RPTFILES\\88.rpt")
                                  : QStringLiteral("\\RPTFILES\\87.rpt");
}

static const FormRegistration registration{"frmTrialBalanceReport",
                                           HooksOf<frmTrialBalanceReport>()};
