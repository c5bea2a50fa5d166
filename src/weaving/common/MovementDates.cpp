/*
 * Words the two movement date refusals, decides when each applies, and recognises them again by
 * their fixed endings. Composing and recognising use the same two constants, so a rewording keeps
 * them in step.
 */
#include "weaving/common/MovementDates.h"

#include "platform/system/RegionalFormats.h"

namespace {

const QString CameInLaterTail = QStringLiteral("It Cannot Move Before That Date...");
const QString MovedEarlierTail = QStringLiteral("This Entry Cannot Be Dated After That...");

} // namespace

QString CameInLaterMessage(const QString& kind, const QString& number, const QDate& cameIn)
{
    // All values go into one arg() call, so a "%3" inside a number is not taken for a placeholder.
    return QStringLiteral("%1 No. %2 Came In On %3. %4")
        .arg(kind, number, FormatDate(cameIn), CameInLaterTail);
}

QString MovedEarlierMessage(const QString& kind, const QString& number, const QDate& movedOn)
{
    return QStringLiteral("%1 No. %2 Moved On %3. %4")
        .arg(kind, number, FormatDate(movedOn), MovedEarlierTail);
}

bool IsMovementDateFinding(const QString& finding)
{
    return finding.contains(QStringLiteral(" No. ")) &&
           (finding.contains(CameInLaterTail) || finding.contains(MovedEarlierTail));
}

namespace {

bool MovedBeforeItCameIn(const QDate& cameIn, const QDate& movedOn)
{
    // The same day is allowed. Both dates are tested first because an invalid QDate sorts before
    // every valid one, so an unknown movedOn would otherwise count as too early.
    return cameIn.isValid() && movedOn.isValid() && movedOn < cameIn;
}

} // namespace

QString MovesBeforeCameIn(const QString& kind, const QString& number, const QDate& cameIn,
                          const QDate& movedOn)
{
    return MovedBeforeItCameIn(cameIn, movedOn) ? CameInLaterMessage(kind, number, cameIn)
                                                : QString();
}

QString CameInAfterMoved(const QString& kind, const QString& number, const QDate& cameIn,
                         const QDate& movedOn)
{
    return MovedBeforeItCameIn(cameIn, movedOn) ? MovedEarlierMessage(kind, number, movedOn)
                                                : QString();
}
