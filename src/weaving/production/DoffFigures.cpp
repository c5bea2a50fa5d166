/*
 * Works out how long a doff ran, what the machine's constants say it should have produced and how
 * far the net weight lies from that. The analysis takes the hourly figure as text and multiplies
 * it in scaled integers, so its product and difference pick up no binary floating-point error.
 */
#include "weaving/production/DoffFigures.h"

#include "shell/helpers/NumberFormat.h"

#include <cstdlib>

namespace {

// A number as an integer count of 10^-decimals, rounded as the format shows it.
qint64 Scaled(double value, int decimals)
{
    const DecimalNumber rounded = RoundDecimal(DecimalOf(value), decimals, HalfRule::AwayFromZero);
    std::string digits = rounded.intDigits + rounded.fracDigits;
    // Pads a short fraction with zeros so that the digits read as one integer: 12.5 at 4 decimals
    // goes from "125" to "125000".
    digits.resize(rounded.intDigits.size() + decimals, '0');
    const qint64 magnitude = std::strtoll(digits.c_str(), nullptr, 10);
    return rounded.negative ? -magnitude : magnitude;
}

// Plain number text of a scaled integer: no trailing zeros, no needless point.
QString ScaledText(qint64 scaled, int decimals)
{
    const bool negative = scaled < 0;
    // Padding to one digit more than the decimals guarantees a digit before the point: -5 at 6
    // decimals becomes "0000005" and then "-0.000005".
    QString digits =
        QString::number(negative ? -scaled : scaled).rightJustified(decimals + 1, u'0');
    QString text = digits.left(digits.size() - decimals);
    QString fraction = digits.right(decimals);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return (negative && scaled != 0 ? QStringLiteral("-") : QString()) + text;
}

} // namespace

DoffElapsed DoffElapsedTime(const QDate& startDate, const QTime& startTime, const QDate& endDate,
                            const QTime& endTime)
{
    DoffElapsed elapsed;
    const qint64 days = startDate.daysTo(endDate);
    // Seconds are ignored, and the difference may be negative, which the days make up for. From
    // 22:00 to 04:20 two days later is 2880 - 1060 = 1820 minutes, shown as "1Days 6Hrs 20Mins"
    // with Hours 30.33.
    const int clock =
        (endTime.hour() * 60 + endTime.minute()) - (startTime.hour() * 60 + startTime.minute());
    const qint64 minutes = days * 1440 + clock;
    elapsed.Minutes = minutes > 0 ? static_cast<int>(minutes) : 0;
    elapsed.Hours = RoundAsFormatted(elapsed.Minutes / 60.0, 2);
    elapsed.Text = QStringLiteral("%1Days %2Hrs %3Mins")
                       .arg(elapsed.Minutes / 1440)
                       .arg(elapsed.Minutes % 1440 / 60)
                       .arg(elapsed.Minutes % 60);
    return elapsed;
}

double StandardProductionPerDay(const TwistingConstants& c, double rolls)
{
    // Both constants are divisors below, so a zero in either ends here with no production.
    if (c.Tpm == 0 || c.SpindleWaredia == 0)
        return 0;
    // With spindle 25.4, RPM 10000, denier 100, 100 rolls and TPM 1000 this gives 32 a day, and so
    // "1.3333" an hour.
    return 2 * (25.4 / c.SpindleWaredia) * (c.Rpm * 1440 * c.Denier * rolls) / (c.Tpm * 9000000.0);
}

QString StandardProductionPerHour(const TwistingConstants& constants, double rolls)
{
    return FormatNumber(StandardProductionPerDay(constants, rolls) / 24, 4);
}

DoffAnalysis AnalyseDoff(const QString& perHour, double hours, const QString& netWt)
{
    // per hour (4 decimals) x hours (2 decimals) is exact in millionths.
    const qint64 shouldBe = Scaled(ValueOfText(perHour), 4) * Scaled(hours, 2);
    // Three decimals times 1000 brings the weight to millionths too, so the two can be subtracted.
    // At 1.3333 an hour for 30.33 hours the should-be figure is 40.438989, and a net weight of
    // 38.5 leaves a variation of 1.938989; a heavier net weight makes it negative.
    const qint64 net = Scaled(ValueOfText(netWt), 3) * 1000;
    return {ScaledText(shouldBe, 6), ScaledText(shouldBe - net, 6)};
}
