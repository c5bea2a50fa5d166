// What a user sees of a form, read from the real window geometry: the form's window at its
// designed size and wholly inside the main window's inner area, and every control of the form
// inside the visible area (not cut by the form's edge or a frame) with its text readable.
#pragma once

#include <QRectF>
#include <QStringList>

class FlexGrid;
class Form;

// One line per fault ("frmAccountMaster: dtLSTDate shows 52 of 96 px of its text"); empty when
// the user sees the whole form.
// With Figures, only what a user reads of the figures: a text cut or in exponent form, a grid
// column beyond the grid's visible edge, a tree item cut. With Names, only what a user reads of
// the names a form shows: the window inside the main window, every control inside it, every box
// showing its whole text (a box the user types in too, but one laid over a grid's cell), and
// every name in a grid's lines whole or wrapped at its blanks.
enum class ScreenChecks
{
    All,
    Figures,
    Names
};
QStringList FaultsOnScreen(Form& form, ScreenChecks checks = ScreenChecks::All);

// Every grid of the form given more lines than it shows at once, each new one a copy of its last
// line (an empty line where it has none), so that its vertical scroll bar shows, as on a busy
// entry or a long list; the layouts are let run. The number of grids filled.
int FillGridsPastTheirHeight(Form& form);

// A title of the grid where it is drawn, in the grid's coordinates: in the view that keeps the
// titles in view over the cells where that shows, else in the grid's own cells.
QRectF GridTitleRect(const FlexGrid& grid, int row, int col);
