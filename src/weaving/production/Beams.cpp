#include "weaving/production/Beams.h"

#include "platform/db/Connection.h"

const QStringList& BeamPositions()
{
    static const QStringList positions = {
        QStringLiteral("Not Loaded"),     QStringLiteral("Lower Beam"),
        QStringLiteral("Middle Beam"),    QStringLiteral("Top Beam"),
        QStringLiteral("4. Fourth Beam"), QStringLiteral("5. Fifth Beam"),
        QStringLiteral("6. Sixth Beam"),  QStringLiteral("7. Seventh Beam"),
        QStringLiteral("8. Eighth Beam"), QStringLiteral("9. Ninth Beam"),
        QStringLiteral("Tenth Beam")};
    return positions;
}

int BeamPositionRank(const QString& position)
{
    const qsizetype at = BeamPositions().indexOf(position);
    return at < 0 ? int(BeamPositions().size()) : int(at);
}

QString BeamColumnOfPosition(const QString& position)
{
    const int rank = BeamPositionRank(position);
    if (rank == 1)
        return QStringLiteral("BeamNo");
    if (rank >= 2 && rank <= 9)
        return QStringLiteral("BeamNoOfPosition%1").arg(rank);
    return {};
}

bool BeamInUse(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    if (number.isEmpty())
        return false;
    if (connection.HasRow(
            QStringLiteral("SELECT 1 FROM qry_LoomsBeamNosInTaka WHERE BeamNo = ? LIMIT 1"),
            {number}))
        return true;
    for (const QString& table :
         {QStringLiteral("tbl_LoomsJbwkBeamIssueTrn"), QStringLiteral("tbl_LoomsBeamDespChlTrn")})
        if (connection.TableExists(table) &&
            connection.HasRow(
                QStringLiteral("SELECT 1 FROM %1 WHERE BeamNo = ? LIMIT 1").arg(table), {number}))
            return true;
    return false;
}
