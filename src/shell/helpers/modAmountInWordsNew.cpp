#include "shell/helpers/modAmountInWordsNew.h"

#include "platform/system/PlainNumber.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"

#include <array>

namespace {

constexpr std::array<const char*, 21> OnesWords = {
    "Zero",     "One",     "Two",     "Three",     "Four",     "Five",     "Six",
    "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen",
    "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
// The word for forty is spelled "Fourty" on every bill and voucher the firms have printed.
constexpr std::array<const char*, 10> TensWords = {"",      "Ten",   "Twenty",  "Thirty", "Fourty",
                                                   "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Words of a part from 1 to 99.
QString PartWords(qint64 p)
{
    if (p <= 20)
        return QString::fromLatin1(OnesWords[static_cast<size_t>(p)]);
    QString w = QString::fromLatin1(TensWords[static_cast<size_t>(p / 10)]);
    if (p % 10 != 0)
        w += u' ' + QString::fromLatin1(OnesWords[static_cast<size_t>(p % 10)]);
    return w;
}

// Every group word carries a blank on both sides, so a number ending in a whole group leaves a
// trailing blank; the printed texts keep it.
QString NumberWords(qint64 n)
{
    if (n == 0)
        return QStringLiteral("Zero");
    const qint64 crores = n / 10000000;
    const qint64 lakhs = (n / 100000) % 100;
    const qint64 thousands = (n / 1000) % 100;
    const qint64 hundreds = (n / 100) % 10;
    const qint64 units = n % 100;
    QString w;
    if (crores != 0) // beyond 99 crores the crores are spelled as a number of their own
        w += (crores <= 99 ? PartWords(crores) : NumberWords(crores).trimmed()) +
             QStringLiteral(" Crore ");
    if (lakhs != 0)
        w += PartWords(lakhs) + QStringLiteral(" Lakh ");
    if (thousands != 0)
        w += PartWords(thousands) + QStringLiteral(" Thousand ");
    if (hundreds != 0)
        w += PartWords(hundreds) + QStringLiteral(" Hundred ");
    if (units != 0)
        w += PartWords(units);
    return w;
}

DecimalNumber AmountOf(const QVariant& amount)
{
    if (amount.typeId() == QMetaType::QString) {
        if (const auto n = ParseDecimalText(PlainText(amount)))
            return *n;
        return {};
    }
    return DecimalOf(amount.toDouble());
}

} // namespace

QString AmountToWords(const QVariant& amount)
{
    // Whole paise: a finer fraction (never passed by the callers) rounds to the nearest paisa.
    const DecimalNumber a = RoundDecimal(AmountOf(amount), 2, HalfRule::AwayFromZero);
    const qint64 rupees = QString::fromStdString(a.intDigits).toLongLong();
    const qint64 paise = QString::fromStdString(a.fracDigits).toLongLong();
    const bool negative = a.negative && !a.IsZero();

    QString text = negative ? QStringLiteral("Minus Rupees ") : QStringLiteral("Rupees ");
    text += NumberWords(rupees);
    if (paise != 0)
        text += QStringLiteral(" And ") + NumberWords(paise) + QStringLiteral(" Paisa Only");
    else
        text += QStringLiteral(" Only");
    return text;
}

void ConvertAmountToWords()
{
    AmountInWordsText = AmountToWords(AmountForWords);
}
