// The arrow keys in a group of options, on every form: Down and Right move to the next option of
// the group, Up and Left to the one before it (from the last round to the first and back, passing
// over hidden and disabled ones), and the option moved to is selected, as a click selects it,
// whether or not the option left was the selected one. A tick box keeps the arrows as they are.
#pragma once

// Installs the rule for the whole program; later calls do nothing.
void ArrowsSelectOptions();
