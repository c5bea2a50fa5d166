// The number boxes of the weaving forms: every change empties a text that is not a number and
// turns a negative number positive; getting the focus empties a box holding 0, so typing starts
// afresh (the box is highlighted as every focused box is); leaving an empty box puts "0" back, and
// the text is formatted with `decimals` places.
#pragma once

class Form;
class QLineEdit;

void MakeWeavingNumberBox(Form& form, QLineEdit* box, int decimals);
