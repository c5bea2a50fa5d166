// The amounts a bill form works out from a rate: a discount, a tax, a duty. An amount follows its
// rate from the moment the user leaves the rate box, and with it every later change of its base
// (the lines, the freight, the add/less amount, an amount it is worked on), so that none is saved
// from an older sub-total. An amount the user types over it stands, and the bill total follows
// what was typed, until the user leaves the rate box again. A tax amount left at 0 takes its
// account off the bill, so that the bill carries no such tax.
//
// One rule for every bill form: a form names its rate and amount boxes, what each rate gives on
// the bill as the boxes stand, and how it shows its total.
//
//   amounts_ = std::make_unique<RateAmounts>(*this, showing_, [this] { ShowTotal(); });
//   amounts_->Add({txtVATPer, txtVATAmt, [this] { return VatOf(BillFromBoxes()); },
//                  txtVATCode, txtVATName});
//   amounts_->RecomputeOnChange({txtBillAmtSub, txtFreightAmt});
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

class Form;
class QLineEdit;

class RateAmounts
{
public:
    // `showing`: the form's flag while it fills its boxes from a bill (nothing is worked out
    // then); `total`: the form's bill total worked out from its boxes and shown.
    RateAmounts(Form& form, const bool& showing, std::function<void()> total);

    struct Rate
    {
        QLineEdit* Per = nullptr;
        QLineEdit* Amt = nullptr;
        // What the rate gives on the bill as the boxes stand.
        std::function<double()> AmountOfRate;
        // A tax's account boxes, emptied when its amount is left at 0; none for an amount that
        // has no account.
        QLineEdit* Code = nullptr;
        QLineEdit* Name = nullptr;
    };
    // Rates are added in the order their amounts build on each other: an amount before those
    // worked on it. Leaving the rate box formats it ("#0.00"), and its amount follows it from then
    // on; typing in the amount box makes the amount stand; leaving the amount box formats it; every
    // change of the amount runs Recompute.
    void Add(Rate rate);
    // The other parts of the bill whose every change runs Recompute: the sub-total, the freight,
    // the add/less amount, ...
    void RecomputeOnChange(std::initializer_list<QLineEdit*> parts);
    // These amounts are typed where the company says so: they never follow their rates.
    void AlwaysTyped(std::initializer_list<QLineEdit*> amounts);

    // Every amount that follows its rate worked out again, all but the one the user is typing in,
    // then the total.
    void Recompute();
    // A new bill: no amount follows its rate until the user leaves the rate box, so that a rate
    // only proposed charges nothing.
    void NoneFollow();
    // A shown bill: an amount follows its rate where it is what the rate gives; one typed over
    // stands.
    void FollowAsShown();

private:
    struct Entry
    {
        Rate rate;
        bool follows = false;
        bool typedOnly = false;
    };
    Entry* EntryOf(const QLineEdit* amt);
    void RateLeft(Entry& entry);
    void AmountLeft(const Entry& entry);

    Form& form_;
    const bool& showing_;
    std::function<void()> total_;
    std::vector<Entry> entries_; // handlers find their entry by its index: the vector grows
    bool recomputing_ = false;
};
