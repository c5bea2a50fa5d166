// A child window maximised, restored or minimised (by its keys, its window menu or its title bar)
// keeps the focus at the control that had it, and its form sees no focus move on the way. Left
// alone, the window hides and shows again as its state changes, which sends the focus out of it
// and then back to the control it had when it was last made inactive (before a message box, say),
// running that control's GotFocus and the LostFocus of the one the user was in. A window
// minimised comes back, restored or maximised, to the control it had before.
#pragma once

class QEvent;
class QObject;

// Given every event of the program before its receiver (by the program's event filter): notes a
// child window's change of state as it starts, and then holds back from the window's controls the
// focus moves the change makes. True when the event is one of those, which the receiver must not
// see.
bool KeepFocusThroughStateChange(QObject* receiver, QEvent* event);
