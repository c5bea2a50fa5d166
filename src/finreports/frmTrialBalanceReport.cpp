/*
 * Prints the trial balance as on one date, simple or detailed, in the order of account names or
 * codes. The constructor hands the form to a ReportForm, and the overrides below supply the run's
 * own parts: the copy of the balances into the work table, the headings and order, and the report
 * file. The figures depend on dtTo alone.
 */
#include "finreports/frmTrialBalanceReport.h"

#include "finreports/ReportControls.h"
#include "finreports/modUptoTrialBalance.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/NamedWidget.h"
#include "shell/mainwindow/FormDirectory.h"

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
    lblTitle = Named<QLabel>(this, QStringLiteral("lblTitle"));
    lblTitle->setText(title);
    outer->addWidget(lblTitle);
    auto* frames = new QHBoxLayout;
    outer->addLayout(frames);

    QGroupBox* dates = Frame(this, "Select Date", frames);
    auto* dateGrid = new QGridLayout;
    // Needs Frame to have given the box a QVBoxLayout, as static_cast does not check the type.
    static_cast<QVBoxLayout*>(dates->layout())->addLayout(dateGrid);
    dtFrom = Named<DTPicker>(dates, QStringLiteral("dtFrom"));
    dtTo = Named<DTPicker>(dates, QStringLiteral("dtTo"));
    auto* fromLabel = new QLabel(QStringLiteral("From :"), dates);
    dateGrid->addWidget(fromLabel, 0, 0);
    dateGrid->addWidget(dtFrom, 0, 1);
    dateGrid->addWidget(new QLabel(QStringLiteral("As On :"), dates), 1, 0);
    dateGrid->addWidget(dtTo, 1, 1);
    // The balance is taken as on one date, so the From picker stays out of sight. It must still
    // exist, because options.From points to it.
    fromLabel->hide();
    dtFrom->hide();

    QGroupBox* sort = Frame(this, "Sorting On", frames);
    optNameWise = Option(sort, "optNameWise", "Name Wise");
    optCodeWise = Option(sort, "optCodeWise", "Code Wise");
    QGroupBox* format = Frame(this, "Select Display Format", frames);
    optSimple = Option(format, "optSimple", "Simple");
    optDetailed = Option(format, "optDetailed", "Detailed");

    ReportFormOptions options;
    options.Title = title;
    // The profit and loss report names the same flag, since it fills its figures with
    // CopyTrialBalanceUpto too.
    options.WorkTableFlag = TrialBalanceUptoFlag();
    options.From = dtFrom;
    options.To = dtTo;
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmTrialBalanceReport::Form_Load()
{
    Report->Form_Load();
    optDetailed->setChecked(true);
    optNameWise->setChecked(true);
}

bool frmTrialBalanceReport::FillWorkTable(Connection& connection)
{
    return CopyTrialBalanceUpto(connection, dtTo->date());
}

void frmTrialBalanceReport::SetFormulas(ReportForm& report)
{
    report.SubHeaderMain(QStringLiteral("Trial Balance Report"));
    report.SubHeader(QStringLiteral("As on ") + dtTo->date().toString(QtShortDateFormat()));
    // The leading "+" asks for ascending order. The fields are columns of the work table, so
    // renaming one there breaks the sort here.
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
