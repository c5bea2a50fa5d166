/*
 * Registers the form under its name and leaves its loading to a ProductionStaffSalaryReport, which
 * the constructor makes for this form with kFolderKind.
 */
#include "payroll/frmLoomsFolderSalaryReports.h"

#include "payroll/common/ProductionStaffSalaryReport.h"
#include "shell/mainwindow/FormDirectory.h"

static const FormRegistration registration{"frmLoomsFolderSalaryReports",
                                           HooksOf<frmLoomsFolderSalaryReports>()};

frmLoomsFolderSalaryReports::frmLoomsFolderSalaryReports()
    : Wages(new ProductionStaffSalaryReport(*this, kFolderKind))
{
}

void frmLoomsFolderSalaryReports::Form_Load()
{
    Wages->Form_Load();
}
