/*
 * Keeps the amounts of a bill in step with their rates through box events. Leaving a rate box sets
 * an amount following, an edit in its own box stops it, and a change in a wired box leads to one
 * pass over the entries that ends in the total. The entries are worked in the order they were
 * added, so a later amount reads the earlier ones already renewed.
 */
#include "bills/common/RateAmounts.h"

#include "bills/common/BillBoxes.h"
#include "platform/ui/Form.h"
#include "shell/helpers/NumberFormat.h"

#include <QApplication>
#include <QLineEdit>

RateAmounts::RateAmounts(Form& form, const bool& showing, std::function<void()> total)
    : form_(form), showing_(showing), total_(std::move(total))
{
}

void RateAmounts::Add(Rate rate)
{
    const size_t index = entries_.size();
    entries_.push_back(Entry{std::move(rate)});
    const Rate& r = entries_.back().rate;
    form_.On(r.Per).LostFocus([this, index] { RateLeft(entries_[index]); });
    form_.On(r.Amt).Change([this] { Recompute(); }).LostFocus([this, index] {
        AmountLeft(entries_[index]);
    });
    // Only what the user types (or pastes) makes an amount stand; the form's own writes do not.
    QObject::connect(r.Amt, &QLineEdit::textEdited, r.Amt,
                     [this, index] { entries_[index].follows = false; });
}

void RateAmounts::RecomputeOnChange(std::initializer_list<QLineEdit*> parts)
{
    for (QLineEdit* part : parts)
        form_.On(part).Change([this] { Recompute(); });
}

void RateAmounts::AlwaysTyped(std::initializer_list<QLineEdit*> amounts)
{
    // Boxes not yet given to Add are skipped silently, so Add must come first.
    for (QLineEdit* amt : amounts)
        if (Entry* entry = EntryOf(amt)) {
            entry->typedOnly = true;
            entry->follows = false;
        }
}

void RateAmounts::RateLeft(Entry& entry)
{
    FormatBox(entry.rate.Per, 2);
    if (entry.typedOnly)
        return;
    entry.follows = true;
    entry.rate.Amt->setText(MoneyText(entry.rate.AmountOfRate()));
    // Brings the other amounts and the total up to date even when the text written above equals
    // the old one.
    Recompute();
}

void RateAmounts::AmountLeft(const Entry& entry)
{
    FormatBox(entry.rate.Amt, 2);
    // An entry with a Code box needs a Name box too: Name is cleared without a check.
    if (entry.rate.Code && ValueOfText(entry.rate.Amt->text()) == 0) {
        entry.rate.Code->clear();
        entry.rate.Name->clear();
    }
}

void RateAmounts::Recompute()
{
    if (showing_ || recomputing_)
        return;
    // Writing an amount below fires its Change handler, which calls Recompute again; the flag
    // makes that nested call return at once.
    recomputing_ = true;
    const QWidget* typing = QApplication::focusWidget();
    for (const Entry& entry : entries_) {
        if (!entry.follows || entry.rate.Amt == typing)
            continue;
        const double amount = RoundToPaise(entry.rate.AmountOfRate());
        if (RoundToPaise(ValueOfText(entry.rate.Amt->text())) != amount)
            entry.rate.Amt->setText(MoneyText(amount));
    }
    total_();
    recomputing_ = false;
}

void RateAmounts::NoneFollow()
{
    for (Entry& entry : entries_)
        entry.follows = false;
}

void RateAmounts::FollowAsShown()
{
    // Both sides are compared in whole paise: where the rate gives 125.00, a box showing 125
    // follows and one showing 130 stands.
    for (Entry& entry : entries_)
        entry.follows = !entry.typedOnly && RoundToPaise(ValueOfText(entry.rate.Amt->text())) ==
                                                RoundToPaise(entry.rate.AmountOfRate());
}

RateAmounts::Entry* RateAmounts::EntryOf(const QLineEdit* amt)
{
    for (Entry& entry : entries_)
        if (entry.rate.Amt == amt)
            return &entry;
    return nullptr;
}
