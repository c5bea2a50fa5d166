// The money arithmetic of attendance and upar, in one place, on the one exact money type: amounts
// are computed on the decimal values the user typed or sees, so that a line's amount is exact to
// the paisa and a balance rounds the way a clerk would.
#pragma once

// Days (or metres) x rate, rounded to paise, halves away from zero: 1.5 x 133.33 gives 200.00
// (199.995 rounded up), 12.50 x 3 gives 37.50.
double AmountToPaise(double quantity, double rate);

// An employee's upar balance in whole rupees, an exact half to the even rupee (250.50 gives 250,
// 251.50 gives 252): the opening upar (when `withOpening`) plus what was paid out less what was
// paid back, summed exactly in paise first.
double UparBalanceOf(double opUpar, double paid, double returned, bool withOpening);
// The same balance to the paisa, not rounded to rupees: what year end carries into the next
// year's opening upar (250.50 stays 250.50).
double UparBalanceToPaise(double opUpar, double paid, double returned, bool withOpening);

// Sum of amounts in paise, exact (no drift over many rows).
double AddToPaise(double a, double b);
