/*
 * Rebuilds the beam card work table from its stored query for a period of challans and reports how
 * many rows it holds. A caller first asks whether the table is free, takes the flag, and then
 * fills within its own transaction, because the table is shared.
 */
#include "jobwork/modLoomsJobworkBeamCard.h"

#include "platform/db/Connection.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/forms/RecordQueries.h"

namespace {

// The columns copied by name from the stored query, in the work table's order.
const char* const CopiedColumns =
    "SrNo, ChallanNo, EffectiveChallanNo, ChallanDate, PartyCode, PartyName, BeamNo, "
    "EffectiveBeamNo, YarnName, LotNo, Ends, Takas, Mtrs, GWt, TWt, NetWt, Poothas, BeamPosition, "
    "BeamCompleted, BeamLoadedDate, MaxOfTakaRecdDate, BeamWithJbwkDays, TakaRecdDate, LoomCode, "
    "LoomName, TakaNo";
// Kept apart from the columns above because the computed EffectiveTakaNo goes between the two
// lists. Both lists serve the INSERT and the SELECT alike, so names and values cannot fall out of
// step.
const char* const TakaColumns = "TakaGreyCode, TakaGreyName, TakaMtrs, TakaWt, Remarks";

} // namespace

bool IsJobworkBeamCardFree(Connection& connection)
{
    return !IsTempTableInUse(connection, QString::fromLatin1(JobworkBeamCardFlag));
}

int FillJobworkBeamCard(Connection& connection, const QDate& from, const QDate& to)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempLoomsJobworkBeamCard"));
    const QString copied = QString::fromLatin1(CopiedColumns);
    const QString takas = QString::fromLatin1(TakaColumns);
    // The upper bound is the day after `to`: for 31 March the test is below 1 April, so a challan
    // date that carries a time on 31 March still counts. Taka "125" gets 47 zeros in front, which
    // makes text sort in number order.
    connection.Execute(
        QStringLiteral(
            "INSERT INTO tbl_TempLoomsJobworkBeamCard (TempTableRowNo, %1, EffectiveTakaNo, %2) "
            "SELECT row_number() OVER (ORDER BY EffectiveBeamNo, TakaRecdDate, TakaNo), %1, "
            "CASE WHEN TakaNo IS NULL THEN NULL ELSE "
            "substr('00000000000000000000000000000000000000000000000000', 1, "
            "max(0, 50 - length(TakaNo))) || TakaNo END, %2 "
            "FROM qry_LoomsJbwkBeamCard WHERE ChallanDate >= ? AND ChallanDate < ? "
            "ORDER BY EffectiveBeamNo, TakaRecdDate, TakaNo")
            .arg(copied, takas),
        {from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)});
    return FirstValue(connection,
                      QStringLiteral("SELECT count(*) FROM tbl_TempLoomsJobworkBeamCard"))
        .toInt();
}
