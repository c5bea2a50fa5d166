/*
 * Prints the under-process stock of a period, in detail or as a summary, with or without jobwork.
 * The fill writes the work table and returns the balance brought forward, which the form keeps in
 * BalBroughtForward until SetFormulas passes it to the report. The fill must therefore come before
 * the formulas, or the report would show the balance of an earlier run.
 */
#include "weaving/reports/frmLoomsUnderProcessStkReport.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/RunningStock.h"

#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsUnderProcessStkReport",
                                           HooksOf<frmLoomsUnderProcessStkReport>()};

frmLoomsUnderProcessStkReport::frmLoomsUnderProcessStkReport()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("UnderProcess Stock Report");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.WorkTableFlag = QStringLiteral("TempLoomsUnderProcessStk");
    Frame = new MillReportFrame(*this, *this, setup);
    // Index 0 is No and index 1 is Yes; Form_Load and FillWorkTable address the buttons by these
    // positions.
    ConsiderJobwork =
        Frame->AddOptions(QStringLiteral("Consider Jobwork"),
                          {{"optConsiderJbwkNo", "&No"}, {"optConsiderJbwkYes", "&Yes"}});
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"}, {"optSummary", "&Summary"}});
    Frame->Finish();
}

void frmLoomsUnderProcessStkReport::Form_Load()
{
    Frame->Form_Load();
    ConsiderJobwork[1]->setChecked(true);
    ReportType[1]->setChecked(true);
    // The online button is switched off once the frame has loaded, so this form offers no online
    // editing although a caption is set for it.
    Frame->Report().cmdOnline()->setEnabled(false);
}

bool frmLoomsUnderProcessStkReport::FillWorkTable(Connection& connection)
{
    // The balance cannot be read back from a field of this form before this call, so it is stored
    // here for the heading formula.
    BalBroughtForward = FillUnderProcessStk(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                                            ConsiderJobwork[1]->isChecked());
    return true; // a period without movements prints the balance brought forward alone
}

void frmLoomsUnderProcessStkReport::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, PeriodText(Frame->dtFrom->date(), Frame->dtTo->date()));
    report.Formula(2, QStringLiteral("BalBroughtForwardStr"), StockNumber(BalBroughtForward));
}

QString frmLoomsUnderProcessStkReport::ReportFile()
{
    // Only the layout depends on the report type; the fill is the same for both, so detail and
    // summary start from the same figures.
    return ReportType[0]->isChecked() ? QStringLiteral("\\RPTFILES\\215.rpt")
                                      : QStringLiteral("\\RPTFILES\\216.rpt");
}
