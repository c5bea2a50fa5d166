// The monthly attendance grid over a FlexGrid: seven fixed columns (row number, code, name, type,
// T. Days, Rate, Amount) and one column per day. It shows an AttendanceMonth, reads it back, keeps
// each row's totals (T. Days = the day cells' sum; Amount = what the row's lines are paid at its
// rate, AttendanceAmount; both "#0.00") and hides the rows of other employee types.
#pragma once

#include "payroll/common/AttendanceMonth.h"

#include <QString>
#include <utility>
#include <vector>

class FlexGrid;

class AttendanceMonthGrid
{
public:
    enum Column
    {
        colRowNo,
        colCode,
        colName,
        colType,
        colTotalDays,
        colRate,
        colAmount,
        colFirstDay,
    };

    explicit AttendanceMonthGrid(FlexGrid& grid) : m_grid(grid) {}

    // Columns, titles, widths and colours for a month of `days` days, with one empty row.
    void GridDimAndTitle(int days);
    // The month's rows (one empty row when it has none), numbered and totalled.
    void Show(const AttendanceMonth& month);
    // The month as the grid holds it, hidden rows included.
    AttendanceMonth Month() const;
    // Shows only the rows of that type; every row when `type` is empty.
    void ShowSelectedTypeRows(const QString& type);
    // Each row's T. Days and Amount.
    void GetRowTotals();
    // T. Days and Amount summed over the shown rows.
    std::pair<double, double> ShownTotals() const;
    // Writes `text` into every selected day cell, hidden rows inside the selection included.
    void FillSelection(const QString& text);
    bool HasEmployeeRow() const;

private:
    void Colour();
    int DayCount() const;
    // The values of the row's day cells, 0 for an empty one.
    std::vector<double> DaysOfRow(int row) const;

    FlexGrid& m_grid;
    QDate m_start;
};
