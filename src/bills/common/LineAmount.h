// A bill line's amount worked from its parts (quantity, rate, a line discount) again only when a
// part changed: since the line was shown (taken from the grid, emptied for a new line, a bill
// shown) or since the amount was last worked. Passing through the boxes leaves the amount as it
// stands, be it the stored one (a bill made from a challan adds its takas' amounts, each rounded
// to the paisa, which can differ from quantity x rate by a paisa) or one the user typed over the
// worked one; that stays until the user changes a part.
//
// Parts compare by the values they stand for: a box the focus empties of its 0 and fills again on
// leaving, or a rate of 2.35 shown as 2.350, is no change.
//
//   LineAmount amount([this] { return std::vector{Value(txtQty), Value(txtRate)}; },
//                     [this] { txtItmAmt->setText(...); });
//   amount.Shown();     // the line's boxes were filled
//   amount.PartLeft();  // the quantity or rate box was left, after its format
#pragma once

#include <functional>
#include <vector>

class LineAmount
{
public:
    using Parts = std::function<std::vector<double>()>;
    // `parts`: the values the amount is worked from, as they stand; `work`: the amount worked
    // from them and shown.
    LineAmount(Parts parts, std::function<void()> work);

    // The line was shown: its amount stands on the parts as they are now.
    void Shown();
    // A part was left: the amount is worked again when a part differs from those it stands on.
    // True when it was.
    bool PartLeft();

private:
    Parts parts_;
    std::function<void()> work_;
    std::vector<double> standsOn_;
};
