/*
 * Prints the daily production summary from a work table that is filled anew for the chosen dates
 * and the chosen firm, grey or loom. The constructor sets up the frame and the pick list, and
 * Form_Load starts the period at today. FillWorkTable then computes the rows, while SetFormulas
 * only adds the heading, built from the same name and dates.
 */
#include "weaving/reports/frmLoomsDailyProductionReporys.h"

#include "platform/ui/DTPicker.h"
#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/ProductionSummaries.h"

#include <QPushButton>

static const FormRegistration registration{"frmLoomsDailyProductionReporys",
                                           HooksOf<frmLoomsDailyProductionReporys>()};

namespace {
// The column each option filters, in the options' order.
const char* const kDailyFilterColumns[] = {"FirmName", "GreyName", "LoomName"};
} // namespace

frmLoomsDailyProductionReporys::frmLoomsDailyProductionReporys()
{
    MillReportSetup setup;
    setup.Title = QStringLiteral("Daily Wise Production Reports");
    setup.DateCaption = QStringLiteral("Production Date");
    setup.WorkTableFlag = QStringLiteral("TempLoomsDailyProductionSummary");
    Frame = new MillReportFrame(*this, *this, setup);
    // The three options must stay in the order of kDailyFilterColumns, because FillWorkTable uses
    // the chosen position as an index into it.
    dbcCombo1 = Frame->AddParticular(
        {{"optAllParticularFirm",
          "&Firm Name",
          {QStringLiteral("select * from tbl_LoomsFirmMaster order by Name"),
           QStringLiteral("Name")}},
         {"optAllParticularGrey",
          "&Grey Name",
          {QStringLiteral("SELECT * from tbl_ItemMaster order by Name"), QStringLiteral("Name")}},
         {"optAllParticularLoomNo",
          "&Loom No.",
          {QStringLiteral("select * from tbl_LoomsMaster order by Name"), QStringLiteral("Name")}}},
        QStringLiteral("dbcCombo1"), QStringLiteral("Select Item / All"));
    // The form has no editing button.
    Frame->Report().cmdOnline()->parentWidget()->hide();
    Frame->Finish();
}

void frmLoomsDailyProductionReporys::Form_Load()
{
    Frame->Form_Load();
    // Set after the frame's own load, so that the period is today alone whatever dates the frame
    // put in.
    Frame->dtFrom->setDate(QDate::currentDate());
    Frame->dtTo->setDate(QDate::currentDate());
}

bool frmLoomsDailyProductionReporys::FillWorkTable(Connection& connection)
{
    // The column and the name travel as a pair: with Loom No. chosen, position 2 gives LoomName,
    // and the name is the loom picked.
    FillDailyProductionSummary(connection, Frame->dtFrom->date(), Frame->dtTo->date(),
                               {kDailyFilterColumns[dbcCombo1->Chosen()], dbcCombo1->Name()});
    return true; // no production prints an empty report
}

void frmLoomsDailyProductionReporys::SetFormulas(ReportForm& report)
{
    MillSubHeader(report,
                  PeriodHeading(dbcCombo1->Name(), Frame->dtFrom->date(), Frame->dtTo->date()));
}
