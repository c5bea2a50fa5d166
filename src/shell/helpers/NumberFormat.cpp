#include "shell/helpers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

std::string StripLeadingZeros(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    return digits.substr(first);
}

// Adds one unit in the last place of a digit string; returns false on overflow into a new digit.
bool Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

} // namespace

bool DecimalNumber::IsZero() const
{
    return intDigits.find_first_not_of('0') == std::string::npos &&
           fracDigits.find_first_not_of('0') == std::string::npos;
}

std::optional<DecimalNumber> ParseDecimalText(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    DecimalNumber n;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        n.negative = t[i] == u'-';
        ++i;
    }
    std::string whole;
    std::string frac;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            (point ? frac : whole).push_back(char(c.unicode()));
        } else {
            return std::nullopt;
        }
    }
    if (whole.empty() && frac.empty())
        return std::nullopt;
    n.intDigits = StripLeadingZeros(whole);
    n.fracDigits = frac;
    return n;
}

DecimalNumber DecimalOf(double value)
{
    if (!std::isfinite(value))
        return {};
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    const auto parsed =
        ParseDecimalText(QString::fromLatin1(buf, static_cast<qsizetype>(res.ptr - buf)));
    return parsed.value_or(DecimalNumber{});
}

DecimalNumber RoundDecimal(const DecimalNumber& number, int decimals, HalfRule rule)
{
    DecimalNumber r = number;
    std::string frac = number.fracDigits;
    if (static_cast<int>(frac.size()) <= decimals) {
        frac.resize(static_cast<size_t>(decimals), '0');
        r.fracDigits = frac;
        return r;
    }
    const char first = frac[static_cast<size_t>(decimals)];
    const bool restNonZero =
        frac.find_first_not_of('0', static_cast<size_t>(decimals) + 1) != std::string::npos;
    std::string kept = number.intDigits + frac.substr(0, static_cast<size_t>(decimals));
    bool up = false;
    if (rule == HalfRule::AwayFromZero) {
        up = first >= '5';
    } else {
        const bool lastOdd = ((kept.back() - '0') % 2) == 1;
        up = first > '5' || (first == '5' && (restNonZero || lastOdd));
    }
    if (up && !Increment(kept))
        kept.insert(kept.begin(), '1');
    const size_t intLen = kept.size() - static_cast<size_t>(decimals);
    r.intDigits = StripLeadingZeros(kept.substr(0, intLen));
    r.fracDigits = kept.substr(intLen);
    return r;
}

QString DecimalToText(const DecimalNumber& number, int decimals)
{
    const DecimalNumber r = RoundDecimal(number, decimals, HalfRule::AwayFromZero);
    QString out;
    if (r.negative && !r.IsZero())
        out += u'-';
    out += QString::fromStdString(r.intDigits);
    if (decimals > 0)
        out += u'.' + QString::fromStdString(r.fracDigits);
    return out;
}

double DecimalToDouble(const DecimalNumber& number)
{
    std::string s = number.negative ? "-" : "";
    s += number.intDigits;
    if (!number.fracDigits.empty())
        s += "." + number.fracDigits;
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

namespace {

// FormatNumber of a number of at most eleven digits with its decimals (an amount, a rate, a
// quantity) that lies clearly off a half of its last place: there the double scaled to its last
// place rounds to the same whole number as its shortest decimal text does, both lying within a
// hundred-thousandth of that place of the number itself, and the digits are written straight
// from that whole number. False, and nothing written, for any other number: a half or near one
// (2.675 is kept as 2.67499999...) goes by its decimal text.
bool QuickFormat(double value, int decimals, QString& text)
{
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    constexpr double kMostScaled = 1e11;
    constexpr double kOffHalf = 1e-3;
    if (decimals < 0 || decimals >= int(std::size(kScale)))
        return false;
    const double scaled = std::fabs(value) * kScale[decimals];
    if (!(scaled < kMostScaled)) // and not a NaN
        return false;
    const double whole = std::floor(scaled);
    const double rest = scaled - whole; // exact
    if (std::fabs(rest - 0.5) < kOffHalf)
        return false;
    const auto units = std::uint64_t(whole) + (rest > 0.5 ? 1 : 0);
    char16_t letters[24];
    char16_t* const end = std::end(letters);
    char16_t* at = end;
    std::uint64_t rest10 = units;
    for (int i = 0; i < decimals; ++i, rest10 /= 10)
        *--at = char16_t(u'0' + rest10 % 10);
    if (decimals > 0)
        *--at = u'.';
    do {
        *--at = char16_t(u'0' + rest10 % 10);
        rest10 /= 10;
    } while (rest10 != 0);
    if (value < 0 && units != 0)
        *--at = u'-';
    text = QString(reinterpret_cast<const QChar*>(at), qsizetype(end - at));
    return true;
}

} // namespace

QString FormatNumber(double value, int decimals)
{
    QString quick;
    if (QuickFormat(value, decimals, quick))
        return quick;
    // DecimalToText(DecimalOf(value), decimals) worked on the shortest text's own letters, without
    // the digit strings between: a grid of thousands of amounts formats each in a fraction.
    constexpr int kMostDecimals = 64;
    if (!std::isfinite(value) || decimals < 0 || decimals > kMostDecimals)
        return DecimalToText(DecimalOf(value), decimals);
    char shortest[512];
    const auto written =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
    const char* from = shortest;
    const char* const end = written.ptr;
    const bool negative = *from == '-';
    from += negative ? 1 : 0;
    const char* point = std::find(from, end, '.');
    const char* const fraction = point == end ? end : point + 1;
    // The kept digits: the whole part and `decimals` of the fraction, padded with zeros; a
    // place before them for a carry out of the first.
    char kept[sizeof shortest + kMostDecimals + 2];
    char* digits = kept + 1;
    char* out = std::copy(from, point, digits);
    const std::ptrdiff_t given = end - fraction;
    out = std::copy(fraction, fraction + std::min<std::ptrdiff_t>(given, decimals), out);
    out = std::fill_n(out, std::max<std::ptrdiff_t>(decimals - given, 0), '0');
    if (given > decimals && fraction[decimals] >= '5') { // half away from zero
        char* at = out;
        while (at != digits && *(at - 1) == '9')
            *--at = '0';
        if (at == digits)
            *--digits = '1';
        else
            ++*(at - 1);
    }
    const bool zero = std::all_of(digits, out, [](char c) { return c == '0'; });
    QString text;
    text.reserve(qsizetype(out - digits) + 2);
    if (negative && !zero)
        text += u'-';
    const char* const whole = out - decimals;
    text += QLatin1StringView(digits, whole);
    if (decimals > 0) {
        text += u'.';
        text += QLatin1StringView(whole, out);
    }
    return text;
}

QString FormatNumberText(const QString& text, int decimals)
{
    const auto n = ParseDecimalText(text);
    return n ? DecimalToText(*n, decimals) : QString();
}

bool IsNumericText(const QString& text)
{
    return ParseDecimalText(text).has_value();
}

double ValueOfText(const QString& text)
{
    const auto n = ParseDecimalText(text);
    return n ? DecimalToDouble(*n) : 0.0;
}

namespace {

// Amounts in the exact type's range round there; anything larger (never an amount of these books)
// rounds on its decimal text.
bool InMoneyRange(double value)
{
    return std::abs(value) < 9.0e10;
}

} // namespace

double RoundToWholeRupees(double amount)
{
    if (InMoneyRange(amount))
        return Money::FromDouble(amount).RoundedToEven(0).ToDouble() + 0.0;
    const double r = DecimalToDouble(RoundDecimal(DecimalOf(amount), 0, HalfRule::ToEven));
    return r == 0.0 ? 0.0 : r; // no negative zero
}

double RoundAsFormatted(double value, int decimals)
{
    if (InMoneyRange(value) && decimals <= Money::kDecimals)
        return Money::FromDouble(value).Rounded(decimals).ToDouble() + 0.0;
    const double r =
        DecimalToDouble(RoundDecimal(DecimalOf(value), decimals, HalfRule::AwayFromZero));
    return r == 0.0 ? 0.0 : r;
}

double RoundToPaise(double amount)
{
    return RoundAsFormatted(amount, 2);
}

double LeadingValue(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'+' || t[end] == u'-'))
        ++end;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == u'.' && !point))) {
        point = point || t[end] == u'.';
        ++end;
    }
    return ValueOfText(t.left(end));
}

QString RateText(double rate)
{
    return FormatNumber(rate, kRateDecimals);
}

QString MoneyText(double value)
{
    return FormatNumber(value, 2);
}

QString MoneyText(Money value)
{
    return value.ToText(2);
}

Money MoneyOfText(const QString& text)
{
    return Money::FromText(text);
}

QString StoredMoneyText(const QVariant& value)
{
    return value.isNull() ? QString() : MoneyText(value.toDouble());
}
