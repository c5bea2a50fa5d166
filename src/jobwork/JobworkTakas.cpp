/*
 * Proposes taka numbers, weighs takas against their standard, and works out what a beam has left
 * from the saved takas plus the lines on screen. A beam's state is its BeamCompleted value:
 * anything but YES, null included, counts as running, and the queries on running beams share that
 * test. The flag has a single write here, which first runs the refusal check inside its own
 * transaction; the other functions only read.
 */
#include "jobwork/JobworkTakas.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NumberFormat.h"
#include "weaving/production/Beams.h"

#include <cmath>

namespace {

// One more than the whole number `digits` spells (digits only, perhaps empty), without its
// leading zeros: "0099" gives "100", "" gives "1".
QString DigitsPlusOne(const QString& digits)
{
    QString number = digits;
    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number.remove(0, 1);
    if (number.isEmpty())
        number = QStringLiteral("0");
    int i = number.size() - 1;
    // Adds on the text, so a long number cannot overflow. A 9 becomes 0 and carries left; the
    // first other digit takes the carry and stops the loop. If all were 9, i ends at -1 and a 1
    // goes in front: 99 turns to 00, then 100.
    for (; i >= 0; --i) {
        if (number[i] != QLatin1Char('9')) {
            number[i] = QChar(number[i].unicode() + 1);
            break;
        }
        number[i] = QLatin1Char('0');
    }
    if (i < 0)
        number.prepend(QLatin1Char('1'));
    return number;
}

// Metres are summed as whole hundredths, so repeated additions gather no binary fractions and the
// test for zero metres is exact.
qint64 Hundredths(double value)
{
    return std::llround(value * 100.0);
}

// The query must give the beam number first and the position second; no match gives an empty list.
QList<LoomBeam> ReadBeams(Connection& connection, const QString& sql, const QVariant& key)
{
    QList<LoomBeam> beams;
    Recordset rs;
    rs.Open(sql, connection, {key});
    for (; !rs.Eof(); rs.MoveNext())
        beams << LoomBeam{PlainText(rs.Fields(0).Value()), PlainText(rs.Fields(1).Value())};
    return beams;
}

} // namespace

QString TakaNoAfter(const QString& prefix, const QString& last)
{
    // Null, not empty, means no earlier taka: an empty last goes on and gives the prefix followed
    // by 1.
    if (last.isNull())
        return prefix;
    // A last no longer than the prefix leaves an empty tail. That, like a tail starting with a
    // letter, has no leading digits and gives 1.
    const qsizetype tailLength = last.size() - prefix.size();
    const QString tail = tailLength > 0 ? last.right(tailLength) : QString();
    qsizetype digits = 0;
    while (digits < tail.size() && tail[digits] >= QLatin1Char('0') &&
           tail[digits] <= QLatin1Char('9'))
        ++digits;
    return prefix + DigitsPlusOne(tail.left(digits));
}

QString NextJobworkTakaNo(Connection& connection, qlonglong partyCode, qlonglong itemCode,
                          const QString& prefix)
{
    const QVariant last =
        FirstValue(connection,
                   QStringLiteral("SELECT TakaNo FROM qry_LoomsJbwkTakaRecdEntryReport WHERE "
                                  "PartyCode = ? AND ItemCode = ? ORDER BY SrNo DESC, RowNo DESC "
                                  "LIMIT 1"),
                   {partyCode, itemCode});
    // The null is passed on as a null string, because TakaNoAfter gives the bare prefix only for
    // that.
    return TakaNoAfter(prefix, last.isNull() ? QString() : PlainText(last));
}

TakaWeights WeighTaka(double mtrs, double wt, double stdWt)
{
    const double per = mtrs == 0 ? 1 : mtrs;
    TakaWeights weights;
    weights.AvgWt = FormatNumber(100.0 * wt / per, 3);
    weights.ShouldBe = FormatNumber(mtrs * stdWt / 100.0, 3);
    // Subtracts the rounded text, not the raw product, so the difference agrees with the figures
    // shown: 120 metres at a standard of 10 should be 12.000, and a weight of 13 leaves 1.000.
    weights.WtDiff = FormatNumber(wt - ValueOfText(weights.ShouldBe), 3);
    return weights;
}

QList<LoomBeam> RunningBeamsOfLoom(Connection& connection, qlonglong loomCode)
{
    // Sorting the position as text gives lower, middle, top only because those words are in
    // alphabetical order.
    return ReadBeams(connection,
                     QStringLiteral("SELECT BeamNo, BeamPosition FROM tbl_LoomsJbwkBeamIssueTrn "
                                    "WHERE LoomCode = ? AND coalesce(BeamCompleted, '') <> 'YES' "
                                    "ORDER BY BeamPosition"),
                     loomCode);
}

QList<LoomBeam> BeamsOfTaka(Connection& connection, const QString& takaNo)
{
    return ReadBeams(connection,
                     QStringLiteral("SELECT BeamNo, BeamPosition FROM qry_LoomsJbwkBeamNosInTaka "
                                    "WHERE TakaNo = ? AND BeamNo <> '' ORDER BY BeamPosition"),
                     takaNo.trimmed());
}

BeamProduction JobworkBeamProduction(Connection& connection, const QString& beamNo,
                                     const QString& position, const QVariant& srNo,
                                     const QList<UnsavedTakaLine>& onScreen)
{
    BeamProduction p;
    p.BeamNo = beamNo.trimmed();
    p.Completed = QStringLiteral("NO");
    const std::optional<QVariantMap> beam = FirstRow(
        connection,
        QStringLiteral("SELECT i.BeamLoadedDate, b.Length, b.Takas, i.BeamCompleted FROM "
                       "tbl_LoomsJbwkBeamIssueTrn i INNER JOIN tbl_LoomsBeamEntry b ON b.BeamNo = "
                       "i.BeamNo WHERE i.BeamNo = ?"),
        {p.BeamNo});
    // A beam that is not found keeps a length and planned takas of 0 and stays NO, so its balances
    // come out at zero or below.
    if (beam) {
        p.LoadedDt = PlainText(beam->value(QStringLiteral("BeamLoadedDate"))).left(10);
        p.Length = beam->value(QStringLiteral("Length")).toDouble();
        p.PlannedTakas = beam->value(QStringLiteral("Takas")).toDouble();
        if (PlainText(beam->value(QStringLiteral("BeamCompleted"))) == QLatin1String("YES"))
            p.Completed = QStringLiteral("YES");
    }

    qint64 mtrs = 0;
    int takas = 0;
    // The position picks which beam column of the saved lines is searched. Without a column the
    // saved lines are skipped and only those on screen count.
    const QString column = BeamColumnOfPosition(position);
    if (!column.isEmpty()) {
        // A column name cannot be bound as a parameter, so it is put into the text. A null srNo is
        // bound as 0, because comparing SrNo with null would match no row.
        const std::optional<QVariantMap> saved =
            FirstRow(connection,
                     QStringLiteral("SELECT count(*) AS Takas, coalesce(sum(Mtrs), 0) AS Mtrs FROM "
                                    "tbl_LoomsJbwkTakaRecdTrn WHERE %1 = ? AND SrNo <> ?")
                         .arg(column),
                     {p.BeamNo, srNo.isNull() ? QVariant(qlonglong(0)) : srNo});
        if (saved) {
            takas = saved->value(QStringLiteral("Takas")).toInt();
            mtrs = Hundredths(saved->value(QStringLiteral("Mtrs")).toDouble());
        }
    }
    // The empty test keeps blank cells from matching a blank beam number.
    auto holds = [&](const QString& cell) {
        return !p.BeamNo.isEmpty() && cell.trimmed().compare(p.BeamNo, Qt::CaseInsensitive) == 0;
    };
    for (const UnsavedTakaLine& line : onScreen) {
        for (const QString* cell : {&line.Lower, &line.Middle, &line.Top})
            if (holds(*cell))
                mtrs += Hundredths(line.Mtrs);
        // A lower-beam line counts once its metres are in; middle and top beams at once.
        if (holds(line.Lower) && Hundredths(line.Mtrs) != 0)
            ++takas;
        if (holds(line.Middle))
            ++takas;
        if (holds(line.Top))
            ++takas;
    }
    // For a length of 1000 and 10 planned takas, 3 saved takas of 310.50 metres in all and one of
    // 100 on screen give 410.50 produced, 589.50 and 6 takas left, 58.95 percent short, and 5 as
    // the next taka.
    p.ProducedMtrs = double(mtrs) / 100.0;
    p.ProducedTakas = takas;
    p.BalanceMtrs = double(Hundredths(p.Length) - mtrs) / 100.0;
    p.BalanceTakas = int(std::llround(p.PlannedTakas)) - takas;
    p.ShortPercent = p.Length == 0 ? 0 : RoundAsFormatted(p.BalanceMtrs / p.Length * 100.0, 2);
    p.NextTakaOnBeam = takas + 1;
    return p;
}

QString JobworkBeamFlagRefusal(Connection& connection, const QString& beamNo, bool completed)
{
    const QString beam = beamNo.trimmed();
    const std::optional<QVariantMap> line = FirstRow(
        connection,
        QStringLiteral("SELECT LoomCode, BeamPosition FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamNo "
                       "= ?"),
        {beam});
    if (!line)
        return QStringLiteral("This Beam No. Has Not Been Sent To A Jobworker...") + MsgLineBreak;
    // Finishing a beam frees its place, so only a return to running looks for a rival. Leaving out
    // the beam's own number keeps one that is already running from refusing itself.
    if (!completed) {
        const QVariant other = FirstValue(
            connection,
            QStringLiteral("SELECT BeamNo FROM tbl_LoomsJbwkBeamIssueTrn WHERE LoomCode = ? AND "
                           "BeamPosition = ? AND coalesce(BeamCompleted, '') <> 'YES' AND BeamNo "
                           "<> ? LIMIT 1"),
            {line->value(QStringLiteral("LoomCode")), line->value(QStringLiteral("BeamPosition")),
             beam});
        if (!other.isNull())
            return QStringLiteral("This Loom Is ALready Loaded With Beam No. ") + PlainText(other) +
                   QStringLiteral(" At This Beam Position") + MsgLineBreak;
    }
    return {};
}

QString SetJobworkBeamCompleted(Connection& connection, const QString& beamNo, bool completed)
{
    const QString beam = beamNo.trimmed();
    Transaction transaction(connection);
    // Checking inside the transaction ties the answer to the write that relies on it. A refusal
    // returns before anything is written or committed.
    const QString refused = JobworkBeamFlagRefusal(connection, beam, completed);
    if (!refused.isEmpty())
        return refused;
    connection.Execute(
        QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueTrn SET BeamCompleted = ? WHERE BeamNo = ?"),
        {completed ? QStringLiteral("YES") : QStringLiteral("NO"), beam});
    transaction.Commit();
    return {};
}

// Uses the same test as RunningBeamsOfLoom, so it is true when that list would not be empty.
bool LoomHasRunningBeam(Connection& connection, qlonglong loomCode)
{
    return AnyRow(connection,
                  QStringLiteral("SELECT 1 FROM tbl_LoomsJbwkBeamIssueTrn WHERE LoomCode = ? AND "
                                 "coalesce(BeamCompleted, '') <> 'YES'"),
                  {loomCode});
}
