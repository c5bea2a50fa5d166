// The keys that turn the pages of a tab control, in every window of the program: Ctrl+Tab and
// Ctrl+PgDn bring the next page in front, Ctrl+Shift+Tab and Ctrl+PgUp the one before (round from
// the last to the first), pressed on any control of the tab control; the Left and Right arrows
// on its tabs step to the page beside, up to the first or the last, as the wheel turned over them
// does. A page the form hides or disables is passed over: no key brings it in front (nor does its
// letter: FormMnemonics.h).
#pragma once

class QKeyEvent;
class QObject;

// Given a key press before its receiver: turns the page of the tab control holding the receiver
// when the key is one of those and the control has more than one page. True when it did (the
// receiver must not see the key), even when no other page could be reached.
bool TurnPageByKey(QObject* receiver, const QKeyEvent& key);

// Installs the keys and the wheel for the whole program (for windows outside the main window's
// area: those in it get them from ChildWindowsAnswerDesktopKeys first); later calls do nothing.
void TabPagesTurnByKeys();
