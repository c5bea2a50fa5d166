/*
 * Registers the form under its name and passes its loading to a BeamWorkerSalaryReport, which gets
 * the form itself and kDrawerKind when the form is constructed.
 */
#include "payroll/frmLoomsDrawerSalaryReports.h"

#include "payroll/common/BeamWorkerSalaryReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmLoomsDrawerSalaryReports",
                                           HooksOf<frmLoomsDrawerSalaryReports>()};

frmLoomsDrawerSalaryReports::frmLoomsDrawerSalaryReports()
    : Wages(new BeamWorkerSalaryReport(*this, kDrawerKind))
{
}

void frmLoomsDrawerSalaryReports::Form_Load()
{
    Wages->Form_Load();
}
