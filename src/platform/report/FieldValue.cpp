/*
 * Reads stored values as dates or numbers and puts two of them in order. CompareForSort settles a
 * pair by kind first, nulls and then numbers (as IsNumericValue tells them), before it looks at
 * the values as text. ValueAsDate and FieldAt stand apart from it.
 */
#include "platform/report/FieldValue.h"

#include <QDateTime>

std::optional<QDate> ValueAsDate(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString: {
        // The text is read in place, and whatever follows the tenth character is ignored:
        // "2024-03-15 08:30" gives 15 March 2024.
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
            return std::nullopt;
        auto digits = [&](int from, int count) {
            int n = 0;
            for (int i = from; i < from + count; ++i) {
                const char16_t c = text[i].unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        // QDate checks the calendar, so "2023-02-30" has the right shape but still gives no date.
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        if (!date.isValid())
            return std::nullopt;
        return date;
    }
    default:
        return std::nullopt;
    }
}

bool IsNumericValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The reference points into `record`, so it is good only while that list lives unchanged; the
// shared null outlives the call.
const QVariant& FieldAt(const QVariantList& record, int column)
{
    static const QVariant null;
    return column >= 0 && column < record.size() ? record[column] : null;
}

int CompareForSort(const QVariant& a, const QVariant& b)
{
    const bool aNull = a.isNull();
    const bool bNull = b.isNull();
    if (aNull || bNull)
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    const bool aNumber = IsNumericValue(a);
    const bool bNumber = IsNumericValue(b);
    if (aNumber && bNumber) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (aNumber != bNumber)
        return aNumber ? -1 : 1; // numbers before texts, as the sort orders them
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        return static_cast<const QString*>(a.constData())
            ->compare(*static_cast<const QString*>(b.constData()), Qt::CaseInsensitive);
    }
    // A QDate becomes ISO text here, so it compares equal to a stored "2024-03-15" of the same
    // day.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}
