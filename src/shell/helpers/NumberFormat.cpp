#include "shell/helpers/NumberFormat.h"

#include <charconv>
#include <cmath>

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

QString FormatNumber(double value, int decimals)
{
    return DecimalToText(DecimalOf(value), decimals);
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
