// The line grid of bill and voucher forms: the grid's columns and titles, lines added, inserted,
// deleted and numbered, the totals, the line check (ValidateGrid with GridValidationMessage), and
// the two ways a line is typed:
// - LineBoxes: the line is typed into boxes beside the grid and moved into it with the five line
//   buttons cmdTrnNew, cmdTrnSave, cmdTrnUpdate, cmdTrnDelete and cmdTrnRefresh; a click on a row,
//   the arrows onto it or Enter on it bring it back into the boxes, marked "***" (sale, purchase,
//   journal);
// - FloatingBox: one text box txtGridTextBox floats over the current cell; Enter writes it into the
//   cell and moves on over the shown columns, and at the end of the last line asks for another
//   (vouchers, cartons, opening bills). The grid getting the focus, and its current cell moving,
//   show the box over the current cell; Enter or a character typed on the grid gives the box the
//   focus. Leaving the box for another control (Tab, Shift+Tab, a click, a button) writes what was
//   typed into it as Enter writes it, without moving on (FloatingBox.h). Up and Down in the box
//   write what was typed into it the same way and take it to the line above or below, on the same
//   column.
// A form owns one GridLineEntry, gives it its columns and supplies its rules through
// GridLineRules; it writes no grid bookkeeping of its own.
#pragma once

#include "platform/ui/FlexGrid.h"
#include "shell/forms/FloatingBox.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Form;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

enum class LineEntryStyle
{
    LineBoxes,
    FloatingBox
};

// How a total adds up its column: whole numbers (each sum rounded half to even), the exact sum
// of the cells as they read (quantities and weights: the total is what the lines add up to, to
// the last decimal, however many digits), or currency (each cell to four decimals).
enum class TotalKind
{
    Whole,
    Exact,
    Currency
};

struct GridColumn
{
    QString Title;
    int Width = 0; // twips; 0 hides the column: it keeps its data and Enter passes it by
    int Alignment = flexAlignLeftCenter;
    // A number column: what is typed must be a number and is written with these decimals ("#0"
    // is 0, "#0.00" is 2); -1 for text.
    int Decimals = -1;
    // LineBoxes: the box the column's value is typed in; nullptr for a column the form fills.
    QLineEdit* LineBox = nullptr;
    // LineBoxes: a multi-line box instead (the line's remarks).
    QPlainTextEdit* LineText = nullptr;
    // FloatingBox: a column filled only from its pick list. Typing into the box shows this
    // message (information icon) and empties the box; Enter still opens the list.
    // Empty for a column that takes typing.
    QString ListOnly = QString();
};

struct GridTotal
{
    int Column;
    TotalKind Kind;
    QLineEdit* Box;
    int Decimals = -1; // -1: the sum as plain number text (12.5, 1234.5)
};

struct GridLineOptions
{
    LineEntryStyle Style = LineEntryStyle::FloatingBox;
    std::vector<GridColumn> Columns;
    int KeyColumn = 1; // a row whose cell here is empty holds no line
    // The Delete key on the grid: -1 deletes the current line from any column after asking;
    // a column number deletes it unasked, and only while that column is current. A hidden
    // column is reached from the keyboard as a click on the line's number reaches it: Home, or
    // Left on the first shown column. Either way the line's guard (VerifyGridTable) is asked.
    int DeleteKeyColumn = -1;
    // FloatingBox: the Delete key in the box, while nothing is typed into it since it was laid
    // over its cell, asks "Delete Entire Row No. = n ?" and deletes the line it stands on (when
    // the line's guard lets it); once something is typed, it deletes letters as in any box.
    bool DeleteKeyInBox = false;
    int NumberColumn = -1; // the column numbered 1, 2, ... (FillTheRowNo); -1 for none
    int MarkColumn = -1;   // LineBoxes: "***" on the row shown in the boxes; -1 for none
    int FirstColumn = 1;   // where typing a line starts
    // FloatingBox: where a line appended after "AddAnother" starts (the first column the line
    // above does not propose); -1 for FirstColumn.
    int AppendedColumn = -1;
    // FloatingBox: the current cell moving onto a cell of this background colour (as the form
    // painted it; an unpainted cell has none) sends the box to FirstColumn of that line and gives
    // it the focus; invalid for no such colour.
    QColor SendBackColour;
    // The grid taking the focus on such a cell sends the box back as well. Left and Right on the
    // grid pass over such cells to the next one typed into.
    bool SendBackOnGridFocus = false;
    std::vector<GridTotal> Totals;
    QString Title;      // title of the line check's box, e.g. "Sale Entry (Items)"
    QString AddAnother; // asked at the end of the last line, e.g. "Add Another Carton...?"
    QString AddAnotherTitle = QStringLiteral("Add Record");
    bool AddAnotherDefaultNo = false; // No is the default answer
    int RowHeightMin = 0;
    // LineBoxes: captions of New, Save, Update, Delete and Refresh.
    std::array<QString, 5> ButtonCaptions = {
        QStringLiteral("Ne&w Item Details"), QStringLiteral("Sa&ve Item Details"),
        QStringLiteral("Upd&ate Item Details"), QStringLiteral("De&lete Item Details"),
        QStringLiteral("R&efresh Item Details")};
    // LineBoxes: where New puts the focus (an item pick button); nullptr for the first line box.
    QWidget* NewLineFocus = nullptr;
    // LineBoxes: the boxes New leaves as they are (what the next line takes from the last).
    std::vector<QWidget*> KeptByNew;
    // LineBoxes: Yes to AddAnother focuses New rather than starting the next line at once.
    bool AnotherLineByNewButton = false;
    // LineBoxes: the grid taking the focus while it holds exactly one line brings that line into
    // the boxes, unless New or Refresh was pressed since the grid last had the focus or the boxes
    // show that line already (what was typed over it since stays).
    bool LoadOnlyLineOnFocus = false;
};

// What a form supplies to its line grid.
class GridLineRules
{
public:
    virtual ~GridLineRules() = default;
    // Appends one line per failed rule, each followed by MsgLineBreak. LineBoxes: the line in the
    // boxes (`row` is -1); FloatingBox: data row `row`, asked for every line.
    virtual void ValidateLine(int row, QString& message) = 0;
    // False when the line may no longer be changed or removed (a carton that has left the stock).
    virtual bool VerifyGridTable(int row)
    {
        Q_UNUSED(row);
        return true;
    }
    // The Delete key found the line's guard closed (VerifyGridTable false) and kept the line: the
    // form's "Deletion Denied..." where its guard does not say it itself.
    virtual void DeletionDenied(int row) { Q_UNUSED(row); }
    // FloatingBox: Enter on column `col`; true when the form did what that column needs (a
    // look-up, its own arithmetic) and the box is not to move on by itself.
    virtual bool EnterOnColumn(int col)
    {
        Q_UNUSED(col);
        return false;
    }
    // FloatingBox: the box left for another control of the form (Tab, Shift+Tab, a click, a
    // button) with text typed over column `col` of the current line. True when the form took the
    // column: it wrote the text as its Enter writes it (its check, a refusal said aloud, its
    // arithmetic and the totals) without moving on, opening a list or asking for another line, or
    // the column is filled only from a list and takes nothing typed. False leaves the column to
    // the kit: a ListOnly column takes nothing, a number column is checked and formatted, a text
    // column is written as typed, and the totals follow. The box then shows what the cell holds.
    virtual bool LeaveOnColumn(int col)
    {
        Q_UNUSED(col);
        return false;
    }
    // FloatingBox: whether the box may stand over the cell (a line the form filled from a list,
    // a column typed into); where it may not, the grid's current cell shows no box.
    virtual bool BoxOverCell(int row, int col)
    {
        Q_UNUSED(row);
        Q_UNUSED(col);
        return true;
    }
    // FloatingBox: Enter moved on to column `col`; true when the form floats an editor of its own
    // there (a date picker), and the box is to stay hidden.
    virtual bool FloatOwnEditor(int col)
    {
        Q_UNUSED(col);
        return false;
    }
    // A line just appended after the last one: what it takes from the line above.
    virtual void LineAppended(int row) { Q_UNUSED(row); }
    // No further line wanted (No to the question, or none asked): where the focus goes.
    virtual void LinesDone() {}
    // After the totals were written into their boxes.
    virtual void AfterTotals() {}
    // A line was removed (the Delete key or button); `cells` is what it held, column by column.
    // The kit's totals are worked again before this is called.
    virtual void LineDeleted(const QStringList& cells) { Q_UNUSED(cells); }
    // LineBoxes: the boxes now show data row `row`, or were emptied (`row` is -1).
    virtual void LineBoxesShown(int row) { Q_UNUSED(row); }
    // LineBoxes: after a line was changed by Update.
    virtual void LineUpdated(int row) { Q_UNUSED(row); }
};

class GridLineEntry : public QObject
{
    Q_OBJECT
public:
    enum LineButton
    {
        btnNew,
        btnSave,
        btnUpdate,
        btnDelete,
        btnRefresh
    };

    // `floatingBox` is the form's txtGridTextBox (FloatingBox style), a child of the grid's
    // parent.
    GridLineEntry(Form& form, FlexGrid& grid, GridLineOptions options, GridLineRules& rules,
                  QLineEdit* floatingBox = nullptr);

    FlexGrid& Grid() const { return m_grid; }
    const GridLineOptions& Options() const { return m_options; }

    // ---- The grid and its lines --------------------------------------------------------------
    // Columns, titles, widths and alignments; the columns up to the key's and the number's stay
    // in view while the grid scrolls across.
    void GridDimAndTitle();
    // Only the title row and one empty line remain; titles set again.
    void ClearGrid();
    // Numbers the data rows 1, 2, ... in the number column.
    void FillTheRowNo();
    // Whether a data row holds no line (its key cell is empty).
    bool IsEmptyLine(int row) const;
    // The lines of the grid (the empty row of an empty grid is none).
    int LineCount() const;
    // A new line after the last one (row 1 while the grid has no line), numbered; its row. Grows
    // the grid by one row without touching the others.
    int AddLine();
    // A line added after the last as Yes to the question for another adds it: numbered, with what
    // the form carries onto it from the line above (GridLineRules::LineAppended); its row.
    int AppendLine();
    // A new line before `row`; the lines are numbered again; its row.
    int InsertLine(int row);
    // Removes the line (the only one: the grid is cleared), numbers the rest again and
    // recomputes the totals.
    void DeleteLine(int row);
    // Asks "Delete Entire Row No. = n ?" and on Yes deletes the current line; true when it did.
    bool DeleteCurrentLineAsked();
    // Deletes the current line without a question when its guard (VerifyGridTable) lets it.
    void DeleteCurrentLineUnasked();
    // Fills the grid with stored lines in one go: one row per entry, cells from column
    // `firstColumn` on; numbered and totalled. LineBoxes: the line buttons are set on the lines
    // shown (New, Update, Delete), or for typing the first line when there is none.
    void LoadLines(const QList<QStringList>& lines, int firstColumn = 1);

    // ---- Totals and the line check ------------------------------------------------------------
    void GridTotals();
    // Rebuilds GridValidationMessage; true when every line passes.
    bool ValidateGrid();
    // ValidateGrid, and on failure the message in one box (error icon, the line title).
    bool CheckGrid();
    QString GridValidationMessage;

    // ---- FloatingBox -------------------------------------------------------------------------
    QLineEdit* txtGridTextBox() const { return m_box; }
    // Lays the box over the current cell with the cell's text, and gives it the focus.
    void MoveGridTextBox();
    // Writes the box into the cell, moves to the next shown column, empties the box and lays it
    // there.
    void MoveTextBoxToNextCol();
    // The next shown column after `col`; -1 after the last.
    int NextEntryColumn(int col) const;
    // Enter in the box: the form's column rule, else a number column's check and format, then on
    // to the next column or, after the last, the end of the line.
    void EnterInBox();
    // Makes column `col` filled only from its list (GridColumn::ListOnly), or typed again when
    // `message` is empty: for a column whose list depends on the form's kind.
    void SetListOnly(int col, const QString& message);

    // ---- LineBoxes -----------------------------------------------------------------------------
    // The five line buttons in a row, for the form's layout.
    QWidget* LineButtonPanel() const { return m_buttonPanel; }
    QPushButton* Button(LineButton which) const { return m_buttons[which]; }
    // The line buttons' two states: a line being typed (Save, Refresh) or lines shown (New,
    // Update, Delete).
    void SetLineButtons(bool typing);
    void BlankGridTextBoxes();
    // Copies a row into the boxes and marks it.
    void LoadLineBoxes(int row);
    // The five buttons' actions.
    void NewLine();
    bool SaveLine();
    // The boxes appended as a new last line and totalled, without Save's check, question or focus
    // moves: a line the program filled (a taka of a restored transfer file); its row.
    int AppendBoxesLine();
    bool UpdateLine();
    void DeleteShownLine();
    void RefreshLine();

private:
    void HookFloatingBox();
    void HookLineBoxes();
    // The box left for another control with text typed over the current cell (LeaveOnColumn).
    void LeaveBox();
    // Up (-1) or Down (1) in the box: what was typed written as leaving writes it, and the box
    // laid over the same column of that line with the focus. Nothing past the first or last line.
    void BoxToLine(int step);
    // The Delete key in the box (DeleteKeyInBox): the line it stands on deleted, asked.
    void DeleteLineUnderBox();
    // The box's text written into a number column's current cell with `decimals`, and the totals;
    // false when it is no number (said, and the box emptied).
    bool WriteNumber(int decimals);
    void EndOfLine();
    // The box sent to FirstColumn of the current line when the current cell has SendBackColour;
    // true when it was.
    bool SendBoxBack();
    // Home (or Left from the first shown column after it) makes the hidden DeleteKeyColumn
    // current, as a click on the line's number does; true when it did.
    bool ToLineNumber(bool home);
    // The box laid over the current cell with its text, shown but not given the focus; hidden on
    // the title row, a hidden column or a cell the form keeps it from (BoxOverCell). Whether it
    // shows.
    bool ShowBoxOverCurrentCell();
    // Left or Right on the grid: the next shown cell that way not of SendBackColour becomes
    // current; true when the key was taken.
    bool PassReadOnlyCells(bool right);
    // LineBoxes: whether the current row is a line the boxes show, for Update or Delete to act
    // on; says so when it is not.
    bool LineChosen();
    void WriteBoxesInto(int row);
    void Mark(int row);
    int DataRows() const { return m_grid.Rows() - 1; }

    Form& m_form;
    FlexGrid& m_grid;
    GridLineOptions m_options;
    GridLineRules& m_rules;
    QLineEdit* m_box;
    QWidget* m_buttonPanel = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
    bool m_skipFocusLoad = false;
    int m_shownRow = -1; // LineBoxes: the line the boxes show (chosen by a click or a move)
    bool m_sendingBack = false;
};
