// Alt and a letter, typed while a window inside the main window has the focus (a form, a report's
// preview), goes to that window's own control of that mnemonic before the main window's menu of the
// same letter opens: "&Reports" is both a menu of the main window and the run button of every
// report form, and the user means the window they are typing in. A letter that one enabled control
// of the window owns acts on it: a button (a tick box, an option) takes the focus and is pressed
// once the control left has let the focus go (PressAfterLeaving.h); a tab of a tab control is
// selected and the focus goes to its first control; a label's buddy takes the focus. A
// letter that several enabled controls own presses none of them: the focus moves to the next of
// them in the tab order, and the key again to the one after, so that a shared letter never clears a
// field, ticks a box or selects an option the user did not mean. A window may name one control to
// take a shared letter (TakesItsLetterFirst): a control that prints, moves or closes, never one
// that clears, deletes or changes a field; a tick box or an option named is passed over. A shared
// kit names its own such controls for every window built on it (TakesItsLetterWhileEnabled), below
// the window's own choice. Keys the window has no enabled control for open the main window's first
// visible, enabled menu of that letter, in the menu bar's order.
#pragma once

#include <functional>

class QMenuBar;
class QWidget;

// Installs the rule for the whole program; later calls do nothing.
void FormMnemonicsBeforeMenus();

// A window whose controls share a letter names the one that takes it, and keeps it while that
// control is disabled (the key then does nothing): the sale bill's "&Print", which a new bill
// disables, over its "&Party Name" tick; the cash voucher's "&Print Slip" over its record frame's
// "&Previous"; the challan's "&Chl Print" over the "&Clear" buttons of its broker and firm.
void TakesItsLetterFirst(QWidget& control);

// A kit names a control of its own that takes its letter from the window's other controls while it
// is enabled: the record frame's moves, so that "Nex&t" shows the next bill rather than the tab
// "&Tax Details" beside it, and "&Last" the last bill rather than the line button "De&lete Item
// Details". A control the window names for the letter (TakesItsLetterFirst) still comes first. A
// disabled one gives its letter back: a new record's Alt+T opens "&Tax Details". `kit` holds the
// kit's controls, none of which takes a letter from another: where an enabled one inside it owns
// the letter too (a form that captions its Next "&Next" beside "&New"), the letter presses
// neither and the focus moves between the owners.
void TakesItsLetterWhileEnabled(QWidget& control, QWidget& kit);

// What the key opens on the bar: its first visible, enabled menu of that letter (its first item
// current, a submenu shut), or an item of the bar itself chosen; nothing when no menu owns it.
std::function<void()> MenuOfLetter(QMenuBar& bar, int key);
