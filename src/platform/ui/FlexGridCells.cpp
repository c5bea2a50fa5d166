// The grid's cells: its own items, the bound rows shown through a model over them, and the
// members that write, read, colour, add and remove them.
#include "platform/ui/FlexGrid.h"

#include "platform/db/RecordRows.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "platform/ui/FlexGridParts.h"
#include "platform/ui/PlainTextWidths.h"
#include "platform/ui/Twips.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QHeaderView>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <vector>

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

void FlexGrid::EnsureCells()
{
    if (Bound())
        Unbind(Rows());
}

void FlexGrid::Unbind(int keepRows)
{
    ForgetScans();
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

QTableWidgetItem* FlexGrid::item(int row, int col) const
{
    if (Bound())
        return nullptr;
    if (Waiting(row))
        const_cast<FlexGrid*>(this)->MakeLine(row);
    return QTableWidget::item(row, col);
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
            for (int c = 0; c < columnCount() && !Waiting(r); ++c) {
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
    // A waiting line is styled when it is made.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount() && !Waiting(r); ++c)
            StyleCell(*MakeCell(r, c), r, c);
}

void FlexGrid::SetRows(int rows)
{
    ForgetScans();
    if (Bound())
        Unbind(rows);
    // Only the rows added get their cells: a grid grown one row at a time must not refill the
    // rows it already has.
    const int before = rowCount();
    setRowCount(std::max(rows, 0));
    LinesCut(rowCount());
    FillCells(std::min(before, rowCount()));
    if (row_ >= rowCount())
        MoveCurrent(std::max(rowCount() - 1, 0), col_);
}

void FlexGrid::SetCols(int cols)
{
    ForgetScans();
    if (Bound() && cols >= bound_->FieldCols()) {
        bound_->SetCols(cols);
        if (col_ >= Cols())
            MoveCurrent(row_, std::max(Cols() - 1, 0));
        UpdateTitles();
        return;
    }
    EnsureCells();
    setColumnCount(std::max(cols, 0));
    for (auto& byColumn : waiting_.colours) // a column taken off takes its colours with it
        if (byColumn.size() > std::size_t(columnCount()))
            byColumn.resize(std::size_t(columnCount()));
    FillCells();
    if (col_ >= columnCount())
        MoveCurrent(row_, std::max(columnCount() - 1, 0));
}

void FlexGrid::SetFixedRows(int rows)
{
    ForgetScans();
    EnsureCells();
    MakeWaitingLines();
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

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (Bound())
        return bound_->Text(row, col);
    if (Waiting(row))
        return WaitingText(row, col);
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    EnsureCells();
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        throw std::out_of_range("FlexGrid: cell " + std::to_string(row) + "," +
                                std::to_string(col) + " is outside the grid");
    ForgetScans(col);
    if (Waiting(row)) {
        WriteWaiting(row, col, text); // styled when the line is made
    } else {
        QTableWidgetItem* cell = MakeCell(row, col);
        cell->setText(text);
        if (alignments_.value(col, flexAlignGeneral) == flexAlignGeneral)
            StyleCell(*cell, row, col);
    }
    if (row < fixedRows_) {
        WidenToTitles(col);
    } else {
        WidenToCell(row, col);
        if (ColWordWrap(col))
            FitWrappedLine(row);
    }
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
        if (!Waiting(r)) // styled when it is made
            StyleCell(*MakeCell(r, col), r, col);
}

QColor FlexGrid::CellColorAt(int row, int col, int role) const
{
    if (Bound())
        return {}; // bound rows have no colours of their own
    if (Waiting(row)) {
        // A line not yet made keeps the colours set on it until it is.
        const std::vector<QColor>* colours = WaitingColours(col, role);
        return colours ? (*colours)[std::size_t(row - waiting_.first)] : QColor();
    }
    const QTableWidgetItem* cell = Cell(row, col);
    return cell ? cell->data(role).value<QColor>() : QColor();
}

void FlexGrid::SetCellColorAt(int row, int col, int role, const QColor& color)
{
    EnsureCells();
    if (Waiting(row) && col >= 0 && col < Cols()) {
        // Kept for the line, which takes it when it comes into view.
        WaitingColoursToSet(col, role)[std::size_t(row - waiting_.first)] = color;
        return;
    }
    QTableWidgetItem* cell = MakeCell(row, col);
    cell->setData(role, color.isValid() ? QVariant(color) : QVariant());
    StyleCell(*cell, row, col);
}

QColor FlexGrid::CellBackColorAt(int row, int col) const
{
    return CellColorAt(row, col, SetBackRole);
}

void FlexGrid::SetCellBackColorAt(int row, int col, const QColor& color)
{
    SetCellColorAt(row, col, SetBackRole, color);
}

QColor FlexGrid::CellForeColorAt(int row, int col) const
{
    return CellColorAt(row, col, SetForeRole);
}

void FlexGrid::SetCellForeColorAt(int row, int col, const QColor& color)
{
    SetCellColorAt(row, col, SetForeRole, color);
}

void FlexGrid::AddItem(const QString& text, int index)
{
    ForgetScans();
    EnsureCells();
    const int at = (index < 0 || index > rowCount()) ? rowCount() : index;
    insertRow(at);
    LinesInserted(at, 1);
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
    ForgetScans();
    EnsureCells();
    if (index < 0 || index >= rowCount())
        throw std::out_of_range("FlexGrid: no row " + std::to_string(index) + " to remove");
    removeRow(index);
    LineRemoved(index);
    if (row_ >= rowCount())
        MoveCurrent(std::max(rowCount() - 1, 0), col_);
}

void FlexGrid::Clear()
{
    ForgetScans();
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
    ForgetScans();
    if (Bound())
        Unbind(fixedRows_);
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    const int fixed = std::min(fixedRows_, rowCount());
    // Removed rows take their items, heights and hiding with them; the rows added are new. The
    // view would move its current cell onto a title row as the lines go: that move is not the
    // user's, and the first line of the new fill is made current once the lines are in place.
    moving_ = true;
    waiting_ = {}; // the lines go, waiting or made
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
    // The lines wait, their texts shared with the caller, until they come into view
    // (FlexGridWaiting.cpp); the one empty line of an empty fill is made now.
    if (!lines.isEmpty() && cols > 0) {
        waiting_.first = first;
        waiting_.firstCol = firstCol;
        waiting_.lines = lines;
        waiting_.state.assign(std::size_t(lines.size()), 0);
        waiting_.count = int(lines.size());
    }
    FillCells(first); // and every line at least as high as the lines' least height
    CellsChanged(first, 0, rowCount() - 1, cols - 1);
    // The columns widen to the texts in the order written (line by line, across each line); the
    // lines then take the heights their wrapped texts need, each once.
    fitLater_ = true;
    // A plain text that surely fits its column's room as it stands (on one line, or its widest
    // word where the column wraps) would widen nothing: it is not measured. The rooms are read
    // again after each text that is, as widening one column may narrow the wrapping ones.
    std::vector<char> widens(std::size_t(std::max(cols, 0)));
    std::vector<char> words(widens.size());
    std::vector<int> rooms(widens.size());
    for (int c = 0; c < cols; ++c)
        widens[std::size_t(c)] = WidensToCells(c) ? 1 : 0;
    const auto readRooms = [&] {
        for (int c = 0; c < cols; ++c) {
            words[std::size_t(c)] = ColWordWrap(c) ? 1 : 0;
            rooms[std::size_t(c)] = CellTextRoom(columnWidth(c));
        }
    };
    readRooms();
    // A column's texts repeat from line to line (a quality's name on each of its takas, the
    // lines sharing it as one text), in runs or taking turns (takas of several qualities listed by
    // number): each text measured in a column is kept with its widths for the fill, the last one
    // apart, and the same text again is only set against the column's room as it is then.
    struct ColumnTexts
    {
        QString last;
        TextWidths lastWidths;
        QHash<QString, TextWidths> measured;
    };
    // Past this many a column's texts are all but unique (a name of its own on every line): those
    // kept stay, the rest are measured as they come.
    constexpr qsizetype kTextsKeptByColumn = 4096;
    std::vector<ColumnTexts> known(widens.size());
    PlainTextWidths& plain = PlainWidths();
    for (const QStringList& texts : lines) {
        for (int i = 0; i < texts.size(); ++i) {
            const std::size_t c = std::size_t(firstCol + i);
            if (firstCol + i < 0 || firstCol + i >= cols || !widens[c])
                continue;
            const QString& text = texts[i];
            ColumnTexts& column = known[c];
            TextWidths widths;
            if (text.isSharedWith(column.last) || text == column.last) {
                widths = column.lastWidths;
            } else if (const auto found = column.measured.constFind(text);
                       found != column.measured.cend()) {
                widths = *found;
                column.last = text;
                column.lastWidths = widths;
            } else if (plain.Within(text, rooms[c], words[c] != 0)) {
                continue;
            } else {
                widths = Measured(text);
                if (column.measured.size() < kTextsKeptByColumn)
                    column.measured.insert(text, widths);
                column.last = text;
                column.lastWidths = widths;
            }
            // A text within the room widens nothing: the rooms stand as they were read.
            if ((words[c] != 0 ? widths.word : widths.whole) <= rooms[c])
                continue;
            WidenToText(int(c), widths);
            readRooms();
        }
    }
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
    ForgetScans();
    const bool redraw = updatesEnabled();
    setUpdatesEnabled(false);
    if (!Bound()) {
        // The cells give their memory back while the rows are shown.
        waiting_ = {};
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

void FlexGrid::ForgetScans(int col)
{
    if (col < 0)
        wordScans_.clear();
    else
        wordScans_.remove(col);
}
