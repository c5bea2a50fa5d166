// Field rules the masters share: the money and quantity boxes.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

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

// What a form does after the box's own rule has run: on a change of its text (a net weight worked
// out of a gross) and on leaving it, once it is formatted (an amount worked out again).
struct AmountBoxFollowUp
{
    std::function<void()> Changed;
    std::function<void()> Left;
};

// Wires the box's change, focus (with the focus highlight) and lost-focus events; `decimals` is
// the format on leaving ("#0.00" is 2), -1 for none.
void AmountBox(Form& form, QLineEdit* box, int decimals, AmountRule rule = AmountRule::Positive,
               AmountBoxFollowUp followUp = {});
