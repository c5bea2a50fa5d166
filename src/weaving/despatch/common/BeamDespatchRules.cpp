#include "weaving/despatch/common/BeamDespatchRules.h"

#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"
#include "weaving/common/YarnCartons.h"

void BeamLeavesElsewhere(Connection& connection, const QString& beamNo, QString& message)
{
    // Read from the beam table itself (its number index), not through the register, whose
    // woven-metres totals would be summed over every taka of the year for each line.
    const std::optional<QVariantMap> beam =
        FirstRow(connection,
                 QStringLiteral("SELECT BeamPosition FROM tbl_LoomsBeamEntry WHERE BeamNo = ? "
                                "ORDER BY SrNo DESC LIMIT 1"),
                 {beamNo.trimmed()});
    const bool withJobworker =
        AnyRow(connection,
               QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo = ? COLLATE "
                              "NOCASE"),
               {beamNo});
    if (withJobworker)
        message += QStringLiteral("This Beam No. Has Already Been Issued To A Jobworker...") +
                   MsgLineBreak;
    if (beam &&
        PlainText(beam->value(QStringLiteral("BeamPosition"))) != QLatin1String("Not Loaded"))
        message += QStringLiteral("This Beam No. Is Loaded On A Loom...") + MsgLineBreak;
}

void CartonMovementCheck(Connection& connection, const QString& cartonNo, QString& message)
{
    if (!CartonCameIn(connection, cartonNo)) {
        message += QStringLiteral("This Carton No. Does Not Exists In Stock...") + MsgLineBreak;
        return;
    }
    // A despatch line of another challan is reported by the frame; any other movement here.
    if (CartonMoved(connection, cartonNo, QStringLiteral("tbl_LoomsYarnDespChlTrn")))
        message += QStringLiteral("This Carton No. Has Already Left The Stock...") + MsgLineBreak;
}
