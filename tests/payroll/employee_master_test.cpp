// What the employee master checks beyond the rules every master keeps: its type, its dates against
// each other and against the employee's attendance, and its amounts.
#include "support/MastersFixture.h"

#include "payroll/frmEmployeeMaster.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"

#include <QDate>
#include <QLineEdit>

namespace {

// Drives the employee master form with simulated clicks and keystrokes, then checks the outcome in
// the recorded message boxes and in tbl_LoomsEmployeeMaster. SetUp lets the base fixture prepare
// itself and then adds employee type 1, WEAVER, the type these tests give their employees. Where a
// save asks for confirmation, the answer has to be queued in boxes before the click. Refusals are
// read back as one prompt that carries every broken rule.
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
    // RAMU is stored first so that the "ramu " typed below clashes with it: the duplicate check is
    // expected to disregard both the case and the trailing blank.
    Exec(
        "insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode) values (1, 'RAMU', 1)");
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();
    Click(form, "cmd(0)");
    // A new record starts with today as its joining date and no leaving date, so setting yesterday
    // as the leaving date further down is enough to break the date rule.
    EXPECT_EQ(form.dtJoiningDt->date(), QDate::currentDate());
    EXPECT_TRUE(form.dtLeavingDt->Value().isNull());
    Type(form, "txtName", "ramu ");
    form.dtLeavingDt->SetValue(QDate::currentDate().addDays(-1));
    Click(form, "cmd(1)");
    // This has to be an ASSERT, because indexing Shown()[0] on an empty list would be undefined.
    // It also proves that the three refusals share one box.
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].prompt,
              "Employee Type Not Entered...\r\n\nThis Name Already Exists...\r\n\n"
              "(Leaving Date) cannot be Lesser than (Joining Date)...\r\n\n");
    EXPECT_EQ(boxes->Shown()[0].title, "Employee Master");
}

TEST_F(EmployeeMaster, TheDatesMayNotLeaveAttendanceOutsideThem)
{
    // The stored joining date lies before the first attendance, 10 April, and the last attendance
    // is 20 May. The first save below moves both dates exactly onto these limits, the second goes
    // one day inside each.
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
    // In SQL, joining text to a null gives null, so this comparison also proves that a leaving
    // date was stored. The two ISO dates simply run together.
    EXPECT_EQ(Value("select JoiningDate || LeavingDate from tbl_LoomsEmployeeMaster"),
              "2026-04-102026-05-20");

    // 11 April would leave the attendance of 10 April before the joining date, and 19 May would
    // leave that of 20 May after the leaving date, so both messages are due in one box.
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
    // Still the date of the first save: a refused change writes nothing.
    EXPECT_EQ(Value("select LeavingDate from tbl_LoomsEmployeeMaster"), "2026-05-20");
}

TEST_F(EmployeeMaster, AmountsTakeNumberKeysOnlyAndLeaveWithTwoDecimals)
{
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();
    form.txtEmployeeTypeCode->setText("1");
    form.txtEmployeeTypeName->setText("WEAVER");
    Type(form, "txtName", "raju");
    // The letter is dropped as it is typed, which leaves 150. The two decimals appear only when
    // Return takes the focus out of the box.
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
    // A leaving date that was never ticked is stored as null, while the untouched joining date
    // above is stored as today.
    EXPECT_TRUE(Value("select LeavingDate from tbl_LoomsEmployeeMaster").isNull());
}

// The joining date (a plain picker) and the leaving date (one with a tick box) typed as people
// type dates are the dates saved: the "-" of "01-Apr-26" once moved the focus on after the day and
// left the month and year as the picker showed them.
TEST_F(EmployeeMaster, DatesTypedWithTheirSeparatorsAreTheDatesSaved)
{
    struct TypedDates
    {
        const char* name;
        const char* joining;
        const char* leaving; // "" leaves the tick box empty
        const char* saved;   // joining / leaving
    };
    // Dates are read day first, so "1-5-26" is 1 May, and a two-digit 26 becomes 2026. Each case
    // needs a name of its own, because the saved row is looked up by name.
    const TypedDates cases[] = {
        {"RAMU", "01-Apr-26", "", "2026-04-01/"},
        {"SHAMU", "01/04/26", "30.4.2026", "2026-04-01/2026-04-30"},
        {"GOPAL", "1/4/26", "31 Mar 27", "2026-04-01/2027-03-31"},
        {"MOHAN", "01-Apr-2026", "1-5-26", "2026-04-01/2026-05-01"},
        {"KESHAV", "1.4.26", "15-05-26", "2026-04-01/2026-05-15"},
        {"HARI", "01 Apr 26", "01Jun26", "2026-04-01/2026-06-01"},
    };
    frmEmployeeMaster& form = frmEmployeeMaster::Get();
    form.Show();
    for (const TypedDates& c : cases) {
        SCOPED_TRACE(c.name);
        // On an empty table the form already stands on a new record, so cmd(0) is clicked only
        // when it is enabled, as after the previous case's save.
        if (form.cmd(0)->isEnabled())
            Click(form, "cmd(0)");
        form.txtEmployeeTypeCode->setText("1");
        form.txtEmployeeTypeName->setText("WEAVER");
        Type(form, "txtName", c.name);
        // Any part the typing fails to replace shows up in the saved date: if only the day of
        // "01-Apr-26" got through, 2026-12-01 would be saved.
        form.dtJoiningDt->SetValue(QDate(2026, 12, 15)); // what the picker showed
        Focus(form, "txtOpUpar");
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "dtJoiningDt");
        TypeKeys(c.joining);
        EXPECT_EQ(FocusedName(), "dtJoiningDt");
        if (*c.leaving) {
            Press(Qt::Key_Tab);
            ASSERT_EQ(FocusedName(), "dtLeavingDt");
            Press(Qt::Key_Space);
            TypeKeys(c.leaving);
            EXPECT_EQ(FocusedName(), "dtLeavingDt");
            // Goes back to the joining date, so that the Return below starts from the same picker
            // whether or not a leaving date was typed.
            Press(Qt::Key_Backtab);
        }
        Press(Qt::Key_Return);
        EXPECT_EQ(FocusedName(), "cmd(1)");
        Press(Qt::Key_Return);
        EXPECT_EQ(boxes->Prompts(), QStringList());
        // Without coalesce a null leaving date would make the whole text null; with it RAMU gives
        // "2026-04-01/".
        EXPECT_EQ(Value("select JoiningDate || '/' || coalesce(LeavingDate, '') from "
                        "tbl_LoomsEmployeeMaster where Name = ?",
                        {QString::fromLatin1(c.name)})
                      .toString(),
                  c.saved);
    }
}

} // namespace
