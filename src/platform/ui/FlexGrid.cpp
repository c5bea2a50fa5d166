#include "platform/ui/FlexGrid.h"

#include "platform/ui/FlexGridParts.h"
#include "platform/ui/Twips.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Across, the grid stands only where a column begins right of the kept columns (scrollTo).
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setItemDelegate(MakeCellDelegate(*this));
    setItemPrototype(new GridCell);
    setTabKeyNavigation(false);
    cells_ = model();
    FillCells();

    titles_ = MakeOverlay();
    fixedColumns_ = MakeOverlay();
    fixedColumns_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    corner_ = MakeOverlay();
    fixedColumns_->viewport()->installEventFilter(this); // its lines are made before drawn
    // The title rows wrap a title at its blanks when it is wider than its column.
    titles_->setWordWrap(true);
    corner_->setWordWrap(true);
    viewport()->stackUnder(titles_);
    titles_->stackUnder(fixedColumns_);
    fixedColumns_->stackUnder(corner_);
    // The table raises its cell signals by looking its items up, which bound rows have none of:
    // the grid raises them itself, from cells and bound rows alike.
    disconnect(this, &QAbstractItemView::pressed, this, nullptr);
    disconnect(this, &QAbstractItemView::clicked, this, nullptr);
    disconnect(this, &QAbstractItemView::doubleClicked, this, nullptr);
    disconnect(this, &QAbstractItemView::activated, this, nullptr);
    disconnect(this, &QAbstractItemView::entered, this, nullptr);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& at) { emit cellPressed(at.row(), at.column()); });
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& at) { emit cellClicked(at.row(), at.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& at) { emit cellDoubleClicked(at.row(), at.column()); });
    connect(this, &QAbstractItemView::activated, this,
            [this](const QModelIndex& at) { emit cellActivated(at.row(), at.column()); });
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex& at) { emit cellEntered(at.row(), at.column()); });
    ShowModel(cells_);
    setCurrentIndex(model()->index(row_, col_));
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, titles_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateFixedCols(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixedColumns_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        UpdateTitles();
        updateGeometry(); // the grid asks for the width of its columns
    });
    // A line grown higher moves no title: only the fixed columns kept in view follow it.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        if (row < fixedRows_) {
            UpdateTitles();
            UpdateTextLines();
        } else if (fixedColumns_->isVisible())
            fixedColumns_->setRowHeight(row, size);
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { UpdateTitles(); });
    UpdateTitles();
}

// Shows the cells or the bound rows; the current cell follows the user on either.
void FlexGrid::ShowModel(QAbstractItemModel* shown)
{
    if (model() != shown)
        QTableView::setModel(shown); // the table's own setModel refuses any model but its cells
    titles_->setModel(shown);
    fixedColumns_->setModel(shown);
    corner_->setModel(shown);
    // Each view's headers take their sections from the model shown now, not at a later layout
    // pass: rows added before that pass would be counted twice and show as empty rows.
    for (QTableView* view : {static_cast<QTableView*>(this), titles_, fixedColumns_, corner_}) {
        view->verticalHeader()->doItemsLayout();
        view->horizontalHeader()->doItemsLayout();
    }
    disconnect(followCurrent_);
    followCurrent_ = connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                             [this](const QModelIndex& current) {
                                 CurrentChangedByUser(current.row(), current.column());
                             });
}

bool FlexGrid::Bound() const
{
    return model() != cells_;
}

int FlexGrid::Rows() const
{
    return model()->rowCount();
}

int FlexGrid::Cols() const
{
    return model()->columnCount();
}

void FlexGrid::RightClickCurrentCell()
{
    QRect cell = visualRect(currentIndex());
    if (!currentIndex().isValid() || !viewport()->rect().intersects(cell))
        cell = QRect(viewport()->rect().topLeft(), QSize(1, TitlesHeight() + 1));
    const QPoint at = cell.center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &release);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        RightClickCurrentCell();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

int FlexGrid::FirstShownLine() const
{
    for (int r = fixedRows_; r < Rows(); ++r)
        if (!isRowHidden(r))
            return r;
    return -1;
}

int FlexGrid::ShownCellColumn(int col) const
{
    if (col >= fixedCols_ && col < Cols() && !isColumnHidden(col))
        return col;
    for (int c = fixedCols_; c < Cols(); ++c)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The table does not move from a cell of a hidden column (a bound grid stands on its first
    // field, which a form may keep out of sight): the keys move as from the first shown column.
    const QModelIndex current = currentIndex();
    // A page's move is worked out over lines of their own heights.
    MakeLinesAround(current.isValid() ? current.row() : row_);
    const int shownCol = current.isValid() && isColumnHidden(current.column())
                             ? ShownCellColumn(current.column())
                             : -1;
    QModelIndex next;
    if (shownCol >= 0) {
        moving_ = true;
        selectionModel()->setCurrentIndex(model()->index(current.row(), shownCol),
                                          QItemSelectionModel::NoUpdate);
        next = QTableWidget::moveCursor(action, modifiers);
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        moving_ = false;
    } else {
        next = QTableWidget::moveCursor(action, modifiers);
    }
    if (next.isValid())
        MakeLine(next.row()); // the line moved to is made before it is current
    if (!next.isValid() || next.row() >= fixedRows_)
        return next;
    // Onto the titles: the first line instead, in the column the move was for.
    const int line = FirstShownLine();
    const int col = ShownCellColumn(currentIndex().isValid() ? next.column() : col_);
    if (line < 0 || col < 0)
        return {};
    MakeLine(line);
    return model()->index(line, col);
}

void FlexGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // A context-menu request from the keyboard is a right-click on the current cell; one from the
    // mouse has already come as the button's release.
    if (event->reason() == QContextMenuEvent::Keyboard)
        RightClickCurrentCell();
    event->accept();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    if (isVisible())
        placed_ = true;
    UpdateTitles();
    UpdateTextLines();
    emit Resized();
}

bool FlexGrid::OnTitles(const QMouseEvent& event) const
{
    return titles_->isVisible() && event.position().y() < TitlesHeight();
}

namespace {

// The same mouse event at another point of the viewport.
QMouseEvent MovedTo(const QMouseEvent& event, QPoint at)
{
    return QMouseEvent(event.type(), QPointF(at), event.globalPosition(), event.button(),
                       event.buttons(), event.modifiers(), event.pointingDevice());
}

} // namespace

// A click on the titles must not reach the row scrolled beneath them, and a click on a fixed
// column kept in view reaches that column's cell.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    const QPoint at = event->position().toPoint();
    MakeLine(rowAt(at.y())); // a line under the pointer is drawn, and made, already
    if (event->button() == Qt::RightButton) {
        // A right-click inside the selection keeps it: the pop-up acts on every selected cell.
        const QModelIndex index = indexAt(at.x() < FixedColsWidth() ? Unscrolled(at) : at);
        if (index.isValid() && selectionModel()->isSelected(index))
            return event->accept();
    }
    if (at.x() < FixedColsWidth()) {
        QMouseEvent moved = MovedTo(*event, Unscrolled(at));
        return QTableWidget::mousePressEvent(&moved);
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    const QPoint at = event->position().toPoint();
    if (at.x() < FixedColsWidth()) {
        QMouseEvent moved = MovedTo(*event, Unscrolled(at));
        return QTableWidget::mouseReleaseEvent(&moved);
    }
    QTableWidget::mouseReleaseEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    const QPoint at = event->position().toPoint();
    if (at.x() < FixedColsWidth()) {
        QMouseEvent moved = MovedTo(*event, Unscrolled(at));
        return QTableWidget::mouseDoubleClickEvent(&moved);
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void FlexGrid::MoveCurrent(int row, int col)
{
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    ShowCurrent();
    emit RowColChanged();
}

void FlexGrid::ShowCurrent()
{
    moving_ = true;
    MakeLine(row_);
    if (row_ >= fixedRows_ && col_ >= fixedCols_)
        setCurrentIndex(model()->index(row_, col_));
    else if (row_ < fixedRows_ && selectionModel())
        // No line is current: a click on any cell, the one the view had too, makes one current.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    moving_ = false;
}

void FlexGrid::CurrentChangedByUser(int row, int col)
{
    if (moving_ || row < 0 || col < 0 || (row == row_ && col == col_))
        return;
    row_ = row;
    col_ = col;
    emit RowColChanged();
}

void FlexGrid::SetRow(int row)
{
    MoveCurrent(row, col_);
}

void FlexGrid::SetCol(int col)
{
    MoveCurrent(row_, col);
}

int FlexGrid::RowSel() const
{
    const auto ranges = selectedRanges();
    if (ranges.isEmpty())
        return row_;
    const auto& range = ranges.first();
    return range.topRow() == row_ ? range.bottomRow() : range.topRow();
}

int FlexGrid::ColSel() const
{
    const auto ranges = selectedRanges();
    if (ranges.isEmpty())
        return col_;
    const auto& range = ranges.first();
    return range.leftColumn() == col_ ? range.rightColumn() : range.leftColumn();
}

QRect FlexGrid::CellRect() const
{
    // The cell as drawn in the viewport, moved into the grid's own coordinates.
    QRect rect = visualRect(model()->index(row_, col_));
    rect.translate(viewport()->geometry().topLeft());
    return rect;
}

int FlexGrid::CellLeft() const
{
    return ToTwips(CellRect().left());
}

int FlexGrid::CellTop() const
{
    return ToTwips(CellRect().top());
}

int FlexGrid::CellWidth() const
{
    return ToTwips(CellRect().width());
}

int FlexGrid::CellHeight() const
{
    return ToTwips(CellRect().height());
}

QRect FlexGrid::CellRectInParent() const
{
    return CellRect().translated(pos());
}
