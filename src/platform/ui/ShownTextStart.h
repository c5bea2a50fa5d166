// A box that is only shown, not typed into (read-only or disabled), shows the beginning of its
// text whenever the program puts a text into it: a long name reads by its first words, not by its
// tail, whether it came from a pick, a record shown or a total worked out. A box the user types
// into keeps its caret where the typing goes on.
#pragma once

class QWidget;

// Applies the rule to every text box of the form that has not got it yet; a form calls it again
// after it adds boxes.
void ShowTextFromItsStart(QWidget& form);
