#include "platform/ui/FlexGrid.h"

#include "platform/system/RegionalFormats.h"
#include "platform/db/RecordRows.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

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
        const QString text = value.toString();
        const auto match = isoDate.match(text);
        if (match.hasMatch()) {
            const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
            if (date.isValid())
                return FormatDate(date);
        }
        return text;
    }
    default:
        return value.toString();
    }
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    FillCells();
    QTableWidget::setCurrentCell(row_, col_);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { CurrentChangedByUser(row, col); });

    titles_ = new QTableView(this);
    titles_->setModel(model());
    titles_->horizontalHeader()->hide();
    titles_->verticalHeader()->hide();
    titles_->setFocusPolicy(Qt::NoFocus);
    titles_->setSelectionMode(QAbstractItemView::NoSelection);
    titles_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titles_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titles_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    titles_->setFrameShape(QFrame::NoFrame);
    titles_->setAttribute(Qt::WA_TransparentForMouseEvents);
    viewport()->stackUnder(titles_);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, titles_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateTitles(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { UpdateTitles(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { UpdateTitles(); });
    UpdateTitles();
}

int FlexGrid::TitlesHeight() const
{
    int height = 0;
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
        if (!isRowHidden(r))
            height += rowHeight(r);
    }
    return height;
}

void FlexGrid::UpdateTitles()
{
    const int height = TitlesHeight();
    if (height == 0) {
        titles_->hide();
        return;
    }
    for (int c = 0; c < columnCount(); ++c) {
        titles_->setColumnHidden(c, isColumnHidden(c));
        titles_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) {
        titles_->setRowHidden(r, isRowHidden(r));
        titles_->setRowHeight(r, rowHeight(r));
    }
    titles_->verticalScrollBar()->setValue(0);
    titles_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    const QRect cells = viewport()->geometry();
    titles_->setGeometry(cells.x(), cells.y(), cells.width(), std::min(height, cells.height()));
    titles_->show();
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    UpdateTitles();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.row() < fixedRows_) {
        // Fixed rows are always in view; only the columns follow.
        const int value = verticalScrollBar()->value();
        QTableWidget::scrollTo(index, hint);
        verticalScrollBar()->setValue(value);
        return;
    }
    QTableWidget::scrollTo(index, hint);
    // A row scrolled beneath the titles is brought down just below them.
    if (visualRect(index).top() < TitlesHeight())
        ScrollBelowTitles(index.row());
}

bool FlexGrid::OnTitles(const QMouseEvent& event) const
{
    return titles_->isVisible() && event.position().y() < TitlesHeight();
}

// A click on the titles must not reach the row scrolled beneath them.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    QTableWidget::mouseReleaseEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnTitles(*event))
        return event->accept();
    QTableWidget::mouseDoubleClickEvent(event);
}

void FlexGrid::ScrollBelowTitles(int row)
{
    const int top = verticalHeader()->sectionPosition(row) - TitlesHeight();
    verticalScrollBar()->setValue(std::max(top, 0));
}

QTableWidgetItem* FlexGrid::Cell(int row, int col) const
{
    return item(row, col);
}

QTableWidgetItem* FlexGrid::MakeCell(int row, int col)
{
    if (QTableWidgetItem* existing = item(row, col))
        return existing;
    auto* cell = new QTableWidgetItem;
    StyleCell(*cell, row, col);
    setItem(row, col, cell); // the table owns its items
    return cell;
}

void FlexGrid::FillCells(int fromRow)
{
    for (int r = fromRow; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            MakeCell(r, c);
        if (rowHeightMin_ > 0 && rowHeight(r) < ToPixels(rowHeightMin_))
            setRowHeight(r, ToPixels(rowHeightMin_));
    }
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
    setColumnCount(std::max(cols, 0));
    FillCells();
    if (col_ >= columnCount())
        MoveCurrent(row_, std::max(columnCount() - 1, 0));
}

void FlexGrid::SetFixedRows(int rows)
{
    fixedRows_ = rows;
    RestyleAll();
    UpdateTitles();
}

void FlexGrid::SetFixedCols(int cols)
{
    fixedCols_ = cols;
    RestyleAll();
}

void FlexGrid::MoveCurrent(int row, int col)
{
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    moving_ = true;
    if (row >= fixedRows_ && col >= fixedCols_)
        QTableWidget::setCurrentCell(row, col);
    moving_ = false;
    emit RowColChanged();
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
    if (row < 0 || row >= rowCount())
        return;
    ScrollBelowTitles(row);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        throw std::out_of_range("FlexGrid: cell " + std::to_string(row) + "," +
                                std::to_string(col) + " is outside the grid");
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setText(text);
    if (alignments_.value(col, flexAlignGeneral) == flexAlignGeneral)
        StyleCell(*cell, row, col);
}

int FlexGrid::ColWidth(int col) const
{
    return isColumnHidden(col) ? 0 : ToTwips(columnWidth(col));
}

void FlexGrid::SetColWidth(int col, int twips)
{
    setColumnHidden(col, twips == 0);
    if (twips > 0)
        setColumnWidth(col, ToPixels(twips));
    UpdateTitles();
}

int FlexGrid::ColAlignment(int col) const
{
    return alignments_.value(col, flexAlignGeneral);
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    alignments_.insert(col, alignment);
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
    if (twips > 0)
        setRowHeight(row, ToPixels(std::max(twips, rowHeightMin_)));
    UpdateTitles();
}

void FlexGrid::SetRowHeightMin(int twips)
{
    rowHeightMin_ = twips;
    verticalHeader()->setMinimumSectionSize(ToPixels(twips));
    FillCells();
}

QColor FlexGrid::CellBackColorAt(int row, int col) const
{
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->data(SetBackRole).value<QColor>() : QColor();
}

void FlexGrid::SetCellBackColorAt(int row, int col, const QColor& color)
{
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setData(SetBackRole, color.isValid() ? QVariant(color) : QVariant());
    StyleCell(*cell, row, col);
}

QColor FlexGrid::CellForeColorAt(int row, int col) const
{
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->data(SetForeRole).value<QColor>() : QColor();
}

void FlexGrid::SetCellForeColorAt(int row, int col, const QColor& color)
{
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
    const int at = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(at);
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* cell = MakeCell(at, c);
        if (c < parts.size())
            cell->setText(parts[c]);
        StyleCell(*cell, at, c);
    }
    if (rowHeightMin_ > 0)
        setRowHeight(at, ToPixels(rowHeightMin_));
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= rowCount())
        throw std::out_of_range("FlexGrid: no row " + std::to_string(index) + " to remove");
    removeRow(index);
    if (row_ >= rowCount())
        MoveCurrent(std::max(rowCount() - 1, 0), col_);
}

void FlexGrid::Clear()
{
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

void FlexGrid::SetDataSource(Recordset& recordset)
{
    const RecordRows rows = ReadRecordRows(recordset);
    SetDataSource(rows.fieldNames, rows.records);
}

void FlexGrid::SetDataSource(const QStringList& fieldNames, const QList<QVariantList>& records)
{
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    clearContents();
    fixedRows_ = 1;
    setColumnCount(fixedCols_ + static_cast<int>(fieldNames.size()));
    setRowCount(1 + static_cast<int>(records.size()));
    FillCells();
    for (int f = 0; f < fieldNames.size(); ++f)
        MakeCell(0, fixedCols_ + f)->setText(fieldNames[f]);
    for (int r = 0; r < records.size(); ++r) {
        const QVariantList& values = records[r];
        for (int f = 0; f < fieldNames.size() && f < values.size(); ++f)
            MakeCell(r + 1, fixedCols_ + f)->setText(DisplayText(values[f]));
    }
    RestyleAll();
    row_ = -1;
    MoveCurrent(rowCount() > 1 ? 1 : 0, fixedCols_ < columnCount() ? fixedCols_ : 0);
    setUpdatesEnabled(redraw);
}
