/*
 * Ranks the places a beam can stand at on a loom and reads from the database what uses a beam
 * number and on which days the beam came in and went out. Sorting and the choice of a taka column
 * both rest on a position's index in one fixed list. The two message checks set a date the caller
 * is about to write against the opposite date, looked up here. All queries only read.
 */
#include "weaving/production/Beams.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"
#include "weaving/common/MovementDates.h"

const QStringList& BeamPositions()
{
    // The index in this list is the rank, and ranks 1 to 9 choose a column, so a moved or inserted
    // entry would shift both the sort order and the columns that takas are counted by.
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
    // The match is exact, case included. "Not Loaded" gives 0 and "Tenth Beam" 10, while an
    // unknown text gives 11, the size of the list, and so sorts last.
    const qsizetype at = BeamPositions().indexOf(position);
    return at < 0 ? int(BeamPositions().size()) : int(at);
}

QString BeamColumnOfPosition(const QString& position)
{
    const int rank = BeamPositionRank(position);
    if (rank == 1)
        return QStringLiteral("BeamNo");
    // "Top Beam" has rank 3 and gives BeamNoOfPosition3. Ranks 0, 10 and 11 fall through to the
    // empty string, which a caller must test for before it puts the name into SQL.
    if (rank >= 2 && rank <= 9)
        return QStringLiteral("BeamNoOfPosition%1").arg(rank);
    return {};
}

QString WhatHoldsBeamNo(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    if (number.isEmpty())
        return {};
    // Takas are asked first, so a beam that is both on a taka and on a challan is reported by its
    // taka.
    const QVariant taka = FirstValue(
        connection,
        QStringLiteral("SELECT TakaNo FROM qry_LoomsBeamNosInTaka WHERE BeamNo = ? LIMIT 1"),
        {number});
    if (!taka.isNull())
        return QStringLiteral("Taka No. %1").arg(PlainText(taka).trimmed());
    // Each challan by its lines' beam number index, its number from its header.
    static const std::pair<const char*, const char*> challans[] = {
        {"tbl_LoomsJbwkBeamIssueTrn", "Beam Issue Challan No. %1 (Jobwork)"},
        {"tbl_LoomsBeamDespChlTrn", "Beam Despatch Challan No. %1"},
    };
    for (const auto& [lines, named] : challans) {
        const QString table = QString::fromLatin1(lines);
        if (!connection.TableExists(table))
            continue;
        // The header table's name is the line table's with its last three letters replaced:
        // tbl_LoomsBeamDespChlTrn gives tbl_LoomsBeamDespChlMan. A table added to the list must
        // follow this naming.
        const QString header = table.chopped(3) + QStringLiteral("Man");
        // The LEFT JOIN lets a challan line without a header still hold the beam, since the row
        // itself decides and not its number.
        const std::optional<QVariantMap> row = FirstRow(
            connection,
            QStringLiteral("SELECT m.ChallanNo FROM %1 t LEFT JOIN %2 m ON m.SrNo = t.SrNo WHERE "
                           "t.BeamNo = ? LIMIT 1")
                .arg(table, header),
            {number});
        if (row)
            return QString::fromLatin1(named).arg(
                PlainText(row->value(QStringLiteral("ChallanNo"))).trimmed());
    }
    return {};
}

bool BeamInUse(Connection& connection, const QString& beamNo)
{
    // Relies on the holder's text being non-empty whenever something is found, even if the number
    // within it is blank.
    return !WhatHoldsBeamNo(connection, beamNo).isEmpty();
}

std::optional<QDate> BeamCameIn(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // Only the entry with the highest SrNo counts: if that one has no date, an older dated entry
    // of the same number is not used instead.
    const QDate date = ToDate(connection.Scalar(
        QStringLiteral("SELECT BeamRecdDate FROM tbl_LoomsBeamEntry WHERE BeamNo = ? ORDER BY "
                       "SrNo DESC LIMIT 1"),
        {number}));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> BeamFirstMoved(Connection& connection, const QString& beamNo)
{
    const QString number = beamNo.trimmed();
    std::optional<QDate> first;
    if (number.isEmpty())
        return first;
    // Each line table by its beam number index, the challan by its serial number.
    static const std::pair<const char*, const char*> challans[] = {
        {"tbl_LoomsBeamDespChlTrn", "tbl_LoomsBeamDespChlMan"},
        {"tbl_LoomsJbwkBeamIssueTrn", "tbl_LoomsJbwkBeamIssueMan"},
    };
    for (const auto& [lines, headers] : challans) {
        // The inner join leaves out lines without a header, as they have no date to offer.
        const QDate date = ToDate(connection.Scalar(
            QStringLiteral("SELECT min(m.ChallanDate) FROM %1 t JOIN %2 m ON m.SrNo = t.SrNo "
                           "WHERE t.BeamNo = ?")
                .arg(QString::fromLatin1(lines), QString::fromLatin1(headers)),
            {number}));
        // Keeps the earlier of the two tables' dates: a despatch on 5 May and a jobwork issue on 3
        // May give 3 May. A table that yields no valid date leaves the result as it is.
        if (date.isValid() && (!first || date < *first))
            first = date;
    }
    return first;
}

void BeamMovesAfterCameIn(Connection& connection, const QString& beamNo, const QDate& movedOn,
                          QString& message)
{
    // An unknown date of coming in is passed on as an invalid QDate. A refusal is appended, so
    // those of earlier checks stay in the message, and without one the message is left untouched.
    if (const QString late =
            MovesBeforeCameIn(QStringLiteral("Beam"), beamNo.trimmed(),
                              BeamCameIn(connection, beamNo).value_or(QDate()), movedOn);
        !late.isEmpty())
        message += late + MsgLineBreak;
}

void BeamCameInBeforeMoved(Connection& connection, const QString& beamNo, const QDate& cameIn,
                           QString& message)
{
    if (const QString early =
            CameInAfterMoved(QStringLiteral("Beam"), beamNo.trimmed(), cameIn,
                             BeamFirstMoved(connection, beamNo).value_or(QDate()));
        !early.isEmpty())
        message += early + MsgLineBreak;
}
