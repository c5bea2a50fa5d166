// The menu bar by keys, as desktop programs have it: F10, or Alt pressed and let go alone, takes
// the keys from whatever window of the main window has them (a form, a report's preview, the
// shortcut pads) to the menu bar, its first menu highlighted and none opened. The arrows then
// walk the bar, Down or Enter opens the highlighted menu, a letter the menu of that letter, and
// Escape (or F10, or Alt again) gives the keys back to the control that had them. Alt with a
// letter is not Alt alone: it stays the window's own (FormMnemonics.h) before it is the bar's.
#pragma once

class QMenuBar;

// Makes `bar` answer those keys for the whole program. Call once the bar holds its menus.
void MenuBarTakesTheKeys(QMenuBar& bar);
