// A button, a tick box or an option of a form, pressed by the mouse or by its Alt letter, takes the
// focus before it acts, as a click gives it the focus: the control the user leaves runs its
// leaving check (its LostFocus) first, and the button acts on what that check left. A check that
// refuses the leaving keeps the focus (it says why and gives the focus back to its control, or
// sends it elsewhere): the button then does nothing, neither clicked nor ticked nor selected.
//
// A button that closes its window (E&xit) is the exception: a closing window checks none of its
// boxes, so the control left for it does not run its leaving check (its LostFocus waits: Events.h)
// and the button acts at once. Should the window stay open after all (its question answered to
// stay), the waiting check runs when the focus goes on from the button to another control.
#pragma once

#include <Qt>

class QAbstractButton;
class QWidget;

// Installs the rule for mouse presses on the buttons of every form; later calls do nothing.
void PressesWaitForLeaving();

// Gives the control the focus for a press, as a click gives it; true when the control holds the
// focus afterwards, false when the control left refused to let it go. The caller presses the
// control only on true.
bool FocusForPress(QWidget& control, Qt::FocusReason reason);

// Marks the button as one whose press closes its window.
void ClosesItsWindow(QAbstractButton& button);
// Whether the control is a button marked so.
bool ClosesItsWindow(const QWidget* control);
