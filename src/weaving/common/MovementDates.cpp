#include "weaving/common/MovementDates.h"

#include "platform/system/RegionalFormats.h"

QString CameInLaterMessage(const QString& kind, const QString& number, const QDate& cameIn)
{
    return QStringLiteral("%1 No. %2 Came In On %3. It Cannot Move Before That Date...")
        .arg(kind, number, FormatDate(cameIn));
}

QString MovedEarlierMessage(const QString& kind, const QString& number, const QDate& movedOn)
{
    return QStringLiteral("%1 No. %2 Moved On %3. This Entry Cannot Be Dated After That...")
        .arg(kind, number, FormatDate(movedOn));
}
