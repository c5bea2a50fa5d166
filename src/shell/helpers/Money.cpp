/*
 * Does exact decimal arithmetic on amounts held as whole units of 1/100000000 in a 64-bit integer.
 * Doubles and texts both come in through ParseUnits, a double after being written as its shortest
 * decimal text. Products and quotients are formed in 128 bits, where two 64-bit factors fit, then
 * rounded once by a divide helper and brought back to 64 bits by Narrow. Text output rounds first
 * and then splits the units into whole part and fraction.
 */
#include "shell/helpers/Money.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

using Wide = __int128;

constexpr std::int64_t Pow10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// value / divisor rounded to the nearest integer, halves away from zero.
Wide DivideAway(Wide value, Wide divisor)
{
    // The sign moves to the value, since the half test below needs a positive divisor; operator/
    // may pass a negative one.
    if (divisor < 0) {
        value = -value;
        divisor = -divisor;
    }
    const bool negative = value < 0;
    const Wide magnitude = negative ? -value : value;
    Wide q = magnitude / divisor;
    if ((magnitude % divisor) * 2 >= divisor)
        ++q;
    return negative ? -q : q;
}

// Halves go to the even quotient: 2.5 gives 2, 3.5 gives 4. The divisor must be positive; both
// callers' powers of ten are.
Wide DivideEven(Wide value, Wide divisor)
{
    const bool negative = value < 0;
    const Wide magnitude = negative ? -value : value;
    Wide q = magnitude / divisor;
    const Wide twice = (magnitude % divisor) * 2;
    if (twice > divisor || (twice == divisor && q % 2 == 1))
        ++q;
    return negative ? -q : q;
}

// Digits of a decimal text into units; the digits after the eighth decimal round away from zero.
bool ParseUnits(const char* text, std::size_t length, std::int64_t& units)
{
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    while (length > i && text[length - 1] == ' ')
        --length;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    Wide whole = 0;
    Wide frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    bool point = false;
    bool any = false;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        any = true;
        const int d = c - '0';
        if (!point) {
            whole = whole * 10 + d;
            // Stops a long digit string before it can overflow the 128-bit total; the exact range
            // check follows once the fraction is added.
            if (whole > Wide(INT64_MAX / Money::kScale) + 1)
                return false;
        } else if (fracDigits < Money::kDecimals) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (fracDigits == Money::kDecimals) {
            // The ninth decimal alone decides the rounding; later digits must still be digits but
            // no longer count.
            roundUp = d >= 5;
            ++fracDigits;
        }
    }
    if (!any)
        return false;
    // Pads the fraction to eight digits, so the 5 of "12.5" becomes 50000000 units.
    for (int k = std::min(fracDigits, Money::kDecimals); k < Money::kDecimals; ++k)
        frac *= 10;
    // Adding the round-up to the total lets it carry into the whole part: 0.999999995 becomes 1.
    Wide total = whole * Money::kScale + frac + (roundUp ? 1 : 0);
    if (total > INT64_MAX)
        return false;
    units = static_cast<std::int64_t>(negative ? -total : total);
    return true;
}

std::int64_t Narrow(Wide value)
{
    // Beyond the range no amount of these books reaches; clamp rather than wrap.
    if (value > INT64_MAX)
        return INT64_MAX;
    // The lower limit is -INT64_MAX, not INT64_MIN, so that a clamped amount can still be negated.
    if (value < -INT64_MAX)
        return -INT64_MAX;
    return static_cast<std::int64_t>(value);
}

} // namespace

Money Money::FromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::int64_t units = 0;
    // The text of a finite double is well formed, so parsing fails only on size, and the result
    // clamps to the limit of its sign.
    if (!ParseUnits(buf, static_cast<std::size_t>(res.ptr - buf), units))
        return FromUnits(value < 0 ? -INT64_MAX : INT64_MAX);
    return FromUnits(units);
}

Money Money::FromText(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    std::int64_t units = 0;
    if (!ParseUnits(latin.constData(), static_cast<std::size_t>(latin.size()), units))
        return {};
    return FromUnits(units);
}

double Money::ToDouble() const
{
    // Below 2^53 both the units and the scale are exact doubles and the division is correctly
    // rounded, so the result is the double nearest to the decimal value.
    constexpr std::int64_t kExact = std::int64_t(1) << 53;
    if (units_ > -kExact && units_ < kExact)
        return static_cast<double>(units_) / static_cast<double>(kScale);
    // Beyond 2^53 the units may not fit a double exactly; reading the full decimal text back
    // rounds only once.
    const std::string text = ToText(kDecimals).toStdString();
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

QString Money::ToText(int decimals) const
{
    const int kept = decimals < 0 ? 0 : decimals > kDecimals ? kDecimals : decimals;
    const Money r = Rounded(kept);
    const std::int64_t magnitude = r.units_ < 0 ? -r.units_ : r.units_;
    QString out;
    // The sign comes from the rounded value, so -0.004 at two decimals prints "0.00".
    if (r.units_ < 0)
        out += u'-';
    out += QString::number(magnitude / kScale);
    if (decimals > 0) {
        // Leading zeros keep the place value: 0.05 leaves 5000000 units, padded to "05000000" and
        // cut to "05". Decimals asked for beyond eight are filled with zeros.
        QString frac = QString::number(magnitude % kScale).rightJustified(kDecimals, u'0');
        frac.truncate(kept);
        out += u'.' + frac.leftJustified(decimals, u'0');
    }
    return out;
}

Money Money::Rounded(int decimals) const
{
    if (decimals >= kDecimals)
        return *this;
    // At two decimals the step is 1000000 units: 4519.805 is 451980.5 steps, taken to 451981, or
    // 4519.81. Negative decimals count as 0.
    const std::int64_t step = Pow10(kDecimals - (decimals < 0 ? 0 : decimals));
    return FromUnits(Narrow(DivideAway(units_, step) * step));
}

Money Money::RoundedToEven(int decimals) const
{
    if (decimals >= kDecimals)
        return *this;
    const std::int64_t step = Pow10(kDecimals - (decimals < 0 ? 0 : decimals));
    return FromUnits(Narrow(DivideEven(units_, step) * step));
}

Money Money::Percent(Money per) const
{
    // The product carries the scale twice; dividing by one scale and 100 leaves units, so 18 % of
    // 250 gives 45.
    return FromUnits(Narrow(DivideAway(Wide(units_) * per.units_, Wide(kScale) * 100)));
}

Money operator*(Money a, Money b)
{
    return Money::FromUnits(Narrow(DivideAway(Wide(a.units_) * b.units_, Money::kScale)));
}

Money operator/(Money a, Money b)
{
    // A zero divisor gives 0 instead of a division fault.
    if (b.units_ == 0)
        return {};
    return Money::FromUnits(Narrow(DivideAway(Wide(a.units_) * Money::kScale, b.units_)));
}

Money AmountAtRate(Money quantity, Money rate)
{
    // Rounded once from the exact product (sixteen decimals), never through eight decimals first.
    constexpr Wide kToPaisa = Wide(Money::kScale) * Pow10(Money::kDecimals - 2);
    // Rounding through eight decimals first could tip a half: 10.04999996 x 0.1 = 1.004999996
    // would become 1.005 and then 1.01, where this gives 1.00.
    const Wide paise = DivideAway(Wide(quantity.Units()) * rate.Units(), kToPaisa);
    return Money::FromUnits(Narrow(paise * Pow10(Money::kDecimals - 2)));
}

Money AmountAtRate(double quantity, double rate)
{
    return AmountAtRate(Money::FromDouble(quantity), Money::FromDouble(rate));
}

Money AmountAtRate(const QString& quantity, const QString& rate)
{
    return AmountAtRate(Money::FromText(quantity), Money::FromText(rate));
}
