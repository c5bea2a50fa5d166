// A rate keeps the decimals it was typed with, up to kRateDecimals (NumberFormat.h): the most any
// print of a rate shows ("#0.000"), so that a printed line's metres x rate is the amount it prints.
// A rate typed with more is refused aloud where it is typed, not rounded: 0.3333 would pay 25.47
// m 8.49 and print as 0.333, whose product is 8.48. A rate already stored with more decimals is
// kept as it stands and shown with all of them, so that a save that changes nothing stores nothing
// different.
#pragma once

#include "shell/helpers/NumberBox.h"
#include "shell/helpers/NumberFormat.h"

#include <QString>

class QLineEdit;
class QVariant;

// A rate as a box shows it: at least `least` decimals, and the further decimals the rate holds:
// 1.5 "1.50", 0.1 "0.10", 0.333 "0.333", 100000 "100000.00".
QString RateShown(double rate, int least = 2);
// A stored rate as a box shows it (RateShown); a null column (no rate at all) an empty box.
QString StoredRateShown(const QVariant& stored, int least = 2);

// True when the rate holds more decimals than a rate keeps (0.3333; not 0.3330, which is 0.333).
bool RateTooFine(double rate);

// The refusal of such a rate in the box called `name`: "Worker Rate Cannot Have More Than 3
// Decimals...".
QString RateTooFineMessage(const QString& name);

// The refusal of a rate the user typed into `box`, called `name`, with more decimals than a rate
// keeps, as the box is left: the message, the text as typed, and the focus back in the box; true
// when it refused. A box the form filled (a stored or proposed rate) is left to the save's check.
bool RefusedOnLeaving(QLineEdit* box, const QString& name);

// The save's check of a rate box: appends the refusal (and the form's line break) to `message`
// when the box holds a rate of more decimals than a rate keeps, unless it is the rate `stored`
// in the record being updated (null for a new record).
void CheckRateDecimals(const QLineEdit* box, const QString& name, const QVariant& stored,
                       QString& message);

// A rate box: the number box convention (`rule`, NumberBox.h); leaving it writes the rate typed
// as RateShown shows it, every typed decimal kept (under AmountRule::ZeroClears a box left empty
// or holding no number is left empty), after RefusedOnLeaving.
void RateDecimalsBox(Form& form, QLineEdit* box, const QString& name, int least = 2,
                     NumberBoxHooks hooks = {}, AmountRule rule = AmountRule::Positive);
