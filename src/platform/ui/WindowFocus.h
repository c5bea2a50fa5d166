// The control each child window last had the focus at. A child window made inactive (by a message
// box, or another window brought up) gives the focus, once it is the active one again, to the
// control it had when it was first made inactive since it last got the focus from nowhere - not
// always the one the user left it at. Brought up by the program's keys, a window takes the focus
// at its last control.
#pragma once

class QMdiSubWindow;
class QWidget;

// Follows the program's focus from now on; later calls do nothing.
void FollowFocusOfChildWindows();

// The control of the window's form that last had the focus, while it can take it again (shown,
// enabled); null when there is none.
QWidget* LastFocusedControl(const QMdiSubWindow& window);

// Makes the window the active one, with the focus at its last control (at the window's own choice
// when it has none, or is minimised).
void BringUp(QMdiSubWindow& window);
