// The money arithmetic of attendance and upar, in one place, on the one exact money type: amounts
// are computed on the decimal values the user typed or sees, so that a line's amount is exact to
// the paisa and a balance rounds the way a clerk would.
#pragma once

#include <vector>

// Days (or metres) x rate, rounded to paise, halves away from zero (AmountAtRate, beside the money
// type): 1.5 x 133.33 gives 200.00 (199.995 rounded up), 12.50 x 3 gives 37.50.
double AmountToPaise(double quantity, double rate);

// An attendance line's amount: its days at its rate, to the paisa (AmountToPaise). Attendance is
// paid line by line: the monthly grid stores this on each line it writes, the daily voucher offers
// it for the line's amount box, and the salary report pays the stored lines. So a row of days is
// worth the sum of its lines (AttendanceAmount), and three half days at 2.35 pay 1.18 + 1.18 +
// 1.18 = 3.54 wherever they show, never 1.50 x 2.35 = 3.53.
double AttendanceLineAmount(double days, double rate);

// What one employee's days at one rate are paid: the sum of each day's line amount (a day of 0
// has no line and adds nothing). The grid's row "Amount", and through it its "Totals :".
double AttendanceAmount(const std::vector<double>& days, double rate);

// An employee's upar balance, to the paisa: the opening upar (when `withOpening`) plus what was
// paid out less what was paid back, each to the paisa (halves away from zero) and summed exactly.
// The one rule of the upar voucher form, the upar report, the wage reports and year end, so that
// what a wage report deducts and what the next year opens with are what is owed: 1200.50 stays
// 1200.50.
double UparBalanceOf(double opUpar, double paid, double returned, bool withOpening);

// Sum of amounts in paise, exact (no drift over many rows).
double AddToPaise(double a, double b);
