// The daily attendance voucher: the date it proposes, lines typed as a clerk does (shifts, typed
// amounts, the line rules), the one-header-per-date rule shared with the monthly grid, deletes,
// the date search and a "Read" login.
#include "support/ChangedMeanwhile.h"
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "payroll/frmAttendanceEntry.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/FlexGrid.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

namespace {

class AttendanceVoucher : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
             "JoiningDate) values (1, 'AMIT', 1, 400, '2026-01-01'), "
             "(2, 'BHOLA', 1, 333.33, '2026-01-01')");
    }

    frmAttendanceEntry& Open()
    {
        frmAttendanceEntry& form = frmAttendanceEntry::Get();
        form.Show();
        Activate(form);
        return form;
    }

    // One line typed: the employee picked, the days and shift typed, Save Transaction; the
    // question "Add Another Name?" answered.
    void TypeLine(frmAttendanceEntry& form, const QString& name, const QString& days,
                  const QString& shift, int another)
    {
        Click(form, "cmdGetEmployeeName");
        PickFromHelp(name);
        Activate(form);
        ASSERT_EQ(FocusedName(), "txtDays");
        form.txtDays->selectAll(); // typed over the proposed 1
        TypeKeys(days);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "cboShift");
        form.cboShift->setCurrentText(shift);
        boxes->Answer(another);
        Press(Qt::Key_Return);
        ASSERT_EQ(FocusedName(), "cmdTrnSave");
        Press(Qt::Key_Return);
    }

    // The stored lines as "SrNo/RowNo code days shift rate amount remarks".
    QStringList Lines()
    {
        QStringList lines;
        for (const QVariantMap& r :
             ReadRows(Db(), "select SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt, Remarks "
                            "from tbl_AttendanceTrn order by SrNo, RowNo"))
            lines << QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8")
                         .arg(r["SrNo"].toString(), r["RowNo"].toString(),
                              r["EmployeeCode"].toString(), r["Days"].toString(),
                              r["Shift"].toString(), r["Rate"].toString(), r["Amt"].toString(),
                              r["Remarks"].toString());
        return lines;
    }
};

TEST_F(AttendanceVoucher, AClerkEntersTwoShiftsOfOneEmployeeAndAnother)
{
    frmAttendanceEntry& form = Open();
    EXPECT_EQ(form.dtAttenDt->date(), QDate::currentDate()) << "no attendance yet: today";
    EXPECT_EQ(EnabledButtons(form), (QList<int>{1, 6}));
    form.dtAttenDt->setDate(QDate(2026, 2, 14));

    TypeLine(form, "AM", "1", "1", vbYes);
    EXPECT_EQ(boxes->Shown().back().prompt, "Add Another Name?");
    EXPECT_EQ(boxes->Shown().back().title, "Save Transaction");
    EXPECT_EQ(FocusedName(), "cmdTrnNew");
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtDays->text(), "1");
    EXPECT_EQ(form.cboShift->currentText(), "1");

    // The same employee in the same shift again is refused; in shift 2 he is taken.
    Click(form, "cmdGetEmployeeName");
    PickFromHelp("AM");
    form.cboShift->setCurrentText("1");
    Click(form, "cmdTrnSave");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "This Combination Of Name And Shift Already Exists (In the Grid)...\r\n\n");
    EXPECT_EQ(form.Lines().LineCount(), 1);
    Activate(form);
    Focus(form, "txtDays");
    form.txtDays->selectAll();
    TypeKeys("0.5");
    Focus(form, "cboShift");
    EXPECT_EQ(form.txtAmt->text(), "200.00");
    form.cboShift->setCurrentText("2");
    boxes->Answer(vbYes);
    Click(form, "cmdTrnSave");

    // BHOLA with an amount typed over days x rate: it is kept as typed.
    Click(form, "cmdTrnNew");
    Click(form, "cmdGetEmployeeName");
    PickFromHelp("BH");
    Activate(form);
    EXPECT_EQ(form.txtRate->text(), "333.33");
    EXPECT_EQ(form.txtAmt->text(), "333.33");
    Focus(form, "txtDays");
    form.txtDays->selectAll();
    TypeKeys("1.5");
    Focus(form, "txtAmt");
    EXPECT_EQ(form.txtAmt->text(), "500.00") << "1.5 x 333.33 = 499.995";
    form.txtAmt->selectAll();
    TypeKeys("450");
    Focus(form, "txtRemarks");
    TypeKeys("Late by 1 hr"); // kept as typed, capitals and all
    boxes->Answer(vbNo);
    Click(form, "cmdTrnSave");
    Activate(form);
    EXPECT_EQ(FocusedName(), "cmd(1)");
    Press(Qt::Key_Return);
    EXPECT_EQ(form.txtSrNo->text(), "1");
    EXPECT_EQ(Value("select AttenDt from tbl_AttendanceMan where SrNo = 1"), "2026-02-14");
    EXPECT_EQ(Lines(), (QStringList{"1/1 1 1 1 400 400 ", "1/2 1 0.5 2 400 200 ",
                                    "1/3 2 1.5 1 333.33 450 Late by 1 hr"}));

    // The next voucher proposes the day after.
    Click(form, "cmd(0)");
    EXPECT_EQ(form.dtAttenDt->date(), QDate(2026, 2, 15));
}

TEST_F(AttendanceVoucher, OneHeaderPerDateWhicheverFormWroteIt)
{
    // The monthly grid's header for the 14th.
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-02-14')");
    Exec("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) values "
         "(1, 1, 1, 400, 400)");
    frmAttendanceEntry& form = Open();
    EXPECT_EQ(form.dtAttenDt->date(), QDate(2026, 2, 15));
    form.dtAttenDt->setDate(QDate(2026, 2, 14));
    Click(form, "cmd(1)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              "Attendance For This Date Already Exists...\r\n\nTransactions Not Entered...\r\n\n");
    EXPECT_EQ(boxes->Shown().back().title, "Attendance Entry");

    // The grid's header opens here; updated without a change of date it is allowed, and its
    // line gets a line number and a shift.
    boxes->Answer(vbYes);
    Click(form, "cmd(6)");
    ASSERT_EQ(form.txtSrNo->text(), "1");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 3), "AMIT");
    EXPECT_EQ(form.MSHFlexGrid1->TextMatrix(1, 5), "");
    ClickCell(*form.MSHFlexGrid1, 1, 3);
    form.cboShift->setCurrentText("1");
    Click(form, "cmdTrnUpdate");
    boxes->Answer(vbYes);
    Click(form, "cmd(2)");
    EXPECT_EQ(Lines(), (QStringList{"1/1 1 1 1 400 400 "}));
}

// The shift list steps on from the shift it shows, whether a line put it there or a new line
// proposed 1; the line keeps the shift stepped to.
TEST_F(AttendanceVoucher, TheShiftStepsFromTheShiftShown)
{
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-02-14')");
    Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt) "
         "values (1, 1, 1, 1, 3, 400, 400), (1, 2, 2, 1, 1, 333.33, 333.33)");
    frmAttendanceEntry& form = Open();
    // Refresh leaves the new voucher for the first one.
    boxes->Answer(vbYes); // "Want To Continue Without Saving...?"
    Focus(form, "cmd(6)");
    Press(Qt::Key_Space);
    ASSERT_EQ(form.txtSrNo->text(), "1");

    ClickCell(*form.MSHFlexGrid1, 1, 3);
    Focus(form, "cboShift");
    EXPECT_EQ(form.cboShift->currentText(), "3");
    Press(Qt::Key_Up);
    EXPECT_EQ(form.cboShift->currentText(), "2");
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "cmdTrnUpdate");
    Press(Qt::Key_Space);

    Focus(form, "cmdTrnNew");
    Press(Qt::Key_Space);
    Focus(form, "cmdGetEmployeeName");
    Press(Qt::Key_Space);
    PickFromHelp("BH");
    Activate(form);
    Focus(form, "cboShift");
    EXPECT_EQ(form.cboShift->currentText(), "1");
    Press(Qt::Key_Down);
    EXPECT_EQ(form.cboShift->currentText(), "2");
    Press(Qt::Key_Return);
    ASSERT_EQ(FocusedName(), "cmdTrnSave");
    boxes->Answer(vbNo); // "Add Another Name?"
    Press(Qt::Key_Space);

    boxes->Answer(vbYes); // "Are you sure..?"
    Focus(form, "cmd(2)");
    Press(Qt::Key_Space);
    EXPECT_EQ(Lines(), (QStringList{"1/1 1 1 2 400 400 ", "1/2 2 1 1 333.33 333.33 ",
                                    "1/3 2 1 2 333.33 333.33 "}))
        << boxes->Prompts().join('|').toStdString();
}

TEST_F(AttendanceVoucher, DeletesSearchAndAReadLogin)
{
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2011-06-04'), "
         "(2, '2011-06-05'), (3, '2011-06-06')");
    Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt) "
         "values (1, 1, 1, 1, 1, 400, 400), (2, 1, 1, 1, 1, 400, 400), (3, 1, 2, 1, 1, 300, 300)");
    frmAttendanceEntry& form = Open();

    const struct
    {
        const char* typed;
        const char* message; // "" when the voucher is shown
        QString shown;
    } searches[] = {
        {"05-06-11", "", "2"},
        {"07-06-11", "This Attendance Date Does Not Exists...", "2"},
        {"31-02-11", "Please Enter A Valid Date In The Format 'DD-MM-YY'...", "2"},
        {"4/6/2011", "", "1"},
    };
    for (const auto& s : searches) {
        boxes->Type(QString::fromLatin1(s.typed));
        form.SearchDate();
        if (*s.message)
            EXPECT_EQ(boxes->Shown().back().prompt, s.message);
        EXPECT_EQ(form.txtSrNo->text(), s.shown) << s.typed;
    }

    // Deleting any voucher but the first shows the one before; the first starts a new one.
    Click(form, "cmd(8)");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_EQ(form.txtSrNo->text(), "2");
    Click(form, "cmd(7)");
    boxes->Answer(vbYes);
    Click(form, "cmd(5)");
    EXPECT_TRUE(form.txtSrNo->text().isEmpty());
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceMan"), 1);
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceTrn"), 1);

    LoginReadOnly();
    boxes->Answer(vbYes);
    form.Unload();
    frmAttendanceEntry& readOnly = Open();
    boxes->Answer(vbYes);
    Click(readOnly, "cmd(6)");
    boxes->Answer(vbYes);
    Click(readOnly, "cmd(5)");
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceMan"), 1);
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceTrn"), 1);
}

} // namespace

// A day's attendance shown on this PC while another PC changes its second or last line, adds a
// line, moves its date or deletes it: Update and Delete are refused aloud and the other PC's rows
// stay. With no other change the day is updated twice over and deleted.
TEST_F(AttendanceVoucher, ADayAnotherPcChangedSinceItWasShownIsNotOverwritten)
{
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-02-14'), "
         "(2, '2026-02-15')");
    Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt) "
         "values (1, 1, 1, 1, 1, 400, 400), (1, 2, 1, 0.5, 2, 400, 200), "
         "(1, 3, 2, 1, 1, 333.33, 333.33), (2, 1, 2, 1, 1, 333.33, 333.33)");
    const ShownRecordForm form{[this]() -> QWidget& {
                                   frmAttendanceEntry& f = Open();
                                   EXPECT_TRUE(f.Record().ShowRecordOf(QStringLiteral("1")));
                                   EXPECT_EQ(f.Lines().LineCount(), 3);
                                   return f;
                               },
                               [](QWidget& f) {
                                   static_cast<frmAttendanceEntry&>(f).dtAttenDt->setDate(
                                       QDate(2026, 2, 16));
                               },
                               {{QStringLiteral("tbl_AttendanceMan"), QStringLiteral("SrNo = 1")},
                                {QStringLiteral("tbl_AttendanceTrn"), QStringLiteral("SrNo = 1")}}};
    const auto onLine = [](int rowNo) {
        return QStringLiteral("update tbl_AttendanceTrn set Days = 2, Amt = Rate * 2 where SrNo "
                              "= 1 and RowNo = %1")
            .arg(rowNo);
    };
    const QString changed = ChangedOnAnotherPc(QStringLiteral("Entry"));
    ExpectRefusedWhenChangedMeanwhile(
        Db(), OtherPc(), *boxes, form,
        {{"SecondLineChanged", {onLine(2)}, changed},
         {"LastLineChanged", {onLine(3)}, changed},
         {"LineAdded",
          {QStringLiteral("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, "
                          "Rate, Amt) values (1, 4, 2, 1, 2, 333.33, 333.33)")},
          changed},
         {"DateChanged",
          {QStringLiteral("update tbl_AttendanceMan set AttenDt = '2026-02-17' where SrNo = 1")},
          changed},
         {"Deleted",
          {QStringLiteral("delete from tbl_AttendanceTrn where SrNo = 1"),
           QStringLiteral("delete from tbl_AttendanceMan where SrNo = 1")},
          DeletedOnAnotherPc()}});
    ExpectPlainUpdatesAndDelete(Db(), *boxes, form);
    EXPECT_EQ(Lines(), QStringList{"2/1 2 1 1 333.33 333.33 "});
}
