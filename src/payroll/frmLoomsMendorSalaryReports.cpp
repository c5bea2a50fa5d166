/*
 * Registers the form under its name and leaves its loading to a ProductionStaffSalaryReport, which
 * the constructor makes for this form with kMendorKind.
 */
#include "payroll/frmLoomsMendorSalaryReports.h"

#include "payroll/common/ProductionStaffSalaryReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmLoomsMendorSalaryReports",
                                           HooksOf<frmLoomsMendorSalaryReports>()};

frmLoomsMendorSalaryReports::frmLoomsMendorSalaryReports()
    : Wages(new ProductionStaffSalaryReport(*this, kMendorKind))
{
}

void frmLoomsMendorSalaryReports::Form_Load()
{
    Wages->Form_Load();
}
