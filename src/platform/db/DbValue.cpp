/*
 * Converts dates to and from their stored text and quotes names for SQL. Reading text goes through
 * shared steps: ToDate hands text to DateOfText, and ToDateTime hands a bare date to ToDate. Null
 * or unreadable input gives an invalid value, not an error.
 */
#include "platform/db/DbValue.h"

QString DbDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString DbDateTime(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                              : QString();
}

QDate ToDate(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return DateOfText(value.toString());
}

QDate DateOfText(const QString& stored)
{
    // Cuts a date-time down to its date: "2024-03-05 14:30:00" leaves "2024-03-05".
    const QString text = stored.left(10);
    // The stored form, YYYY-MM-DD, read digit by digit: a list of bills reads thousands of dates,
    // which the format parser takes several times as long over.
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        int number[3] = {0, 0, 0};
        bool digits = true;
        for (int at = 0; at < 10 && digits; ++at) {
            if (at == 4 || at == 7)
                continue;
            const char16_t c = text.at(at).unicode();
            // A non-digit still spoils `part` below, but it ends the loop and the numbers go
            // unused.
            digits = c >= u'0' && c <= u'9';
            int& part = number[at < 4 ? 0 : at < 7 ? 1 : 2];
            part = part * 10 + (c - u'0');
        }
        // A day such as 2024-02-30 passes this test and comes back as an invalid QDate.
        if (digits && number[0] > 0)
            return QDate(number[0], number[1], number[2]);
    }
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QDateTime ToDateTime(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString();
    // Ten characters are a date without a time, read as midnight.
    if (text.size() == 10)
        return QDateTime(ToDate(text), QTime(0, 0));
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    // Doubling keeps an inner quote from ending the identifier: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
