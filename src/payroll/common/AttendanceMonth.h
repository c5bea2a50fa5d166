// A calendar month of attendance as the monthly grid edits it: one row per employee employed in
// the month, a value per day (0 for none) and one rate per row. Loading reads the month's stored
// lines; storing replaces every header dated in the month, in one transaction.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

class Connection;

struct AttendanceRow
{
    qlonglong Code = 0;
    QString Name;
    QString TypeName;
    double Rate = 0;          // the last stored day's rate, else the employee's SalaryPerDay
    std::vector<double> Days; // one per day of the month; 0 when he has none that day
};

struct AttendanceMonth
{
    QDate Start; // the first day
    std::vector<AttendanceRow> Rows;

    int DayCount() const { return Start.daysInMonth(); }
    QDate End() const { return Start.addDays(DayCount() - 1); }
};

// The month of `start`'s year and month: every employee who joined on or before its last day and
// has not left before its first day, by type name and name, with his stored days. Lines of one
// employee on one date (a voucher's shifts) show as their total.
AttendanceMonth LoadAttendanceMonth(Connection& connection, const QDate& start);

// Replaces the month's stored attendance by `month`: every header dated in the month goes (the
// daily voucher's too), then one header per day with a non-zero value in any row, and a line per
// non-zero value with the row's rate and its AttendanceLineAmount. One transaction; a DbError
// leaves the stored month as it was (MasterGoneError for an employee another PC deleted).
void StoreAttendanceMonth(Connection& connection, const AttendanceMonth& month);
