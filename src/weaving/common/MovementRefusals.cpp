/*
 * Cuts the first line from a refusal and compares its ending with those of the movement date
 * messages, which it takes from sample messages.
 */
#include "weaving/common/MovementRefusals.h"

#include "platform/system/RegionalFormats.h"
#include "weaving/common/MovementDates.h"

#include <QDate>

namespace {

// What follows the date in a message of MovementDates.h.
QString TailAfterDate(const QString& message, const QDate& date)
{
    const QString shown = FormatDate(date);
    return message.mid(message.indexOf(shown) + shown.size());
}

} // namespace

bool FirstFindingIsMovementDate(const QString& refusal)
{
    const QDate any(2000, 1, 1);
    // The sample date is arbitrary, as only the text after it is kept.
    static const QString cameInLater = TailAfterDate(CameInLaterMessage({}, {}, any), any);
    static const QString movedEarlier = TailAfterDate(MovedEarlierMessage({}, {}, any), any);
    // '\r' is sought first: left on the line, it would defeat endsWith().
    qsizetype end = refusal.indexOf(QLatin1Char('\r'));
    if (end < 0)
        end = refusal.indexOf(QLatin1Char('\n'));
    const QString first = refusal.left(end < 0 ? refusal.size() : end);
    return first.endsWith(cameInLater) || first.endsWith(movedEarlier);
}
