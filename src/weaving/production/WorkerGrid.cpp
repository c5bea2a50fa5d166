#include "weaving/production/WorkerGrid.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "shell/forms/GridLineEntry.h"
#include "shell/helpers/NumberFormat.h"

#include <QLineEdit>
#include <QStyle>

namespace {

const QColor WorkerGridBackColour(0xFF, 0xE0, 0xC0); // &HC0E0FF

// The widest total a title shows: a taka's metres, to the paisa.
const QString WidestTotal = QStringLiteral("Totals = 9999.99");

} // namespace

WorkerGrid::WorkerGrid(Form& form, FlexGrid& grid, QLineEdit* box)
    : QObject(&form), m_form(form), m_grid(grid), m_box(box)
{
    m_box->hide();
    // A weaver's title keeps to two lines, the name and the totals: a long name shows its
    // beginning and its end, and leaves the days their room.
    m_grid.SetTitleLinesKept(true);
    // Metres typed and left by Tab or a click elsewhere (a button, Save) are written as Enter
    // writes them.
    WriteFloatingBoxOnLeave(form, grid, box, [this] { WriteBox(); });
    // The grid reached from another control stands on a weaver's cell (the first weaver's where
    // it stood on the day or its total) and says nothing; the box shows over the current cell
    // and moves along with it; Enter or a typed figure gives it the focus.
    ShowFloatingBoxOnGridFocus(
        form, grid, box, [this](int col) { return IsWorkerCol(col); }, FirstWorkerCol(),
        [this] { return ShowBoxOverCurrentCell(); });
    form.On(&grid).RowColChange([this] {
        if (GridHoldsFocus(m_grid))
            ShowBoxOverCurrentCell();
    });
    TypeIntoFloatingBoxFromGrid(form, grid, box, [this] { return ShowBoxOverCurrentCell(); });
    Clear();
    // Wide enough for the date, two weavers and the totals without scrolling across.
    const int figure = m_grid.ColumnWidthFor(m_grid.fontMetrics().horizontalAdvance(WidestTotal));
    m_grid.setMinimumWidth(ToPixels(285 + 1150) + 3 * figure + 2 * m_grid.frameWidth() +
                           m_grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The grid laid out anew in its window: the columns share the width it now has.
    connect(&m_grid, &FlexGrid::Resized, this, [this] { FitColumns(); });
}

void WorkerGrid::FitColumns()
{
    if (m_fitting || m_grid.Cols() != TotalsCol() + 1)
        return;
    m_fitting = true;
    const QFontMetrics metrics = m_grid.fontMetrics();
    // Each column at least as wide as its total; a weaver's as wide as his name where the grid
    // has the room, the widest given up first where it has not (the name then shows its ends).
    const int figure = m_grid.ColumnWidthFor(metrics.horizontalAdvance(WidestTotal));
    QList<int> widths;
    for (const GridWorker& worker : m_workers)
        widths << std::max(figure, m_grid.ColumnWidthFor(metrics.horizontalAdvance(worker.Name)));
    const int totals = figure;
    // Before the grid stands in its window its columns ask for what they need.
    if (m_grid.isVisible()) {
        int columns = 0;
        for (int c = 0; c < m_grid.Cols(); ++c)
            if (!m_grid.isColumnHidden(c))
                columns += m_grid.columnWidth(c);
        const int chrome = m_grid.ColumnsWidth() - columns;
        int over = chrome + m_grid.columnWidth(0) + m_grid.columnWidth(1) + totals - m_grid.width();
        for (const int width : widths)
            over += width;
        for (; over > 0; --over) {
            int widest = -1;
            for (int i = 0; i < widths.size(); ++i)
                if (widths[i] > figure && (widest < 0 || widths[i] > widths[widest]))
                    widest = i;
            if (widest < 0)
                break; // more weavers than the grid has room for: it scrolls across
            --widths[widest];
        }
    }
    // The row first: a column set narrow is measured against the titles' height.
    m_grid.SetRowHeight(0, std::max(500, ToTwips(m_grid.TitleRowHeight(2))));
    widths << totals;
    for (int i = 0; i < widths.size(); ++i)
        if (m_grid.columnWidth(FirstWorkerCol() + i) != widths[i])
            m_grid.SetColWidth(FirstWorkerCol() + i, ToTwips(widths[i]));
    m_fitting = false;
}

void WorkerGrid::Clear()
{
    m_grid.SetRows(2);
    m_grid.SetFixedRows(1);
    m_days = {QDate()};
    m_workers.clear();
    m_grid.SetCols(3);
    m_grid.ResetLines(1);
    for (int c = 0; c < m_grid.Cols(); ++c)
        m_grid.SetTextMatrix(0, c, QString());
    SetWorkers({});
    m_box->hide();
}

void WorkerGrid::SetWorkers(const QList<GridWorker>& workers)
{
    // Rows keep their cells in the columns that remain: the grid only grows or shrinks at the end.
    m_workers = workers;
    m_grid.SetCols(TotalsCol() + 1);
    m_grid.SetFixedCols(2);
    m_grid.SetColWidth(0, 285);
    // Wide enough for a day in the short date format ("01-May-10").
    m_grid.SetColWidth(1, 1150);
    m_grid.SetColAlignment(0, flexAlignLeftCenter);
    m_grid.SetColAlignment(1, flexAlignLeftCenter);
    for (int c = 2; c <= TotalsCol(); ++c)
        m_grid.SetColAlignment(c, flexAlignCenterCenter);
    m_grid.SetTextMatrix(0, 0, QString());
    m_grid.SetTextMatrix(0, 1, QStringLiteral("Date"));
    for (int i = 0; i < m_workers.size(); ++i)
        m_grid.SetTextMatrix(0, FirstWorkerCol() + i, m_workers[i].Name);
    m_grid.SetTextMatrix(0, TotalsCol(), QStringLiteral("DATE  TOTALS"));
    FitColumns();
    NumberRows();
    Colours();
}

void WorkerGrid::AddWorker(const GridWorker& worker)
{
    const int col = TotalsCol();
    m_workers.append(worker);
    m_grid.SetCols(TotalsCol() + 1);
    m_grid.SetColAlignment(TotalsCol(), flexAlignCenterCenter);
    FitColumns();
    m_grid.SetTextMatrix(0, TotalsCol(), QStringLiteral("DATE  TOTALS\r\nTotals : "));
    m_grid.SetTextMatrix(0, col, worker.Name);
    for (int r = 1; r < m_grid.Rows(); ++r) {
        m_grid.SetTextMatrix(r, col, QString());
        RowTotal(r);
    }
    Colours();
}

void WorkerGrid::NumberRows()
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        m_grid.SetTextMatrix(r, 0, QString::number(r));
}

void WorkerGrid::Colours()
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = 1; c <= TotalsCol(); ++c) {
            const bool fixed = c == 1 || c == TotalsCol();
            m_grid.SetCellBackColorAt(r, c, fixed ? WorkerGridBackColour : QColor(Qt::white));
            if (c == 1)
                m_grid.SetCellForeColorAt(r, c, Qt::black);
        }
}

void WorkerGrid::WriteDate(int row, const QDate& day)
{
    m_days[row - 1] = day;
    m_grid.SetTextMatrix(row, 1, day.isValid() ? FormatDate(day) : QString());
}

void WorkerGrid::BuildDateRows(const QDate& start, const QDate& folding)
{
    const qint64 days = std::abs(start.daysTo(folding));
    m_grid.SetRows(int(days) + 2);
    m_days.resize(int(days) + 1);
    for (int r = 1; r < m_grid.Rows(); ++r) {
        if (r > 1)
            for (int c = FirstWorkerCol(); c <= TotalsCol(); ++c)
                m_grid.SetTextMatrix(r, c, QString());
        WriteDate(r, start.addDays(r - 1));
        RowTotal(r);
    }
    NumberRows();
    Colours();
    GridTotals();
}

void WorkerGrid::LoadLines(const QList<WorkerMetres>& lines)
{
    // Only this taka's days: nothing of the taka shown before stays.
    m_grid.ResetLines(1);
    m_days = {QDate()};
    int row = 0;
    QDate previous;
    for (const WorkerMetres& line : lines) {
        if (row == 0 || line.Day != previous) {
            ++row;
            if (row >= m_grid.Rows()) {
                m_grid.SetRows(row + 1);
                m_days.append(QDate());
            }
            WriteDate(row, line.Day);
            m_grid.SetTextMatrix(row, 1, FormatDate(line.Day, QStringLiteral("dd-mm-yy")));
            previous = line.Day;
        }
        for (int i = 0; i < m_workers.size(); ++i)
            if (m_workers[i].Code == line.WorkerCode)
                m_grid.SetTextMatrix(row, FirstWorkerCol() + i, FormatNumber(line.Mtrs, 2));
        RowTotal(row);
    }
    NumberRows();
    Colours();
    GridTotals();
}

int WorkerGrid::DayRows() const
{
    return m_grid.Rows() - 1;
}

QDate WorkerGrid::RowDate(int row) const
{
    return m_days.value(row - 1);
}

void WorkerGrid::DeleteRow(int row)
{
    if (DayRows() <= 1) {
        for (int c = 1; c <= TotalsCol(); ++c)
            m_grid.SetTextMatrix(1, c, QString());
        m_days = {QDate()};
    } else {
        m_grid.RemoveItem(row);
        m_days.removeAt(row - 1);
    }
    NumberRows();
    Colours();
    GridTotals();
}

QString WorkerGrid::Cell(int row, int col) const
{
    return m_grid.TextMatrix(row, col);
}

void WorkerGrid::SetCell(int row, int col, const QString& text)
{
    m_grid.SetTextMatrix(row, col, text);
}

void WorkerGrid::RowTotal(int row)
{
    double total = 0;
    for (int c = FirstWorkerCol(); c < TotalsCol(); ++c)
        total += ValueOfText(m_grid.TextMatrix(row, c).trimmed());
    m_grid.SetTextMatrix(row, TotalsCol(), FormatNumber(total, 2));
}

void WorkerGrid::GridTotals()
{
    double grand = 0;
    for (int c = FirstWorkerCol(); c < TotalsCol(); ++c) {
        double sum = 0;
        for (int r = 1; r < m_grid.Rows(); ++r)
            sum += ValueOfText(m_grid.TextMatrix(r, c).trimmed());
        sum = RoundToPaise(sum);
        grand += sum;
        m_grid.SetTextMatrix(0, c,
                             m_workers[c - FirstWorkerCol()].Name +
                                 QStringLiteral("\r\nTotals = ") + FormatNumber(sum, 2));
    }
    m_metresTotal = RoundToPaise(grand);
    m_grid.SetTextMatrix(0, TotalsCol(),
                         QStringLiteral("Date Totals\r\nTotals = ") + FormatNumber(grand, 2));
    if (TotalsChanged)
        TotalsChanged(m_metresTotal);
}

QList<WorkerMetres> WorkerGrid::Lines() const
{
    QList<WorkerMetres> lines;
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = FirstWorkerCol(); c < TotalsCol(); ++c) {
            const double metres = ValueOfText(m_grid.TextMatrix(r, c).trimmed());
            if (metres != 0)
                lines.append({r, RowDate(r), m_workers[c - FirstWorkerCol()].Code, metres});
        }
    return lines;
}

void WorkerGrid::ShowBoxAt(int row, int col)
{
    m_grid.SetRow(row);
    m_grid.SetCol(col);
    PlaceFloatingBox(m_grid, m_box);
}

bool WorkerGrid::ShowBoxOverCurrentCell()
{
    if (m_grid.Row() < 1 || !IsWorkerCol(m_grid.Col())) {
        m_box->hide();
        return false;
    }
    LayFloatingBox(m_grid, m_box);
    return true;
}

bool WorkerGrid::WriteBox()
{
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    if (!IsWorkerCol(col))
        return false;
    const QString text = m_box->text();
    if (col == TotalsCol() - 1) {
        // The last weaver's cell takes the text as typed; what is no number counts as 0.
        m_grid.SetTextMatrix(row, col, text);
    } else {
        if (!text.trimmed().isEmpty() && !IsNumericText(text)) {
            MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
            m_box->clear();
            return false;
        }
        m_grid.SetTextMatrix(row, col, text.trimmed());
    }
    RowTotal(row);
    GridTotals();
    return true;
}

void WorkerGrid::EnterInBox()
{
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    if (!WriteBox())
        return;
    if (col < TotalsCol() - 1) {
        ShowBoxAt(row, col + 1);
        return;
    }
    if (row < DayRows()) {
        ShowBoxAt(row + 1, FirstWorkerCol());
        return;
    }
    m_box->clear();
    m_box->hide();
    if (LastCellDone)
        LastCellDone();
}
