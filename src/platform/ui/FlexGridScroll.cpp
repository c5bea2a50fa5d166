// The scrolling: the titles and the kept columns drawn in place over the cells, and the cells
// scrolled across only to where a column begins.
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

int FlexGrid::TitlesHeight() const
{
    int height = 0;
    for (int r = 0; r < fixedRows_ && r < Rows(); ++r) {
        if (!isRowHidden(r))
            height += rowHeight(r);
    }
    return height;
}

void FlexGrid::UpdateTitles()
{
    UpdateFixedCols();
    const int height = TitlesHeight();
    if (height == 0) {
        titles_->hide();
        return;
    }
    for (int c = 0; c < Cols(); ++c) {
        titles_->setColumnHidden(c, isColumnHidden(c));
        titles_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < fixedRows_ && r < Rows(); ++r) {
        titles_->setRowHidden(r, isRowHidden(r));
        titles_->setRowHeight(r, rowHeight(r));
    }
    titles_->verticalScrollBar()->setValue(0);
    titles_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    const QRect cells = viewport()->geometry();
    titles_->setGeometry(cells.x(), cells.y(), cells.width(), std::min(height, cells.height()));
    titles_->show();
}

int FlexGrid::KeptCols() const
{
    if (frozenCols_ <= fixedCols_)
        return fixedCols_;
    int width = 0;
    for (int c = 0; c < frozenCols_ && c < Cols(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return 2 * width < viewport()->width() ? frozenCols_ : fixedCols_;
}

int FlexGrid::FixedColsWidth() const
{
    if (horizontalScrollBar()->value() == 0)
        return 0; // the fixed columns are where they belong
    int width = 0;
    const int kept = KeptCols();
    for (int c = 0; c < kept && c < Cols(); ++c) {
        if (!isColumnHidden(c))
            width += columnWidth(c);
    }
    return width;
}

// The fixed columns are drawn again at the left edge while the cells are scrolled across, rows in
// step with the cells; their corner with the fixed rows stays over both.
void FlexGrid::UpdateFixedCols()
{
    if (!fixedColumns_)
        return;
    const int width = FixedColsWidth();
    if (width == 0) {
        fixedColumns_->hide();
        corner_->hide();
        return;
    }
    const QRect cells = viewport()->geometry();
    const int kept = KeptCols();
    for (QTableView* view : {fixedColumns_, corner_}) {
        for (int c = 0; c < Cols(); ++c) {
            view->setColumnHidden(c, c >= kept || isColumnHidden(c));
            if (c < kept)
                view->setColumnWidth(c, columnWidth(c));
        }
        view->horizontalScrollBar()->setValue(0);
    }
    for (int r = 0; r < Rows(); ++r) {
        fixedColumns_->setRowHidden(r, isRowHidden(r));
        fixedColumns_->setRowHeight(r, rowHeight(r));
    }
    fixedColumns_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    fixedColumns_->setGeometry(cells.x(), cells.y(), std::min(width, cells.width()),
                               cells.height());
    fixedColumns_->show();
    const int height = TitlesHeight();
    if (height == 0) {
        corner_->hide();
        return;
    }
    for (int r = 0; r < Rows(); ++r) {
        corner_->setRowHidden(r, r >= fixedRows_ || isRowHidden(r));
        if (r < fixedRows_)
            corner_->setRowHeight(r, rowHeight(r));
    }
    corner_->verticalScrollBar()->setValue(0);
    corner_->setGeometry(cells.x(), cells.y(), std::min(width, cells.width()),
                         std::min(height, cells.height()));
    corner_->show();
}

QPoint FlexGrid::Unscrolled(QPoint at) const
{
    int left = 0;
    const int kept = KeptCols();
    for (int c = 0; c < kept && c < Cols(); ++c) {
        if (isColumnHidden(c))
            continue;
        if (at.x() < left + columnWidth(c))
            return {columnViewportPosition(c) + at.x() - left, at.y()};
        left += columnWidth(c);
    }
    return at;
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    MakeLinesAround(index.row()); // the lines it stands among take their heights first
    const int across = horizontalScrollBar()->value();
    if (index.row() < fixedRows_) {
        // Fixed rows are always in view; only the columns follow.
        const int value = verticalScrollBar()->value();
        QTableWidget::scrollTo(index, hint);
        verticalScrollBar()->setValue(value);
        ScrollAcrossTo(index.column(), across);
        return;
    }
    QTableWidget::scrollTo(index, hint);
    // A row scrolled beneath the titles is brought down just below them.
    if (visualRect(index).top() < TitlesHeight())
        ScrollBelowTitles(index.row());
    ScrollAcrossTo(index.column(), across);
}

int FlexGrid::ShownWidth(int from, int to) const
{
    int width = 0;
    for (int c = std::max(from, 0); c < to && c < Cols(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

int FlexGrid::ColumnStopAtLeast(int offset) const
{
    int stop = 0;
    for (int c = KeptCols(); c < Cols(); ++c) {
        if (stop >= offset)
            return stop;
        if (!isColumnHidden(c))
            stop += columnWidth(c);
    }
    return std::max(stop, offset);
}

// The cells scrolled across from `from`: no further than brings the column whole into view, right
// of the kept columns, and only to where a column begins at their edge, so that none shows cut
// beneath them. A frozen column is shown where it belongs, the grid at its left edge.
void FlexGrid::ScrollAcrossTo(int col, int from)
{
    QScrollBar* bar = horizontalScrollBar();
    const int kept = KeptCols();
    if (col < kept) {
        bar->setValue(col >= fixedCols_ ? 0 : from);
        return;
    }
    const int left = ShownWidth(kept, col); // where the cells stand with the column first
    const int right = left + (isColumnHidden(col) ? 0 : columnWidth(col));
    const int room = viewport()->width() - ShownWidth(0, kept);
    int value = from;
    if (left < value)
        value = left;
    else if (right - value > room)
        value = std::min(ColumnStopAtLeast(right - room), left);
    bar->setValue(value);
}

// Scrolled to its end, the cells stand where a column begins right of the kept columns, which may
// leave room after the last column: the range runs to that column.
void FlexGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    QScrollBar* bar = horizontalScrollBar();
    const int end = bar->maximum() > 0 ? ColumnStopAtLeast(bar->maximum()) : bar->maximum();
    if (end > bar->maximum())
        bar->setMaximum(end);
    if (auto* titles = static_cast<OverlayView*>(titles_)) {
        titles->scrollEnd = end;
        if (titles->horizontalScrollBar()->maximum() < end)
            titles->horizontalScrollBar()->setMaximum(end);
        titles->horizontalScrollBar()->setValue(bar->value());
    }
}

void FlexGrid::ScrollBelowTitles(int row)
{
    const int top = verticalHeader()->sectionPosition(row) - TitlesHeight();
    verticalScrollBar()->setValue(std::max(top, 0));
}

int FlexGrid::TopRow() const
{
    const int shown = rowAt(TitlesHeight());
    return std::max(shown, fixedRows_);
}

void FlexGrid::SetTopRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    ScrollBelowTitles(row);
}
