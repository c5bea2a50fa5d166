/*
 * Shows the print patia form by giving the shared PatiaReportFrame a layout with report file 266.
 */
#include "weaving/reports/frmLoomsPrintPatia.h"

#include "shell/mainwindow/FormDirectory.h"
#include "weaving/reports/PatiaReportFrame.h"

static const FormRegistration registration{"frmLoomsPrintPatia", HooksOf<frmLoomsPrintPatia>()};

// The only patia layout here whose first flag is true.
static const PatiaLayout kLoomsPrintPatiaLayout{
    "Print Patia", "Patia Report", "\\RPTFILES\\266.rpt", true, true, false};

frmLoomsPrintPatia::frmLoomsPrintPatia()
    : Patia(new PatiaReportFrame(*this, kLoomsPrintPatiaLayout))
{
}

void frmLoomsPrintPatia::Form_Load()
{
    Patia->Form_Load();
}
