// The payroll masters' common rules, one row per master.
#include "support/MasterRules.h"

namespace {

const MasterUnderTest PayrollMasters[] = {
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

class PayrollMasterRules : public MasterRules
{
};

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

INSTANTIATE_TEST_SUITE_P(Masters, PayrollMasterRules, ::testing::ValuesIn(PayrollMasters),
                         MasterName);

} // namespace
