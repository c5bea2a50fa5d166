/*
 * Shows an AttendanceMonth in a grid and reads it back after editing. Show sizes the columns to
 * the month, fills the cells and works out the totals; Month turns the cell texts into rows again,
 * so between the two calls the grid itself holds the data. Filtering by employee type only sets
 * row heights to 0, which ShownTotals takes as hidden while Month ignores it. Totals are cell text
 * too, so GetRowTotals has to run after the days or rates change and before ShownTotals.
 */
#include "payroll/common/AttendanceMonthGrid.h"

#include "payroll/common/PayrollAmounts.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "shell/helpers/NumberFormat.h"

#include <QColor>
#include <QTableWidgetSelectionRange>
#include <algorithm>

namespace {

constexpr int kAttenRowHeight = 285;
const QColor AttenFixedBack(0xFF, 0xC0, 0x80); // light orange

// The name column holds about half of a long name (50 letters) on each of its two text lines; a
// longer one shows its beginning and its last word (FlexGrid::SetColWordWrap), so that names alike
// but for their last word stay apart.
constexpr int kNameLettersPerLine = 22;

int NameColumnTwips(const FlexGrid& grid)
{
    // Measured with the widest-looking plain letter in the grid's own font, so the column follows
    // a font change but never falls below 2000 twips.
    const int letters =
        grid.fontMetrics().horizontalAdvance(QString(kNameLettersPerLine, QLatin1Char('A')));
    return std::max(2000, ToTwips(grid.ColumnWidthFor(letters)));
}

QString AttenTwoDecimals(double value)
{
    return FormatNumber(value, 2);
}

} // namespace

int AttendanceMonthGrid::DayCount() const
{
    // Derived from the column count, so nothing may be added after the last day column without
    // changing this.
    return m_grid.Cols() - colFirstDay;
}

void AttendanceMonthGrid::GridDimAndTitle(int days)
{
    // Starts with the title row and one empty row; Show sets the real number of rows afterwards.
    m_grid.SetRows(2);
    m_grid.SetCols(colFirstDay + days);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(colFirstDay);
    m_grid.ResetLines(1);
    m_grid.SetColWordWrap(colName, true);
    const struct
    {
        int col;
        const char* title;
        int width;
    } fixed[] = {{colRowNo, "", 400},
                 {colCode, "Code", 0},
                 {colName, "Name", NameColumnTwips(m_grid)},
                 {colType, "Emp. Type", 1000},
                 {colTotalDays, "T. Days", 800},
                 {colRate, "Rate", 900},
                 {colAmount, "Amount", 1100}};
    for (const auto& f : fixed) {
        m_grid.SetTextMatrix(0, f.col, QString::fromLatin1(f.title));
        m_grid.SetColWidth(f.col, f.width);
        // The comparison relies on column order: the total, rate and amount columns must come
        // after the name and type columns to be aligned right.
        m_grid.SetColAlignment(f.col,
                               f.col >= colTotalDays ? flexAlignRightCenter : flexAlignLeftCenter);
    }
    for (int d = 1; d <= days; ++d) {
        // Day 1 stands in colFirstDay itself, so day 31 is 30 columns further on.
        const int col = colFirstDay + d - 1;
        m_grid.SetTextMatrix(0, col, QString::number(d));
        m_grid.SetColWidth(col, 600);
        m_grid.SetColAlignment(col, flexAlignRightCenter);
    }
    Colour();
}

// The colours follow the column only: the employee's own cells light orange, the days white.
void AttendanceMonthGrid::Colour()
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = colCode; c < m_grid.Cols(); ++c) {
            m_grid.SetCellBackColorAt(r, c, c < colFirstDay ? AttenFixedBack : QColor(Qt::white));
            m_grid.SetCellForeColorAt(r, c, QColor(Qt::black));
        }
}

void AttendanceMonthGrid::Show(const AttendanceMonth& month)
{
    // Kept because the cells hold day numbers only; Month needs it to give the rows their date.
    m_start = month.Start;
    // Drawing is off while the cells are filled and is turned on again at the end. An early return
    // added in between would leave the grid frozen.
    m_grid.SetRedraw(false);
    GridDimAndTitle(month.DayCount());
    // Only this month's rows: none of the month shown before stays behind (a month without
    // employees keeps the one empty row).
    m_grid.ResetLines(static_cast<int>(month.Rows.size()));
    int r = 1;
    for (const AttendanceRow& row : month.Rows) {
        m_grid.SetTextMatrix(r, colRowNo, QString::number(r));
        m_grid.SetTextMatrix(r, colCode, QString::number(row.Code));
        m_grid.SetTextMatrix(r, colName, row.Name);
        m_grid.SetTextMatrix(r, colType, row.TypeName);
        m_grid.SetTextMatrix(r, colRate, AttenTwoDecimals(row.Rate));
        // A day without attendance is shown blank and reads back as 0 in DaysOfRow; 0.5 is shown
        // as "0.50".
        for (size_t d = 0; d < row.Days.size(); ++d)
            m_grid.SetTextMatrix(r, colFirstDay + static_cast<int>(d),
                                 row.Days[d] == 0 ? QString() : AttenTwoDecimals(row.Days[d]));
        m_grid.SetRowHeight(r, kAttenRowHeight);
        ++r;
    }
    // GridDimAndTitle coloured the grid while it had a single row, so the rows added since need it
    // again. The totals come last because they are read from the filled cells.
    Colour();
    GetRowTotals();
    m_grid.SetRedraw(true);
}

std::vector<double> AttendanceMonthGrid::DaysOfRow(int row) const
{
    std::vector<double> days;
    for (int d = 0; d < DayCount(); ++d)
        days.push_back(ValueOfText(m_grid.TextMatrix(row, colFirstDay + d)));
    return days;
}

AttendanceMonth AttendanceMonthGrid::Month() const
{
    AttendanceMonth month;
    month.Start = m_start;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        // Skips the empty row that a month without employees keeps. Rows hidden by the type filter
        // are still returned, which matters because StoreAttendanceMonth replaces the whole month:
        // leaving them out would delete their attendance.
        if (m_grid.TextMatrix(r, colName).trimmed().isEmpty())
            continue;
        AttendanceRow row;
        row.Code = m_grid.TextMatrix(r, colCode).toLongLong();
        row.Name = m_grid.TextMatrix(r, colName);
        row.TypeName = m_grid.TextMatrix(r, colType);
        // Read from the cell text, so the rate is the two-decimal figure shown, not the one first
        // loaded.
        row.Rate = ValueOfText(m_grid.TextMatrix(r, colRate));
        row.Days = DaysOfRow(r);
        month.Rows.push_back(std::move(row));
    }
    return month;
}

bool AttendanceMonthGrid::HasEmployeeRow() const
{
    // Looking at row 1 is enough: Show fills from there down, and only a month without employees
    // leaves it blank.
    return m_grid.Rows() > 1 && !m_grid.TextMatrix(1, colName).trimmed().isEmpty();
}

void AttendanceMonthGrid::ShowSelectedTypeRows(const QString& type)
{
    for (int r = 1; r < m_grid.Rows(); ++r) {
        // An empty type shows every row; otherwise the whole type name must match, in upper or
        // lower case.
        const bool shown =
            type.isEmpty() || m_grid.TextMatrix(r, colType).compare(type, Qt::CaseInsensitive) == 0;
        m_grid.SetRowHeight(r, shown ? kAttenRowHeight : 0);
    }
}

void AttendanceMonthGrid::GetRowTotals()
{
    for (int r = 1; r < m_grid.Rows(); ++r) {
        if (m_grid.TextMatrix(r, colName).trimmed().isEmpty())
            continue;
        const std::vector<double> days = DaysOfRow(r);
        double total = 0;
        // Summed with AddToPaise, as the loaded shifts and ShownTotals are, so the totals are all
        // built up by the same steps.
        for (const double day : days)
            total = AddToPaise(total, day);
        m_grid.SetTextMatrix(r, colTotalDays, AttenTwoDecimals(total));
        // Paid day by day, as the lines "&Update" stores are.
        m_grid.SetTextMatrix(
            r, colAmount,
            AttenTwoDecimals(AttendanceAmount(days, ValueOfText(m_grid.TextMatrix(r, colRate)))));
    }
}

std::pair<double, double> AttendanceMonthGrid::ShownTotals() const
{
    double days = 0;
    double amount = 0;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        // Height 0 is the mark ShowSelectedTypeRows leaves on filtered rows, so the sums cover
        // just the type on view.
        if (m_grid.RowHeight(r) == 0)
            continue;
        days = AddToPaise(days, ValueOfText(m_grid.TextMatrix(r, colTotalDays)));
        amount = AddToPaise(amount, ValueOfText(m_grid.TextMatrix(r, colAmount)));
    }
    return {days, amount};
}

void AttendanceMonthGrid::FillSelection(const QString& text)
{
    // A selection may have been dragged upwards or to the left, so the current cell can be at
    // either end of it.
    const int top = std::min(m_grid.Row(), m_grid.RowSel());
    const int bottom = std::max(m_grid.Row(), m_grid.RowSel());
    // Keeps the text out of the employee's own columns. If the selection lies wholly in them, left
    // ends up greater than right and nothing is written.
    const int left = std::max<int>(colFirstDay, std::min(m_grid.Col(), m_grid.ColSel()));
    const int right = std::max(m_grid.Col(), m_grid.ColSel());
    for (int r = std::max(1, top); r <= bottom && r < m_grid.Rows(); ++r) {
        if (m_grid.TextMatrix(r, colName).trimmed().isEmpty())
            continue;
        // Only the day cells change here; the row's total and amount stay as they were until
        // GetRowTotals runs.
        for (int c = left; c <= right && c < m_grid.Cols(); ++c)
            m_grid.SetTextMatrix(r, c, text);
    }
}
