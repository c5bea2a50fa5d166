// A text box, or the box of an editable combo, that the focus enters from the keyboard (Tab,
// Shift+Tab, or Enter moving on to it) has its whole text selected, so that what is typed replaces
// it (a text longer than the box shows its beginning); a click keeps the caret where it was put,
// and the focus coming back to a window (after a message or a pop-up list) keeps the selection as
// it was.
#pragma once

// Installs the rule for the whole program; later calls do nothing.
void SelectTextOnKeyboardEntry();
