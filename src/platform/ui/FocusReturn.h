// When a window closes, the focus goes back to the control that opened it: the control that had
// the focus when the window was shown. When that control has gone, is hidden or disabled (a master
// opened from a pick list's New outlives the list), the focus goes to the opener of the window that
// held it, and so on up the chain. The opener's child window becomes the active one again, at the
// size it had. Nothing moves when the closing window had already given the focus away (a pick's
// hand-back moved it to the next box). A window that gives way to the others (the shortcut pads)
// gets the focus back from a closing child window only when no other child window is open: else
// the child window on top, the one below the closing one, becomes the active one with the control
// it last had focused; so does it when the closing window's openers have all gone.
#pragma once

class QMdiSubWindow;
class QWidget;

// Notes the control that has the focus now as the opener of window (a form's child window or
// top-level window); with no window active, the control last focused in the child window used
// last. A control inside window itself is no opener: the one noted before stays.
void NoteFocusOpener(QWidget* window);

// True when the focus is inside window, or nowhere.
bool HoldsFocus(const QWidget* window);

// Gives the focus to the first of window's openers still on screen and usable. Call it once
// window is hidden.
void GiveFocusBack(const QWidget* window);

// Marks window (a form's child window) as one that gives way to the other child windows.
void GivesWayToOtherWindows(QWidget* window);
// True when the child window, or the form in it, gives way to the other child windows.
bool GivesWayToOthers(const QMdiSubWindow& window);

// For a window that is not a form (the report preview): notes its opener now, and gives the focus
// back when the window is hidden or closed while holding it.
void ReturnFocusOnClose(QWidget* window);

// Gives the focus to the first control in root's tab order that takes it from the keyboard; false
// when there is none.
bool FocusFirstControl(QWidget* root);
