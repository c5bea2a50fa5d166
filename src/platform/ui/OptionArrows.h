// Options on every form. The arrow keys in a group of options: Down and Right move to the next
// option of the group, Up and Left to the one before it (from the last round to the first and
// back, passing over hidden and disabled ones), and the option moved to is selected, as a click
// selects it, whether or not the option left was the selected one. A tick box keeps the arrows as
// they are.
//
// A group entered by Tab, Shift+Tab or a move of the form's own (Enter going on to the group)
// takes the focus on its selected option, not on the first one of the chain; a click or the
// option's letter still reaches the option clicked or named.
#pragma once

// Installs the rules for the whole program; later calls do nothing.
void ArrowsSelectOptions();
