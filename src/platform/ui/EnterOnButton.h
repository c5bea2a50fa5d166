// A press of Enter on a focused command button is that button's click, on every form: once per
// press (a held key does not repeat it, and the key's release, which reaches whatever has the focus
// after the click, is not seen as a key of its own). Modal dialogs follow the same rule. The
// release of an Enter that chose a menu item is not seen either: the form the item opened does not
// take it for an Enter on its first control.
#pragma once

// Installs the rule for the whole program; later calls do nothing.
void ClickFocusedButtonOnEnter();

// The Enter being pressed has done its work (a control moved the focus on): its release, which
// reaches whatever has the focus now, is not seen as a key of its own.
void SwallowEnterRelease();
