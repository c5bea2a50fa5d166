// Alt and a letter, typed while a window inside the main window has the focus (a form, a report's
// preview), goes to that window's own control of that mnemonic before the main window's menu of the
// same letter opens: "&Reports" is both a menu of the main window and the run button of every
// report form, and the user means the window they are typing in. A button is pressed; a tab of a
// tab control is selected and the focus goes to its first control; a label's buddy takes the
// focus. Where one window gives a letter to several enabled controls, a control the window names
// for it (TakesItsLetterFirst) wins, else the one nearest the window (the window's own buttons
// before those inside its frames and tabs), and at one depth a button before a tick box or an
// option, then the earlier control. Keys the window has no enabled control for open the main
// window's first visible, enabled menu of that letter, in the menu bar's order.
#pragma once

class QWidget;

// Installs the rule for the whole program; later calls do nothing.
void FormMnemonicsBeforeMenus();

// A window whose controls share a letter names the one that takes it before the rest, and keeps it
// while that control is disabled (the key then does nothing): the sale bill's "&Print", which a
// new bill disables, before its "&Party Name" tick; the cash voucher's "&Print Slip" before its
// record frame's "&Previous".
void TakesItsLetterFirst(QWidget& control);
