// The lines of a fill whose cells are not made yet: FillLines keeps their texts as the fill gave
// them (shared, not copied) and makes a line's cells only when it comes into view (the grid's
// viewport, or the fixed columns kept in view, painting it; the lines within two pages of the
// current one as the keys move or the grid scrolls to a line), or when a member asks for a cell
// itself (item, a line's height). Reading and writing a waiting line's texts and colours,
// measuring them and widening the columns to them need no cells. A line is styled when it is
// made, as it would have been when written, and made as high as its wrapped texts need: until
// then it keeps the height of one text line, so that a fill of long names pays for the heights
// of the lines it shows.
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

namespace {

constexpr quint8 kMade = 1;

} // namespace

bool FlexGrid::Waiting(int row) const
{
    const int i = row - waiting_.first;
    return waiting_.count > 0 && i >= 0 && i < int(waiting_.state.size()) &&
           waiting_.state[std::size_t(i)] != kMade;
}

const QString* FlexGrid::WaitingTextAt(int row, int col) const
{
    const std::size_t i = std::size_t(row - waiting_.first);
    if (col < 0 || col >= Cols())
        return nullptr;
    if (std::size_t(col) < waiting_.written.size() && !waiting_.written[std::size_t(col)].empty() &&
        waiting_.written[std::size_t(col)][i].has_value())
        return &*waiting_.written[std::size_t(col)][i];
    const QStringList& texts = waiting_.lines[qsizetype(i)];
    const int at = col - waiting_.firstCol;
    return at >= 0 && at < texts.size() ? &texts[at] : nullptr;
}

QString FlexGrid::WaitingText(int row, int col) const
{
    const QString* text = WaitingTextAt(row, col);
    return text ? *text : QString();
}

void FlexGrid::WriteWaiting(int row, int col, const QString& text)
{
    // Kept apart by column, so that the fill's lines stay shared and a column written on every
    // line (the lines' numbers) costs a text each.
    if (waiting_.written.size() <= std::size_t(col))
        waiting_.written.resize(std::size_t(col) + 1);
    auto& column = waiting_.written[std::size_t(col)];
    if (column.empty())
        column.resize(waiting_.state.size());
    column[std::size_t(row - waiting_.first)] = text;
}

const std::vector<QColor>* FlexGrid::WaitingColours(int col, int role) const
{
    const auto& byColumn = waiting_.colours[role == SetForeRole ? 1 : 0];
    if (col < 0 || std::size_t(col) >= byColumn.size() || byColumn[std::size_t(col)].empty())
        return nullptr;
    return &byColumn[std::size_t(col)];
}

std::vector<QColor>& FlexGrid::WaitingColoursToSet(int col, int role)
{
    auto& byColumn = waiting_.colours[role == SetForeRole ? 1 : 0];
    if (byColumn.size() <= std::size_t(col))
        byColumn.resize(std::size_t(col) + 1);
    auto& column = byColumn[std::size_t(col)];
    if (column.empty())
        column.resize(waiting_.state.size());
    return column;
}

void FlexGrid::MakeLine(int row)
{
    if (!Waiting(row))
        return;
    const int cols = columnCount();
    const std::size_t i = std::size_t(row - waiting_.first);
    std::vector<GridCell*> cells;
    cells.reserve(std::size_t(cols));
    for (int c = 0; c < cols; ++c) {
        auto* cell = new GridCell;
        const QString text = WaitingText(row, c);
        if (!text.isEmpty())
            cell->setText(text);
        for (const int role : {SetBackRole, SetForeRole}) {
            if (const std::vector<QColor>* colours = WaitingColours(c, role))
                if (const QColor& colour = (*colours)[i]; colour.isValid())
                    cell->setData(role, colour);
        }
        StyleCell(*cell, row, c);
        cells.push_back(cell);
    }
    waiting_.state[i] = kMade;
    if (--waiting_.count == 0)
        waiting_ = {};
    // The line shows what it showed, or is about to be drawn: the views need not be told.
    {
        const QSignalBlocker quiet(model());
        for (int c = 0; c < cols; ++c)
            setItem(row, c, cells[std::size_t(c)]); // the table owns its items
    }
    FitWrappedLine(row); // as high as its wrapped texts need, now that it shows
}

void FlexGrid::MakeWaitingLines()
{
    for (int r = waiting_.first;
         waiting_.count > 0 && r < waiting_.first + int(waiting_.state.size()); ++r)
        MakeLine(r);
}

bool FlexGrid::MakeLinesAround(int row)
{
    if (waiting_.count == 0 || Bound())
        return false;
    const int before = waiting_.count;
    const int page = std::max(1, viewport()->height() / std::max(1, SingleLineHeight()));
    for (int r = std::max(row - 2 * page, 0); r <= row + 2 * page && waiting_.count > 0; ++r)
        MakeLine(r);
    if (waiting_.count == before)
        return false;
    updateGeometries();
    return true;
}

void FlexGrid::MakeLinesInView()
{
    if (waiting_.count == 0 || Bound())
        return;
    QHeaderView* rows = verticalHeader();
    int top = rows->logicalIndexAt(0);
    int bottom = rows->logicalIndexAt(viewport()->height() - 1);
    if (top < 0)
        top = 0;
    if (bottom < 0)
        bottom = Rows() - 1;
    for (int r = top; r <= bottom && waiting_.count > 0; ++r)
        MakeLine(r);
    if (Waiting(row_))
        MakeLine(row_);
}

void FlexGrid::LinesInserted(int at, int count)
{
    if (waiting_.count == 0 || at >= waiting_.first + int(waiting_.state.size()))
        return;
    if (at <= waiting_.first) {
        waiting_.first += count;
        return;
    }
    const std::size_t i = std::size_t(at - waiting_.first);
    waiting_.state.insert(waiting_.state.begin() + std::ptrdiff_t(i), std::size_t(count), kMade);
    for (int n = 0; n < count; ++n)
        waiting_.lines.insert(qsizetype(i), QStringList());
    for (auto& column : waiting_.written)
        if (!column.empty())
            column.insert(column.begin() + std::ptrdiff_t(i), std::size_t(count), std::nullopt);
    for (auto& byColumn : waiting_.colours)
        for (auto& column : byColumn)
            if (!column.empty())
                column.insert(column.begin() + std::ptrdiff_t(i), std::size_t(count), QColor());
}

void FlexGrid::LineRemoved(int at)
{
    if (waiting_.count == 0 || at >= waiting_.first + int(waiting_.state.size()))
        return;
    if (at < waiting_.first) {
        --waiting_.first;
        return;
    }
    const std::size_t i = std::size_t(at - waiting_.first);
    if (waiting_.state[i] != kMade && --waiting_.count == 0) {
        waiting_ = {};
        return;
    }
    waiting_.state.erase(waiting_.state.begin() + std::ptrdiff_t(i));
    waiting_.lines.removeAt(qsizetype(i));
    for (auto& column : waiting_.written)
        if (!column.empty())
            column.erase(column.begin() + std::ptrdiff_t(i));
    for (auto& byColumn : waiting_.colours)
        for (auto& column : byColumn)
            if (!column.empty())
                column.erase(column.begin() + std::ptrdiff_t(i));
}

void FlexGrid::LinesCut(int rows)
{
    while (waiting_.count > 0 && waiting_.first + int(waiting_.state.size()) > rows)
        LineRemoved(waiting_.first + int(waiting_.state.size()) - 1);
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint)
        MakeLinesInView();
    return QTableWidget::viewportEvent(event);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The fixed columns kept in view show the same lines as the cells beside them.
    if (event->type() == QEvent::Paint && fixedColumns_ && watched == fixedColumns_->viewport())
        MakeLinesInView();
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::keyboardSearch(const QString& search)
{
    // The search reads the lines' cells, all of them.
    MakeWaitingLines();
    QTableWidget::keyboardSearch(search);
}
