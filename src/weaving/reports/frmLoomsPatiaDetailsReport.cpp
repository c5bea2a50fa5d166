/*
 * Shows the patia details report by handing its layout to the shared PatiaReportFrame, which does
 * the work.
 */
#include "weaving/reports/frmLoomsPatiaDetailsReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/PatiaReportFrame.h"

static const FormRegistration registration{"frmLoomsPatiaDetailsReport",
                                           HooksOf<frmLoomsPatiaDetailsReport>()};

// Same report file as the patia report, but the last two flags are the other way round.
static const PatiaLayout kLoomsPatiaDetailsReportLayout{
    "Patia Details Report", "Patia Details Report", "\\RPTFILES\\173.rpt", false, false, true};

frmLoomsPatiaDetailsReport::frmLoomsPatiaDetailsReport()
    : Patia(new PatiaReportFrame(*this, kLoomsPatiaDetailsReportLayout))
{
}

void frmLoomsPatiaDetailsReport::Form_Load()
{
    Patia->Form_Load();
}
