/*
 * Prepares a dated report and leaves the running of it to a shared ReportForm. The constructor
 * builds the date pickers, describes the run in ReportFormOptions and hands the form over as the
 * rules object. Through SetFormulas the report then gets its sub-header and its record selection,
 * both made from the dates in the pickers at that moment, so the heading and the data cover the
 * same period.
 */
#include "weaving/despatch/frmLoomsInvDespItemWiseSummaryReports.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Results.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/FormulaText.h"
#include "shell/reporting/ReportControls.h"

#include <QLabel>
#include <QVBoxLayout>

frmLoomsInvDespItemWiseSummaryReports::frmLoomsInvDespItemWiseSummaryReports()
{
    const QString title = QStringLiteral("Invoice Despatch Item-Wise Summary Reports");
    SetCaption(title);
    auto* outer = new QVBoxLayout(this);
    lblTitle = TitleLabel(this, outer, title);
    lblTitle->setAlignment(Qt::AlignCenter);
    DateFrame(this, outer, QStringLiteral("Select Date"), &dtFrom, &dtTo);
    ReportFormOptions options;
    options.Title = QStringLiteral("Reports");
    options.Period = ReportPeriod(dtFrom, dtTo, PeriodCheck::OrderOnly);
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // The form is passed twice, once as the form and once as its ReportFormRules. That base is
    // private, so the conversion works only inside the class, as here.
    Report = new ReportForm(*this, options, *this);
    outer->addWidget(Report->ButtonPanel());
}

void frmLoomsInvDespItemWiseSummaryReports::Form_Load()
{
    Report->Form_Load();
    // Set after the report's own Form_Load, so that this value stands whatever that call does to
    // MsgLineBreak.
    MsgLineBreak = QStringLiteral("\r\n\r");
}

QString frmLoomsInvDespItemWiseSummaryReports::SubHeaderText() const
{
    return QStringLiteral(" (From ") + FormatDate(dtFrom->date()) + QStringLiteral(" to ") +
           FormatDate(dtTo->date()) + QStringLiteral(")");
}

QString frmLoomsInvDespItemWiseSummaryReports::SelectionText() const
{
    return FormulaDateRange(QStringLiteral("{qry_LoomsExciseSaleRegister.Date}"), dtFrom->date(),
                            dtTo->date());
}

void frmLoomsInvDespItemWiseSummaryReports::SetFormulas(ReportForm& report)
{
    report.SubHeader(SubHeaderText());
    report.Selection(SelectionText());
}

static const FormRegistration registration{"frmLoomsInvDespItemWiseSummaryReports",
                                           HooksOf<frmLoomsInvDespItemWiseSummaryReports>()};
