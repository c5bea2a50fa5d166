/*
 * Sets up a code-and-name master for employee types: the design built here gives the shared
 * CodeNameMaster its table and texts, and the form passes loading, finding and unloading on to
 * that master's record. The hand-back table sends a pick under the key EmployeeTypeMaster to
 * FindRecord, so it must match the key text in the design.
 */
#include "payroll/frmEmployeeTypeMaster.h"

#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {

CodeNameDesign EmployeeTypeDesign()
{
    CodeNameDesign design = KeyListCodeName(QStringLiteral("Employee Type Master"),
                                            QStringLiteral("tbl_EmployeeTypeMaster"),
                                            QStringLiteral("EmployeeTypeMaster"));
    design.DuplicateMessage = QStringLiteral("This Employee Type Already Exists...");
    design.Uses = EmployeeTypeUses();
    design.DefaultRecordOne = true;
    return design;
}

} // namespace

static const LookupHandBackTable employeeTypeHandBacks{
    {"EmployeeTypeMaster", TagThen(&frmEmployeeTypeMaster::FindRecord)},
};

frmEmployeeTypeMaster::frmEmployeeTypeMaster() : master_(*this, EmployeeTypeDesign()) {}

void frmEmployeeTypeMaster::Form_QueryUnload(int& Cancel)
{
    if (Record().Form_QueryUnload())
        Cancel = 1;
}

static const FormRegistration registration{"frmEmployeeTypeMaster",
                                           HooksOf<frmEmployeeTypeMaster>()};
