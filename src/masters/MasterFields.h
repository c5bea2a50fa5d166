// Field rules the masters share: the money and quantity boxes, and the duplicate-name test.
#pragma once

#include <QString>
#include <QVariant>

class Form;
class QLineEdit;

// How a numeric box of a master behaves.
enum class AmountRule
{
    // Typing keeps it a number of 0 or more (other text empties it, a minus is dropped); the
    // focus turns an empty box into "0" and then a 0 into ""; leaving writes "0" into an empty box
    // and formats it.
    Positive,
    // The focus turns a 0 into ""; leaving formats a number and empties anything else.
    ZeroClears,
    // Only the typing rule of Positive.
    TypingOnly,
};

// Wires the box's change, focus (with the focus highlight) and lost-focus events; `decimals` is
// the format on leaving ("#0.00" is 2), -1 for none.
void AmountBox(Form& form, QLineEdit* box, int decimals, AmountRule rule = AmountRule::Positive);

// True when another row of `table` has this name, compared trimmed and without regard to case as
// names are stored; `key` is the shown row's Code (null for a new row). `where` narrows the rows
// ("" for all).
bool NameTaken(const QString& table, const QString& name, const QVariant& key,
               const QString& where = {});
