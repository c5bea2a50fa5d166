// The one text box a grid is typed through, floating over the grid's current cell: laid there with
// the cell's text, and kept to what the cell holds when the focus leaves it, so that no figure
// stands on screen that a save would not see.
#pragma once

#include <functional>

class FlexGrid;
class Form;
class QLineEdit;
class QWidget;

// Lays the box over the grid's current cell with the cell's text, selected, and shows it: typing
// replaces what the cell holds ("0.00" becomes what is typed).
void LayFloatingBox(FlexGrid& grid, QLineEdit* box);
// LayFloatingBox, and gives the box the focus (MoveGridTextBox of every grid typed through one
// box).
void PlaceFloatingBox(FlexGrid& grid, QLineEdit* box);
// Whether the box, shown, lies over the grid's current cell.
bool FloatingBoxOverCurrentCell(const FlexGrid& grid, const QLineEdit* box);
// Whether the user typed into the box since it was laid over its cell (Escape, and a leaving that
// wrote what was typed, clear it).
bool FloatingBoxTyped(const QLineEdit* box);

// The box over the current cell shows each word of its text whole (a crore with its paise, a long
// code), whether the cell's text, a figure the form proposes or what the user types: the column
// widens (FlexGrid::WidenColumnTo) and the box with it. A text of several words longer than the
// cell (a name wrapped there) still shows its beginning.
void ShowFloatingBoxWordsWhole(FlexGrid& grid, QLineEdit* box);

// Whether the grid holds its form's focus: it has the focus, or had it when a message box took it
// (a question's answer moves its current cell, and the box follows).
bool GridHoldsFocus(const FlexGrid& grid);

// The grid getting the focus from another control of its form (Tab, Shift+Tab, a click, Escape
// in its box) stands on a cell typed into, and says nothing: on its first line when no line is
// current, and on column `firstTyped` of the line when its current column takes no typing
// (`typed` false: a hidden column, a line's date or totals). Then `lay` lays the box over the
// current cell, unless it stands there already.
void ShowFloatingBoxOnGridFocus(Form& form, FlexGrid& grid, QLineEdit* box,
                                std::function<bool(int col)> typed, int firstTyped,
                                std::function<bool()> lay);

// The grid with the focus is typed into as a cell is: Enter gives the box over the current cell
// the focus, and a character typed on the grid goes into the box, over what it shows. `lay` lays
// the box over the current cell when it is hidden or over another cell, and says whether the box
// may stand there; where it may not, the key is the grid's.
void TypeIntoFloatingBoxFromGrid(Form& form, FlexGrid& grid, QLineEdit* box,
                                 std::function<bool()> lay);

// `leave` runs when the focus leaves the shown editor (a box or a picker floating over a grid's
// cell) for another control of its form: Tab, Shift+Tab, a click elsewhere, a button (Save and
// Update included). It runs before the control left for acts, so a button sees what it wrote, and
// once for each leaving: the focus coming back from a message box of its check does not run it
// again. The focus going to another window (a pick list, another form) is no leaving: the editor
// keeps what it shows for the user's return.
void OnFloatingEditorLeft(Form& form, QWidget* editor, std::function<void()> leave);

// The box, laid by LayFloatingBox, left for another control of its form: what the user typed into
// it since, when the cell does not hold it, is written by `write` as Enter writes it (the column's
// check, a refusal said aloud, the arithmetic and totals that follow) without moving on. Then the
// box shows what the cell holds: a refused text, a search text for a list and a figure the
// program proposed that the user did not type over all go.
// Escape in the box takes back what was typed: the box shows what the cell holds again, before
// the handler that gives the grid the focus runs, so that leaving writes nothing. Hook the box
// with this before the form's own Escape.
void WriteFloatingBoxOnLeave(Form& form, FlexGrid& grid, QLineEdit* box,
                             std::function<void()> write);
