// What the grid's files share beside FlexGrid.h: the cell item, the colour roles, the views drawn
// over the cells and the delegate that draws them.
#pragma once
#include "platform/ui/FlexGrid.h"

#include <QScrollBar>
#include <QTableView>
#include <QTableWidgetItem>

#include <QStyledItemDelegate>

// A view drawn over the grid's cells. It scrolls across as far as the grid does, which may go past
// its own columns' end (see FlexGrid::updateGeometries).
class OverlayView : public QTableView
{
public:
    using QTableView::QTableView;
    int scrollEnd = 0;

protected:
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        if (horizontalScrollBar()->maximum() < scrollEnd)
            horizontalScrollBar()->setMaximum(scrollEnd);
    }
};

// A cell with the widths of its text, measured once for the text it holds.
class GridCell : public QTableWidgetItem
{
public:
    QTableWidgetItem* clone() const override { return new GridCell(*this); }

    QString measured; // the text the widths are of
    int generation = -1;
    int whole = 0;
    int word = 0;
};

// Colours a form set, kept apart from the painted background so that "unset" stays readable.
constexpr int SetBackRole = Qt::UserRole + 1;
constexpr int SetForeRole = Qt::UserRole + 2;

// The alignment of a cell of a column aligned `flex` (flexAlign...) holding `text`.
Qt::Alignment AlignmentOf(int flex, const QString& text);

// The grid's delegate: a wrapped column's texts on at most two lines, titles kept to their lines.
QStyledItemDelegate* MakeCellDelegate(FlexGrid& grid);
