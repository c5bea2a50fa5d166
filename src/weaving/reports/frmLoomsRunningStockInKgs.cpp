/*
 * Prints the running stock in kilograms from a work table filled for the period, the jobwork
 * choice and the report type. FillWorkTable writes the rows and keeps the opening balance in
 * BalBroughtFwd, which SetFormulas later hands to the report. The fill must therefore come before
 * the formulas. ReportFile picks the layout by the same report type.
 */
#include "weaving/reports/frmLoomsRunningStockInKgs.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/RunningStock.h"

#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsRunningStockInKgs",
                                           HooksOf<frmLoomsRunningStockInKgs>()};

frmLoomsRunningStockInKgs::frmLoomsRunningStockInKgs()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Running Stock In Kgs");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.WorkTableFlag = QStringLiteral("TempLoomsRunningStkInKgs");
    Frame = new MillReportFrame(*this, *this, setup);
    // Code below relies on the option positions: ConsiderJobwork[1] is Yes, and ReportType runs
    // from 0 for Detailed to 3 for Summary.
    ConsiderJobwork =
        Frame->AddOptions(QStringLiteral("Select Consider Jobwork"),
                          {{"optConsiderJbwkNo", "&No"}, {"optConsiderJbwkYes", "&Yes"}});
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"},
                                    {"optChlWiseSummary", "&Challan Wise Summary"},
                                    {"optDateWiseSummary", "&Date Wise Summary"},
                                    {"optSummary", "&Summary"}});
    Frame->Finish();
}

void frmLoomsRunningStockInKgs::Form_Load()
{
    Frame->Form_Load();
    // Only the To date is replaced; From stays as the frame loaded it.
    Frame->dtTo->setDate(TodayNotBeforeTheYear());
    ConsiderJobwork[1]->setChecked(true);
    ReportType[2]->setChecked(true);
    Frame->Report().cmdOnline()->setEnabled(false);
}

bool frmLoomsRunningStockInKgs::FillWorkTable(Connection& connection)
{
    const int type = MillReportFrame::Checked(ReportType);
    // Summary, at 3, falls to the last branch and fills the same day rows as Date Wise Summary, at
    // 2. ReportFile tells them apart, with 184 against 182.
    const RunningStkLayout layout = type == 0   ? RunningStkLayout::Detailed
                                    : type == 1 ? RunningStkLayout::ChallanWiseSummary
                                                : RunningStkLayout::DateWiseSummary;
    BalBroughtFwd = FillRunningStkInKgs(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                                        ConsiderJobwork[1]->isChecked(), layout);
    return true; // a period without movements prints the balance brought forward alone
}

void frmLoomsRunningStockInKgs::SetFormulas(ReportForm& report)
{
    MillSubHeader(report, PeriodHeading(QString(), Frame->dtFrom->date(), Frame->dtTo->date()));
    report.Formula(2, QStringLiteral("BalBroughtFwd"), BalBroughtFwd.ToText(3));
}

QString frmLoomsRunningStockInKgs::ReportFile()
{
    // Indexed by the checked type, so the entries follow the option order and not the file
    // numbers: Challan Wise Summary is 1 and gives 181.
    static const char* const files[] = {"\\RPTFILES\\183.rpt", "\\RPTFILES\\181.rpt",
                                        "\\RPTFILES\\182.rpt", "\\RPTFILES\\184.rpt"};
    return QString::fromLatin1(files[MillReportFrame::Checked(ReportType)]);
}
