/*
 * Converts between stored attendance, a header per date with a line per employee, and a month held
 * as one row per employee with a slot per day. Loading first lists the employees employed in the
 * month and then adds the stored lines into their slots. Storing goes the other way: it deletes
 * the month's lines and headers and writes them anew from the non-zero slots, all in one
 * transaction.
 */
#include "payroll/common/AttendanceMonth.h"

#include "masters/NamedMasters.h"
#include "payroll/common/PayrollAmounts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/SqlHelpers.h"

#include <unordered_map>

AttendanceMonth LoadAttendanceMonth(Connection& connection, const QDate& start)
{
    AttendanceMonth month;
    // Any day of the month will do as start: 17 February 2024 becomes 1 February, with 29 days.
    month.Start = QDate(start.year(), start.month(), 1);
    const int days = month.DayCount();
    const QString first = DbDate(month.Start);
    const QString last = DbDate(month.End());

    // Maps an employee code to an index in month.Rows. An index stays valid while the vector
    // grows; a pointer or reference to a row would not.
    std::unordered_map<qlonglong, size_t> rowOf;
    {
        Recordset employees;
        // The parameters are the last day, then the first. For April, someone who joined on 30
        // April or left on 1 April is still listed.
        employees.Open(QStringLiteral("select EmployeeCode, EmployeeName, EmployeeTypeName, "
                                      "SalaryPerDay from qry_EmployeeMasterReport where "
                                      "(JoiningDate <= ?) and (LeavingDate >= ? or LeavingDate "
                                      "is null) order by EmployeeTypeName, EmployeeName"),
                       connection, {last, first});
        for (; !employees.Eof(); employees.MoveNext()) {
            AttendanceRow row;
            row.Code = employees.Fields(QStringLiteral("EmployeeCode")).Value().toLongLong();
            row.Name = PlainText(employees.Fields(QStringLiteral("EmployeeName")).Value());
            row.TypeName = PlainText(employees.Fields(QStringLiteral("EmployeeTypeName")).Value());
            row.Rate = employees.Fields(QStringLiteral("SalaryPerDay")).Value().toDouble();
            row.Days.assign(static_cast<size_t>(days), 0.0);
            // The index is taken before push_back, so it is the position the new row is about to
            // get.
            rowOf.emplace(row.Code, month.Rows.size());
            month.Rows.push_back(std::move(row));
        }
    }

    // Days in date order, so a row's rate ends as that of its last stored day.
    Recordset lines;
    lines.Open(QStringLiteral("select EmployeeCode, AttenDt, Days, Rate from qry_AttendanceEntry "
                              "where AttenDt >= ? and AttenDt <= ? order by AttenDt, SrNo, RowNo"),
               connection, {first, last});
    for (; !lines.Eof(); lines.MoveNext()) {
        const auto found = rowOf.find(lines.Fields(0).Value().toLongLong());
        // Lines of an employee who is not among the month's rows have no slot to go to and are
        // passed over.
        if (found == rowOf.end())
            continue;
        const QDate date = ToDate(lines.Fields(1).Value());
        AttendanceRow& row = month.Rows[found->second];
        // Day 1 is slot 0. The query keeps the dates within the month, so the index stays inside
        // Days.
        double& cell = row.Days[static_cast<size_t>(date.day() - 1)];
        // Added, not assigned: two shifts of 0.5 on one date give 1.
        cell = AddToPaise(cell, lines.Fields(2).Value().toDouble());
        row.Rate = lines.Fields(3).Value().toDouble();
    }
    return month;
}

void StoreAttendanceMonth(Connection& connection, const AttendanceMonth& month)
{
    const QString first = DbDate(month.Start);
    const QString last = DbDate(month.End());
    Transaction transaction(connection);
    // Lines go before headers, because the subquery finds them through the headers' dates.
    connection.Execute(
        QStringLiteral("delete from tbl_AttendanceTrn where SrNo in (select SrNo "
                       "from tbl_AttendanceMan where AttenDt >= ? and AttenDt <= ?)"),
        {first, last});
    connection.Execute(
        QStringLiteral("delete from tbl_AttendanceMan where AttenDt >= ? and AttenDt <= ?"),
        {first, last});
    // An employee the grid showed may have been deleted on another PC since (no day named him).
    NamedMastersWatch named(connection, QStringLiteral("tbl_AttendanceTrn"));
    // Read after the deletes, so the numbering follows the headers that remain.
    qlonglong srNo =
        NextNumber(connection, QStringLiteral("tbl_AttendanceMan"), QStringLiteral("SrNo"));
    for (int d = 0; d < month.DayCount(); ++d) {
        const auto day = static_cast<size_t>(d);
        bool any = false;
        for (const AttendanceRow& row : month.Rows)
            any = any || row.Days[day] != 0;
        // A day on which every row is zero gets no header and uses up no number. With values on
        // the 3rd and 5th only and 41 as the next number, the headers are 41 and 42.
        if (!any)
            continue;
        connection.Execute(
            QStringLiteral("insert into tbl_AttendanceMan (SrNo, AttenDt) values (?, ?)"),
            {srNo, DbDate(month.Start.addDays(d))});
        for (const AttendanceRow& row : month.Rows) {
            const double days = row.Days[day];
            if (days == 0)
                continue;
            // The amount is worked out again from the day's value and the row's single rate, so
            // every line of an employee in the month ends up with the same rate.
            connection.Execute(
                QStringLiteral("insert into tbl_AttendanceTrn (SrNo, EmployeeCode, "
                               "Days, Rate, Amt) values (?, ?, ?, ?, ?)"),
                {srNo, row.Code, days, row.Rate, AttendanceLineAmount(days, row.Rate)});
        }
        ++srNo;
    }
    // Has to follow the inserts and come before Commit, so that a failed check still leaves the
    // old month in place.
    named.Check();
    transaction.Commit();
}
