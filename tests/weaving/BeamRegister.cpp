/*
 * Works out, from the beam entries and the takas woven from them, the text a beam register page
 * should hold. ReadRegisterBeams joins each entry with its names and with the totals that
 * TakasWovenFromBeams gathers by beam number. BeamRegisterLine and BeamRegisterSums turn those
 * figures into cells and column sums, and BeamRegisterPage sets them out in the order it is given,
 * without sorting. What is left of a beam is worked out from its entry and its woven figures each
 * time it is asked for.
 */
#include "BeamRegister.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include <QVariantMap>
#include <algorithm>
#include <iterator>
#include <set>

RegisterBeam RegisterBeam::Carried(const QDate& yearStart) const
{
    // Loom, quality, yarn, ends and the sent, finished and sold flags go over unchanged. The
    // balances are read from this beam, not from the copy, so clearing the copy's woven figures
    // does not disturb them. Beam B1 of 1000 metres and 10 takas with 300 metres and 3 takas woven
    // becomes OpB1 of 700 metres and 7 takas, all of it still to weave.
    RegisterBeam carried = *this;
    carried.No = QStringLiteral("Op") + No;
    carried.Received = yearStart.toString(Qt::ISODate);
    carried.Length = BalMtrs();
    carried.Takas = BalTakas();
    carried.WovenTakas = 0;
    carried.WovenMtrs = 0;
    return carried;
}

std::map<QString, WovenFromBeam> TakasWovenFromBeams(Connection& db, bool atMill)
{
    std::map<QString, WovenFromBeam> woven;
    const auto weave = [&](const QString& sql, const QString& mtrs, int positions) {
        for (const QVariantMap& r : ReadRows(db, sql)) {
            // A set, so that a taka naming the same beam in two positions counts once against it.
            std::set<QString> beams;
            for (int p = 1; p <= positions; ++p)
                beams.insert(r[p == 1 ? QStringLiteral("BeamNo")
                                      : QStringLiteral("BeamNoOfPosition%1").arg(p)]
                                 .toString());
            // Unused positions, null or blank, all come out as the empty string, so one erase
            // drops them.
            beams.erase(QString());
            // The metres are not shared out: a taka of 100 metres naming B1 and B2 adds one taka
            // and 100 metres to each.
            for (const QString& beam : beams) {
                woven[beam].Takas += 1;
                woven[beam].Mtrs += r[mtrs].toDouble();
            }
        }
    };
    if (atMill)
        weave(QStringLiteral("select * from tbl_LoomsProductionMan"), QStringLiteral("TakaMtrs"),
              9);
    weave(QStringLiteral("select * from tbl_LoomsJbwkTakaRecdTrn"), QStringLiteral("Mtrs"), 3);
    return woven;
}

std::vector<RegisterBeam> ReadRegisterBeams(Connection& db, const QDate& from, const QDate& to)
{
    // Not limited by the dates: these choose beams by their receipt, while all takas woven from a
    // beam count, whenever they were made.
    const std::map<QString, WovenFromBeam> woven = TakasWovenFromBeams(db, true);
    // The left joins keep beams that have no loom or item. The issue and despatch tables are asked
    // through subselects, so several lines naming a beam do not repeat it in the result.
    QString sql = QStringLiteral(
        "select b.BeamNo, b.BeamRecdDate, l.Name as Loom, g.Name as Grey, y.Name as Yarn, b.Ends, "
        "b.Length, b.Takas, b.BeamCompleted, exists (select 1 from tbl_LoomsJbwkBeamIssueTrn j "
        "where j.BeamNo = b.BeamNo) as Sent, (select j.BeamCompleted from "
        "tbl_LoomsJbwkBeamIssueTrn j where j.BeamNo = b.BeamNo) as AtJobworker, exists (select 1 "
        "from tbl_LoomsBeamDespChlTrn d where d.BeamNo = b.BeamNo) as Sold from tbl_LoomsBeamEntry "
        "b left join tbl_LoomsMaster l on l.Code = b.LoomCode left join tbl_ItemMaster g on g.Code "
        "= b.ItemCodeForGrey left join tbl_ItemMaster y on y.Code = b.ItemCodeForYarn");
    QVariantList params;
    // Only `from` decides whether there is a range, so `to` must be valid along with it. ISO dates
    // sort as text, and both ends are included.
    if (from.isValid()) {
        sql += QStringLiteral(" where b.BeamRecdDate between ? and ?");
        params = {from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
    }
    std::vector<RegisterBeam> beams;
    for (const QVariantMap& r : ReadRows(db, sql, params)) {
        // A beam that was never sent has a null AtJobworker, which reads as empty text and so as
        // not finished.
        RegisterBeam b{.No = r["BeamNo"].toString(),
                       .Received = r["BeamRecdDate"].toString(),
                       .Loom = r["Loom"].toString(),
                       .Grey = r["Grey"].toString(),
                       .Yarn = r["Yarn"].toString(),
                       .Bhiran = r["BeamCompleted"].toString(),
                       .Ends = r["Ends"].toDouble(),
                       .Length = r["Length"].toDouble(),
                       .Takas = r["Takas"].toDouble(),
                       .Sent = r["Sent"].toBool(),
                       .FinishedAtJobworker = r["AtJobworker"].toString() == QLatin1String("YES"),
                       .Sold = r["Sold"].toBool()};
        // A beam without takas keeps the zeros of its defaults.
        if (const auto it = woven.find(b.No); it != woven.end()) {
            b.WovenTakas = it->second.Takas;
            b.WovenMtrs = it->second.Mtrs;
        }
        beams.push_back(b);
    }
    return beams;
}

const QStringList& BeamRegisterColumns()
{
    // These captions are also the keys of BeamRegisterSums, and their order is that of the cells
    // in BeamRegisterLine; all three must change together.
    static const QStringList columns{
        "Beam No.", "Recd. Dt.",   "Loom No.",   "Quality",    "Yarn",      "Ends",  "Length",
        "Takas",    "Woven Takas", "Woven Mtrs", "Bal. Takas", "Bal. Mtrs", "Bhiran"};
    return columns;
}

QString BeamRegisterLine(const RegisterBeam& b)
{
    // The first ten characters leave out any time of day: 2024-04-02 prints as 02-Apr-24. A date
    // that cannot be read prints blank.
    const QDate received = QDate::fromString(b.Received.left(10), Qt::ISODate);
    return QStringList{b.No,
                       received.isValid() ? received.toString(QStringLiteral("dd-MMM-yy"))
                                          : QString(),
                       b.Loom,
                       b.Grey,
                       b.Yarn,
                       PrintedFigure(b.Ends, 0),
                       PrintedFigure(b.Length),
                       PrintedFigure(b.Takas, 0),
                       b.WovenTakas ? PrintedFigure(b.WovenTakas, 0) : QString(),
                       b.WovenTakas ? PrintedFigure(b.WovenMtrs) : QString(),
                       PrintedFigure(b.BalTakas(), 0),
                       PrintedFigure(b.BalMtrs()),
                       b.Bhiran}
        .join(u'|');
}

std::map<QString, QString> BeamRegisterSums(const std::vector<RegisterBeam>& beams, bool all)
{
    double length = 0, takas = 0, wovenTakas = 0, wovenMtrs = 0, balTakas = 0, balMtrs = 0;
    // The sums add the unrounded values, not the printed ones. A beam woven beyond its length has
    // a negative balance, which lowers the total.
    for (const RegisterBeam& b : beams) {
        length += b.Length;
        takas += b.Takas;
        wovenTakas += b.WovenTakas;
        wovenMtrs += b.WovenMtrs;
        balTakas += b.BalTakas();
        balMtrs += b.BalMtrs();
    }
    if (!all)
        return {{"Length", PrintedFigure(length)}, {"Bal. Mtrs", PrintedFigure(balMtrs)}};
    return {{"Length", PrintedFigure(length)},
            {"Takas", PrintedFigure(takas, 0)},
            {"Woven Takas", PrintedFigure(wovenTakas, 0)},
            {"Woven Mtrs", PrintedFigure(wovenMtrs)},
            {"Bal. Takas", PrintedFigure(balTakas, 0)},
            {"Bal. Mtrs", PrintedFigure(balMtrs)}};
}

QStringList BeamRegisterPage(const std::vector<RegisterBeam>& beams, const QString& group)
{
    const bool byLoom = group == QLatin1String("Loom");
    // Every group name other than "Loom" groups by quality; an empty one prints neither name lines
    // nor group sums.
    const auto nameOf = [&](const RegisterBeam& b) { return byLoom ? b.Loom : b.Grey; };
    QStringList rows;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const QString name = nameOf(beams[i]);
        if (!group.isEmpty() && (i == 0 || nameOf(beams[i - 1]) != name))
            rows << (byLoom ? QStringLiteral("Loom No. ") + name : name);
        rows << BeamRegisterLine(beams[i]);
        if (!group.isEmpty() && (i + 1 == beams.size() || nameOf(beams[i + 1]) != name)) {
            // The members come from the whole list, not just from the run ending here, so the
            // beams must arrive with each group together. Looms 1, 2, 1 would print loom 1 twice,
            // each time with the sums of both its beams.
            std::vector<RegisterBeam> members;
            std::copy_if(beams.begin(), beams.end(), std::back_inserter(members),
                         [&](const RegisterBeam& m) { return nameOf(m) == name; });
            rows << PrintedRow(BeamRegisterColumns(),
                               byLoom ? QStringLiteral("Total Loom %1 : ").arg(name)
                                      : QStringLiteral("Total %1 : ").arg(name),
                               BeamRegisterSums(members, false));
        }
    }
    // Printed for an empty list too, as a total of 0 beams.
    rows << PrintedRow(BeamRegisterColumns(), QStringLiteral("Total (%1 Beams)").arg(beams.size()),
                       BeamRegisterSums(beams, true));
    return rows;
}
