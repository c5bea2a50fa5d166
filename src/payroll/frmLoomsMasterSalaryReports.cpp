/*
 * Registers the form under its name and leaves its loading to a ProductionStaffSalaryReport, which
 * the constructor makes for this form with kMasterKind.
 */
#include "payroll/frmLoomsMasterSalaryReports.h"

#include "payroll/common/ProductionStaffSalaryReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmLoomsMasterSalaryReports",
                                           HooksOf<frmLoomsMasterSalaryReports>()};

frmLoomsMasterSalaryReports::frmLoomsMasterSalaryReports()
    : Wages(new ProductionStaffSalaryReport(*this, kMasterKind))
{
}

void frmLoomsMasterSalaryReports::Form_Load()
{
    Wages->Form_Load();
}
