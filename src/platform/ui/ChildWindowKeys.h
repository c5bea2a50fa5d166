// The keys of a multiple-document program, answered by the child window that has the focus (a
// form, a report's preview):
//   Ctrl+F4 (as Ctrl+W)        closes it, as its close button does: a form asks what it asks
//                              before it closes and may refuse;
//   Ctrl+F6, Ctrl+Tab          the window under it comes up and it goes to the bottom, so that
//                              pressing again goes round every shown window, a minimised one too
//                              (the shortcut pads, which give way to the others, only from a
//                              pad); the window reached comes back to its size if minimised, and
//                              from a maximised window it comes up maximised while the one left
//                              gets its size back, so that the window with the keys is the one
//                              the main window's title and menu bar name;
//   Ctrl+Shift+F6, Ctrl+Shift+Tab  the bottom window comes up: the same round backwards;
//   Ctrl+F10                   maximises it, or gives a maximised one back its size;
//   Alt+- (Alt and Minus)      opens its window menu: Restore, Move, Size, Minimize, Maximize,
//                              Close, Next; Move and Size go on by the arrow keys, Enter ends.
// A control that uses Ctrl+Tab itself keeps it: a tab control turns its pages (TabPageKeys.h).
// "-" without Alt is typed as before.
// A window opened while the active one is maximised opens maximised in its place, as the round
// brings one up: the one it opens over gets its size back beneath it, and should the new one
// close maximised, that one comes back maximised when it is the window that comes up.
#pragma once

class QMdiArea;
class QMdiSubWindow;

// Installs the keys for the whole program. Call it once the main window's MDI area is made: the
// area filters the program's keys from then on, and these go first.
void ChildWindowsAnswerDesktopKeys();

// For a child window about to open (not a shortcut pad): when another window is maximised (the
// active one, or the one used last), that one gives its size back (keeping the keys until the
// opening window takes them) and true says the opening window is to show maximised.
bool TakeOverMaximised(QMdiSubWindow& opening);

// A child window about to close, before its form gives the focus back to its opener (which a form
// may do while it is asked whether it closes, before its window hides): should it be maximised,
// the window that gave it that state takes it back when it comes up. NoteStaysOpen: the form
// refused to close after all.
void NoteClosingMaximised(QMdiSubWindow& window);
void NoteStaysOpen(QMdiSubWindow& window);

// The area's windows take back their maximised state as above.
void MaximisedStateFollowsTheKeys(QMdiArea& area);
