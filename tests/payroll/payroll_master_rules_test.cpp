// The payroll masters' common rules, one row per master.
#include "support/MasterRules.h"

#include "platform/ui/Form.h"

#include <QLineEdit>

namespace {

// Puts the type straight into the code and name boxes, with no pick list opened. Code 1 and WEAVER
// must match the Employees row below, whose ReferenceRows insert that type and whose OtherValues
// carry the same 1.
void PickWeaver(Form& form)
{
    Control<QLineEdit>(form, "txtEmployeeTypeCode").setText("1");
    Control<QLineEdit>(form, "txtEmployeeTypeName").setText("WEAVER");
}

// Designated initializers must follow the declaration order of the struct's fields, and a field
// left out keeps its default. OtherColumns and OtherValues pair up by position, so
// EmployeeTypeCode gets 1.
const MasterUnderTest PayrollMasters[] = {
    {.Name = "Employees",
     .Form = "frmEmployeeMaster",
     .Title = "Employee Master",
     .Table = "tbl_LoomsEmployeeMaster",
     .UpperCase = true,
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Name Already Exists...",
     .OtherColumns = ", EmployeeTypeCode",
     .OtherValues = ", 1",
     .ReferenceRows = {"insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')"},
     .FillRequired = PickWeaver,
     .UseTable = "tbl_EmployeeUparEntry",
     .UseColumn = "EmployeeCode",
     .Denied = "Deletion Denied..."},
    {.Name = "EmployeeTypes",
     .Form = "frmEmployeeTypeMaster",
     .Title = "Employee Type Master",
     .Table = "tbl_EmployeeTypeMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Employee Type Already Exists...",
     .UseTable = "tbl_LoomsEmployeeMaster",
     .UseColumn = "EmployeeTypeCode",
     .Denied = "Deletion Denied...\r\nExists In Employee Master...\r\n"},
    {.Name = "Departments",
     .Form = "frmDeptMaster",
     .Title = "Department Master",
     .Table = "tbl_DeptMaster",
     .EmptyNameMessage = "Name Not Entered...",
     .DuplicateMessage = "This Department Name Already Exists...",
     .UseTable = "tbl_LoomsYarnIssueEntry",
     .UseColumn = "DeptCode",
     .Denied = "Deletion Denied...\r\nExists In Yarn Issue Entry...\r\n"},
};

// Adds nothing to its base but a suite name of its own, which ties the tests below to this table's
// rows alone.
class PayrollMasterRules : public MasterRules
{
};

// The call reaches the inherited method and does not recurse, because googletest puts the suite
// name into the class it generates for the test.
TEST_P(PayrollMasterRules, NewRecordsTakeTheNextCodeAndATrimmedName)
{
    NewRecordsTakeTheNextCodeAndATrimmedName();
}

TEST_P(PayrollMasterRules, EmptyAndDuplicateNamesAreRefused)
{
    EmptyAndDuplicateNamesAreRefused();
}

TEST_P(PayrollMasterRules, AnUpdateKeepsItsOwnNameButNotAnothers)
{
    AnUpdateKeepsItsOwnNameButNotAnothers();
}

TEST_P(PayrollMasterRules, ADeleteIsRefusedWhileAnotherTableNamesTheRecord)
{
    ADeleteIsRefusedWhileAnotherTableNamesTheRecord();
}

TEST_P(PayrollMasterRules, AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow)
{
    AnUpdateAfterAnotherPcDeletedTheRecordChangesNoOtherRow();
}

TEST_P(PayrollMasterRules, AReadLoginSavesNothing)
{
    AReadLoginSavesNothing();
}

TEST_P(PayrollMasterRules, ANameStopsAtTheLongestAMasterTakes)
{
    ANameStopsAtTheLongestAMasterTakes();
}

// Three rows times seven tests give 21 runs, and a new row adds seven more. MasterName supplies
// each run's suffix, which googletest requires to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Masters, PayrollMasterRules, ::testing::ValuesIn(PayrollMasters),
                         MasterName);

} // namespace
