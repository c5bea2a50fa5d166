// A master picked into a form from its pick list: the hidden code box, the read-only name box and
// the "..." button that opens the list, on one row under its label.
#pragma once

#include <QString>

class Form;
class MasterLayout;
class QLineEdit;
class QPushButton;

struct PickBoxes
{
    QLineEdit* Code;
    QLineEdit* Name;
    QPushButton* Button;
};

// The boxes are named `code` and `name`, the button `button`; the button sets HelpListKey to
// `listKey` and shows the pick-list dialog.
PickBoxes AddPickBoxes(Form& form, MasterLayout& layout, const QString& label, const char* code,
                       const char* name, const char* button, const QString& listKey);
