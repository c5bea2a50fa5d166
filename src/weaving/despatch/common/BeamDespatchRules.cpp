#include "weaving/despatch/common/BeamDespatchRules.h"

#include "platform/db/Connection.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"

void BeamLeavesElsewhere(Connection& connection, const QString& beamNo, QString& message)
{
    const bool hasRegister = connection.TableExists(QStringLiteral("qry_LoomsBeamRegister"));
    const std::optional<QVariantMap> beam =
        hasRegister ? FirstRow(connection,
                               QStringLiteral("SELECT BeamPosition, JbwkBeamIssuePartyCode FROM "
                                              "qry_LoomsBeamRegister WHERE BeamNo = ? COLLATE "
                                              "NOCASE"),
                               {beamNo})
                    : std::nullopt;
    const bool withJobworker =
        (beam && !beam->value(QStringLiteral("JbwkBeamIssuePartyCode")).isNull()) ||
        (connection.TableExists(QStringLiteral("tbl_LoomsJbwkBeamIssueTrn")) &&
         AnyRow(connection,
                QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo = ? "
                               "COLLATE NOCASE"),
                {beamNo}));
    if (withJobworker)
        message += QStringLiteral("This Beam No. Has Already Been Issued To A Jobworker...") +
                   MsgLineBreak;
    if (beam &&
        beam->value(QStringLiteral("BeamPosition")).toString() != QLatin1String("Not Loaded"))
        message += QStringLiteral("This Beam No. Is Loaded On A Loom...") + MsgLineBreak;
}

void CartonMovementCheck(Connection& connection, const QString& cartonNo, const QVariant& srNo,
                         QString& message)
{
    if (!connection.TableExists(QStringLiteral("qry_LoomsYarnCartonWiseBal")))
        return;
    const std::optional<QVariantMap> carton = FirstRow(
        connection,
        QStringLiteral("SELECT RetOrIssueDate FROM qry_LoomsYarnCartonWiseBal WHERE CartonNo = ? "
                       "COLLATE NOCASE"),
        {cartonNo});
    if (!carton) {
        message += QStringLiteral("This Carton No. Does Not Exists In Stock...") + MsgLineBreak;
        return;
    }
    if (carton->value(QStringLiteral("RetOrIssueDate")).isNull())
        return;
    // Out of the stock on this challan's own line is no movement elsewhere.
    if (!srNo.isNull() &&
        AnyRow(connection,
               QStringLiteral("SELECT 1 FROM tbl_LoomsYarnDespChlTrn WHERE CartonNo = ? COLLATE "
                              "NOCASE AND SrNo = ?"),
               {cartonNo, srNo}))
        return;
    if (AnyRow(connection,
               QStringLiteral("SELECT 1 FROM tbl_LoomsYarnDespChlTrn WHERE CartonNo = ? COLLATE "
                              "NOCASE"),
               {cartonNo}))
        return; // reported as despatched on another challan already
    message += QStringLiteral("This Carton No. Has Already Left The Stock...") + MsgLineBreak;
}
