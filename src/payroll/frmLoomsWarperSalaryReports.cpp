/*
 * Registers the form under its name and passes its loading to a BeamWorkerSalaryReport, which gets
 * the form itself and kWarperKind when the form is constructed.
 */
#include "payroll/frmLoomsWarperSalaryReports.h"

#include "payroll/common/BeamWorkerSalaryReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmLoomsWarperSalaryReports",
                                           HooksOf<frmLoomsWarperSalaryReports>()};

frmLoomsWarperSalaryReports::frmLoomsWarperSalaryReports()
    : Wages(new BeamWorkerSalaryReport(*this, kWarperKind))
{
}

void frmLoomsWarperSalaryReports::Form_Load()
{
    Wages->Form_Load();
}
