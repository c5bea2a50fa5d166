/*
 * Answers where a beam stands with respect to jobworkers and changes its loom data on the issue
 * challan line. A line's LoomCode tells the state: a value means loaded, NULL means not.
 * LoadJobworkBeam and UnloadJobworkBeam open their transaction before the checks that read the
 * database, and each refusal returns before Commit, so a refused change leaves no trace. Beam
 * numbers are trimmed before they are compared or written.
 */
#include "jobwork/JobworkBeams.h"

#include "masters/NamedMasters.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"

#include <QStringList>

namespace {

QString NoSuchJobworkBeam()
{
    return QStringLiteral("This Beam No. Has Not Been Sent To A Jobworker...") + MsgLineBreak;
}

} // namespace

QString BeamLoadedAtJobworker(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    if (number.isEmpty())
        return {};
    // UnloadJobworkBeam sets LoomCode back to NULL, so this refusal disappears once the beam is
    // taken off.
    if (!AnyRow(connection,
                QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo = ? AND "
                               "LoomCode IS NOT NULL"),
                {number}))
        return {};
    return QStringLiteral("This Beam No. Has Already Beam Loaded By The Jobworker...\r\n");
}

void BeamSentFromElsewhere(Connection& connection, const QString& beamNo, QString& message)
{
    const QString number = beamNo.trimmed();
    // The entry with the highest SrNo decides, so earlier loadings do not count. A beam without an
    // entry, or with a NULL position, passes this rule.
    const QVariant position = FirstValue(
        connection,
        QStringLiteral("SELECT BeamPosition FROM tbl_LoomsBeamEntry WHERE BeamNo = ? ORDER BY "
                       "SrNo DESC LIMIT 1"),
        {number});
    if (!position.isNull() && PlainText(position) != QLatin1String("Not Loaded"))
        message += QStringLiteral("This Beam No. Is Loaded On A Loom...") + MsgLineBreak;
    if (AnyRow(connection, QStringLiteral("SELECT 1 FROM tbl_LoomsBeamDespChlTrn WHERE BeamNo = ?"),
               {number}))
        message += QStringLiteral("This Beam No. Has Already Been Despatched...") + MsgLineBreak;
}

bool BeamInJobworkTaka(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    if (number.isEmpty())
        return false;
    // A taka can name up to three beams, one per position, so the same number is bound three
    // times.
    return AnyRow(connection,
                  QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkTakaRecdTrn WHERE BeamNo = ? OR "
                                 "BeamNoOfPosition2 = ? OR BeamNoOfPosition3 = ? LIMIT 1"),
                  {number, number, number});
}

QString LoadJobworkBeam(Connection& connection, const JobworkBeamLoading& loading)
{
    const QString beam = loading.BeamNo.trimmed();
    const QString position = loading.Position.trimmed();
    Transaction transaction(connection);
    QString message;
    if (beam.isEmpty())
        message += QStringLiteral("Beam No. Not Entered...") + MsgLineBreak;
    if (loading.LoomName.trimmed().isEmpty())
        message += QStringLiteral("Loom No. Not Entered...") + MsgLineBreak;
    // "Not Loaded" is refused as a position because a beam is taken off through UnloadJobworkBeam,
    // which clears the other loom columns as well.
    if (position.isEmpty() || position == QLatin1String("Not Loaded"))
        message += QStringLiteral("Beam Position Not Entered...") + MsgLineBreak;
    std::optional<QVariantMap> line;
    if (!beam.isEmpty()) {
        // The line is read before the update so that the stored loom and position can be compared
        // with the requested ones further down.
        line = FirstRow(connection,
                        QStringLiteral("SELECT LoomCode, BeamPosition FROM "
                                       "tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo = ?"),
                        {beam});
        if (!line)
            message += NoSuchJobworkBeam();
    }
    if (!beam.isEmpty() && !loading.LoomName.trimmed().isEmpty()) {
        // Looks for another unfinished beam in the same place. If loom 7 holds B1 at this
        // position, B2 is refused until B1 is marked YES; a NULL flag counts as unfinished. The
        // beam itself is excluded so that saving it again is not a clash.
        const QVariant other = FirstValue(
            connection,
            QStringLiteral("SELECT BeamNo FROM tbl_LoomsJbwkBeamIssueTrn WHERE LoomCode = ? AND "
                           "BeamPosition = ? AND coalesce(BeamCompleted, '') <> 'YES' AND "
                           "BeamNo <> ? LIMIT 1"),
            {loading.LoomCode, position, beam});
        if (!other.isNull())
            message += QStringLiteral("This Loom Is ALready Loaded With Beam No. ") +
                       PlainText(other) + QStringLiteral(" At This Beam Position") + MsgLineBreak;
    }
    // A beam that takas name keeps its loom and position; its date and finished flag may change.
    if (line && BeamInJobworkTaka(connection, beam) &&
        (line->value(QStringLiteral("LoomCode")).toLongLong() != loading.LoomCode ||
         PlainText(line->value(QStringLiteral("BeamPosition"))) != position))
        message += QStringLiteral("This Beam No. Exists In Taka Received Entry (Jobwork)...") +
                   MsgLineBreak;
    if (!message.isEmpty())
        return message; // the transaction rolls back unwritten
    // The loom picked may have been deleted on another PC since (no beam named it yet).
    NamedMastersWatch named(connection, QStringLiteral("tbl_LoomsJbwkBeamIssueTrn"));
    // The beam number is the only condition, so each issue line that carries it is changed.
    connection.Execute(
        QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueTrn SET LoomCode = ?, BeamLoadedDate = ?, "
                       "BeamPosition = ?, BeamCompleted = ? WHERE BeamNo = ?"),
        {loading.LoomCode, loading.LoadedDate.toString(Qt::ISODate), position,
         loading.Completed ? QStringLiteral("YES") : QStringLiteral("NO"), beam});
    try {
        // The check has to come after the update and before Commit: leaving through the catch
        // block abandons the update just made.
        named.Check();
    } catch (const MasterGoneError& gone) {
        return gone.Text() + MsgLineBreak; // rolled back unwritten
    }
    transaction.Commit();
    return {};
}

QString UnloadJobworkBeam(Connection& connection, const QString& beamNo)
{
    const QString beam = beamNo.trimmed();
    if (beam.isEmpty())
        return QStringLiteral("Beam No. Not Entered...") + MsgLineBreak;
    Transaction transaction(connection);
    if (!AnyRow(connection,
                QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo = ?"), {beam}))
        return NoSuchJobworkBeam();
    // Takas already received refer to this beam, so its loom and position must stay while any of
    // them exists.
    if (BeamInJobworkTaka(connection, beam))
        return QStringLiteral("Cannot UnLoad Beam...\r\n") +
               QStringLiteral("This Beam No. Exists In Taka Received Entry (Jobwork)...\r\n");
    // All four columns are cleared together. The NULL LoomCode makes the beam count as not loaded
    // and also frees its place, since the clash check in LoadJobworkBeam compares LoomCode.
    connection.Execute(
        QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueTrn SET LoomCode = NULL, BeamLoadedDate = "
                       "NULL, BeamPosition = NULL, BeamCompleted = NULL WHERE BeamNo = ?"),
        {beam});
    transaction.Commit();
    return {};
}
