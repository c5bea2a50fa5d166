// The grid of entry forms and on-screen lists, with the members the forms use. Rows and columns
// count the fixed (title) rows and columns, which are ordinary cells shown grey: TextMatrix(0, c)
// is a column title. Sizes are in twips; a width or height of 0 hides the column or row, which
// keeps its data. Colours read back as set: an unset colour is invalid (the default), so a white
// that a form set differs from the default white.
//
// Bound rows (SetDataSource) are shown through a model over the rows themselves, so binding a
// long list costs what the rows cost to share, not an item per cell. Reading the grid, moving in
// it, sizing and hiding rows and columns leave it bound; writing a cell, a colour or a row turns
// the bound rows into ordinary cells first. The grid raises the table's cell signals (cellClicked,
// ...) in both states; the item signals (itemClicked, ...) are not raised.
//
// The fixed rows and columns, and the frozen columns, stay in place while the cells scroll beneath
// them. A right-click
// inside the selection keeps it; the Menu key and Shift+F10 act as a right-click on the current
// cell (the form's MouseUp with Button 2), so a grid's pop-up menu opens from the keyboard too.
//
// A column is at least as wide as its titles and its longest cell; where the columns are wider than
// the grid, it scrolls across, standing only where a column begins right of the kept (fixed and
// frozen) columns, so that none shows cut beneath them. Once the grid stands in its shown window,
// the window keeps its size and the columns share the grid's width: a cell's text that needs more
// than the room beside the columns takes that room and wraps at its blanks in its column (the line
// growing higher), as a column made to wrap does. A wrapped text takes at most two lines, and one
// where lines of two would leave fewer than three lines in view beneath the titles: what the last
// line cannot hold is left out of its middle ("...", the last word kept whole where the room holds
// it and a letter or two before it), so that its beginning and its end both show and names alike
// but for their last word stay apart; the whole text is the cell's tool tip (and its TextMatrix,
// which a box laid over the current cell shows). A word longer than that (a figure, a code) takes
// room from the columns whose texts wrap, each down to its longest word, and only what is still
// missing widens the column, the grid scrolling across. A column a form makes narrower than 8
// pixels (120 twips) is the form's way of keeping a value out of sight: it is hidden as a column of
// width 0 is, keeps its data, and reads back the width it was given.
//
// The keyboard never makes a title row current: Up, Page Up and Ctrl+Home stop on the first line,
// and any move while no line is current goes to the first line; from a cell of a hidden column
// the keys move as from the first shown column. Tab and Shift+Tab leave the grid for the next or
// previous control. While the grid has the focus its frame is drawn in the highlight colour, so
// that the focus shows also where a box laid over the current cell hides it.
#pragma once
#include <QColor>
#include <QSet>
#include <QTableWidget>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class FlexGridRows;
class PlainTextWidths;
class Recordset;

enum : int
{
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

class FlexGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols);
    // The columns before `cols` (the line's number and its key) stay in view at the left while
    // the cells scroll across, as the fixed columns do, and stay ordinary cells that take typing;
    // a current cell among them scrolls the grid back to its left edge. Not kept where they would
    // take half the grid's width or more.
    int FrozenCols() const { return frozenCols_; }
    void SetFrozenCols(int cols);

    // The current cell; changing it raises RowColChanged.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    // The selected range's far corner (the current cell when one cell is selected).
    int RowSel() const;
    int ColSel() const;
    // The first scrollable row shown at the top.
    int TopRow() const;
    void SetTopRow(int row);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    int RowHeight(int row) const;
    // A line whose text in a wrapped column takes two text lines is made no lower than they need.
    void SetRowHeight(int row, int twips);
    int RowHeightMin() const { return rowHeightMin_; }
    void SetRowHeightMin(int twips);
    // Long texts run onto further lines of a cell (a two-line title).
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap) { setWordWrap(wrap); }
    // A column whose texts wrap at their blanks onto a second line of its cells, the line growing
    // as high as two text lines where a text needs more than one, where other columns widen to
    // their longest text: a long name keeps to its column, and the figures beside it stay in view.
    // The column is still as wide as its longest word.
    bool ColWordWrap(int col) const { return wrappedCols_.contains(col); }
    void SetColWordWrap(int col, bool wrap);
    // Titles kept to their own lines: each part of a title between its line breaks takes one line
    // of the title row, shortened in its middle where it is longer than its column, and no column
    // widens for its titles. The title's text stays whole (TextMatrix, the tool tip).
    bool TitleLinesKept() const { return titleLinesKept_; }
    void SetTitleLinesKept(bool kept);
    // The text of a cell as the cell shows it, its lines parted by QChar::LineSeparator: a text
    // of a wrapped column on at most two lines, a title kept to its own lines, any other whole.
    QString ShownText(int row, int col) const { return ShownAs(TextMatrix(row, col), row, col); }
    QString ShownAs(const QString& text, int row, int col) const;

    // Colours of the current cell, and of any cell.
    QColor CellBackColor() const { return CellBackColorAt(row_, col_); }
    void SetCellBackColor(const QColor& color) { SetCellBackColorAt(row_, col_, color); }
    QColor CellForeColor() const { return CellForeColorAt(row_, col_); }
    void SetCellForeColor(const QColor& color) { SetCellForeColorAt(row_, col_, color); }
    QColor CellBackColorAt(int row, int col) const;
    void SetCellBackColorAt(int row, int col, const QColor& color);
    QColor CellForeColorAt(int row, int col) const;
    void SetCellForeColorAt(int row, int col, const QColor& color);

    // Geometry of the current cell in twips, relative to the grid's own top-left corner; the
    // floating text box is placed at the grid's position plus these.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // The same in pixels, relative to the grid's parent (where the floating box lives).
    QRect CellRectInParent() const;

    // Adds a row whose cells are the tab-separated parts of text, at index or at the end.
    void AddItem(const QString& text, int index = -1);
    void RemoveItem(int index);
    // Empties every cell, titles included, and drops the cell colours; the size stays.
    void Clear();
    // The grid filled again: every line below the fixed rows goes (texts, colours, heights and
    // hiding alike) and `lines` empty ones take their place, at least `minimum` (an entry grid
    // keeps one empty line). The fixed rows and the columns stay as they are; the first line is
    // current, in the column that was (a title row when no line is left). A refill starts here,
    // so that it shows only what it writes, whatever the fill before it held.
    void ResetLines(int lines, int minimum = 1);
    // The grid filled again with `lines`, one line each below the fixed rows (one empty line when
    // there are none), their texts from column `firstCol` on (texts past the last column are
    // dropped): as ResetLines and a SetTextMatrix of every text, in work that grows with the lines
    // alone, repainting stopped until it ends. The columns widen to every text at once; a line's
    // cells, and its height where a wrapped text takes two lines, are made as it comes into view
    // (or a member asks for a cell of it), so that a long fill pays for the lines it shows.
    void FillLines(const QList<QStringList>& lines, int firstCol);

    // Binds rows of values: one fixed title row with the field names, the fields from the first
    // column after the fixed columns, one row per record. The grid shares the records (no copy).
    void SetDataSource(const QStringList& fieldNames, const QList<QVariantList>& records);
    void SetDataSource(Recordset& recordset);

    // Stops (false) and resumes (true) repainting during a long fill.
    void SetRedraw(bool redraw) { setUpdatesEnabled(redraw); }

    // As wide as the shown columns, within what a window of a 1024 x 768 screen has room for
    // beside other controls; wider columns scroll.
    QSize sizeHint() const override;
    // At least as wide as the shown columns with a vertical scroll bar, whether the lines need
    // one yet or not, as far as a window of a 1024 x 768 screen has room for: a bar that shows as
    // lines are added takes no room from the last column. Standing in its shown window, no wider
    // than it stands (narrower where the window is wider than the main window has room for): a
    // column widened later never grows the window.
    QSize minimumSizeHint() const override;
    // The shown columns with the grid's frame and a vertical scroll bar: the width at which no
    // column ends beyond the grid's visible edge.
    int ColumnsWidth() const;
    // The lines a title takes in a column `width` pixels wide, wrapped at its blanks and at its
    // own line breaks; 0 when a word of it is wider than the column's room for text. A title
    // row of TitleRowHeight(lines) pixels shows it whole.
    int TitleLines(const QString& title, int width) const;
    int TitleRowHeight(int lines) const;
    // The room a column `width` pixels wide gives its text: the item view's margin each side, the
    // grid line and a pixel for a text width that rounds up taken off; and the width of a column
    // whose text has `room` pixels.
    int CellTextRoom(int width) const;
    int ColumnWidthFor(int room) const { return room + 100 - CellTextRoom(100); }
    // The column made at least `width` pixels wide, as a cell's word (a figure, a code) that needs
    // that much widens it: a grid kept to its width takes the room from its wrapping columns
    // first. Never narrowed; a hidden column, or one kept out of sight as too narrow, stays so.
    void WidenColumnTo(int col, int width);
    // The texts every grid of the program has measured (a text's widths worked out, however they
    // were found), counted from the start: a fill measures each distinct text of a column once.
    static qint64 TextsMeasured();

    // The table's own members that look at items, made safe on bound rows, which have none.
    // A line of a fill not yet in view has its cells made when one of them is asked for.
    QTableWidgetItem* item(int row, int col) const;
    int rowCount() const { return Rows(); }
    void keyboardSearch(const QString& search) override;
    int columnCount() const { return Cols(); }

signals:
    void RowColChanged();
    // The grid was laid out at another size (its window shown, or resized).
    void Resized();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    bool Bound() const;
    // Back to ordinary cells; the first `keepRows` rows keep their texts, sizes and hiding.
    void Unbind(int keepRows);
    void EnsureCells();
    void ShowModel(QAbstractItemModel* model);
    void UpdateTitles();
    void UpdateFixedCols();
    QTableView* MakeOverlay();
    // The columns kept at the left while the cells scroll across: the fixed and the frozen ones.
    int KeptCols() const;
    // The width of the shown columns from `from` up to (not with) `to`.
    int ShownWidth(int from, int to) const;
    // The least offset across, at least `offset`, at which a column begins right at the kept
    // columns' edge (offsets counted from the first column after them).
    int ColumnStopAtLeast(int offset) const;
    void ScrollAcrossTo(int col, int from);
    // The width of the kept columns as they stay in view; 0 when the cells are not scrolled.
    int FixedColsWidth() const;
    // The widest the grid can be: standing in its shown window, its width, less what the window
    // is wider than the main window's inner area has room for beside the area's vertical scroll
    // bar (FormHost::RoomAcross); before, what a window of a 1024 x 768 screen has room for.
    int WidestRoom() const;
    // Whether the grid stands in its shown window, laid out there: its width is the room its
    // columns share.
    bool KeptToItsWidth() const;
    // Widens the column for a text of `whole` pixels on one line whose widest word takes `word`
    // (the class comment: a grid kept to its width wraps the text rather than outgrow itself).
    void WidenFor(int col, int whole, int word);
    // The narrowest a column may wrap to: its longest word and what its titles need; its width
    // when its texts are single words (figures, codes) and it does not wrap already.
    int NarrowestWrapped(int col) const;
    // What NarrowestWrapped reads of a column's texts, kept by column until a text of the column
    // is written (ForgetScans) or lines are added, removed, hidden or refilled (all forgotten).
    struct WordsScan
    {
        bool texts = false;
        bool blanks = false;
        int widestWord = 0;
    };
    mutable QHash<int, WordsScan> wordScans_;
    void ForgetScans(int col = -1);
    // Up to `needed` pixels given up by the columns other than `col` that may wrap, the widest
    // first, each made to wrap; the pixels given.
    int RoomFromWrappingColumns(int col, int needed);
    // The shown columns with the frame and a vertical scroll bar, at most the widest hint.
    int ColumnsHintWidth() const;
    // A point of the viewport over the fixed columns moved onto the fixed cell shown there.
    QPoint Unscrolled(QPoint at) const;
    // A right-click on the current cell, as the keyboard's Menu key or Shift+F10 asks.
    void RightClickCurrentCell();
    void WidenToTitles(int col);
    // The widths of a cell's text on one line and of its widest word, kept with the cell for the
    // text it holds: a grid measures a text once, however often its columns are laid out again.
    struct TextWidths
    {
        int whole = 0;
        int word = 0;
    };
    TextWidths CellWidths(int row, int col) const;
    // A text's widths in the grid's font; each text and each word is measured once.
    TextWidths Measured(const QString& text) const;
    // The font's widths of plain texts, anew when the font changes.
    PlainTextWidths& PlainWidths() const;
    // A column is widened to show a cell's text whole (never narrowed): `WidenToCell` for one
    // text written, `WidenToCells` for the rows of a column (the first few thousand).
    void WidenToCell(int row, int col);
    void WidenToCells(int col);
    // Whether the column widens to its cells (shown, not kept out of sight as too narrow); and the
    // column widened for one text of these widths.
    bool WidensToCells(int col) const;
    void WidenToText(int col, TextWidths text);
    // True when the title shows whole in a cell of width x height pixels: it wraps at blanks and
    // at its own line breaks, no word is wider than the cell's room for text (the item view's
    // margins and the grid line taken off) and the lines, each a font line high, fit its height.
    bool TitleFits(const QString& title, int width, int height) const;
    void ScrollBelowTitles(int row);
    // The lines (all, or the one) made as high as the texts of the wrapped columns need.
    void FitWrappedLines();
    void FitWrappedLine(int row);
    // The text lines the line's wrapped texts take (two where one is longer than its column and the
    // grid has room for two, else one), and the height of a line of that many.
    int WrappedTextLines(int row) const;
    int LineHeightFor(int lines) const;
    // The height of a line of one text line.
    int SingleLineHeight() const;
    // The text lines a wrapped text takes, two or one, set anew for the grid's height and its
    // titles' (the class comment); the lines fitted again when it changes.
    void UpdateTextLines();
    bool OnTitles(const QMouseEvent& event) const;
    int TitlesHeight() const;
    QTableWidgetItem* Cell(int row, int col) const;
    QTableWidgetItem* MakeCell(int row, int col);
    // Makes the missing cells of the rows from `fromRow` on.
    void FillCells(int fromRow = 0);
    // Tells the views of the cells written in the block, as one change.
    void CellsChanged(int fromRow, int fromCol, int toRow, int toCol);
    void StyleCell(QTableWidgetItem& item, int row, int col) const;
    void RestyleAll();
    void MoveCurrent(int row, int col);
    // ResetLines, the new lines' cells made (FillCells) or left to the caller to make.
    void RemakeLines(int lines, int minimum, bool makeCells);
    // The view's current cell set to row_, col_ (none on a title row), without telling the form.
    void ShowCurrent();
    void CurrentChangedByUser(int row, int col);
    QRect CellRect() const;
    // The first row after the fixed rows that is shown; -1 when there is none.
    int FirstShownLine() const;
    // The column a line made current by the keyboard takes: `col` when it is a shown cell column,
    // else the first shown column after the fixed ones.
    int ShownCellColumn(int col) const;

    // The lines of a fill whose cells are not made yet (FlexGridWaiting.cpp): rows from `first`
    // on, their texts as the fill gave them from `firstCol` on, shared with it until written.
    struct WaitingLines
    {
        int first = 0;
        int firstCol = 0;
        QList<QStringList> lines;
        // Texts written to waiting lines since, by column (empty for a column not written).
        std::vector<std::vector<std::optional<QString>>> written;
        // Colours set on waiting lines, by role (back, fore), then column as the texts are; an
        // invalid colour is none.
        std::vector<std::vector<QColor>> colours[2];
        std::vector<quint8> state; // per line: waiting, or made
        int count = 0;             // the lines still waiting
    };
    WaitingLines waiting_;
    bool Waiting(int row) const;
    QString WaitingText(int row, int col) const;
    const QString* WaitingTextAt(int row, int col) const; // nullptr for none
    void WriteWaiting(int row, int col, const QString& text);
    // The colours set on waiting lines of a column, kept until each line is made (role
    // SetBackRole or SetForeRole): none while none was set, or made for one to be set.
    const std::vector<QColor>* WaitingColours(int col, int role) const;
    std::vector<QColor>& WaitingColoursToSet(int col, int role);
    // A colour a form set on a cell (role SetBackRole or SetForeRole, FlexGridParts.h).
    QColor CellColorAt(int row, int col, int role) const;
    void SetCellColorAt(int row, int col, int role, const QColor& color);
    // The line's cells made from its texts and styled as written cells are.
    void MakeLine(int row);
    void MakeWaitingLines();
    // The lines the viewport shows, and the current one, made before they are drawn.
    void MakeLinesInView();
    // The lines within two pages of the row, made (and so fitted to their texts).
    // True when a line was made: the scroll bars' ranges are then set anew for its height.
    bool MakeLinesAround(int row);
    // The waiting lines kept in step with rows inserted, removed, or cut off at the end.
    void LinesInserted(int at, int count);
    void LineRemoved(int at);
    void LinesCut(int rows);

    bool placed_ = false; // laid out while shown: KeptToItsWidth
    // The lines are fitted once when a fill's columns have widened to all its texts, not at each
    // column that begins to wrap on the way.
    bool fitLater_ = false;
    bool titleLinesKept_ = false;
    int textLines_ = 2; // UpdateTextLines
    int measures_ = 0;  // raised when the font changes: every text is measured again
    struct MeasuredTexts
    {
        int generation = 0;
        QHash<QString, TextWidths> texts;
        QHash<QString, int> words;
        std::shared_ptr<PlainTextWidths> plain; // the font's widths of plain texts
    };
    mutable MeasuredTexts measured_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int frozenCols_ = 0;
    int row_ = 1;
    int col_ = 1;
    int rowHeightMin_ = 0;
    bool moving_ = false;
    QHash<int, int> alignments_;
    QHash<int, int> narrowCols_; // twips given to the columns hidden as too narrow to show
    QSet<int> wrappedCols_;
    // The fixed rows drawn once more over the top of the cells, so that titles stay in view
    // while the rows scroll beneath them.
    QTableView* titles_ = nullptr;
    // The fixed columns drawn once more at the left, and their corner with the fixed rows.
    QTableView* fixedColumns_ = nullptr;
    QTableView* corner_ = nullptr;
    QAbstractItemModel* cells_ = nullptr; // the table's own model of cells
    FlexGridRows* bound_ = nullptr;       // the model over bound rows, made on the first binding
    QMetaObject::Connection followCurrent_;
};

// Text of a bound value as a grid or list shows it: dates (also stored ISO date text) in the short
// date format.
QString DisplayText(const QVariant& value);
