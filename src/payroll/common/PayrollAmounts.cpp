#include "payroll/common/PayrollAmounts.h"

#include "shell/helpers/NumberFormat.h"

#include <cmath>
#include <optional>

namespace {

// A decimal value as a whole number of units of 10^-scale, when it fits.
struct PayrollScaled
{
    __int128 units = 0;
    int scale = 0;
};

std::optional<PayrollScaled> PayrollScaledOf(double value)
{
    const DecimalNumber d = DecimalOf(value);
    const std::string digits = d.intDigits + d.fracDigits;
    if (digits.size() > 30)
        return std::nullopt;
    PayrollScaled s;
    for (char c : digits)
        s.units = s.units * 10 + (c - '0');
    if (d.negative)
        s.units = -s.units;
    s.scale = static_cast<int>(d.fracDigits.size());
    return s;
}

// Divides by 10^drop, halves away from zero (or to even).
__int128 PayrollDropDigits(__int128 units, int drop, bool toEven)
{
    if (drop <= 0) {
        for (int i = 0; i < -drop; ++i)
            units *= 10;
        return units;
    }
    __int128 divisor = 1;
    for (int i = 0; i < drop; ++i)
        divisor *= 10;
    const bool negative = units < 0;
    const __int128 magnitude = negative ? -units : units;
    __int128 quotient = magnitude / divisor;
    const __int128 rest = magnitude % divisor;
    const __int128 twice = rest * 2;
    if (twice > divisor || (twice == divisor && (!toEven || quotient % 2 == 1)))
        ++quotient;
    return negative ? -quotient : quotient;
}

double PayrollPaise(__int128 paise)
{
    const double r = static_cast<double>(static_cast<long long>(paise)) / 100.0;
    return r == 0.0 ? 0.0 : r;
}

__int128 PayrollToPaise(double value)
{
    const std::optional<PayrollScaled> s = PayrollScaledOf(value);
    if (!s || s->scale > 25)
        return static_cast<__int128>(std::llround(RoundAsFormatted(value, 2) * 100.0));
    return PayrollDropDigits(s->units, s->scale - 2, false);
}

// The opening upar (when asked) plus what was paid out less what was paid back, in paise.
__int128 UparBalancePaise(double opUpar, double paid, double returned, bool withOpening)
{
    return (withOpening ? PayrollToPaise(opUpar) : 0) + PayrollToPaise(paid) -
           PayrollToPaise(returned);
}

} // namespace

double AmountToPaise(double quantity, double rate)
{
    const std::optional<PayrollScaled> q = PayrollScaledOf(quantity);
    const std::optional<PayrollScaled> r = PayrollScaledOf(rate);
    // Typed quantities and rates have a few decimals; anything wider is rounded as shown.
    if (!q || !r || q->scale + r->scale > 20 || q->units > (__int128(1) << 60) ||
        r->units > (__int128(1) << 60) || q->units < -(__int128(1) << 60) ||
        r->units < -(__int128(1) << 60))
        return RoundAsFormatted(quantity * rate, 2);
    return PayrollPaise(PayrollDropDigits(q->units * r->units, q->scale + r->scale - 2, false));
}

double UparBalanceOf(double opUpar, double paid, double returned, bool withOpening)
{
    const __int128 paise = UparBalancePaise(opUpar, paid, returned, withOpening);
    const double rupees =
        static_cast<double>(static_cast<long long>(PayrollDropDigits(paise, 2, true)));
    return rupees == 0.0 ? 0.0 : rupees;
}

double AddToPaise(double a, double b)
{
    return PayrollPaise(PayrollToPaise(a) + PayrollToPaise(b));
}

double UparBalanceToPaise(double opUpar, double paid, double returned, bool withOpening)
{
    return PayrollPaise(UparBalancePaise(opUpar, paid, returned, withOpening));
}
