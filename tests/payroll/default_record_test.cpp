// Code 1 of the employee types and departments is the default record: it may be renamed but never
// deleted, and a refused delete lists every reason.
#include "support/MastersFixture.h"

#include "payroll/frmDeptMaster.h"
#include "payroll/frmEmployeeTypeMaster.h"

#include <QLineEdit>

namespace {

class DefaultRecord : public MastersFixture
{
};

TEST_F(DefaultRecord, DeletingCodeOneInUseListsBothReasonsAndKeepsIt)
{
    Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER'), (2, 'WARPER')");
    Exec(
        "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values (1, 'RAMU', 1)");
    frmEmployeeTypeMaster& form = frmEmployeeTypeMaster::Get();
    form.Show();
    boxes->Answer(vbYes); // leave the new record: Refresh shows code 1
    Click(form, "cmd(6)");
    ASSERT_EQ(Control<QLineEdit>(form, "txtCode").text(), "1");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Deletion Denied...\r\nThis Is The Default Record. Cannot Be Deleted...\r\n"
              "Exists In Employee Master...\r\n");
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeTypeMaster"), 2);

    // Renaming it is allowed.
    Control<QLineEdit>(form, "txtName").clear();
    Type(form, "txtName", "Loom Weaver");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select Name from tbl_EmployeeTypeMaster where Code = 1"), "Loom Weaver");
}

TEST_F(DefaultRecord, ADeleteShowsThePreviousRecordAndCodeOneIsNeverDeleted)
{
    Exec("insert into tbl_DeptMaster (Code, Name) values (1, 'WEAVING'), (2, 'TFO'), (3, 'YARN')");
    frmDeptMaster& form = frmDeptMaster::Get();
    form.Show();
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    Click(form, "cmd(8)");
    ASSERT_EQ(Control<QLineEdit>(form, "txtName").text(), "YARN");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(Control<QLineEdit>(form, "txtName").text(), "TFO");
    Click(form, "cmd(7)");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Deletion Denied...\r\nThis Is The Default Record. "
                                            "Cannot Be Deleted...\r\n");

    // The dept master asks its own question before a new record is left.
    Click(form, "cmd(0)");
    boxes->Answer(vbNo);
    Click(form, "cmdExit");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Entry Has Not Been Saved. Want To Continue Without Saving...?");
    EXPECT_TRUE(frmDeptMaster::IsLoaded());
}

} // namespace
