/*
 * Describes the department master as a design of captions, table and messages and leaves the
 * record handling to the shared CodeNameMaster. The form itself only passes on picks from the list
 * and the question on closing.
 */
#include "payroll/frmDeptMaster.h"

#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"

namespace {

CodeNameDesign DeptDesign()
{
    CodeNameDesign design =
        KeyListCodeName(QStringLiteral("Department Master"), QStringLiteral("tbl_DeptMaster"),
                        QStringLiteral("DeptMaster"));
    design.Options.NotSavedQuestion =
        QStringLiteral("This Entry Has Not Been Saved. Want To Continue Without Saving...?");
    design.CodeLabel = QStringLiteral("Dept. Code :");
    design.NameLabel = QStringLiteral("Department Name :");
    design.DuplicateMessage = QStringLiteral("This Department Name Already Exists...");
    design.Uses = DepartmentUses();
    design.DefaultRecordOne = true;
    return design;
}

} // namespace

// The key has to stay the same as the one given to KeyListCodeName above.
static const LookupHandBackTable deptHandBacks{
    {"DeptMaster", TagThen(&frmDeptMaster::FindRecord)},
};

frmDeptMaster::frmDeptMaster() : master_(*this, DeptDesign()) {}

void frmDeptMaster::Form_QueryUnload(int& Cancel)
{
    // A true answer becomes Cancel = 1, which keeps the form open.
    if (Record().Form_QueryUnload())
        Cancel = 1;
}

static const FormRegistration registration{"frmDeptMaster", HooksOf<frmDeptMaster>()};
