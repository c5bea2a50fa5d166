/*
 * Supplies the taka entry with the beams of a loom or taka and what is left on them, the next taka
 * number and the worker rate, and checks before a save that the database still matches what the
 * entry showed. The figures read for display are later handed back inside TakaAsShown, and the
 * checks compare them with fresh rows. For that comparison to hold, the checks must run in the
 * same transaction as the write. They return an empty string for "go on" and a message for the
 * user otherwise.
 */
#include "weaving/production/ProductionRules.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/despatch/common/TakaChallans.h"
#include "weaving/production/Beams.h"

#include <algorithm>
#include <cmath>

namespace {

// A missing or unreadable date becomes an empty text, so a beam never mounted shows a blank.
QString ProductionShortDate(const QVariant& stored)
{
    const QDate date = ToDate(stored);
    return date.isValid() ? FormatDate(date) : QString();
}

// Reduces a stored flag to two values: null, empty or any text other than exactly "YES" is "NO".
// This agrees with OpenBeamCondition, and it keeps an empty flag from looking like a change when
// marks are compared later.
QString CompleteMark(const QVariant& stored)
{
    return PlainText(stored) == QLatin1String("YES") ? QStringLiteral("YES") : QStringLiteral("NO");
}

// The beam's own row and the takas that record it in its position's column.
BeamFigures FigureBeam(Connection& connection, const QString& beamNo, const QString& position)
{
    BeamFigures beam;
    beam.BeamNo = beamNo;
    beam.Position = position;
    // Where several entries share a number, the one with the lowest SrNo is used, and
    // BeamsChangedSinceShown reads the same one. Without an entry the lengths stay 0 and the marks
    // "NO".
    if (const std::optional<QVariantMap> row =
            FirstRow(connection,
                     QStringLiteral("SELECT BeamLoadedDate, Length, Takas, BeamCompleted FROM "
                                    "tbl_LoomsBeamEntry WHERE BeamNo = ? ORDER BY SrNo LIMIT 1"),
                     {beamNo})) {
        beam.LoadedDate = ProductionShortDate(row->value(QStringLiteral("BeamLoadedDate")));
        beam.Length = row->value(QStringLiteral("Length")).toDouble();
        beam.Takas = row->value(QStringLiteral("Takas")).toDouble();
        beam.Completed = CompleteMark(row->value(QStringLiteral("BeamCompleted")));
        // Completed may be altered by the entry afterwards, while this copy keeps what was read,
        // so a later check can tell a user's change from one made elsewhere.
        beam.StoredCompleted = beam.Completed;
    }
    const QString column = BeamColumnOfPosition(position);
    if (column.isEmpty())
        return beam; // a tenth beam has no column of its own: nothing is counted against it
    // A sum without GROUP BY returns one row even when no taka matches, which is why the result is
    // used without a test. The column name cannot be a bound parameter, so it is put into the
    // text; it comes from BeamColumnOfPosition's fixed names.
    const std::optional<QVariantMap> produced =
        FirstRow(connection,
                 QStringLiteral("SELECT coalesce(sum(TakaMtrs), 0) AS Mtrs, count(*) AS Takas FROM "
                                "tbl_LoomsProductionMan WHERE %1 = ?")
                     .arg(column),
                 {beamNo});
    beam.ProducedMtrs = RoundToPaise(produced->value(QStringLiteral("Mtrs")).toDouble());
    beam.ProducedTakas = produced->value(QStringLiteral("Takas")).toInt();
    return beam;
}

// The query must return the beam number first and the position second. Rows are collected and
// sorted before any figures are read, and each beam then costs up to two more queries.
QList<BeamFigures> FigureBeams(Connection& connection, const QString& sql,
                               const QVariantList& params)
{
    struct Named
    {
        QString BeamNo;
        QString Position;
    };
    QList<Named> named;
    Statement statement = connection.Prepare(sql);
    statement.Bind(params);
    while (statement.Step())
        named.append({PlainText(statement.Value(0)), PlainText(statement.Value(1))});
    // The stable sort keeps the query's own order among beams of equal rank, so the ORDER BY of
    // the caller's SQL still decides between them.
    std::stable_sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        return BeamPositionRank(a.Position) < BeamPositionRank(b.Position);
    });
    QList<BeamFigures> beams;
    for (const Named& beam : named)
        beams.append(FigureBeam(connection, beam.BeamNo, beam.Position));
    return beams;
}

// The beams part of TakaChangedSinceShown.
QString BeamsChangedSinceShown(Connection& cn, const QVariant& loomCode, bool newTaka,
                               const QList<BeamFigures>& shown)
{
    const QString changed =
        QStringLiteral("Beam No. %1 Has Been Changed On Another PC Since It Was "
                       "Shown. Pick The Loom Again...");
    // A new taka must find exactly the open beams it showed, each at the same position. A saved
    // taka skips this, because its beams may have been completed or moved on since.
    if (newTaka) {
        QStringList open;
        Statement beams = cn.Prepare(QStringLiteral("SELECT BeamNo, BeamPosition FROM "
                                                    "tbl_LoomsBeamEntry WHERE LoomCode = ? AND %1")
                                         .arg(QLatin1String(OpenBeamCondition)));
        beams.Bind({loomCode});
        while (beams.Step())
            open << PlainText(beams.Value(0)) + u'|' + PlainText(beams.Value(1));
        // Each shown beam strikes out one open beam. If A and B were shown and A and C are open
        // now, B is not found and is the one named.
        for (const BeamFigures& beam : shown)
            if (!open.removeOne(beam.BeamNo + u'|' + beam.Position))
                return changed.arg(beam.BeamNo);
        // What remains was opened or mounted after the loom was shown; the part before the bar is
        // its beam number.
        if (!open.isEmpty())
            return changed.arg(open.first().section(u'|', 0, 0));
    }
    for (const BeamFigures& beam : shown) {
        const std::optional<QVariantMap> row = FirstRow(
            cn,
            QStringLiteral("SELECT BeamCompleted, LoomCode, BeamPosition FROM tbl_LoomsBeamEntry "
                           "WHERE BeamNo = ? ORDER BY SrNo LIMIT 1"),
            {beam.BeamNo});
        // The mark is compared with the one read earlier and not with Completed, which may already
        // hold the user's own change.
        if (!row ||
            CompleteMark(row->value(QStringLiteral("BeamCompleted"))) != beam.StoredCompleted)
            return changed.arg(beam.BeamNo);
        // Reopened here: no other beam may have taken its place meanwhile.
        if (beam.StoredCompleted == QLatin1String("YES") &&
            beam.Completed != QLatin1String("YES") &&
            AnyRow(cn,
                   QStringLiteral("SELECT BeamNo FROM tbl_LoomsBeamEntry WHERE LoomCode = ? AND "
                                  "BeamPosition = ? AND BeamNo <> ? COLLATE NOCASE AND %1")
                       .arg(QLatin1String(OpenBeamCondition)),
                   {row->value(QStringLiteral("LoomCode")),
                    row->value(QStringLiteral("BeamPosition")), beam.BeamNo}))
            return changed.arg(beam.BeamNo);
    }
    return QString();
}

// The number part: a saved taka typed under another number while its stored number is held.
QString TakaNoHeldSinceShown(Connection& cn, const QVariant& srNo, const QString& typed)
{
    const QString stored =
        PlainText(
            FirstValue(cn,
                       QStringLiteral("SELECT TakaNo FROM tbl_LoomsProductionMan WHERE SrNo = ?"),
                       {srNo}))
            .trimmed();
    // Blanks around the number and a change of letter case do not count as renaming, so A1 typed
    // as "a1" passes without a search for a holder. An empty stored number has nothing that could
    // refer to it.
    if (stored.isEmpty() || stored.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    const QString holder = WhatHoldsTakaNo(cn, stored);
    if (holder.isEmpty())
        return {};
    return PutOnSinceShownMessage(QStringLiteral("Taka No. ") + stored, holder,
                                  QStringLiteral("Its Number"));
}

} // namespace

QList<BeamFigures> OpenBeamsOfLoom(Connection& connection, const QVariant& loomCode)
{
    // Sorting by SrNo here settles the order of beams that share a position, as the later sort by
    // position leaves ties alone.
    return FigureBeams(connection,
                       QStringLiteral("SELECT BeamNo, BeamPosition FROM tbl_LoomsBeamEntry WHERE "
                                      "LoomCode = ? AND %1 ORDER BY SrNo")
                           .arg(QLatin1String(OpenBeamCondition)),
                       {loomCode});
}

QList<BeamFigures> BeamsOfTaka(Connection& connection, const QVariant& srNo)
{
    // No open condition is applied, so a beam completed since the taka was saved is still listed.
    return FigureBeams(connection,
                       QStringLiteral("SELECT BeamNo, BeamPosition FROM qry_LoomsBeamNosInTaka "
                                      "WHERE SrNo = ?"),
                       {srNo});
}

QString WhatHoldsTakaNo(Connection& cn, const QString& takaNo)
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return {};
    // The challan is looked up first, so a taka that is on a challan and also re-measured is
    // reported by the challan.
    if (const std::optional<QString> challanNo = ChallanOfTaka(cn, number))
        return QStringLiteral("Challan No. %1").arg(*challanNo);
    if (AnyRow(cn, QStringLiteral("SELECT 1 FROM tbl_LoomsTPEntry WHERE TakaNo = ? COLLATE NOCASE"),
               {number}))
        return QStringLiteral("T.P. Entry");
    return {};
}

QString PutOnSinceShownMessage(const QString& numbered, const QString& holder, const QString& kept)
{
    // One arg call with three values fills all places in a single pass, so a "%2" inside a typed
    // number is not taken for a placeholder.
    return QStringLiteral("%1 Has Been Put On %2 On Another PC Since It Was Shown. %3 Cannot Be "
                          "Changed...")
        .arg(numbered, holder, kept);
}

QString BeamChangedSinceShown(Connection& cn, const BeamAsShown& shown)
{
    // A new beam has no stored row that others could refer to, and a row that is gone gives no
    // message either.
    if (shown.SrNo.isNull())
        return {};
    const std::optional<QVariantMap> stored = FirstRow(
        cn,
        QStringLiteral(
            "SELECT BeamNo, LoomCode, BeamPosition FROM tbl_LoomsBeamEntry WHERE SrNo = ?"),
        {shown.SrNo});
    if (!stored)
        return {};
    const QString number = PlainText(stored->value(QStringLiteral("BeamNo"))).trimmed();
    // Loom codes are compared as whole numbers, so 5 and "5" are equal whatever type they were
    // read as. Text that is no whole number counts as 0.
    const auto code = [](const QVariant& value) { return PlainText(value).trimmed().toLongLong(); };
    if (number == shown.BeamNo.trimmed() &&
        code(stored->value(QStringLiteral("LoomCode"))) == code(shown.LoomCode) &&
        PlainText(stored->value(QStringLiteral("BeamPosition"))).trimmed() ==
            shown.Position.trimmed())
        return {};
    // The stored number is looked up, not the one in the entry, because existing takas and
    // challans name the stored one. The search runs only once something differs, so an unchanged
    // beam may be saved while in use.
    const QString holder = WhatHoldsBeamNo(cn, number);
    if (holder.isEmpty())
        return {};
    return PutOnSinceShownMessage(QStringLiteral("Beam No. ") + number, holder,
                                  QStringLiteral("Its Number, Loom And Position"));
}

QString TakaChangedSinceShown(Connection& cn, const TakaAsShown& shown)
{
    const QString beams =
        BeamsChangedSinceShown(cn, shown.LoomCode, shown.SrNo.isNull(), shown.Beams);
    // Beams come before the number, so only one message is returned. A new taka ends here, having
    // no stored number to be renamed from.
    if (!beams.isEmpty() || shown.SrNo.isNull())
        return beams;
    return TakaNoHeldSinceShown(cn, shown.SrNo, shown.TakaNo);
}

QString NextTakaNo(const QString& latest, const QString& prefix)
{
    const QString trimmedPrefix = prefix.trimmed();
    // Whole results are written without a decimal point and others with up to 15 significant
    // digits, so 10.5 is followed by 11.5. Leading zeros are not carried over.
    const auto plain = [](double value) {
        return value == std::floor(value) ? QString::number(qlonglong(value))
                                          : QString::number(value, 'g', 15);
    };
    // As many characters as the untrimmed prefix has are skipped without checking that they match
    // it. That is how A105 gives B106 on a loom with prefix B.
    if (!prefix.isEmpty())
        return trimmedPrefix + plain(LeadingValue(latest.mid(prefix.size())) + 1);
    if (IsNumericText(latest))
        return plain(ValueOfText(latest) + 1);
    return {};
}

std::optional<QString> ProposedTakaNo(Connection& connection, const QString& prefix)
{
    // The latest taka is the one with the highest SrNo, not the highest number, so numbering goes
    // on from the last one saved on any loom. No value at all gives nullopt, whereas an empty
    // string means a number was found that cannot be counted on from.
    const QVariant latest = FirstValue(
        connection,
        QStringLiteral("SELECT TakaNo FROM tbl_LoomsProductionMan ORDER BY SrNo DESC LIMIT 1"));
    if (latest.isNull())
        return std::nullopt;
    return NextTakaNo(PlainText(latest), prefix);
}

double WorkerRateFor(Connection& connection, const QString& beamNo, const QVariant& loomCode,
                     const QVariant& greyCode)
{
    // Zero stands for "not set" at each step, and a missing row also reads as 0, so the search
    // moves on. With 0 on the beam and 2.5 on the loom the rate is 2.5 and the grey is not read.
    const double beam =
        FirstValue(
            connection,
            QStringLiteral("SELECT WorkerLabourCost FROM tbl_LoomsBeamEntry WHERE BeamNo = ? "
                           "ORDER BY SrNo LIMIT 1"),
            {beamNo.trimmed()})
            .toDouble();
    if (beam != 0)
        return beam;
    const double loom =
        FirstValue(connection,
                   QStringLiteral("SELECT WorkerLabourCost FROM tbl_LoomsMaster WHERE Code = ?"),
                   {loomCode})
            .toDouble();
    if (loom != 0)
        return loom;
    return FirstValue(connection,
                      QStringLiteral("SELECT LabourCost FROM tbl_ItemMaster WHERE Code = ?"),
                      {greyCode})
        .toDouble();
}
