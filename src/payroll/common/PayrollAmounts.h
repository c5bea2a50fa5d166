// The money arithmetic of attendance and upar, in one place, on the one exact money type: amounts
// are computed on the decimal values the user typed or sees, so that a line's amount is exact to
// the paisa and a balance rounds the way a clerk would.
#pragma once

// Days (or metres) x rate, rounded to paise, halves away from zero: 1.5 x 133.33 gives 200.00
// (199.995 rounded up), 12.50 x 3 gives 37.50.
double AmountToPaise(double quantity, double rate);

// An employee's upar balance, to the paisa: the opening upar (when `withOpening`) plus what was
// paid out less what was paid back, each to the paisa (halves away from zero) and summed exactly.
// The one rule of the upar voucher form, the upar report, the wage reports and year end, so that
// what a wage report deducts and what the next year opens with are what is owed: 1200.50 stays
// 1200.50.
double UparBalanceOf(double opUpar, double paid, double returned, bool withOpening);

// Sum of amounts in paise, exact (no drift over many rows).
double AddToPaise(double a, double b);
