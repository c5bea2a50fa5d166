/*
 * Does the sums of wages and upar in Money and turns them into double only for the caller.
 */
#include "payroll/common/PayrollAmounts.h"

#include "shell/helpers/Money.h"

namespace {

// The opening upar (when asked) plus what was paid out less what was paid back, each to the paisa.
Money UparBalanceMoney(double opUpar, double paid, double returned, bool withOpening)
{
    // Rounding comes before adding: an opening of 10.004 and 10.004 paid out give 20.00, where
    // rounding the sum 20.008 would give 20.01.
    const Money opening = withOpening ? Money::FromDouble(opUpar).Paise() : Money();
    return opening + Money::FromDouble(paid).Paise() - Money::FromDouble(returned).Paise();
}

} // namespace

double AmountToPaise(double quantity, double rate)
{
    return AmountAtRate(quantity, rate).ToDouble();
}

double AttendanceLineAmount(double days, double rate)
{
    return AmountToPaise(days, rate);
}

double AttendanceAmount(const std::vector<double>& days, double rate)
{
    Money amount;
    // Each day is rounded by itself, because the row must equal the sum of its separately stored
    // lines.
    for (const double day : days)
        if (day != 0)
            amount += Money::FromDouble(AttendanceLineAmount(day, rate));
    return amount.ToDouble();
}

double UparBalanceOf(double opUpar, double paid, double returned, bool withOpening)
{
    return UparBalanceMoney(opUpar, paid, returned, withOpening).ToDouble();
}

double AddToPaise(double a, double b)
{
    return (Money::FromDouble(a).Paise() + Money::FromDouble(b).Paise()).ToDouble();
}
