// Driving forms from a test as a user at the keyboard would: controls are found by their name
// (objectName: txtName, cmd(3)), typing and keys go through the form's key handlers, clicks move
// the focus first. Each helper fails the test when the user could not do the same (a missing,
// hidden or disabled control, no control with the focus).
#pragma once
#include "support/QtPrinters.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

class FlexGrid;
class QComboBox;
class QTableView;

// The control of that name inside form; throws (failing the test) when there is none.
template <class T = QWidget> T& Control(QWidget& form, const QString& name)
{
    T* found = form.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("No control \"" + name.toStdString() +
                                 "\" of the expected type in " + form.objectName().toStdString());
    return *found;
}

// Makes the form's window the active one, as the user bringing it forward does.
void Activate(QWidget& form);

// Moves the focus to the control, as a click into it or Tab would.
void Focus(QWidget& form, const QString& name);

// Focuses the control and types text into it, one key at a time.
void Type(QWidget& form, const QString& name, const QString& text);

// Types text over what a line box (or an editable combo) holds, as the user does: the focused
// box's caret to its end, Backspace until it is empty, then the text.
void Retype(QWidget& form, const QString& name, const QString& text);

// Types text into the control that has the focus.
void TypeKeys(const QString& text);

// The same text typed on the number pad: its digits, point, minus, plus, slash and star come with
// the keypad's modifier, as a keyboard sends them; any other character from the main keys.
void TypeOnKeypad(const QString& text);

// Presses a key on the control that has the focus: Qt::Key_Return, Qt::Key_Escape,
// Qt::Key_Delete, Qt::Key_F3, ...
void Press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Clicks the button (or any control) of that name with the mouse; the focus moves to it first, and
// a button the focus does not reach (the control left refused to let it go) is not pressed.
void Click(QWidget& form, const QString& name);

// Clicks the control with the mouse where it shows in its window, as the pointer does: the press
// reaches the program through the window, so whatever watches the program's clicks sees it before
// the control does, and the control takes the focus only when the click gets through (Click moves
// the focus itself first).
void PointAndClick(QWidget& form, const QString& name);

// Clicks the arrow of the drop-down of that name where it shows, as the pointer does.
void PointAndClickArrow(QWidget& form, const QString& name);

// Clicks the close button on the title bar of the form's child window, as the pointer does.
void PointAndClickCloseButton(QWidget& form);

// The entries of a drop-down's list as the user sees them: the list opened (as its arrow opens
// it, which reads a list not read yet), its texts taken in order, and closed again.
QStringList OpenedList(QComboBox& combo);

// Clicks, double-clicks or right-clicks a grid cell.
void ClickCell(FlexGrid& grid, int row, int col);
void DoubleClickCell(FlexGrid& grid, int row, int col);
void RightClickCell(FlexGrid& grid, int row, int col);
// The view that draws a grid's titles over its cells, scrolled across with them; null when none
// shows.
const QTableView* GridTitles(const FlexGrid& grid);

// The name of the control that has the focus ("" when none).
QString FocusedName();

// The names of the form's controls that show the focus colour (green).
QStringList GreenControls(QWidget& form);

// Lets queued events run (deferred deletes, queued signals).
void ProcessEvents();

// A main window of 1024 x 768 whose MDI area hosts the forms shown while it lives, as the program
// hosts them (Alt and a letter reach a form's own controls only there); the forms go with it.
class MdiWindow
{
public:
    MdiWindow();
    ~MdiWindow();
    MdiWindow(const MdiWindow&) = delete;
    MdiWindow& operator=(const MdiWindow&) = delete;

private:
    QWidget* window_;
};
