#include "platform/ui/FlexGrid.h"

#include "platform/db/RecordRows.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/Twips.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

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

// What a line of `room` pixels shows of a text longer than it: the text with its middle left out,
// the last word kept whole where the room holds it and some letters before it. Measured to the
// fraction of a pixel, as the line is laid out when drawn: a text a pixel too wide would be wrapped
// once more there.
QString ItsEnds(const QFontMetricsF& metrics, const QString& text, qreal room)
{
    const QString middle = metrics.elidedText(text, Qt::ElideMiddle, room);
    const QString end = QChar(0x2026) + text.section(QLatin1Char(' '), -1);
    if (middle.endsWith(end.mid(1)) && metrics.horizontalAdvance(middle) <= room)
        return middle;
    const qreal headRoom = room - metrics.horizontalAdvance(end);
    qsizetype head = 0;
    while (head < text.size() && metrics.horizontalAdvance(text.left(head + 1)) <= headRoom)
        ++head;
    return head > 0 ? text.left(head) + end : metrics.elidedText(text, Qt::ElideLeft, room);
}

// The text of a cell of a wrapped column as it is shown: on one line where it fits its room, else
// on `lines` (one or two), wrapped at a blank, what the last line cannot hold left out of its
// middle, so that the text's beginning and its end both show.
QString InTwoLines(const QFontMetricsF& metrics, const QString& text, qreal room, int lines)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    if (lines < 2)
        return ItsEnds(metrics, text, room);
    qsizetype cut = -1; // the blank that ends the first line
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!text[i].isSpace() || text[i - 1].isSpace())
            continue;
        if (metrics.horizontalAdvance(text.left(i)) > room)
            break;
        cut = i;
    }
    if (cut < 0) // a first word wider than the room
        return ItsEnds(metrics, text, room);
    return text.left(cut) + QChar::LineSeparator + ItsEnds(metrics, text.mid(cut).trimmed(), room);
}

// A title's own lines (its parts between line breaks: CR LF, LF, CR or a line separator), each on
// one line, shortened in its middle where longer than the room.
QString TitleOnItsLines(const QFontMetricsF& metrics, const QString& title, qreal room)
{
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}]"));
    QStringList lines = title.split(breaks);
    for (QString& line : lines)
        line = metrics.horizontalAdvance(line.trimmed()) <= room
                   ? line.trimmed()
                   : ItsEnds(metrics, line.trimmed(), room);
    return lines.join(QChar::LineSeparator);
}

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

Qt::Alignment AlignmentOf(int flex, const QString& text)
{
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (flex == flexAlignGeneral) {
        bool number = false;
        text.toDouble(&number);
        return vertical | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    const int across = flex / 3;
    const int down = flex % 3;
    if (down == 0)
        vertical = Qt::AlignTop;
    else if (down == 2)
        vertical = Qt::AlignBottom;
    const Qt::Alignment horizontal = across == 0   ? Qt::AlignLeft
                                     : across == 1 ? Qt::AlignHCenter
                                                   : Qt::AlignRight;
    return vertical | horizontal;
}

} // namespace

QString DisplayText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return FormatDate(value.toDate());
    case QMetaType::QDateTime:
        return FormatDate(value.toDateTime().date());
    case QMetaType::QTime:
        return FormatTime(value.toTime());
    case QMetaType::QString: {
        // Dates are stored as ISO text; shown, they read as every other date does.
        static const QRegularExpression isoDate(
            QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})( 00:00:00)?$"));
        const QString text = PlainText(value);
        const auto match = isoDate.match(text);
        if (match.hasMatch()) {
            const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
            if (date.isValid())
                return FormatDate(date);
        }
        return text;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return PlainNumber(value.toDouble());
    default:
        return PlainText(value);
    }
}

// Bound rows as the grid shows them: the title row of field names, then one row per record, the
// grid's fixed columns empty in front. Texts, colours and alignment are worked out for the cells
// painted, so binding costs nothing per cell.
class FlexGridRows : public QAbstractTableModel
{
public:
    explicit FlexGridRows(FlexGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    void Set(const QStringList& fields, const QList<QVariantList>& records, int fixedCols)
    {
        beginResetModel();
        fields_ = fields;
        records_ = records;
        fixedCols_ = fixedCols;
        cols_ = fixedCols + int(fields.size());
        endResetModel();
    }
    // More columns, empty, after the fields.
    void SetCols(int cols)
    {
        if (cols > cols_) {
            beginInsertColumns({}, cols_, cols - 1);
            cols_ = cols;
            endInsertColumns();
        }
    }
    void Release() { Set({}, {}, 0); }

    int FieldCols() const { return fixedCols_ + int(fields_.size()); }

    QString Text(int row, int col) const
    {
        const int field = col - fixedCols_;
        if (row < 0 || field < 0 || field >= fields_.size())
            return {};
        if (row == 0)
            return fields_[field];
        if (row > records_.size())
            return {};
        const QVariantList& record = records_[row - 1];
        return field < record.size() ? DisplayText(record[field]) : QString();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 1 + int(records_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return Text(index.row(), index.column());
        case Qt::BackgroundRole:
            return Fixed(index) ? QVariant(grid_.palette().button()) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                AlignmentOf(grid_.ColAlignment(index.column()), Text(index.row(), index.column())));
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return Fixed(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    bool Fixed(const QModelIndex& index) const
    {
        return index.row() < 1 || index.column() < fixedCols_;
    }

    const FlexGrid& grid_;
    QStringList fields_;
    QList<QVariantList> records_;
    int fixedCols_ = 0;
    int cols_ = 0;
};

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
    setItemDelegate(new CellDelegate(*this));
    setItemPrototype(new GridCell);
    setTabKeyNavigation(false);
    cells_ = model();
    FillCells();

    titles_ = MakeOverlay();
    fixedColumns_ = MakeOverlay();
    fixedColumns_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    corner_ = MakeOverlay();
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

void FlexGrid::EnsureCells()
{
    if (Bound())
        Unbind(Rows());
}

void FlexGrid::Unbind(int keepRows)
{
    const int rows = std::min(keepRows, Rows());
    const int cols = Cols();
    struct Line
    {
        bool hidden;
        int size;
    };
    std::vector<Line> rowLines, colLines;
    for (int r = 0; r < rows; ++r)
        rowLines.push_back({isRowHidden(r), rowHeight(r)});
    for (int c = 0; c < cols; ++c)
        colLines.push_back({isColumnHidden(c), columnWidth(c)});
    std::vector<QStringList> texts(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts[std::size_t(r)] << bound_->Text(r, c);

    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    ShowModel(cells_);
    bound_->Release();
    setColumnCount(cols);
    setRowCount(rows);
    FillCells();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* cell = MakeCell(r, c);
            cell->setText(texts[std::size_t(r)][c]);
            StyleCell(*cell, r, c);
        }
        setRowHidden(r, rowLines[std::size_t(r)].hidden);
        setRowHeight(r, rowLines[std::size_t(r)].size);
    }
    for (int c = 0; c < cols; ++c) {
        setColumnHidden(c, colLines[std::size_t(c)].hidden);
        setColumnWidth(c, colLines[std::size_t(c)].size);
    }
    if (row_ < rowCount() && col_ < columnCount() && row_ >= fixedRows_ && col_ >= fixedCols_)
        setCurrentIndex(model()->index(row_, col_));
    UpdateTitles();
    setUpdatesEnabled(redraw);
}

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

bool FlexGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        ++measures_; // the texts' widths are measured again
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
    if (!next.isValid() || next.row() >= fixedRows_)
        return next;
    // Onto the titles: the first line instead, in the column the move was for.
    const int line = FirstShownLine();
    const int col = ShownCellColumn(currentIndex().isValid() ? next.column() : col_);
    if (line < 0 || col < 0)
        return {};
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

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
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

void FlexGrid::ScrollBelowTitles(int row)
{
    const int top = verticalHeader()->sectionPosition(row) - TitlesHeight();
    verticalScrollBar()->setValue(std::max(top, 0));
}

QTableWidgetItem* FlexGrid::item(int row, int col) const
{
    return Bound() ? nullptr : QTableWidget::item(row, col);
}

QTableWidgetItem* FlexGrid::Cell(int row, int col) const
{
    return item(row, col);
}

QTableWidgetItem* FlexGrid::MakeCell(int row, int col)
{
    if (QTableWidgetItem* existing = item(row, col))
        return existing;
    auto* cell = new GridCell;
    StyleCell(*cell, row, col);
    setItem(row, col, cell); // the table owns its items
    return cell;
}

void FlexGrid::FillCells(int fromRow)
{
    if (fromRow >= rowCount() || columnCount() == 0)
        return;
    int firstMade = -1;
    {
        // The cells made are told of once, as one block: a notice per cell would have the view
        // place each cell, and after a line grown higher work out the rows' positions anew.
        const QSignalBlocker quiet(model());
        for (int r = fromRow; r < rowCount(); ++r) {
            for (int c = 0; c < columnCount(); ++c) {
                if (firstMade < 0 && !item(r, c))
                    firstMade = r;
                MakeCell(r, c);
            }
            if (rowHeightMin_ > 0 && rowHeight(r) < ToPixels(rowHeightMin_))
                setRowHeight(r, ToPixels(rowHeightMin_));
        }
    }
    if (firstMade >= 0)
        CellsChanged(firstMade, 0, rowCount() - 1, columnCount() - 1);
}

void FlexGrid::CellsChanged(int fromRow, int fromCol, int toRow, int toCol)
{
    if (fromRow <= toRow && fromCol <= toCol)
        emit model()->dataChanged(model()->index(fromRow, fromCol), model()->index(toRow, toCol));
}

void FlexGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles)
{
    // A cell written while repainting is stopped is drawn when it resumes, the whole grid with
    // it: placing the cell now would, after a line grown higher, work out the positions of all
    // the rows again for every cell written.
    if (topLeft == bottomRight && !updatesEnabled()) {
#if QT_CONFIG(accessibility)
        if (QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent event(this,
                                                   QAccessibleTableModelChangeEvent::DataChanged);
            event.setFirstRow(topLeft.row());
            event.setFirstColumn(topLeft.column());
            event.setLastRow(bottomRight.row());
            event.setLastColumn(bottomRight.column());
            QAccessible::updateAccessibility(&event);
        }
#endif
        return;
    }
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

void FlexGrid::StyleCell(QTableWidgetItem& cell, int row, int col) const
{
    // Each setter of a cell in the table tells the view; only what changes is set, so writing a
    // cell's text does not cost four more notifications.
    const bool fixed = row < fixedRows_ || col < fixedCols_;
    const Qt::ItemFlags flags =
        fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (cell.flags() != flags)
        cell.setFlags(flags);
    const QVariant back = cell.data(SetBackRole);
    const QBrush background = back.isValid() ? QBrush(back.value<QColor>())
                              : fixed        ? palette().button()
                                             : QBrush();
    if (cell.background() != background)
        cell.setBackground(background);
    const QVariant fore = cell.data(SetForeRole);
    const QBrush foreground = fore.isValid() ? QBrush(fore.value<QColor>()) : QBrush();
    if (cell.foreground() != foreground)
        cell.setForeground(foreground);
    const int alignment = int(AlignmentOf(alignments_.value(col, flexAlignGeneral), cell.text()));
    if (cell.textAlignment() != alignment)
        cell.setTextAlignment(Qt::Alignment(alignment));
}

void FlexGrid::RestyleAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            StyleCell(*MakeCell(r, c), r, c);
}

void FlexGrid::SetRows(int rows)
{
    if (Bound())
        Unbind(rows);
    // Only the rows added get their cells: a grid grown one row at a time must not refill the
    // rows it already has.
    const int before = rowCount();
    setRowCount(std::max(rows, 0));
    FillCells(std::min(before, rowCount()));
    if (row_ >= rowCount())
        MoveCurrent(std::max(rowCount() - 1, 0), col_);
}

void FlexGrid::SetCols(int cols)
{
    if (Bound() && cols >= bound_->FieldCols()) {
        bound_->SetCols(cols);
        if (col_ >= Cols())
            MoveCurrent(row_, std::max(Cols() - 1, 0));
        UpdateTitles();
        return;
    }
    EnsureCells();
    setColumnCount(std::max(cols, 0));
    FillCells();
    if (col_ >= columnCount())
        MoveCurrent(row_, std::max(columnCount() - 1, 0));
}

void FlexGrid::SetFixedRows(int rows)
{
    EnsureCells();
    fixedRows_ = rows;
    RestyleAll();
    UpdateTitles();
}

void FlexGrid::SetFixedCols(int cols)
{
    EnsureCells();
    fixedCols_ = cols;
    RestyleAll();
}

void FlexGrid::SetFrozenCols(int cols)
{
    frozenCols_ = std::max(cols, 0);
    UpdateTitles();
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

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (Bound())
        return bound_->Text(row, col);
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    EnsureCells();
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        throw std::out_of_range("FlexGrid: cell " + std::to_string(row) + "," +
                                std::to_string(col) + " is outside the grid");
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setText(text);
    if (alignments_.value(col, flexAlignGeneral) == flexAlignGeneral)
        StyleCell(*cell, row, col);
    if (row < fixedRows_) {
        WidenToTitles(col);
    } else {
        WidenToCell(row, col);
        if (ColWordWrap(col))
            FitWrappedLine(row);
    }
}

int FlexGrid::TitleLines(const QString& title, int width) const
{
    const QFontMetrics metrics(font());
    const int room = CellTextRoom(width);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    int lines = 0;
    for (const QString& part : title.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : part.split(blanks, Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room)
                return 0;
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                ++lines;
                current = word;
            } else {
                current = longer;
            }
        }
        ++lines;
    }
    return lines;
}

int FlexGrid::TitleRowHeight(int lines) const
{
    return lines * QFontMetrics(font()).height() + (showGrid() ? 1 : 0);
}

bool FlexGrid::TitleFits(const QString& title, int width, int height) const
{
    const int lines = TitleLines(title, width);
    return lines > 0 && TitleRowHeight(lines) <= height;
}

// A column is as wide as its titles need to show whole: a title row of one line takes each title
// on one line, a higher one lets a title wrap at its blanks ("Sr No", "Takas" and "Pootha" showed
// cut).
void FlexGrid::WidenToTitles(int col)
{
    if (titleLinesKept_ || isColumnHidden(col) || col >= columnCount())
        return;
    int needed = columnWidth(col);
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
        const QString title = TextMatrix(r, col).trimmed();
        if (isRowHidden(r) || title.isEmpty())
            continue;
        while (!TitleFits(title, needed, rowHeight(r)) && needed < 2000)
            ++needed;
    }
    if (needed > columnWidth(col)) {
        setColumnWidth(col, needed);
        UpdateTitles();
    }
}

namespace {

// Columns narrower than this are a form's way of keeping a value out of sight: they are not
// widened to their cells.
constexpr int kNarrowestWidened = 8;
// The rows looked at when a whole column is widened.
constexpr int kRowsWidenedTo = 2000;
// The texts whose widths a grid keeps, past those held by its cells (names, items and figures
// repeat from line to line).
constexpr int kTextsMeasuredKept = 20000;
// The lines a grid shows wholly in view at the least, a wrapped text taking one line of them
// where two would leave fewer.
constexpr int kLinesInView = 3;
// The widest a grid asks to be, in pixels.
constexpr int kWidestHint = 720;
// The widest a grid insists on before its window is shown: what a window of the 1024-pixel main
// window has room for beside its frame and any form's margins. A grid whose columns need more
// scrolls across.
constexpr int kWidestMinimum = 940;

} // namespace

int FlexGrid::CellTextRoom(int width) const
{
    const int line = showGrid() ? 1 : 0;
    return width - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) -
           line - 1;
}

FlexGrid::TextWidths FlexGrid::CellWidths(int row, int col) const
{
    auto* cell = Bound() ? nullptr : dynamic_cast<GridCell*>(Cell(row, col));
    const QString text = cell ? cell->text() : TextMatrix(row, col);
    if (cell && cell->generation == measures_ && cell->measured == text)
        return {cell->whole, cell->word};
    const TextWidths widths = Measured(text);
    if (cell) {
        cell->measured = text;
        cell->generation = measures_;
        cell->whole = widths.whole;
        cell->word = widths.word;
    }
    return widths;
}

FlexGrid::TextWidths FlexGrid::Measured(const QString& text) const
{
    if (text.isEmpty())
        return {};
    if (measured_.generation != measures_ || measured_.texts.size() > kTextsMeasuredKept ||
        measured_.words.size() > kTextsMeasuredKept) {
        measured_.texts.clear();
        measured_.words.clear();
        measured_.generation = measures_;
    }
    if (const auto found = measured_.texts.constFind(text); found != measured_.texts.cend())
        return *found;
    const QFontMetrics metrics = fontMetrics();
    TextWidths widths{metrics.horizontalAdvance(text), 0};
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); })) {
        widths.word = widths.whole; // one word
    } else {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
            auto known = measured_.words.find(word);
            if (known == measured_.words.end())
                known = measured_.words.insert(word, metrics.horizontalAdvance(word));
            widths.word = std::max(widths.word, *known);
        }
    }
    measured_.texts.insert(text, widths);
    return widths;
}

bool FlexGrid::WidensToCells(int col) const
{
    return !wordWrap() && col >= 0 && col < Cols() && !isColumnHidden(col) &&
           columnWidth(col) >= kNarrowestWidened;
}

void FlexGrid::WidenToCell(int row, int col)
{
    if (WidensToCells(col))
        WidenToText(col, CellWidths(row, col));
}

void FlexGrid::WidenToText(int col, TextWidths text)
{
    if (text.whole == 0)
        return;
    if (ColWordWrap(col))
        WidenFor(col, text.word, text.word);
    else if (text.whole > CellTextRoom(columnWidth(col)))
        WidenFor(col, text.whole, text.word);
}

void FlexGrid::WidenToCells(int col)
{
    if (!WidensToCells(col))
        return;
    int whole = 0;
    int word = 0;
    const int rows = std::min(Rows(), fixedRows_ + kRowsWidenedTo);
    for (int r = fixedRows_; r < rows; ++r) {
        if (isRowHidden(r))
            continue;
        const TextWidths text = CellWidths(r, col);
        word = std::max(word, text.word);
        if (!ColWordWrap(col))
            whole = std::max(whole, text.whole);
    }
    WidenFor(col, std::max(whole, word), word);
}

void FlexGrid::WidenFor(int col, int whole, int word)
{
    const int room = CellTextRoom(columnWidth(col));
    int needed = ColWordWrap(col) ? word : whole;
    if (needed <= room)
        return;
    bool wrapped = false;
    if (!Bound() && KeptToItsWidth()) {
        // Kept to its width: the column takes the room the grid has beside its columns, its
        // texts wrapping at their blanks; a word longer still takes room from the columns whose
        // texts wrap.
        int spare = std::max(0, width() - ColumnsWidth());
        if (needed - room > spare && !ColWordWrap(col) && word < whole) {
            wrappedCols_.insert(col);
            wrapped = true;
            needed = std::max(word, std::min(whole, room + spare));
        }
        if (needed - room > spare)
            wrapped = RoomFromWrappingColumns(col, needed - room - spare) > 0 || wrapped;
    }
    if (needed > room) {
        setColumnWidth(col, columnWidth(col) + needed - room);
        UpdateTitles();
        updateGeometry();
    }
    if (wrapped) {
        FitWrappedLines();
        viewport()->update();
    }
}

int FlexGrid::NarrowestWrapped(int col) const
{
    int narrowest = kNarrowestWidened;
    bool blanks = false;
    const int rows = std::min(Rows(), fixedRows_ + kRowsWidenedTo);
    for (int r = fixedRows_; r < rows; ++r) {
        if (isRowHidden(r))
            continue;
        const TextWidths text = CellWidths(r, col);
        if (text.whole == 0)
            continue;
        blanks = blanks || text.word < text.whole;
        narrowest = std::max(narrowest, ColumnWidthFor(text.word));
    }
    if (!blanks && !ColWordWrap(col))
        return columnWidth(col); // texts of one word (figures, codes): it gives nothing
    for (; narrowest < columnWidth(col); ++narrowest) {
        bool titles = true;
        for (int r = 0; r < fixedRows_ && r < Rows() && titles; ++r) {
            const QString title = TextMatrix(r, col).trimmed();
            titles = titleLinesKept_ || isRowHidden(r) || title.isEmpty() ||
                     TitleFits(title, narrowest, rowHeight(r));
        }
        if (titles)
            break;
    }
    return narrowest;
}

int FlexGrid::RoomFromWrappingColumns(int col, int needed)
{
    QHash<int, int> narrowest;
    for (int c = 0; c < Cols(); ++c)
        if (c != col && !isColumnHidden(c))
            narrowest.insert(c, NarrowestWrapped(c));
    int found = 0;
    // The widest that can give first, a pixel at a time, so that the columns wrapping end as
    // wide as each other allows.
    QHash<int, int> widths;
    for (auto it = narrowest.cbegin(); it != narrowest.cend(); ++it)
        widths.insert(it.key(), columnWidth(it.key()));
    for (; found < needed; ++found) {
        int giving = -1;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            if (it.value() > narrowest.value(it.key()) &&
                (giving < 0 || it.value() > widths.value(giving)))
                giving = it.key();
        if (giving < 0)
            break;
        --widths[giving];
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        if (it.value() == columnWidth(it.key()))
            continue;
        wrappedCols_.insert(it.key());
        setColumnWidth(it.key(), it.value());
    }
    return found;
}

bool FlexGrid::KeptToItsWidth() const
{
    if (!placed_ || !isVisible())
        return false;
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (const auto* window = qobject_cast<const QMdiSubWindow*>(p))
            return window->mdiArea() && window->isVisible();
    return false;
}

int FlexGrid::ColumnsWidth() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

int FlexGrid::ColumnsHintWidth() const
{
    return std::min(ColumnsWidth(), kWidestHint);
}

int FlexGrid::WidestRoom() const
{
    for (const QWidget* p = parentWidget(); p; p = p->parentWidget()) {
        const auto* window = qobject_cast<const QMdiSubWindow*>(p);
        if (!window)
            continue;
        const QMdiArea* area = window->mdiArea();
        if (!area || !window->isVisible() || window->isMaximized())
            break;
        const int room = width() + FormHost::RoomAcross(*area) - window->width();
        return KeptToItsWidth() ? std::min(width(), room) : room;
    }
    return kWidestMinimum;
}

QSize FlexGrid::minimumSizeHint() const
{
    // Columns that need more than the window can give scroll across whatever it gives: they ask
    // for no more than a window of a 1024 x 768 screen has room for.
    const int columns = ColumnsWidth();
    const int room = WidestRoom();
    const int width = columns <= room ? columns : std::min({columns, kWidestMinimum, room});
    QSize hint = QTableWidget::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

QSize FlexGrid::sizeHint() const
{
    QSize hint = QTableWidget::sizeHint();
    hint.setWidth(std::max(hint.width(), ColumnsHintWidth()));
    return hint;
}

int FlexGrid::ColWidth(int col) const
{
    return isColumnHidden(col) ? narrowCols_.value(col, 0) : ToTwips(columnWidth(col));
}

void FlexGrid::SetColWidth(int col, int twips)
{
    // A column made narrower than any column the grid widens keeps its value out of sight: it is
    // hidden, as one of width 0 is, rather than widened to its title.
    const bool narrow = twips > 0 && ToPixels(twips) < kNarrowestWidened;
    setColumnHidden(col, twips == 0 || narrow);
    if (narrow)
        narrowCols_.insert(col, twips);
    else
        narrowCols_.remove(col);
    if (twips > 0 && !narrow)
        setColumnWidth(col, ToPixels(twips));
    WidenToTitles(col);
    WidenToCells(col);
    if (ColWordWrap(col))
        FitWrappedLines();
    UpdateTitles();
    updateGeometry(); // the grid asks for the width of its columns
}

QString FlexGrid::ShownAs(const QString& text, int row, int col) const
{
    const bool title = row < fixedRows_;
    if (title ? !titleLinesKept_ : !ColWordWrap(col))
        return text;
    // The room as the style lays the text out, to the fraction of a pixel: the pixel CellTextRoom
    // keeps for a width rounded up is not needed, half of it kept for the shaping of the text.
    const QFontMetricsF metrics(font());
    const qreal room = CellTextRoom(columnWidth(col)) + 0.5;
    return title ? TitleOnItsLines(metrics, text, room)
                 : InTwoLines(metrics, text, room, textLines_);
}

void FlexGrid::SetTitleLinesKept(bool kept)
{
    if (kept == titleLinesKept_)
        return;
    titleLinesKept_ = kept;
    for (int c = 0; c < Cols(); ++c)
        WidenToTitles(c);
    viewport()->update();
    titles_->viewport()->update();
}

void FlexGrid::SetColWordWrap(int col, bool wrap)
{
    if (wrap == ColWordWrap(col))
        return;
    if (wrap)
        wrappedCols_.insert(col);
    else
        wrappedCols_.remove(col);
    FitWrappedLines();
    viewport()->update();
}

int FlexGrid::SingleLineHeight() const
{
    return std::max(verticalHeader()->defaultSectionSize(), ToPixels(rowHeightMin_));
}

void FlexGrid::UpdateTextLines()
{
    // Lines of two text lines where three of them show beneath the titles above a scroll bar
    // across, else of one.
    const int twoLines = SingleLineHeight() + fontMetrics().lineSpacing();
    const int room =
        height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height() - TitlesHeight();
    const int lines = room >= kLinesInView * twoLines ? 2 : 1;
    if (lines == textLines_)
        return;
    textLines_ = lines;
    FitWrappedLines();
    viewport()->update();
}

void FlexGrid::FitWrappedLines()
{
    if (wrappedCols_.isEmpty() || fitLater_)
        return;
    for (int r = fixedRows_; r < Rows(); ++r)
        FitWrappedLine(r);
}

int FlexGrid::WrappedTextLines(int row) const
{
    // A text longer than its column shows on two lines where the grid has room (the class comment).
    for (const int col : wrappedCols_)
        if (col < Cols() && !isColumnHidden(col) &&
            CellWidths(row, col).whole > CellTextRoom(columnWidth(col)))
            return textLines_;
    return 1;
}

int FlexGrid::LineHeightFor(int lines) const
{
    // A line of one text line is as high as the grid's lines are; the second text line adds its
    // height.
    return SingleLineHeight() + (lines - 1) * fontMetrics().lineSpacing();
}

void FlexGrid::FitWrappedLine(int row)
{
    if (wrappedCols_.isEmpty() || row < fixedRows_ || row >= Rows() || isRowHidden(row))
        return;
    const int lines = WrappedTextLines(row);
    const int height = LineHeightFor(lines);
    if (rowHeight(row) != height && (lines > 1 || rowHeight(row) > SingleLineHeight()))
        setRowHeight(row, height);
}

int FlexGrid::ColAlignment(int col) const
{
    return alignments_.value(col, flexAlignGeneral);
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    alignments_.insert(col, alignment);
    if (Bound()) {
        viewport()->update();
        return;
    }
    for (int r = 0; r < rowCount(); ++r)
        StyleCell(*MakeCell(r, col), r, col);
}

int FlexGrid::RowHeight(int row) const
{
    return isRowHidden(row) ? 0 : ToTwips(rowHeight(row));
}

void FlexGrid::SetRowHeight(int row, int twips)
{
    setRowHidden(row, twips == 0);
    if (twips > 0) {
        int height = ToPixels(std::max(twips, rowHeightMin_));
        // A line whose wrapped text takes two text lines is not made lower than they need.
        if (row >= fixedRows_ && !wrappedCols_.isEmpty())
            if (const int lines = WrappedTextLines(row); lines > 1)
                height = std::max(height, LineHeightFor(lines));
        setRowHeight(row, height);
    }
    if (row < fixedRows_)
        for (int c = 0; c < columnCount(); ++c)
            WidenToTitles(c);
    UpdateTitles();
}

void FlexGrid::SetRowHeightMin(int twips)
{
    rowHeightMin_ = twips;
    verticalHeader()->setMinimumSectionSize(ToPixels(twips));
    EnsureCells();
    FillCells();
    UpdateTextLines();
}

QColor FlexGrid::CellBackColorAt(int row, int col) const
{
    if (Bound())
        return {}; // bound rows have no colours of their own
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->data(SetBackRole).value<QColor>() : QColor();
}

void FlexGrid::SetCellBackColorAt(int row, int col, const QColor& color)
{
    EnsureCells();
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setData(SetBackRole, color.isValid() ? QVariant(color) : QVariant());
    StyleCell(*cell, row, col);
}

QColor FlexGrid::CellForeColorAt(int row, int col) const
{
    if (Bound())
        return {}; // bound rows have no colours of their own
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->data(SetForeRole).value<QColor>() : QColor();
}

void FlexGrid::SetCellForeColorAt(int row, int col, const QColor& color)
{
    EnsureCells();
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setData(SetForeRole, color.isValid() ? QVariant(color) : QVariant());
    StyleCell(*cell, row, col);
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

void FlexGrid::AddItem(const QString& text, int index)
{
    EnsureCells();
    const int at = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(at);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* cell = MakeCell(at, c);
        if (c < parts.size())
            cell->setText(parts[c]);
        StyleCell(*cell, at, c);
        if (c < parts.size() && at >= fixedRows_)
            WidenToCell(at, c);
    }
    if (rowHeightMin_ > 0)
        setRowHeight(at, ToPixels(rowHeightMin_));
}

void FlexGrid::RemoveItem(int index)
{
    EnsureCells();
    if (index < 0 || index >= rowCount())
        throw std::out_of_range("FlexGrid: no row " + std::to_string(index) + " to remove");
    removeRow(index);
    if (row_ >= rowCount())
        MoveCurrent(std::max(rowCount() - 1, 0), col_);
}

void FlexGrid::Clear()
{
    EnsureCells();
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = MakeCell(r, c);
            cell->setText(QString());
            cell->setData(SetBackRole, QVariant());
            cell->setData(SetForeRole, QVariant());
            StyleCell(*cell, r, c);
        }
    }
}

void FlexGrid::ResetLines(int lines, int minimum)
{
    RemakeLines(lines, minimum, true);
}

void FlexGrid::RemakeLines(int lines, int minimum, bool makeCells)
{
    if (Bound())
        Unbind(fixedRows_);
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    const int fixed = std::min(fixedRows_, rowCount());
    // Removed rows take their items, heights and hiding with them; the rows added are new. The
    // view would move its current cell onto a title row as the lines go: that move is not the
    // user's, and the first line of the new fill is made current once the lines are in place.
    moving_ = true;
    setRowCount(fixed);
    setRowCount(fixed + std::max({lines, minimum, 0}));
    if (makeCells)
        FillCells(fixed);
    moving_ = false;
    const int first = rowCount() > fixed ? fixed : std::max(rowCount() - 1, 0);
    if (first == row_)
        ShowCurrent(); // the same cell stays current: the form is told of no move
    else
        MoveCurrent(first, col_);
    setUpdatesEnabled(redraw);
}

void FlexGrid::FillLines(const QList<QStringList>& lines, int firstCol)
{
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    RemakeLines(int(lines.size()), 1, false);
    const int first = std::min(fixedRows_, rowCount());
    const int cols = columnCount();
    std::vector<std::pair<int, TextWidths>> written; // column and widths of each text, in order
    {
        // Each cell is made with its text and style before it joins the table (as FillCells and
        // SetTextMatrix would leave it), and the view is told of them all at once.
        const QSignalBlocker quiet(model());
        std::vector<std::unique_ptr<GridCell>> styled;
        for (int c = 0; c < cols; ++c) {
            styled.push_back(std::make_unique<GridCell>());
            StyleCell(*styled.back(), first, c);
        }
        for (int r = first; r < rowCount(); ++r) {
            const QStringList* texts = r - first < lines.size() ? &lines[r - first] : nullptr;
            for (int c = 0; c < cols; ++c) {
                auto* cell = static_cast<GridCell*>(styled[std::size_t(c)]->clone());
                const int i = c - firstCol;
                if (texts && i >= 0 && i < texts->size()) {
                    const QString& text = (*texts)[i];
                    cell->setText(text);
                    if (alignments_.value(c, flexAlignGeneral) == flexAlignGeneral)
                        StyleCell(*cell, r, c);
                    if (WidensToCells(c)) {
                        // Measured here from the text in hand, and kept with the cell.
                        const TextWidths widths = Measured(text);
                        cell->measured = text;
                        cell->generation = measures_;
                        cell->whole = widths.whole;
                        cell->word = widths.word;
                        written.push_back({c, widths});
                    }
                }
                setItem(r, c, cell); // the table owns its items
            }
            if (rowHeightMin_ > 0 && rowHeight(r) < ToPixels(rowHeightMin_))
                setRowHeight(r, ToPixels(rowHeightMin_));
        }
    }
    CellsChanged(first, 0, rowCount() - 1, cols - 1);
    // The columns widen to the texts in the order written; the lines then take the heights their
    // wrapped texts need, each once.
    fitLater_ = true;
    for (const auto& [col, widths] : written)
        WidenToText(col, widths);
    fitLater_ = false;
    FitWrappedLines();
    setUpdatesEnabled(redraw);
}

void FlexGrid::SetDataSource(Recordset& recordset)
{
    const RecordRows rows = ReadRecordRows(recordset);
    SetDataSource(rows.fieldNames, rows.records);
}

void FlexGrid::SetDataSource(const QStringList& fieldNames, const QList<QVariantList>& records)
{
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    if (!Bound()) {
        // The cells give their memory back while the rows are shown.
        clearContents();
        setRowCount(0);
        if (!bound_) {
            bound_ = new FlexGridRows(*this);
            connect(bound_, &QAbstractItemModel::modelReset, this, [this] { UpdateTitles(); });
            connect(bound_, &QAbstractItemModel::columnsInserted, this, [this] { UpdateTitles(); });
        }
    }
    fixedRows_ = 1;
    bound_->Set(fieldNames, records, fixedCols_);
    if (!Bound())
        ShowModel(bound_);
    UpdateTitles();
    // A bound column shows its field's name whole as its title, and its values.
    for (int c = 0; c < Cols(); ++c) {
        WidenToTitles(c);
        WidenToCells(c);
    }
    FitWrappedLines();
    row_ = -1;
    MoveCurrent(Rows() > 1 ? 1 : 0, fixedCols_ < Cols() ? fixedCols_ : 0);
    setUpdatesEnabled(redraw);
}
