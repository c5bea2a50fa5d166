// A button, a tick box or an option of a form, pressed by the mouse or by its Alt letter, takes the
// focus before it acts, as a click gives it the focus: the control the user leaves runs its
// leaving check (its LostFocus) first, and the button acts on what that check left. A check that
// refuses the leaving keeps the focus (it says why and gives the focus back to its control, or
// sends it elsewhere): the button then does nothing, neither clicked nor ticked nor selected.
#pragma once

#include <Qt>

class QWidget;

// Installs the rule for mouse presses on the buttons of every form; later calls do nothing.
void PressesWaitForLeaving();

// Gives the control the focus for a press, as a click gives it; true when the control holds the
// focus afterwards, false when the control left refused to let it go. The caller presses the
// control only on true.
bool FocusForPress(QWidget& control, Qt::FocusReason reason);
