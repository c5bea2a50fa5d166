// A text box that is only shown (read-only: a name picked from a list, a balance, a total) is no
// stop of Tab and Shift+Tab: the keys go on to the controls a user types into or presses. It still
// takes the focus from a click or from the program, and is a stop again once it takes typing.
#pragma once

class QWidget;

// Applies the rule to the form's boxes and, from then on, to every box of the program whose
// read-only state changes.
void ReadOnlyBoxesOutOfTab(QWidget& form);
