/*
 * Prints the running stock in metres for one item or all, from a work table filled for the period.
 * FillWorkTable writes the rows and leaves the opening balance in BalBroughtFwd for SetFormulas,
 * so it has to run first. The report type decides both how finely the table is filled and which
 * report file reads it.
 */
#include "weaving/reports/frmLoomsRunningStockInMtrs.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "shell/reporting/ReportControls.h"
#include "weaving/reports/RunningStock.h"

#include <QPushButton>
#include <QRadioButton>

static const FormRegistration registration{"frmLoomsRunningStockInMtrs",
                                           HooksOf<frmLoomsRunningStockInMtrs>()};

frmLoomsRunningStockInMtrs::frmLoomsRunningStockInMtrs()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Running Stock In Mtrs");
    setup.OnlineCaption = QStringLiteral("&Online Editing");
    setup.WorkTableFlag = QStringLiteral("TempLoomsRunningStkInMtrs");
    Frame = new MillReportFrame(*this, *this, setup);
    // The list is drawn from the running stock query itself, so it offers only items that occur
    // there, each once.
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularItem",
          "&Item",
          {QStringLiteral("select Distinct ItemName from qry_LoomsRunningStkInMtrs order by "
                          "ItemName"),
           QStringLiteral("ItemName")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Particular Item"),
        QStringLiteral("Invalid Entry..."));
    ReportType = Frame->AddOptions(QStringLiteral("Select Report Type"),
                                   {{"optDetailed", "&Detailed"},
                                    {"optDateWiseSummary", "&Date Wise Summary"},
                                    {"optSummary", "&Summary"}});
    Frame->Finish();
}

void frmLoomsRunningStockInMtrs::Form_Load()
{
    Frame->Form_Load();
    Frame->dtTo->setDate(TodayNotBeforeTheYear());
    // Position 1 is Date Wise Summary, which ReportFile answers with 185.
    ReportType[1]->setChecked(true);
    Frame->Report().cmdOnline()->setEnabled(false);
}

bool frmLoomsRunningStockInMtrs::FillWorkTable(Connection& connection)
{
    // Only Detailed has its own fill. Date Wise Summary and Summary share the day rows and differ
    // in the report file alone, 185 against 187.
    BalBroughtFwd = FillRunningStkInMtrs(
        connection, Frame->dtFrom->date(), Frame->dtTo->date(), dbcCombo1->Name(),
        ReportType[0]->isChecked() ? RunningStkLayout::Detailed
                                   : RunningStkLayout::DateWiseSummary);
    return true; // a period without movements prints the balance brought forward alone
}

void frmLoomsRunningStockInMtrs::SetFormulas(ReportForm& report)
{
    MillSubHeader(report,
                  PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date()));
    report.Formula(2, QStringLiteral("BalBroughtFwd"), BalBroughtFwd.ToText(3));
}

QString frmLoomsRunningStockInMtrs::ReportFile()
{
    // The cases are positions in ReportType: 0 is Detailed and 2 is Summary, while Date Wise
    // Summary takes the default.
    switch (MillReportFrame::Checked(ReportType)) {
    case 0:
        return QStringLiteral("\\RPTFILES\\186.rpt");
    case 2:
        return QStringLiteral("\\RPTFILES\\187.rpt");
    default:
        return QStringLiteral("\\RPTFILES\\185.rpt");
    }
}
