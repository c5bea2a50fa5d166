// Alt and a letter, typed while a form inside the main window has the focus, presses that form's
// own button of that mnemonic before the main window's menu of the same letter opens: "&Reports"
// is both a menu of the main window and the run button of every report form, and the user means
// the form they are typing in. Keys the form has no button for still reach the menus.
#pragma once

// Installs the rule for the whole program; later calls do nothing.
void FormMnemonicsBeforeMenus();
