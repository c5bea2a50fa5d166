// The upar voucher as a clerk uses it: picking the employee, typing the amount, the balance box,
// the refusals, the serial numbers and a "Read" login.
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "payroll/frmEmployeeUparEntry.h"
#include "platform/db/Connection.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/lookup/frmHelp.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace {

class UparEntry : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        YearStartDate = QDate(2026, 4, 1);
        YearEndDate = QDate(2027, 3, 31);
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, OpUpar, "
             "LeavingDate) values (1, 'RAMU', 1, 300, null), (2, 'RAJESH', 1, 0, '2026-05-31')");
        Exec("insert into tbl_NarrationMaster (Code, Name) values (1, 'FESTIVAL ADVANCE')");
    }

    frmEmployeeUparEntry& Open()
    {
        frmEmployeeUparEntry& form = frmEmployeeUparEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // A voucher typed as a clerk does: date, employee by the pick list, one amount, Save.
    void Enter(frmEmployeeUparEntry& form, const QDate& date, const QString& paid,
               const QString& returned)
    {
        if (form.cmd(0)->isEnabled())
            Click(form, "cmd(0)");
        form.dtUparDt->setDate(date);
        Focus(form, "dtUparDt");
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "cmdGetEmployeeName");
        Press(Qt::Key_Return);
        PickFromHelp("RAM");
        Activate(form);
        ASSERT_EQ(FocusedName(), "txtPaidAmt");
        TypeKeys(paid);
        Press(Qt::Key_Return);
        TypeKeys(returned);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "cmd(1)");
        Press(Qt::Key_Return);
    }
};

TEST_F(UparEntry, AClerkEntersAPaymentAndARepaymentAndSeesTheBalance)
{
    frmEmployeeUparEntry& form = Open();
    EXPECT_EQ(form.Caption(), "Upar Entry");
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    EXPECT_EQ(form.dtUparDt->date(), QDate::currentDate());

    Enter(form, QDate(2026, 5, 10), "5x00", "");
    EXPECT_EQ(form.txtSrNo->text(), "1");
    EXPECT_EQ(form.txtBalanceUpar->text(), "800.00");
    EXPECT_EQ(FocusedName(), "cmd(0)");
    Enter(form, QDate(2026, 5, 20), "", "200");
    EXPECT_EQ(form.txtBalanceUpar->text(), "600.00");
    EXPECT_EQ(ReadRows(Db(), "select * from tbl_EmployeeUparEntry order by SrNo"),
              (QList<QVariantMap>{{{"SrNo", 1},
                                   {"UparDt", "2026-05-10"},
                                   {"EmployeeCode", 1},
                                   {"PaidAmt", 500.0},
                                   {"RecdAmt", 0.0},
                                   {"Remarks", ""}},
                                  {{"SrNo", 2},
                                   {"UparDt", "2026-05-20"},
                                   {"EmployeeCode", 1},
                                   {"PaidAmt", 0.0},
                                   {"RecdAmt", 200.0},
                                   {"Remarks", ""}}}));

    // Whichever of his vouchers is shown, the balance is the same; amounts show "#0.00", as typed
    // amounts show once left.
    Click(form, "cmd(3)");
    EXPECT_EQ(form.txtSrNo->text(), "1");
    EXPECT_EQ(form.txtPaidAmt->text(), "500.00");
    EXPECT_EQ(form.txtBalanceUpar->text(), "600.00");

    // A remark picked from the narrations, then the voucher updated in place.
    Click(form, "cmdRemarks");
    PickFromHelp("FEST");
    EXPECT_EQ(form.txtRemarks->text(), "FESTIVAL ADVANCE");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Value("select Remarks from tbl_EmployeeUparEntry where SrNo = 1"),
              "FESTIVAL ADVANCE");
}

// Closed and opened again, each voucher shows its own date and amounts; "&Update" pressed on it
// unchanged stores it as saved, and a changed date and amount are stored in its place.
TEST_F(UparEntry, AVoucherOpenedAgainShowsItsDateAndAmountsAndAnUpdateKeepsThem)
{
    frmEmployeeUparEntry& form = Open();
    Enter(form, QDate(2026, 4, 7), "250.25", "");
    Enter(form, QDate(2026, 5, 19), "", "120.5");
    const QList<QVariantMap> saved =
        ReadRows(Db(), "select * from tbl_EmployeeUparEntry order by SrNo");
    ASSERT_EQ(saved.size(), 2) << boxes->Prompts().join('|').toStdString();
    const auto shown = [](frmEmployeeUparEntry& f) {
        return QStringList{f.txtSrNo->text(), f.dtUparDt->date().toString(Qt::ISODate),
                           f.txtPaidAmt->text(), f.txtRecdAmt->text(), f.txtBalanceUpar->text()};
    };

    FormHost::DestroyAll();
    ProcessEvents();
    frmEmployeeUparEntry& again = Open();
    boxes->Answer(vbYes); // Want To Continue Without Saving...?
    Click(again, "cmd(6)");
    EXPECT_EQ(shown(again), (QStringList{"1", "2026-04-07", "250.25", "0.00", "429.75"}));
    boxes->Answer(vbYes);
    Click(again, "cmd(2)");
    Click(again, "cmd(4)");
    EXPECT_EQ(shown(again), (QStringList{"2", "2026-05-19", "0.00", "120.50", "429.75"}));
    boxes->Answer(vbYes);
    Click(again, "cmd(2)");
    EXPECT_EQ(ReadRows(Db(), "select * from tbl_EmployeeUparEntry order by SrNo"), saved);

    // The second voucher a day later and for less.
    again.dtUparDt->setDate(QDate(2026, 5, 20));
    Focus(again, "txtRecdAmt");
    again.txtRecdAmt->selectAll();
    TypeKeys("100.75");
    boxes->Answer(vbYes);
    Click(again, "cmd(2)");
    QList<QVariantMap> expected = saved;
    expected[1]["UparDt"] = "2026-05-20";
    expected[1]["RecdAmt"] = 100.75;
    EXPECT_EQ(ReadRows(Db(), "select * from tbl_EmployeeUparEntry order by SrNo"), expected);
    FormHost::DestroyAll();
    ProcessEvents();
    frmEmployeeUparEntry& third = Open();
    boxes->Answer(vbYes);
    Click(third, "cmd(6)");
    Click(third, "cmd(8)");
    EXPECT_EQ(shown(third), (QStringList{"2", "2026-05-20", "0.00", "100.75", "449.50"}));
}

TEST_F(UparEntry, RefusalsComeTogetherAndWriteNothing)
{
    frmEmployeeUparEntry& form = Open();
    const struct
    {
        QDate date;
        bool employee;
        QString paid, returned, message;
    } cases[] = {
        {{2026, 3, 31},
         false,
         "",
         "",
         "Employee Name Not Entered...\r\n\nUpad Date Is Out Of Range...\r\n\n"
         "Amount Not Entered...\r\n\n"},
        {{2027, 4, 1},
         true,
         "100",
         "50",
         "Upad Date Is Out Of Range...\r\n\n"
         "Cannot Simultaneously Enter Both Paid And Received Amounts...\r\n\n"},
        {{2026, 4, 1}, true, "0.00", "0", "Amount Not Entered...\r\n\n"},
    };
    for (const auto& c : cases) {
        form.dtUparDt->setDate(c.date);
        if (c.employee) {
            form.txtEmployeeCode->setText("1");
            form.txtEmployeeName->setText("RAMU");
        }
        form.txtPaidAmt->setText(c.paid);
        form.txtRecdAmt->setText(c.returned);
        Click(form, "cmd(1)");
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().prompt, c.message);
        EXPECT_EQ(boxes->Shown().back().title, "Employee Upar Entry");
        EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    }
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeUparEntry"), 0);

    // Both ends of the year pass, and a negative amount is taken as typed.
    for (const QDate& date : {QDate(2026, 4, 1), QDate(2027, 3, 31)}) {
        if (form.cmd(0)->isEnabled())
            Click(form, "cmd(0)");
        form.dtUparDt->setDate(date);
        form.txtEmployeeCode->setText("1");
        form.txtEmployeeName->setText("RAMU");
        form.txtPaidAmt->setText("-25.50");
        Click(form, "cmd(1)");
    }
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeUparEntry where PaidAmt = -25.5"), 2);
    EXPECT_EQ(form.txtBalanceUpar->text(), "249.00");
}

TEST_F(UparEntry, SerialNumbersDeletesAndTheOnScreenList)
{
    for (int i = 1; i <= 5; ++i)
        Exec("insert into tbl_EmployeeUparEntry (SrNo, UparDt, EmployeeCode, PaidAmt) values "
             "(?, '2026-05-01', 2, 10)",
             {i});
    frmEmployeeUparEntry& form = Open();
    // The form opens on a new voucher; Refresh, after the question, shows the first one.
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Want To Continue Without Saving...?");
    EXPECT_EQ(form.txtSrNo->text(), "1");
    Click(form, "cmd(8)");
    EXPECT_EQ(form.txtSrNo->text(), "5");
    // An employee who has left is still named on his old vouchers.
    EXPECT_EQ(form.txtEmployeeName->text(), "RAJESH");
    EXPECT_EQ(form.txtBalanceUpar->text(), "50.00");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtSrNo->text(), "4");
    Click(form, "cmd(0)");
    form.dtUparDt->setDate(QDate(2026, 6, 1));
    form.txtEmployeeCode->setText("1");
    form.txtEmployeeName->setText("RAMU");
    form.txtRecdAmt->setText("10");
    Click(form, "cmd(1)");
    EXPECT_EQ(form.txtSrNo->text(), "5");

    // Deleting the first voucher starts a new one although later ones remain.
    Click(form, "cmd(7)");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));

    // Declining a delete says so and keeps the voucher.
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    boxes->Answer(vbNo);
    Click(form, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Nothing To Delete..");
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeUparEntry"), 4);

    // The on-screen list opens a voucher by its number; a number gone meanwhile starts a new one.
    form.FindRecordFromOnLine("3");
    EXPECT_EQ(form.txtSrNo->text(), "3");
    Exec("delete from tbl_EmployeeUparEntry where SrNo = 4");
    form.FindRecordFromOnLine("4");
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
}

// Another PC deleted the voucher on screen: Update writes nothing and says so.
TEST_F(UparEntry, AnUpdateOfAVoucherDeletedMeanwhileSaysItIsGone)
{
    frmEmployeeUparEntry& form = Open();
    Enter(form, QDate(2026, 5, 1), "100", "0");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    OtherPc()->Execute("delete from tbl_EmployeeUparEntry");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    const ShownBox& gone = boxes->Shown().back();
    EXPECT_EQ(gone.prompt, "This Record Has Been Deleted / Does Not Exists...");
    EXPECT_EQ(gone.icon, vbCritical);
    EXPECT_EQ(gone.title, "Employee Upar Entry");
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeUparEntry"), 0);
}

TEST_F(UparEntry, TheEmployeeListLeavesOutThoseWhoLeft)
{
    frmEmployeeUparEntry& form = Open();
    Click(form, "cmdGetEmployeeName");
    PickFromHelp("RA");
    EXPECT_EQ(form.txtEmployeeName->text(), "RAMU");
    EXPECT_EQ(form.txtEmployeeCode->text(), "1");
    EXPECT_EQ(form.txtBalanceUpar->text(), "300.00");
}

TEST_F(UparEntry, AReadLoginWritesNothing)
{
    LoginReadOnly();
    frmEmployeeUparEntry& form = Open();
    form.dtUparDt->setDate(QDate(2026, 5, 1));
    form.txtEmployeeCode->setText("1");
    form.txtEmployeeName->setText("RAMU");
    form.txtPaidAmt->setText("100");
    Click(form, "cmd(1)");
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(Count("select count(*) from tbl_EmployeeUparEntry"), 0);
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
}

} // namespace
