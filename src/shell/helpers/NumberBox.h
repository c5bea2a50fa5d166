// The number boxes of the entry and master forms, one convention for all of them: typing keeps the
// box a number of 0 or more (text that is not a number empties it, a negative number loses its
// minus); getting the focus turns an empty box into "0" and then a 0 into "", so typing starts in
// an empty box; leaving writes "0" into an empty box and formats the number ("#0.00" for metres,
// rates and amounts, "#0.000" for weights).
#pragma once

#include <functional>

class Form;
class QLineEdit;

// How a numeric box behaves.
enum class AmountRule
{
    // The whole convention above.
    Positive,
    // The focus turns a 0 into ""; leaving formats a number and empties anything else.
    ZeroClears,
    // Only the typing rule of Positive.
    TypingOnly,
};

// What a form does besides the convention: after each change (a copy into another box, a
// recomputation), after the box got the focus, and after it was left and formatted.
struct NumberBoxHooks
{
    std::function<void()> Changed;
    std::function<void()> Left;
    std::function<void()> Focused; // after the box was made ready for typing
};

// Wires the box's change, focus (with the focus highlight) and lost-focus events; `decimals` is
// the format on leaving ("#0.00" is 2), -1 for none (the number stays as typed).
void AmountBox(Form& form, QLineEdit* box, int decimals, AmountRule rule = AmountRule::Positive,
               NumberBoxHooks hooks = {});

// The entry forms' name for the whole convention.
inline void NumberBox(Form& form, QLineEdit* box, int decimals, NumberBoxHooks hooks = {})
{
    AmountBox(form, box, decimals, AmountRule::Positive, std::move(hooks));
}
