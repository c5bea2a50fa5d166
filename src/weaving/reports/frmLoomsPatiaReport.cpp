/*
 * Shows the patia report by passing its titles, report file and flags to the shared
 * PatiaReportFrame.
 */
#include "weaving/reports/frmLoomsPatiaReport.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/PatiaReportFrame.h"

static const FormRegistration registration{"frmLoomsPatiaReport", HooksOf<frmLoomsPatiaReport>()};

// Static, so the layout outlives every form built on it.
static const PatiaLayout kLoomsPatiaReportLayout{
    "Patia Report", "Patia Report", "\\RPTFILES\\173.rpt", false, true, false};

frmLoomsPatiaReport::frmLoomsPatiaReport()
    : Patia(new PatiaReportFrame(*this, kLoomsPatiaReportLayout))
{
}

void frmLoomsPatiaReport::Form_Load()
{
    Patia->Form_Load();
}
