/*
 * Turns numbers and variants into display text, with both floating-point types going through
 * PlainNumber.
 */
#include "platform/system/PlainNumber.h"

#include <QLocale>
#include <cmath>

QString PlainNumber(double value)
{
    // Negative zero also equals 0.0, so it is caught here before its sign could be printed.
    if (value == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QString::number(value);
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString PlainText(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return PlainNumber(value.toDouble());
    default:
        return value.toString();
    }
}
