// The monthly attendance grid: which employees a month has, how stored days and rates come back,
// what "&Update" stores (as exact rows), and the grid filled through its right-click menu.
#include "attendance_grid_driver.h"
#include "support/MastersFixture.h"
#include "support/PickList.h"

#include "payroll/common/AttendanceMonth.h"
#include "payroll/common/AttendanceMonthGrid.h"
#include "payroll/frmAttenEntryNew.h"
#include "payroll/frmAttendanceEntry.h"
#include "platform/db/DbValue.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidgetSelectionRange>

namespace {

class AttendanceMonthTest : public MastersFixture
{
protected:
    void SetUp() override
    {
        MastersFixture::SetUp();
        Exec("insert into tbl_EmployeeTypeMaster (Code, Name) values (1, 'WEAVER'), (2, 'HELPER')");
        // Joined on the 20th; joins next month; left on the 10th; left the month before.
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
             "JoiningDate, LeavingDate) values "
             "(1, 'AMIT', 1, 400, '2026-01-01', null), (2, 'BHOLA', 2, 300, '2026-02-20', null), "
             "(3, 'CHETAN', 1, 350, '2026-03-01', null), "
             "(4, 'DINESH', 1, 500, '2025-01-01', '2026-02-10'), "
             "(5, 'EKNATH', 2, 250, '2025-01-01', '2026-01-31')");
    }

    QList<QVariantMap> Stored()
    {
        return ReadRows(Db(), "select m.SrNo, m.AttenDt, t.RowNo, t.EmployeeCode, t.Days, t.Shift, "
                              "t.Rate, t.Amt, t.Remarks from tbl_AttendanceMan m left join "
                              "tbl_AttendanceTrn t on t.SrNo = m.SrNo order by m.AttenDt, "
                              "t.EmployeeCode");
    }

    static QVariantMap Line(int srNo, const char* date, int code, double days, double rate,
                            double amt)
    {
        return {{"SrNo", srNo},         {"AttenDt", date}, {"RowNo", QVariant()},
                {"EmployeeCode", code}, {"Days", days},    {"Shift", QVariant()},
                {"Rate", rate},         {"Amt", amt},      {"Remarks", QVariant()}};
    }
};

TEST_F(AttendanceMonthTest, AMonthHasItsDaysAndTheEmployeesEmployedInIt)
{
    const struct
    {
        QDate start;
        int days;
        QStringList names;
    } cases[] = {
        {{2026, 2, 1}, 28, {"BHOLA", "AMIT", "DINESH"}},
        {{2024, 2, 1}, 29, {}},
        {{2026, 1, 1}, 31, {"EKNATH", "AMIT", "DINESH"}},
        {{2026, 4, 1}, 30, {"BHOLA", "AMIT", "CHETAN"}},
    };
    for (const auto& c : cases) {
        const AttendanceMonth month = LoadAttendanceMonth(Db(), c.start);
        EXPECT_EQ(month.DayCount(), c.days) << c.start.toString().toStdString();
        QStringList names;
        for (const AttendanceRow& row : month.Rows) {
            names << row.Name;
            EXPECT_EQ(row.Days.size(), static_cast<size_t>(c.days));
        }
        EXPECT_EQ(names, c.names) << c.start.toString().toStdString();
    }
}

TEST_F(AttendanceMonthTest, UpdateStoresAHeaderPerDayWithAValueAndALinePerValue)
{
    // Another month's attendance stays as it is.
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (7, '2026-03-02')");
    Exec("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) values "
         "(7, 1, 1, 400, 400)");
    AttendanceMonth month = LoadAttendanceMonth(Db(), QDate(2026, 2, 1));
    ASSERT_EQ(month.Rows.size(), 3u);
    month.Rows[0].Days[2] = 1;   // BHOLA on the 3rd (before he joined: the grid allows it)
    month.Rows[1].Days[2] = 0.5; // AMIT on the 3rd
    month.Rows[1].Days[16] = 1;  // AMIT on the 17th
    month.Rows[1].Rate = 433.33;
    month.Rows[2].Days[16] = -0.25; // DINESH, a correction
    StoreAttendanceMonth(Db(), month);
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(8, "2026-02-03", 1, 0.5, 433.33, 216.67),
                                            Line(8, "2026-02-03", 2, 1, 300, 300),
                                            Line(9, "2026-02-17", 1, 1, 433.33, 433.33),
                                            Line(9, "2026-02-17", 4, -0.25, 500, -125),
                                            Line(7, "2026-03-02", 1, 1, 400, 400)}));

    // Loaded again: the days and each row's rate come back; stored a second time, the same rows
    // under new numbers.
    const AttendanceMonth again = LoadAttendanceMonth(Db(), QDate(2026, 2, 1));
    EXPECT_EQ(again.Rows[1].Days, month.Rows[1].Days);
    EXPECT_EQ(again.Rows[1].Rate, 433.33);
    EXPECT_EQ(again.Rows[0].Rate, 300); // the master's rate where a row's stored rate is his
    StoreAttendanceMonth(Db(), again);
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceMan where SrNo in (8, 9)"), 2);
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceTrn"), 5);

    // A month whose cells are all empty deletes its attendance and writes nothing.
    StoreAttendanceMonth(Db(), LoadAttendanceMonth(Db(), QDate(2026, 4, 1)));
    AttendanceMonth empty = LoadAttendanceMonth(Db(), QDate(2026, 2, 1));
    for (AttendanceRow& row : empty.Rows)
        std::fill(row.Days.begin(), row.Days.end(), 0.0);
    StoreAttendanceMonth(Db(), empty);
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(7, "2026-03-02", 1, 1, 400, 400)}));
}

TEST_F(AttendanceMonthTest, AVoucherEnteredMonthIsShownAndStoredAsTheGridHoldsIt)
{
    // A voucher on the 5th: AMIT in two shifts at two rates, BHOLA once; AMIT again on the 9th at
    // the rate of the first day.
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-02-05'), "
         "(2, '2026-02-09')");
    Exec("insert into tbl_AttendanceTrn (SrNo, RowNo, EmployeeCode, Days, Shift, Rate, Amt, "
         "Remarks) values (1, 1, 1, 1, 1, 400, 400, 'DAY'), (1, 2, 1, 0.5, 2, 450, 225, 'NIGHT'), "
         "(1, 3, 2, 1, 1, 300, 300, null), (2, 1, 1, 1, 1, 410, 410, null)");
    const AttendanceMonth month = LoadAttendanceMonth(Db(), QDate(2026, 2, 1));
    EXPECT_EQ(month.Rows[1].Days[4], 1.5) << "both shifts of the 5th";
    EXPECT_EQ(month.Rows[1].Rate, 410) << "the rate of his last stored day";
    StoreAttendanceMonth(Db(), month);
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2026-02-05", 1, 1.5, 410, 615),
                                            Line(1, "2026-02-05", 2, 1, 300, 300),
                                            Line(2, "2026-02-09", 1, 1, 410, 410)}));
}

TEST_F(AttendanceMonthTest, AClerkFillsTheGridByTheMenuAndUpdatesTheMonth)
{
    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "02");
    FlexGrid& grid = *form.MSHFlexGrid1;
    EXPECT_EQ(form.FrameGrid->title(),
              "Attendance Details For The (Month : 02)  And  (Year : 2026)");
    ASSERT_EQ(grid.Cols(), 7 + 28);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 4), "T. Days");
    EXPECT_EQ(grid.TextMatrix(2, 2), "AMIT");
    EXPECT_EQ(grid.TextMatrix(2, 5), "400.00");

    // Days 1 to 3 of every row, then day 2 of AMIT and DINESH as half days.
    FillAttendanceBlock(form, 1, 3, 1, 3, "Value = 1");
    boxes->Type("0.5");
    FillAttendanceBlock(form, 2, 3, 2, 2, "Value = (Any Value)");
    EXPECT_EQ(grid.TextMatrix(2, 8), "0.50");
    EXPECT_EQ(grid.TextMatrix(2, 4), "2.50");
    EXPECT_EQ(grid.TextMatrix(2, 6), "1000.00");
    EXPECT_EQ(form.txtDaysTot->text(), "8.00");
    EXPECT_EQ(form.txtAmtTot->text(), "3150.00");

    // 0 changes nothing; Cancel is no number.
    boxes->Type("0");
    FillAttendanceBlock(form, 1, 1, 1, 1, "Value = (Any Value)");
    boxes->CancelInput();
    FillAttendanceBlock(form, 1, 1, 1, 1, "Value = (Any Value)");
    EXPECT_EQ(boxes->Shown().back().prompt, "Please Enter A Numeric Value...");
    EXPECT_EQ(grid.TextMatrix(1, 7), "1.00");
    FillAttendanceBlock(form, 1, 1, 3, 3, "Value = (Blank)");
    EXPECT_EQ(grid.TextMatrix(1, 9), "");

    // A new rate for DINESH from the menu.
    boxes->Type("520");
    FillAttendanceBlock(form, 3, 3, 1, 1, "Change Employee Rate");
    EXPECT_EQ(boxes->Shown().back().prompt, "Enter New Rate For DINESH :");
    EXPECT_EQ(grid.TextMatrix(3, 6), "1300.00");

    // With a type chosen the totals count only its rows; Update still stores every row.
    form.dbcEmpType->SetText("HELPER");
    EXPECT_EQ(grid.RowHeight(2), 0);
    EXPECT_EQ(form.txtDaysTot->text(), "2.00");
    EXPECT_EQ(form.txtAmtTot->text(), "600.00");
    boxes->Answer(vbNo);
    Click(form, "cmdUpdate");
    EXPECT_EQ(Count("select count(*) from tbl_AttendanceMan"), 0);
    boxes->Answer(vbYes);
    Click(form, "cmdUpdate");
    EXPECT_EQ(boxes->Shown().back().title, "Update Attendance Entry");
    EXPECT_EQ(Stored(),
              (QList<QVariantMap>{
                  Line(1, "2026-02-01", 1, 1, 400, 400), Line(1, "2026-02-01", 2, 1, 300, 300),
                  Line(1, "2026-02-01", 4, 1, 520, 520), Line(2, "2026-02-02", 1, 0.5, 400, 200),
                  Line(2, "2026-02-02", 2, 1, 300, 300), Line(2, "2026-02-02", 4, 0.5, 520, 260),
                  Line(3, "2026-02-03", 1, 1, 400, 400), Line(3, "2026-02-03", 4, 1, 520, 520)}));
}

// A month filled and updated, the form closed and the month opened again: every day's value, each
// employee's rate, days and amount show as stored; "&Update" pressed unchanged stores the same
// rows, and a changed day and rate are stored in their place.
TEST_F(AttendanceMonthTest, AMonthOpenedAgainShowsEveryDayAndRateAndAnUpdateKeepsThem)
{
    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "02");
    FillAttendanceBlock(form, 1, 3, 1, 1, "Value = 1"); // the month's first day
    boxes->Type("0.5");
    FillAttendanceBlock(form, 2, 3, 28, 28, "Value = (Any Value)"); // and its last
    boxes->Type("433.33");
    FillAttendanceBlock(form, 2, 2, 1, 1, "Change Employee Rate");
    boxes->Answer(vbYes);
    Click(form, "cmdUpdate");
    const QList<QVariantMap> saved = Stored();
    EXPECT_EQ(saved, (QList<QVariantMap>{Line(1, "2026-02-01", 1, 1, 433.33, 433.33),
                                         Line(1, "2026-02-01", 2, 1, 300, 300),
                                         Line(1, "2026-02-01", 4, 1, 500, 500),
                                         Line(2, "2026-02-28", 1, 0.5, 433.33, 216.67),
                                         Line(2, "2026-02-28", 4, 0.5, 500, 250)}));
    // Each row: name, total days, rate, amount, the first and the last day.
    const auto shown = [](frmAttenEntryNew& f) {
        const FlexGrid& grid = *f.MSHFlexGrid1;
        QStringList rows;
        for (int r = 1; r < grid.Rows(); ++r)
            rows << QStringList{grid.TextMatrix(r, 2),
                                grid.TextMatrix(r, 4),
                                grid.TextMatrix(r, 5),
                                grid.TextMatrix(r, 6),
                                grid.TextMatrix(r, AttendanceMonthGrid::colFirstDay),
                                grid.TextMatrix(r, AttendanceMonthGrid::colFirstDay + 27)}
                        .join(u'|');
        return rows << f.txtDaysTot->text() << f.txtAmtTot->text();
    };

    FormHost::DestroyAll();
    ProcessEvents();
    frmAttenEntryNew& again = OpenAttendanceMonth("2026", "02");
    EXPECT_EQ(shown(again),
              (QStringList{"BHOLA|1.00|300.00|300.00|1.00|", "AMIT|1.50|433.33|650.00|1.00|0.50",
                           "DINESH|1.50|500.00|750.00|1.00|0.50", "4.00", "1700.00"}));
    boxes->Answer(vbYes);
    Click(again, "cmdUpdate");
    EXPECT_EQ(Stored(), saved);

    // DINESH off on the last day, BHOLA at a new rate.
    FillAttendanceBlock(again, 3, 3, 28, 28, "Value = (Blank)");
    boxes->Type("310");
    FillAttendanceBlock(again, 1, 1, 1, 1, "Change Employee Rate");
    boxes->Answer(vbYes);
    Click(again, "cmdUpdate");
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2026-02-01", 1, 1, 433.33, 433.33),
                                            Line(1, "2026-02-01", 2, 1, 310, 310),
                                            Line(1, "2026-02-01", 4, 1, 500, 500),
                                            Line(2, "2026-02-28", 1, 0.5, 433.33, 216.67)}));
    FormHost::DestroyAll();
    ProcessEvents();
    EXPECT_EQ(shown(OpenAttendanceMonth("2026", "02")),
              (QStringList{"BHOLA|1.00|310.00|310.00|1.00|", "AMIT|1.50|433.33|650.00|1.00|0.50",
                           "DINESH|1.00|500.00|500.00|1.00|", "3.50", "1460.00"}));
}

// The days of a month typed by the daily voucher out of date order, each at its own rate: the
// month's last day first (AMIT at 450), then its first (420), then the 15th (410). The grid's row
// rate is the rate of his latest day, 450, neither the day typed last nor the first day, and
// "&Update" stores the month at that rate.
TEST_F(AttendanceMonthTest, ARowsRateIsThatOfItsLatestDayWhateverOrderTheDaysWereTypedIn)
{
    frmAttendanceEntry& voucher = frmAttendanceEntry::Get();
    voucher.Show();
    // One voucher typed: each line's employee picked, its days and rate typed over the proposed.
    const auto type = [&](const QDate& date, const QList<QStringList>& lines) {
        Activate(voucher);
        voucher.dtAttenDt->setDate(date);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            Click(voucher, "cmdGetEmployeeName");
            PickFromHelp(lines[k][0]);
            Activate(voucher);
            Focus(voucher, "txtDays");
            voucher.txtDays->selectAll();
            TypeKeys(lines[k][1]);
            Focus(voucher, "txtRate");
            voucher.txtRate->selectAll();
            TypeKeys(lines[k][2]);
            Focus(voucher, "txtAmt");
            const bool more = k + 1 < lines.size();
            boxes->Answer(more ? vbYes : vbNo);
            Click(voucher, "cmdTrnSave");
            if (more)
                Click(voucher, "cmdTrnNew");
        }
        Click(voucher, "cmd(1)");
        Click(voucher, "cmd(0)");
    };
    type(QDate(2026, 4, 30), {{"AM", "1", "450"}});
    type(QDate(2026, 4, 1), {{"AM", "1", "420"}, {"BH", "1", "300"}});
    type(QDate(2026, 4, 15), {{"AM", "0.5", "410"}});
    QStringList entered; // the vouchers' dates in the order they were saved
    for (const QVariantMap& r :
         ReadRows(Db(), "select AttenDt from tbl_AttendanceMan order by SrNo"))
        entered << r["AttenDt"].toString();
    ASSERT_EQ(entered, (QStringList{"2026-04-30", "2026-04-01", "2026-04-15"}))
        << boxes->Prompts().join('|').toStdString();
    ASSERT_EQ(Count("select count(*) from tbl_AttendanceTrn where EmployeeCode = 1 and Rate in "
                    "(450, 420, 410)"),
              3);
    boxes->Answer(vbYes); // leaving the blank voucher the last save opened
    voucher.Unload();

    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "04");
    const FlexGrid& grid = *form.MSHFlexGrid1;
    ASSERT_EQ(grid.TextMatrix(2, 2), "AMIT");
    // Total days, rate, amount; the first, the 15th and the last day.
    EXPECT_EQ((QStringList{grid.TextMatrix(2, 4), grid.TextMatrix(2, 5), grid.TextMatrix(2, 6),
                           grid.TextMatrix(2, AttendanceMonthGrid::colFirstDay),
                           grid.TextMatrix(2, AttendanceMonthGrid::colFirstDay + 14),
                           grid.TextMatrix(2, AttendanceMonthGrid::colFirstDay + 29)}),
              (QStringList{"2.50", "450.00", "1125.00", "1.00", "0.50", "1.00"}));
    boxes->Answer(vbYes);
    Click(form, "cmdUpdate");
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2026-04-01", 1, 1, 450, 450),
                                            Line(1, "2026-04-01", 2, 1, 300, 300),
                                            Line(2, "2026-04-15", 1, 0.5, 450, 225),
                                            Line(3, "2026-04-30", 1, 1, 450, 450)}));
}

// An employee whose service touches the month by one day has a row in it: joined on its first or
// last day, left on its first or last day. One who joins the day after it ends, or left the day
// before it began, has none. Their days on those edge days show, and Update keeps every one of
// them, the days of the months around it included.
TEST_F(AttendanceMonthTest, JoiningOrLeavingOnTheMonthsFirstOrLastDayGivesARowAndUpdateKeepsHisDays)
{
    const auto stored = [this] {
        QStringList rows;
        for (const QVariantMap& r :
             ReadRows(Db(), "select m.AttenDt, t.EmployeeCode, t.Days, t.Rate, t.Amt from "
                            "tbl_AttendanceMan m join tbl_AttendanceTrn t on t.SrNo = m.SrNo "
                            "order by m.AttenDt, t.EmployeeCode"))
            rows << QStringList{r["AttenDt"].toString(), r["EmployeeCode"].toString(),
                                r["Days"].toString(), r["Rate"].toString(), r["Amt"].toString()}
                        .join(u' ');
        return rows;
    };
    for (const QDate& start : {QDate(2026, 10, 1), QDate(2026, 11, 1), QDate(2026, 12, 1),
                               QDate(2027, 2, 1), QDate(2028, 2, 1)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        const QDate end = start.addMonths(1).addDays(-1);
        const QDate longAgo = start.addYears(-1);
        Exec("delete from tbl_AttendanceTrn");
        Exec("delete from tbl_AttendanceMan");
        Exec("delete from tbl_LoomsEmployeeMaster");
        const struct
        {
            int code;
            const char* name;
            QDate joined, left, day; // day: the one day of attendance stored for him
            bool row;
        } cases[] = {
            {11, "JOINED FIRST", start, {}, start, true},
            {12, "JOINED LAST", end, {}, end, true},
            {13, "JOINS NEXT", end.addDays(1), {}, end.addDays(1), false},
            {14, "LEFT FIRST", longAgo, start, start, true},
            {15, "LEFT LAST", longAgo, end, end, true},
            {16, "LEFT BEFORE", longAgo, start.addDays(-1), start.addDays(-1), false},
        };
        QStringList rows;
        int srNo = 0;
        for (const auto& c : cases) {
            Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
                 "JoiningDate, LeavingDate) values (?, ?, 1, 400, ?, ?)",
                 {c.code, c.name, DbDate(c.joined),
                  c.left.isValid() ? QVariant(DbDate(c.left)) : QVariant()});
            if (Count("select count(*) from tbl_AttendanceMan where AttenDt = ?",
                      {DbDate(c.day)}) == 0)
                Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (?, ?)",
                     {++srNo, DbDate(c.day)});
            Exec("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) select "
                 "SrNo, ?, 1, 400, 400 from tbl_AttendanceMan where AttenDt = ?",
                 {c.code, DbDate(c.day)});
            if (c.row)
                rows << c.name;
        }
        rows.sort();
        const QStringList before = stored();

        frmAttenEntryNew& form = OpenAttendanceMonth(QString::number(start.year()),
                                                     start.toString(QStringLiteral("MM")));
        const FlexGrid& grid = *form.MSHFlexGrid1;
        QStringList shown;
        for (int r = 1; r < grid.Rows(); ++r) {
            shown << grid.TextMatrix(r, 2);
            const bool first = grid.TextMatrix(r, 2).endsWith("FIRST");
            const int day = first ? 1 : end.day();
            EXPECT_EQ(grid.TextMatrix(r, AttendanceMonthGrid::colFirstDay + day - 1), "1.00")
                << grid.TextMatrix(r, 2).toStdString();
            EXPECT_EQ(grid.TextMatrix(r, 4), "1.00") << grid.TextMatrix(r, 2).toStdString();
        }
        EXPECT_EQ(shown, rows);
        EXPECT_EQ(form.txtDaysTot->text(), "4.00");

        boxes->Answer(vbYes);
        Click(form, "cmdUpdate");
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(AttendanceMonthTest, UpdateIsRefusedWithoutAValidMonthOrEmployeesAndForAReadLogin)
{
    frmAttenEntryNew& form = OpenAttendanceMonth("2030", "01");
    // Typed and left for the Update button: said once, and nothing stored.
    Focus(form, "txtYear");
    form.txtYear->selectAll();
    TypeKeys("99");
    const size_t shown = boxes->Shown().size();
    Click(form, "cmdUpdate");
    ASSERT_EQ(boxes->Shown().size(), shown + 1);
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Year...");
    EXPECT_EQ(FocusedName(), "txtYear");
    Focus(form, "cboMonth");
    form.txtYear->setText("999");
    Click(form, "cmdUpdate");
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Year...");
    form.txtYear->setText("2030");
    form.cboMonth->setCurrentText("13");
    Click(form, "cmdUpdate");
    EXPECT_EQ(boxes->Shown().back().prompt, "Invalid Month...");
    form.Unload();

    Exec("delete from tbl_LoomsEmployeeMaster");
    frmAttenEntryNew& empty = OpenAttendanceMonth("2026", "02");
    Click(empty, "cmdUpdate");
    EXPECT_EQ(boxes->Shown().back().prompt, "No Entries...\r\n\n");
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    empty.Unload();

    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
         "JoiningDate) values (1, 'AMIT', 1, 400, '2026-01-01')");
    Exec("insert into tbl_AttendanceMan (SrNo, AttenDt) values (1, '2026-02-05')");
    Exec("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, Days, Rate, Amt) values "
         "(1, 1, 1, 400, 400)");
    LoginReadOnly();
    frmAttenEntryNew& readOnly = OpenAttendanceMonth("2026", "02");
    FillAttendanceBlock(readOnly, 1, 1, 1, 1, "Value = 1");
    boxes->Answer(vbYes);
    Click(readOnly, "cmdUpdate");
    EXPECT_EQ(boxes->Shown().back().prompt,
              QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved..."));
    EXPECT_EQ(boxes->Shown().back().icon, vbCritical);
    EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2026-02-05", 1, 1, 400, 400)}));
}

// Another month refreshed after a month with rows and a filled cell: the grid shows the new
// month's rows only, with none of the first month's names, days or totals; a month with fewer
// employees shows just its own rows and "&Update" stores only what was filled in it; a month
// without employees keeps one empty row and "&Update" says "No Entries..." and writes nothing.
TEST_F(AttendanceMonthTest,
       AnotherMonthRefreshedShowsOnlyItsOwnRowsAndUpdateStoresNothingOfTheFirst)
{
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
         "JoiningDate) values (6, 'ZAKIR', 1, 450, '2026-11-01')");
    const auto rows = [](const FlexGrid& grid) {
        QStringList shown;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            shown << cells.join(u'|').remove(QRegularExpression("\\|+$"));
        }
        return shown;
    };
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "a cell typed" : "nothing typed");
        frmAttenEntryNew& form = OpenAttendanceMonth("2026", "12");
        FlexGrid& grid = *form.MSHFlexGrid1;
        ASSERT_EQ(rows(grid), (QStringList{"1|2|BHOLA|HELPER|0.00|300.00|0.00",
                                           "2|1|AMIT|WEAVER|0.00|400.00|0.00",
                                           "3|3|CHETAN|WEAVER|0.00|350.00|0.00",
                                           "4|6|ZAKIR|WEAVER|0.00|450.00|0.00"}));
        if (typed) {
            FillAttendanceBlock(form, 1, 4, 2, 2, "Value = 1");
            ASSERT_EQ(form.txtDaysTot->text(), "4.00");
        }

        // December 2025: EKNATH and DINESH only, nothing filled.
        form.txtYear->setText("2025");
        Click(form, "cmdRefresh");
        EXPECT_EQ(form.FrameGrid->title(),
                  "Attendance Details For The (Month : 12)  And  (Year : 2025)");
        EXPECT_EQ(rows(grid), (QStringList{"1|5|EKNATH|HELPER|0.00|250.00|0.00",
                                           "2|4|DINESH|WEAVER|0.00|500.00|0.00"}));
        EXPECT_EQ(form.txtDaysTot->text(), "0.00");
        EXPECT_EQ(form.txtAmtTot->text(), "0.00");
        FillAttendanceBlock(form, 2, 2, 3, 3, "Value = 1");
        boxes->Answer(vbYes);
        Click(form, "cmdUpdate");
        EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2025-12-03", 4, 1, 500, 500)}));

        // January 2020: nobody was employed.
        form.txtYear->setText("2020");
        form.cboMonth->setCurrentText("01");
        Click(form, "cmdRefresh");
        EXPECT_EQ(form.FrameGrid->title(),
                  "Attendance Details For The (Month : 01)  And  (Year : 2020)");
        EXPECT_EQ(rows(grid), QStringList{""});
        EXPECT_EQ(form.txtDaysTot->text(), "0.00");
        EXPECT_EQ(form.txtAmtTot->text(), "0.00");
        const size_t before = boxes->Shown().size();
        Click(form, "cmdUpdate");
        ASSERT_EQ(boxes->Shown().size(), before + 1);
        EXPECT_EQ(boxes->Shown().back().prompt, "No Entries...\r\n\n");
        EXPECT_EQ(Stored(), (QList<QVariantMap>{Line(1, "2025-12-03", 4, 1, 500, 500)}));
        form.Unload();
        Exec("delete from tbl_AttendanceTrn");
        Exec("delete from tbl_AttendanceMan");
    }
}

// A block right-clicked in its middle keeps its selection, so "Value = 1" fills every cell of it;
// the Menu key and Shift+F10 open the same menu on the current cell.
TEST_F(AttendanceMonthTest, TheMenuFillsTheWholeBlockFromInsideItAndFromTheKeyboard)
{
    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "02");
    FlexGrid& grid = *form.MSHFlexGrid1;
    const int day1 = AttendanceMonthGrid::colFirstDay;
    auto select = [&grid](int top, int left, int bottom, int right) {
        grid.clearSelection();
        grid.SetRow(top);
        grid.SetCol(left);
        grid.setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    };
    auto block = [&grid](int top, int left, int bottom, int right) {
        QStringList cells;
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                cells << grid.TextMatrix(r, c);
        return cells;
    };

    select(1, day1, 3, day1 + 2);
    {
        PopupScript menu;
        menu.Choose("Value = 1");
        RightClickCell(grid, 2, day1 + 1);
        ASSERT_EQ(menu.Menus().size(), 1u);
    }
    EXPECT_EQ(block(1, day1, 3, day1 + 2), QStringList(9, "1.00"));

    Focus(form, "MSHFlexGrid1");
    select(1, day1 + 4, 2, day1 + 5);
    {
        PopupScript menu;
        menu.Choose("Value = 1");
        Press(Qt::Key_Menu);
        ASSERT_EQ(menu.Menus().size(), 1u);
    }
    EXPECT_EQ(block(1, day1 + 4, 2, day1 + 5), QStringList(4, "1.00"));
    select(2, day1 + 4, 3, day1 + 4);
    {
        PopupScript menu;
        menu.Choose("Value = (Blank)");
        Press(Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_EQ(menu.Menus().size(), 1u);
    }
    EXPECT_EQ(block(1, day1 + 4, 3, day1 + 4), (QStringList{"1.00", "", ""}));
    EXPECT_EQ(form.txtDaysTot->text(), "12.00");
}

// The year typed and Enter: the month box is entered with its month selected, so that the month
// typed replaces it.
TEST_F(AttendanceMonthTest, TheMonthTypedAfterTheYearReplacesTheShownMonth)
{
    frmAttenEntryNew& form = frmAttenEntryNew::Get();
    form.Show();
    Activate(form);
    form.txtYear->clear();
    Type(form, "txtYear", "2026");
    Press(Qt::Key_Return);
    ASSERT_TRUE(form.cboMonth->hasFocus());
    ASSERT_FALSE(form.cboMonth->currentText().isEmpty());
    TypeKeys("04");
    EXPECT_EQ(form.cboMonth->currentText(), "04");
}

// At a 1024 x 768 main window, weavers of 50 letters alike but for their last word: each name
// shows its beginning and its last word on at most two text lines of a line high enough for them,
// so that no two read alike, and at least three lines show wholly in view; so after "Re&fresh",
// and after a type chosen and cleared again shows the rows once more.
TEST_F(AttendanceMonthTest, LongNamesAlikeButForTheirLastWordReadApart)
{
    Exec("delete from tbl_LoomsEmployeeMaster");
    const QString alike = QStringLiteral("ARUMUGAM SUNDARAM PERIYASAMY KARUPPASAMY ");
    int code = 0;
    for (const char* last : {"MUTHUVELU", "RAMALINGA", "SAKTHIVEL", "SELVARAJU"})
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
             "JoiningDate) values (?, ?, 1, 400, '2026-01-01')",
             {++code, alike + QLatin1String(last)});
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name, EmployeeTypeCode, SalaryPerDay, "
         "JoiningDate) values (9, 'BALU', 2, 300, '2026-01-01')");
    MdiWindow main;
    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "03");
    FlexGrid& grid = *form.MSHFlexGrid1;
    const int col = AttendanceMonthGrid::colName;
    const auto linesInView = [&grid] {
        grid.SetTopRow(1);
        int whole = 0;
        for (int r = 1; r < grid.Rows(); ++r) {
            const int top = grid.rowViewportPosition(r);
            whole += !grid.isRowHidden(r) && top >= grid.rowHeight(0) &&
                     top + grid.rowHeight(r) <= grid.viewport()->height();
        }
        return whole;
    };
    const auto readApart = [&](const char* when) {
        SCOPED_TRACE(when);
        ProcessEvents();
        QStringList shown;
        for (int r = 1; r < grid.Rows(); ++r) {
            const QString name = grid.TextMatrix(r, col);
            if (grid.isRowHidden(r) || !name.startsWith(alike))
                continue;
            const QStringList lines = grid.ShownText(r, col).split(QChar::LineSeparator);
            SCOPED_TRACE(lines.join(QLatin1String(" / ")).toStdString());
            EXPECT_LE(lines.size(), 2);
            EXPECT_TRUE(lines.first().startsWith(QLatin1String("ARUMUGAM")));
            EXPECT_TRUE(lines.last().endsWith(name.section(u' ', -1)));
            EXPECT_GE(grid.rowHeight(r), int(lines.size()) * grid.fontMetrics().lineSpacing())
                << "a text line cut off by the line's height";
            shown << lines.join(u'/');
        }
        EXPECT_EQ(shown.size(), 4);
        EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(QLatin1String(" | ")).toStdString();
        EXPECT_GE(linesInView(), 3);
    };
    readApart("opened");
    Click(form, "cmdRefresh");
    readApart("refreshed");
    form.dbcEmpType->SetText("HELPER");
    form.dbcEmpType->SetText("WEAVER");
    readApart("a type chosen");
    form.dbcEmpType->SetText(QString());
    readApart("the type cleared");
}

// A rate in rupees a day keeps two decimals: 1500.755 is refused aloud and asked for again with the
// text as typed, and the row takes the corrected rate; 1500.750 is the rate 1500.75 and passes;
// Cancel on the second asking leaves the row's rate as it was.
TEST_F(AttendanceMonthTest, ADailyRateOfAThirdDecimalIsRefusedAloudAndAskedAgainAsTyped)
{
    frmAttenEntryNew& form = OpenAttendanceMonth("2026", "02");
    FlexGrid& grid = *form.MSHFlexGrid1;
    FillAttendanceBlock(form, 3, 3, 1, 2, "Value = 1");
    const auto asked = [this](qsizetype mark) {
        QStringList seen;
        for (qsizetype i = mark; i < qsizetype(boxes->Shown().size()); ++i) {
            const ShownBox& box = boxes->Shown()[i];
            seen << box.prompt + u'|' + box.title + u'|' + box.defaultText;
        }
        return seen;
    };

    qsizetype mark = boxes->Shown().size();
    boxes->Type("1500.755");
    boxes->Type("1500.75");
    FillAttendanceBlock(form, 3, 3, 1, 1, "Change Employee Rate");
    EXPECT_EQ(asked(mark),
              (QStringList{"Enter New Rate For DINESH :|Attendance Entry|",
                           "Rate Cannot Have More Than 2 Decimals...|Attendance Entry|",
                           "Enter New Rate For DINESH :|Attendance Entry|1500.755"}));
    EXPECT_EQ(grid.TextMatrix(3, AttendanceMonthGrid::colRate), "1500.75");
    EXPECT_EQ(grid.TextMatrix(3, 6), "3001.50");

    struct Case
    {
        std::vector<const char*> answers; // "" cancels
        const char* rate;
        const char* last; // the last box shown
    };
    const Case cases[] = {
        {{"1500.750"}, "1500.75", "Enter New Rate For DINESH :"},
        {{"620.5"}, "620.50", "Enter New Rate For DINESH :"},
        {{"620.505", ""}, "620.50", "Please Enter A Numeric Value..."},
    };
    for (const Case& c : cases) {
        for (const char* answer : c.answers)
            *answer ? (void)boxes->Type(answer) : (void)boxes->CancelInput();
        FillAttendanceBlock(form, 3, 3, 1, 1, "Change Employee Rate");
        EXPECT_EQ(grid.TextMatrix(3, AttendanceMonthGrid::colRate), c.rate) << c.answers[0];
        EXPECT_EQ(boxes->Shown().back().prompt, c.last) << c.answers[0];
    }
}

} // namespace
