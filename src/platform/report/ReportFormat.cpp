#include "platform/report/ReportFormat.h"

#include "platform/report/FieldValue.h"
#include "platform/system/RegionalFormats.h"

#include <QLocale>
#include <cmath>
#include <mutex>

namespace {
// The short date format as the last report run read it. A run reads it while an earlier run's
// pages may still be counted in the background, so it is kept under a lock.
std::mutex& ShortDateLock()
{
    static std::mutex lock;
    return lock;
}

QString& ShortDate()
{
    static QString format = QStringLiteral("dd-MMM-yy");
    return format;
}

QString CachedShortDateFormat()
{
    const std::lock_guard<std::mutex> hold(ShortDateLock());
    return ShortDate();
}

int DecimalsOf(const QString& format)
{
    if (format == u"#0")
        return 0;
    if (format == u"#0.00")
        return 2;
    if (format == u"#0.000")
        return 3;
    if (format == u"#0.0000")
        return 4;
    return -1;
}

// A balance with its side, "#0.00 Dr/Cr": the number format, then the word for a debit (zero and
// above) and the word for a credit (below zero), split by a slash. False for any other format.
bool SidedFormat(const QString& format, int& decimals, QString& debit, QString& credit)
{
    const int blank = int(format.indexOf(u' '));
    const int slash = int(format.indexOf(u'/'));
    if (blank < 0 || slash < blank)
        return false;
    decimals = DecimalsOf(format.left(blank));
    debit = format.mid(blank + 1, slash - blank - 1).trimmed();
    credit = format.mid(slash + 1).trimmed();
    return decimals >= 0 && !debit.isEmpty() && !credit.isEmpty();
}

bool IsDatePattern(const QString& format)
{
    return format.contains(u'd') || format.contains(u'm') || format.contains(u'M') ||
           format.contains(u'y');
}
} // namespace

QString ReportShortDateFormat()
{
    return CachedShortDateFormat();
}
void ReadReportShortDateFormat()
{
    const QString format = QtShortDateFormat();
    const std::lock_guard<std::mutex> hold(ShortDateLock());
    ShortDate() = format;
}

namespace {

// The value in whole units of its last printed decimal, halves away from zero. A small nudge keeps
// 2.675 (stored as 2.67499...) rounding up, as the amount was typed.
double PrintedUnits(double value, double scale)
{
    return std::round(value * scale + (value >= 0 ? 1e-7 : -1e-7));
}

// The decimals a number of the format prints with: "#0.000" and "#0.000 Dr/Cr" 3; -1 for a format
// that prints no number to fixed decimals.
int NumberDecimals(const QString& format)
{
    int decimals = DecimalsOf(format);
    QString debit, credit;
    if (decimals < 0 && !SidedFormat(format, decimals, debit, credit))
        return -1;
    return decimals;
}

double RoundedTo(double number, int decimals)
{
    if (decimals < 0 || !std::isfinite(number))
        return number;
    // Taken for every number of every line a report sums: the scales looked up, not worked out.
    static constexpr double kScales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = decimals < 10 ? kScales[decimals] : std::pow(10.0, decimals);
    const double rounded = PrintedUnits(number, scale) / scale;
    return rounded == 0 ? 0 : rounded; // no -0
}

} // namespace

double AsPrinted(double number, const QString& format)
{
    return RoundedTo(number, NumberDecimals(format));
}

QString FormatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double units = PrintedUnits(value, scale);
    if (decimals >= 0 && decimals <= 9 && std::abs(units) < 1e15) {
        // The whole number of units written out with the point put in: the same digits the
        // rounded value prints with, made without a conversion of the double.
        auto n = static_cast<long long>(std::abs(units));
        char digits[32];
        int at = int(sizeof digits);
        for (int place = 0; place <= decimals || n > 0; ++place) {
            if (place == decimals && decimals > 0)
                digits[--at] = '.';
            digits[--at] = char('0' + n % 10);
            n /= 10;
        }
        if (units < 0)
            digits[--at] = '-'; // never "-0.00": a zero is not below zero
        return QString::fromLatin1(digits + at, int(sizeof digits) - at);
    }
    double rounded = units / scale;
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    return QString::number(rounded, 'f', decimals);
}

QString FormatReportValue(const QVariant& value, const QString& format)
{
    if (value.isNull())
        return QString();
    const int decimals = DecimalsOf(format);
    if (decimals >= 0) {
        bool ok = IsNumericValue(value);
        double number = ok ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        return ok ? FormatFixed(number, decimals) : value.toString();
    }
    int sidedDecimals = 0;
    QString debit;
    QString credit;
    if (SidedFormat(format, sidedDecimals, debit, credit)) {
        bool ok = IsNumericValue(value);
        double number = ok ? value.toDouble() : value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return value.toString();
        // The side of the amount as it prints: a credit that rounds to 0.00 is no credit.
        const QString size = FormatFixed(std::abs(number), sidedDecimals);
        const bool below = FormatFixed(number, sidedDecimals).startsWith(u'-');
        return size + u' ' + (below ? credit : debit);
    }
    if (format == u"date" || (!format.isEmpty() && IsDatePattern(format))) {
        const auto date = ValueAsDate(value);
        if (!date)
            return value.toString();
        if (format == u"date")
            return QLocale::c().toString(*date, CachedShortDateFormat());
        return FormatDate(*date, format);
    }
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return QLocale::c().toString(*ValueAsDate(value), CachedShortDateFormat());
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        return QString::number(d, 'g', 15);
    }
    return value.toString();
}

ColumnValueFormat::ColumnValueFormat(QString format)
    : m_format(std::move(format)), m_decimals(NumberDecimals(m_format))
{
}

double ColumnValueFormat::AsPrinted(double number) const
{
    return RoundedTo(number, m_decimals);
}

QString ColumnValueFormat::Text(const QVariant& value)
{
    const int type = value.typeId();
    // A text without a format prints as it is.
    if (type == QMetaType::QString && m_format.isEmpty())
        return *static_cast<const QString*>(value.constData());
    // Texts and dates only: numbers rarely repeat and are quickly written.
    if (type != QMetaType::QString && type != QMetaType::QDate && type != QMetaType::QDateTime)
        return FormatReportValue(value, m_format);
    if (m_value.typeId() != type || m_value != value) {
        m_text = FormatReportValue(value, m_format);
        m_value = value;
    }
    return m_text;
}
