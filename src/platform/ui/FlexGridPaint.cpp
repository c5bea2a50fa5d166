// The paint: the cells drawn through the grid's delegate, the views drawn over them, and the
// frame that shows the focus.
#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Draws the cells of a wrapped column with their texts on at most two lines, and the titles of a
// grid that keeps them to their own lines so; the whole text shows as the cell's tool tip where
// it is shortened.
class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(FlexGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event && event->type() == QEvent::ToolTip) {
            const QString whole = index.data(Qt::DisplayRole).toString();
            if (grid_.ShownAs(whole, index.row(), index.column()) != whole) {
                QToolTip::showText(event->globalPos(), whole, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() >= grid_.FixedRows() && grid_.ColWordWrap(index.column()))
            option->features |= QStyleOptionViewItem::WrapText;
        // Shaped from the cell's own text: the delegate's display text has its line breaks made
        // line separators already, and a title kept to its lines parts at its own breaks.
        const QString whole = index.data(Qt::DisplayRole).toString();
        const QString shown = grid_.ShownAs(whole, index.row(), index.column());
        if (shown != whole)
            option->text = shown;
    }

private:
    const FlexGrid& grid_;
};

} // namespace

QStyledItemDelegate* MakeCellDelegate(FlexGrid& grid)
{
    return new CellDelegate(grid);
}

// A view over the same rows drawn over the cells: it shows what must stay in place, takes no
// focus and lets the mouse through to the grid.
QTableView* FlexGrid::MakeOverlay()
{
    auto* view = new OverlayView(this);
    view->setModel(model());
    view->setItemDelegate(itemDelegate()); // the grid's own, shared
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrap(false);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->hide();
    return view;
}

bool FlexGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        ++measures_; // the texts' widths are measured again
        ForgetScans();
    }
    const bool done = QTableWidget::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    return done;
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    update();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    update();
}
