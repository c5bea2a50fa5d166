// The two ways a line is typed: the floating box over the current cell, and the line boxes with
// their five buttons.
#include "shell/forms/GridLineEntry.h"

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MsgBox.h"
#include "shell/helpers/NumberFormat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

// ---- FloatingBox -------------------------------------------------------------------------------

void GridLineEntry::HookFloatingBox()
{
    // Hidden until the grid gets the focus or a form lays the box with MoveGridTextBox.
    m_box->hide();
    // Hooked before the KeyDown below: on Escape the box must show the cell's text again before
    // m_grid.setFocus takes the focus from it, or the leaving would write what the user meant to
    // drop.
    WriteFloatingBoxOnLeave(m_form, m_grid, m_box, [this] { LeaveBox(); });
    ShowFloatingBoxWordsWhole(m_grid, m_box);
    m_form.On(m_box).KeyDown([this](int& KeyCode, int Shift) {
        if (KeyCode == vbKeyReturn) {
            // Zeroing KeyCode marks the key as used, so that the box does not act on it as well;
            // every branch here does it before calling on.
            KeyCode = 0;
            EnterInBox();
        } else if (KeyCode == vbKeyEscape) {
            KeyCode = 0;
            m_grid.setFocus(Qt::OtherFocusReason);
        } else if ((KeyCode == vbKeyUp || KeyCode == vbKeyDown) && Shift == 0) {
            const int step = KeyCode == vbKeyUp ? -1 : 1;
            KeyCode = 0;
            BoxToLine(step);
        } else if (KeyCode == vbKeyDelete && Shift == 0 && m_options.DeleteKeyInBox &&
                   !FloatingBoxTyped(m_box)) {
            KeyCode = 0;
            DeleteLineUnderBox();
        }
    });
    // A column filled only from its list: whatever the user types there is refused and emptied.
    connect(m_box, &QLineEdit::textEdited, this, [this] {
        const int col = m_grid.Col();
        if (col < 0 || col >= int(m_options.Columns.size()) ||
            m_options.Columns[col].ListOnly.isEmpty())
            return;
        // Emptied before the message, so that the refused letters are gone while it stands open.
        // clear() raises textChanged but not textEdited, so this handler does not run again.
        m_box->clear();
        MsgBox(m_options.Columns[col].ListOnly, vbInformation);
    });
    m_form.On(&m_grid)
        .KeyDown([this](int& KeyCode, int) {
            // Escape goes both ways: in the box it gives the grid the focus, on the grid it gives
            // it back to a box that is shown.
            if (KeyCode == vbKeyEscape && m_box->isVisible() && m_box->isEnabled()) {
                KeyCode = 0;
                // The box takes what the current cell holds when it is not over that cell.
                if (m_grid.Row() >= 1 && m_box->geometry() != m_grid.CellRectInParent())
                    MoveGridTextBox();
                else
                    m_box->setFocus(Qt::OtherFocusReason);
            } else if (KeyCode == vbKeyDelete) {
                KeyCode = 0;
                if (m_options.DeleteKeyColumn < 0)
                    DeleteCurrentLineAsked();
                else if (m_grid.Col() == m_options.DeleteKeyColumn)
                    DeleteCurrentLineUnasked();
            } else if (KeyCode == vbKeyHome || KeyCode == vbKeyLeft) {
                // Home and Left are first tried as a way to the hidden DeleteKeyColumn; Left may
                // then pass over read-only cells. When neither takes the key, KeyCode stays as it
                // is and the grid makes its own move.
                if (ToLineNumber(KeyCode == vbKeyHome) ||
                    (KeyCode == vbKeyLeft && PassReadOnlyCells(false)))
                    KeyCode = 0;
            } else if (KeyCode == vbKeyRight && PassReadOnlyCells(true)) {
                KeyCode = 0;
            }
        })
        .RowColChange([this] {
            // The user moving through the grid takes the box along; a hidden column (the line's
            // number chosen) or no line current hides it.
            if (!GridHoldsFocus(m_grid))
                return;
            // Reached only while the grid holds the focus. Moves made with the focus in the box
            // (MoveTextBoxToNextCol, BoxToLine, EndOfLine) lay the box themselves after SetRow or
            // SetCol.
            if (m_grid.Row() < 1) {
                m_box->hide();
                return;
            }
            // Tried before the box is laid: when it sends the box back, it has already placed it
            // on FirstColumn with the focus, and laying it here again would be wasted.
            if (SendBoxBack())
                return;
            ShowBoxOverCurrentCell();
        });
    // The grid reached with no line current starts on its first line, on a hidden column at the
    // line's first column typed; its current cell shows the box, which Enter or a typed
    // character gives the focus.
    ShowFloatingBoxOnGridFocus(
        m_form, m_grid, m_box, [this](int col) { return col >= 0 && m_grid.ColWidth(col) > 0; },
        m_options.FirstColumn, [this] { return ShowBoxOverCurrentCell(); });
    TypeIntoFloatingBoxFromGrid(m_form, m_grid, m_box, [this] { return ShowBoxOverCurrentCell(); });
    if (m_options.SendBackOnGridFocus && m_options.SendBackColour.isValid())
        m_form.On(&m_grid).GotFocus([this] {
            if (m_grid.Row() >= 1)
                SendBoxBack();
        });
}

// The one gate for showing the box without the focus. Callers use the result: the focus hooks
// learn whether the box may stand there, and BoxToLine chooses between box and grid for the focus.
bool GridLineEntry::ShowBoxOverCurrentCell()
{
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    // The row, column and width are tested before the form's rule, so BoxOverCell is asked only
    // about a data row and a shown column.
    if (row < 1 || col < 0 || m_grid.ColWidth(col) <= 0 || !m_rules.BoxOverCell(row, col)) {
        m_box->hide();
        return false;
    }
    LayFloatingBox(m_grid, m_box);
    return true;
}

// Takes the key only when the nearest shown cell that way has SendBackColour. With column 2
// hidden, 3 and 4 so coloured and 5 not, Right on column 1 skips 2, finds 3 coloured and lands on
// 5. Were 3 not coloured, the result would be false and the grid would move by itself.
bool GridLineEntry::PassReadOnlyCells(bool right)
{
    const QColor readOnly = m_options.SendBackColour;
    const int row = m_grid.Row();
    if (!readOnly.isValid() || row < 1)
        return false;
    const int step = right ? 1 : -1;
    int next = m_grid.Col() + step;
    while (next >= m_grid.FixedCols() && next < m_grid.Cols() && m_grid.ColWidth(next) <= 0)
        next += step;
    if (next < m_grid.FixedCols() || next >= m_grid.Cols() ||
        m_grid.CellBackColorAt(row, next) != readOnly)
        return false; // the grid's own move
    // The search starts again at `next`, already known to be coloured, and passes hidden and
    // coloured cells alike until one is neither.
    for (int c = next; c >= m_grid.FixedCols() && c < m_grid.Cols(); c += step) {
        if (m_grid.ColWidth(c) > 0 && m_grid.CellBackColorAt(row, c) != readOnly) {
            m_grid.SetCol(c);
            return true;
        }
    }
    return true; // only read-only cells that way: the current cell stays
}

// Serves only a hidden DeleteKeyColumn, since a shown one is reached by ordinary moves. With 0 as
// the hidden target, 1 hidden and 2 and 3 shown, Left on column 2 makes 0 current; on column 3 it
// does not, because column 2 lies between. Home goes there from any other column. Delete then
// finds that column current and removes the line.
bool GridLineEntry::ToLineNumber(bool home)
{
    const int target = m_options.DeleteKeyColumn;
    if (target < 0 || m_grid.ColWidth(target) > 0 || m_grid.Row() < 1 || m_grid.Col() == target)
        return false;
    if (!home) {
        // Left moves onto it only from the first shown column after it.
        for (int c = target + 1; c < m_grid.Col(); ++c)
            if (m_grid.ColWidth(c) > 0)
                return false;
        if (m_grid.Col() < target)
            return false;
    }
    m_grid.SetCol(target);
    m_box->hide();
    return true;
}

void GridLineEntry::BoxToLine(int step)
{
    const int target = m_grid.Row() + step;
    if (m_grid.Row() < 1 || target < 1 || target >= m_grid.Rows())
        return;
    // Must come before SetRow, because LeaveBox writes into the current cell. Text equal to the
    // cell's is not written again. A number refused here leaves the old cell value, and the move
    // still goes on.
    if (FloatingBoxTyped(m_box) && m_box->text() != m_grid.Text())
        LeaveBox();
    m_grid.SetRow(target);
    if (SendBoxBack())
        return;
    // A box that may not stand on the new line is hidden, and Qt would pass its focus to some
    // other control; giving it to the grid keeps the arrows working.
    if (ShowBoxOverCurrentCell())
        m_box->setFocus(Qt::OtherFocusReason);
    else
        m_grid.setFocus(Qt::OtherFocusReason);
}

// The guard is asked here first so that a refusal reaches DeletionDenied; DeleteCurrentLineAsked
// asks it too, but returns false without telling the form.
void GridLineEntry::DeleteLineUnderBox()
{
    const int row = m_grid.Row();
    if (row < 1 || IsEmptyLine(row))
        return;
    if (!m_rules.VerifyGridTable(row)) {
        m_rules.DeletionDenied(row);
        return;
    }
    if (!DeleteCurrentLineAsked())
        return;
    // The box follows the line now current; with none left the grid keeps the focus.
    if (m_box->isVisible())
        m_box->setFocus(Qt::OtherFocusReason);
    else
        m_grid.setFocus(Qt::OtherFocusReason);
}

void GridLineEntry::DeleteCurrentLineUnasked()
{
    const int row = m_grid.Row();
    if (row < 1 || LineCount() == 0)
        return;
    if (!m_rules.VerifyGridTable(row)) {
        m_rules.DeletionDenied(row);
        return;
    }
    DeleteLine(row);
}

// A current cell already on FirstColumn is left alone even when it has the colour, or the box
// would be sent to the place it stands on.
bool GridLineEntry::SendBoxBack()
{
    if (!m_options.SendBackColour.isValid() || m_sendingBack ||
        m_grid.Col() == m_options.FirstColumn || m_grid.CellBackColor() != m_options.SendBackColour)
        return false;
    // SetCol can raise RowColChange, whose handler calls this method again; the flag makes that
    // inner call return false. It is cleared before the box is placed.
    m_sendingBack = true;
    m_grid.SetCol(m_options.FirstColumn);
    m_sendingBack = false;
    MoveGridTextBox();
    return true;
}

void GridLineEntry::MoveGridTextBox()
{
    PlaceFloatingBox(m_grid, m_box);
}

// The typing handler and LeaveBox read ListOnly each time they run, so a change holds from the
// next letter typed or the next leaving. A column outside Columns is ignored.
void GridLineEntry::SetListOnly(int col, const QString& message)
{
    if (col >= 0 && col < int(m_options.Columns.size()))
        m_options.Columns[col].ListOnly = message;
}

// Goes by width alone, so a shown column in SendBackColour counts too. EnterInBox takes -1 as the
// end of the line.
int GridLineEntry::NextEntryColumn(int col) const
{
    for (int c = col + 1; c < m_grid.Cols(); ++c)
        if (m_grid.ColWidth(c) > 0)
            return c;
    return -1;
}

// The text is written before SetCol, since SetText acts on the current cell. Nothing is checked,
// formatted or totalled here; EnterInBox does that for number columns first. On the last shown
// column the text is written and the box stays.
void GridLineEntry::MoveTextBoxToNextCol()
{
    m_grid.SetText(m_box->text());
    const int next = NextEntryColumn(m_grid.Col());
    if (next < 0)
        return;
    m_grid.SetCol(next);
    // Emptied before the form is asked, so that a box hidden for the form's own editor does not
    // keep the text of the column just left.
    m_box->clear();
    if (m_rules.FloatOwnEditor(next)) {
        m_box->hide();
        return;
    }
    MoveGridTextBox();
}

// The form's rule goes first, and when it returns true nothing is written here. A refused number
// also ends the key, with the box still over the same cell.
void GridLineEntry::EnterInBox()
{
    const int col = m_grid.Col();
    if (m_rules.EnterOnColumn(col))
        return;
    // A grid column beyond Columns counts as text.
    const int decimals = col < int(m_options.Columns.size()) ? m_options.Columns[col].Decimals : -1;
    if (decimals >= 0 && !WriteNumber(decimals))
        return;
    if (NextEntryColumn(col) < 0)
        EndOfLine();
    else
        MoveTextBoxToNextCol();
}

// With 2 decimals, "12.5" becomes "12.50" in both box and cell. Empty text is not refused but
// formatted like a number. On a refusal the cell and the totals stay as they were.
bool GridLineEntry::WriteNumber(int decimals)
{
    const QString text = m_box->text().trimmed();
    if (!text.isEmpty() && !IsNumericText(text)) {
        MsgBox(QStringLiteral("Please Enter A Numeric Value..."), vbInformation);
        m_box->clear();
        return false;
    }
    // The box takes the formatted text as well, because MoveTextBoxToNextCol and EndOfLine write
    // the box into the cell once more.
    m_box->setText(FormatNumber(ValueOfText(text), decimals));
    m_grid.SetText(m_box->text());
    GridTotals();
    return true;
}

// Runs on a real leaving and from BoxToLine, so it must not change the current cell. Returning
// without writing leaves the cell's old value: for a hidden column, for one the form took, and for
// a ListOnly column.
void GridLineEntry::LeaveBox()
{
    const int col = m_grid.Col();
    if (col < 0 || m_grid.ColWidth(col) <= 0 || m_rules.LeaveOnColumn(col))
        return;
    if (col < int(m_options.Columns.size())) {
        const GridColumn& column = m_options.Columns[col];
        if (!column.ListOnly.isEmpty())
            return;
        if (column.Decimals >= 0) {
            WriteNumber(column.Decimals);
            return;
        }
    }
    m_grid.SetText(m_box->text());
    GridTotals();
}

// Enter on the last shown column: the line is checked; then the next line, or another one asked
// for after the last.
void GridLineEntry::EndOfLine()
{
    // Written before CheckGrid, which in this style has the form check every data row. When the
    // check fails, the box stays on this last column of the line.
    m_grid.SetText(m_box->text());
    GridTotals();
    if (!CheckGrid())
        return;
    const int row = m_grid.Row();
    int startColumn = m_options.FirstColumn;
    if (row < m_grid.Rows() - 1) {
        m_grid.SetRow(row + 1);
    } else if (!m_options.AddAnother.isEmpty() && MsgBox(m_options.AddAnother, vbYesNo + vbQuestion,
                                                         m_options.AddAnotherTitle) == vbYes) {
        // When the grid's only row has an empty key cell, AddLine gives back row 1 instead of
        // growing the grid, and typing starts again on that row.
        const int added = AppendLine();
        m_grid.SetRow(added);
        if (m_options.AppendedColumn >= 0)
            startColumn = m_options.AppendedColumn;
    } else {
        // Hidden first, because hiding a box with the focus makes Qt move the focus on; LinesDone
        // then has the last word on where it goes.
        m_box->hide();
        m_rules.LinesDone();
        return;
    }
    if (m_options.NumberColumn >= 0)
        m_grid.SetTextMatrix(m_grid.Row(), m_options.NumberColumn, QString::number(m_grid.Row()));
    m_grid.SetCol(startColumn);
    MoveGridTextBox();
}

// ---- LineBoxes ---------------------------------------------------------------------------------

void GridLineEntry::HookLineBoxes()
{
    m_buttonPanel = new QWidget(&m_form);
    m_buttonPanel->setObjectName(QStringLiteral("LineButtons"));
    auto* row = new QHBoxLayout(m_buttonPanel);
    row->setContentsMargins(0, 0, 0, 0);
    // The order must match the LineButton values, which index m_buttons, and that of
    // ButtonCaptions.
    static const char* const names[] = {"cmdTrnNew", "cmdTrnSave", "cmdTrnUpdate", "cmdTrnDelete",
                                        "cmdTrnRefresh"};
    for (int i = 0; i < 5; ++i) {
        m_buttons[i] = new QPushButton(m_options.ButtonCaptions[i], m_buttonPanel);
        m_buttons[i]->setObjectName(QString::fromLatin1(names[i]));
        // In a dialog Qt makes push buttons auto-default, and Enter in a line box could then press
        // one of these.
        m_buttons[i]->setAutoDefault(false);
        row->addWidget(m_buttons[i]);
    }
    m_form.On(m_buttons[btnNew]).Click([this] { NewLine(); });
    m_form.On(m_buttons[btnSave]).Click([this] { SaveLine(); });
    m_form.On(m_buttons[btnUpdate]).Click([this] { UpdateLine(); });
    m_form.On(m_buttons[btnDelete]).Click([this] { DeleteShownLine(); });
    m_form.On(m_buttons[btnRefresh]).Click([this] { RefreshLine(); });
    // A line is chosen by a click on it, or by moving onto it from the keyboard.
    m_form.On(&m_grid)
        .Click([this] {
            if (m_grid.Row() >= 1 && !IsEmptyLine(m_grid.Row()))
                LoadLineBoxes(m_grid.Row());
        })
        .RowColChange([this] {
            // The focus test keeps moves made by the code from overwriting the boxes, such as
            // SetRow in SaveLine while its button has the focus.
            if (m_grid.hasFocus() && m_grid.Row() >= 1 && !IsEmptyLine(m_grid.Row()))
                LoadLineBoxes(m_grid.Row());
        })
        // Enter on a line chooses it as a click does: the line the grid stands on when it gets
        // the focus is reached without a move.
        .KeyDown([this](int& KeyCode, int Shift) {
            if (KeyCode != vbKeyReturn || Shift != 0 || m_grid.Row() < 1 ||
                IsEmptyLine(m_grid.Row()))
                return;
            KeyCode = 0;
            LoadLineBoxes(m_grid.Row());
        })
        .GotFocus([this] {
            // A line the boxes show already keeps what was typed over it since.
            const bool skip = std::exchange(m_skipFocusLoad, false);
            // `skip` is used up by this one focus whatever follows: after New or Refresh the first
            // return to the grid leaves the boxes alone, and the next may load the line.
            if (m_options.LoadOnlyLineOnFocus && !skip && DataRows() == 1 && !IsEmptyLine(1) &&
                m_shownRow != 1) {
                m_grid.SetRow(1);
                LoadLineBoxes(1);
            }
        });
    // The buttons start in the typing state, ready for a first line; LoadLines sets them anew from
    // the lines it fills in.
    SetLineButtons(true);
}

void GridLineEntry::SetLineButtons(bool typing)
{
    m_buttons[btnNew]->setEnabled(!typing);
    m_buttons[btnSave]->setEnabled(typing);
    m_buttons[btnUpdate]->setEnabled(!typing);
    m_buttons[btnDelete]->setEnabled(!typing);
    m_buttons[btnRefresh]->setEnabled(typing);
}

// Leaves the marks and the buttons to the caller. With m_shownRow at -1, Update and Delete refuse
// until a line is chosen again.
void GridLineEntry::BlankGridTextBoxes()
{
    for (const GridColumn& column : m_options.Columns) {
        if (column.LineBox)
            column.LineBox->setText(column.Decimals >= 0 ? QStringLiteral("0") : QString());
        if (column.LineText)
            column.LineText->clear();
    }
    m_shownRow = -1;
    m_rules.LineBoxesShown(-1);
}

// Goes through every data row, so one row at most carries the mark. A `row` of -1 matches none and
// clears them all.
void GridLineEntry::Mark(int row)
{
    if (m_options.MarkColumn < 0)
        return;
    for (int r = 1; r < m_grid.Rows(); ++r)
        m_grid.SetTextMatrix(r, m_options.MarkColumn, r == row ? QStringLiteral("***") : QString());
}

void GridLineEntry::LoadLineBoxes(int row)
{
    for (int c = 0; c < int(m_options.Columns.size()); ++c) {
        if (QLineEdit* box = m_options.Columns[c].LineBox)
            box->setText(m_grid.TextMatrix(row, c));
        if (QPlainTextEdit* text = m_options.Columns[c].LineText)
            text->setPlainText(m_grid.TextMatrix(row, c));
    }
    Mark(row);
    // Set before LineBoxesShown, so the form's rule runs with the line already chosen for Update
    // and Delete.
    m_shownRow = row;
    SetLineButtons(false);
    m_rules.LineBoxesShown(row);
}

// Columns without a box or text field keep what the cell holds, so values the form fills survive
// an Update.
void GridLineEntry::WriteBoxesInto(int row)
{
    for (int c = 0; c < int(m_options.Columns.size()); ++c) {
        const GridColumn& column = m_options.Columns[c];
        if (column.LineText)
            m_grid.SetTextMatrix(row, c, column.LineText->toPlainText().trimmed());
        if (!column.LineBox)
            continue;
        const QString text = column.LineBox->text().trimmed();
        m_grid.SetTextMatrix(
            row, c, column.Decimals >= 0 ? FormatNumber(ValueOfText(text), column.Decimals) : text);
    }
}

void GridLineEntry::NewLine()
{
    // BlankGridTextBoxes empties these boxes too, so their texts are copied out first. They go
    // back after it has called LineBoxesShown(-1), and so win over anything the form sets there.
    std::vector<std::pair<QLineEdit*, QString>> kept;
    for (QWidget* widget : m_options.KeptByNew)
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            kept.emplace_back(box, box->text());
    BlankGridTextBoxes();
    for (const auto& [box, text] : kept)
        box->setText(text);
    Mark(-1);
    SetLineButtons(true);
    m_skipFocusLoad = true;
    // With NewLineFocus given, the line boxes are not tried, even when that widget is hidden or
    // disabled; the focus then stays where it was.
    if (m_options.NewLineFocus) {
        if (m_options.NewLineFocus->isVisible() && m_options.NewLineFocus->isEnabled())
            m_options.NewLineFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const GridColumn& column : m_options.Columns) {
        if (column.LineBox && column.LineBox->isVisible() && column.LineBox->isEnabled()) {
            column.LineBox->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

bool GridLineEntry::SaveLine()
{
    if (!CheckGrid())
        return false;
    const int row = AddLine();
    WriteBoxesInto(row);
    GridTotals();
    m_grid.SetRow(row);
    Mark(-1);
    // Set before the question, so that No leaves New, Update and Delete enabled; Yes may go on to
    // NewLine, which switches back to typing. The saved row is current but not chosen, as
    // m_shownRow is not set to it.
    SetLineButtons(false);
    const int buttons =
        vbYesNo + vbQuestion + (m_options.AddAnotherDefaultNo ? vbDefaultButton2 : 0);
    if (m_options.AddAnother.isEmpty() ||
        MsgBox(m_options.AddAnother, buttons, m_options.AddAnotherTitle) != vbYes)
        m_rules.LinesDone();
    else if (m_options.AnotherLineByNewButton)
        m_buttons[btnNew]->setFocus(Qt::OtherFocusReason);
    else
        NewLine();
    return true;
}

int GridLineEntry::AppendBoxesLine()
{
    const int row = AddLine();
    WriteBoxesInto(row);
    GridTotals();
    return row;
}

// The row must be both current and shown in the boxes. The current row can move without the boxes
// following, and Update would then write one line's text over another.
bool GridLineEntry::LineChosen()
{
    const int row = m_grid.Row();
    if (row >= 1 && row == m_shownRow && row < m_grid.Rows() && !IsEmptyLine(row))
        return true;
    MsgBox(QStringLiteral("Please Choose A Line In The Grid First..."), vbInformation,
           m_options.Title);
    return false;
}

bool GridLineEntry::UpdateLine()
{
    if (!LineChosen())
        return false;
    const int row = m_grid.Row();
    // The guard comes before the check, so a line that may not be changed is not first reported
    // for its contents. After the update the line stays chosen and can be updated again.
    if (!m_rules.VerifyGridTable(row) || !CheckGrid())
        return false;
    WriteBoxesInto(row);
    GridTotals();
    m_rules.LineUpdated(row);
    return true;
}

void GridLineEntry::DeleteShownLine()
{
    if (!LineChosen())
        return;
    const int row = m_grid.Row();
    if (!m_rules.VerifyGridTable(row))
        return;
    DeleteLine(row);
    // The line that took its place is current but not chosen: a second Delete asks the user to
    // choose the line first (a click, or a move onto it from the keyboard).
    BlankGridTextBoxes();
    Mark(-1);
    // With no line left the buttons go to the typing state, for a first line to be entered.
    SetLineButtons(LineCount() == 0);
}

// Drops what the boxes hold without touching the line's cells, apart from the mark. Update and
// Delete are enabled again, but refuse until a line is chosen.
void GridLineEntry::RefreshLine()
{
    BlankGridTextBoxes();
    Mark(-1);
    SetLineButtons(false);
    m_skipFocusLoad = true;
}
