// What takas come to at a rate: each taka's metres times the rate, worked exactly and taken to the
// paisa (halves away from zero), and a number of takas the sum of their amounts. A taka challan's
// lines, its "Totals :" amount, its stored lines (and so every register that prints or sums them),
// the bill "&Make Bill" opens, the bill written into another company and the line of a taka
// received back all come to the amount worked here, so the challan and the bill made from it never
// differ by a paisa: 33.33 m x 3 at 2.35 is 78.33 x 3 = 234.99 on both, where the metres total
// times the rate (234.9765) would bill 234.98. The bill's line keeps the metres total and the rate,
// and its amount is what its takas come to at that rate.
#pragma once

#include "shell/helpers/Money.h"

#include <QString>
#include <QStringList>

// One taka: metres x rate to the paisa (AmountAtRate, beside the money type). Texts as shown in a
// grid cell or box; an empty or non-numeric text counts as 0.
Money TakaAmount(const QString& mtrs, const QString& rate);

// Takas at one rate (the bill's): the sum of each taka's amount.
Money TakasAmount(const QStringList& mtrs, const QString& rate);
