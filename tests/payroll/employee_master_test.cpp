// What the employee master checks beyond the rules every master keeps: its type, its dates against
// each other and against the employee's attendance, and its amounts.
#include "support/MastersFixture.h"

#include "payroll/frmEmployeeMaster.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"

#include <QDate>
#include <QLineEdit>

namespace {

class EmployeeMaster : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
    }
};

TEST_F(EmployeeMaster, ANewEmployeeWithEveryRuleBrokenHearsOfThemAllInOrder)
{
    Exec(
        "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values (1, 'RAMU', 1)");
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();
    Click(form, "cmd(0)");
    EXPECT_EQ(form.dtJoiningDt->date(), QDate::currentDate());
    EXPECT_TRUE(form.dtLeavingDt->Value().isNull());
    Type(form, "txtName", "ramu ");
    form.dtLeavingDt->SetValue(QDate::currentDate().addDays(-1));
    Click(form, "cmd(1)");
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "Employee Type Not Entered...\r\n\nThis Name Already Exists...\r\n\n"
              "(Leaving Date) cannot be Lesser than (Joining Date)...\r\n\n");
    EXPECT_EQ(boxes->Shown()[0].title, "Employee Master");
}

TEST_F(EmployeeMaster, TheDatesMayNotLeaveAttendanceOutsideThem)
{
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, JoiningDate) values "
         "(1, 'RAMU', 1, '2026-04-01')");
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-04-10'), "
         "(2, '2026-05-20')");
    Exec("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days) values (1, 1, 1), (2, 1, 1)");
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();

    form.dtJoiningDt->SetValue(QDate(2026, 4, 10)); // attendance on the joining day itself is fine
    form.dtLeavingDt->SetValue(QDate(2026, 5, 20));
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select JoiningDate || LeavingDate from tbl_LoomsEmployeeMaster"),
              "2026-04-102026-05-20");

    form.dtJoiningDt->SetValue(QDate(2026, 4, 11));
    form.dtLeavingDt->SetValue(QDate(2026, 5, 19));
    Click(form, "cmd(2)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "The First Entry For This Name In Attendance Entry Exists On " +
                  FormatDate(QDate(2026, 4, 10)) +
                  ". Therefore Cannot Enter Joining Date After This Date...\r\n\n"
                  "The Last Entry For This Name In Attendance Entry Exists On " +
                  FormatDate(QDate(2026, 5, 20)) +
                  ". Therefore Cannot Enter Leaving Date Before This Date...\r\n\n");
    EXPECT_EQ(Value("select LeavingDate from tbl_LoomsEmployeeMaster"), "2026-05-20");
}

TEST_F(EmployeeMaster, AmountsTakeNumberKeysOnlyAndLeaveWithTwoDecimals)
{
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();
    form.txtEmployeeTypeCode->setText("1");
    form.txtEmployeeTypeName->setText("WEAVER");
    Type(form, "txtName", "raju");
    Type(form, "txtSalaryPerDay", "1a50");
    EXPECT_EQ(form.txtSalaryPerDay->text(), "150");
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtSalaryPerDay->text(), "150.00");
    EXPECT_EQ(FocusedName(), "txtOpUpar");
    Click(form, "cmd(1)");
    EXPECT_EQ(Value("select SalaryPerDay from tbl_LoomsEmployeeMaster").toDouble(), 150.0);
    EXPECT_EQ(Value("select OpUpar from tbl_LoomsEmployeeMaster").toDouble(), 0.0);
    EXPECT_EQ(Value("select JoiningDate from tbl_LoomsEmployeeMaster"),
              QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(Value("select LeavingDate from tbl_LoomsEmployeeMaster").isNull());
}

} // namespace
