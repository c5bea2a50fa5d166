// Year end for the mill's own beams: every beam not finished and not sold goes into the new year
// with what is left of it (its length less the metres woven, its takas less the takas woven, at the
// mill or at a jobworker), and the carried beams, at home or with a jobworker, take "Op" before
// their numbers. A beam with a jobworker is not carried once the jobworker has finished it; its
// issue line goes on at what the jobwork register leaves of it, and its challan with the totals of
// the lines it keeps.
#include "yearend/YearEnd.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "shell/helpers/NumberFormat.h"

#include <QStringList>
#include <algorithm>

void YearEnd::CarryOpenBeams(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!closing.TableExists(QStringLiteral("tbl_LoomsBeamEntry")) ||
        !next.TableExists(QStringLiteral("tbl_LoomsBeamEntry")))
        return;
    // The register's column, and the beam column it goes into where the names differ.
    static const std::pair<const char*, const char*> copied[] = {
        {"BeamNo", "BeamNo"},
        {"LotNo", "LotNo"},
        {"BeamRecdDate", "BeamRecdDate"},
        {"BeamChallanNo", "BeamChallanNo"},
        {"LoomCode", "LoomCode"},
        {"MultiBeam", "MultiBeam"},
        {"BeamLoadedDate", "BeamLoadedDate"},
        {"Ends", "Ends"},
        {"Width", "Width"},
        {"YarnCode", "ItemCodeForYarn"},
        {"NetWt", "NetWt"},
        {"GreyCode", "ItemCodeForGrey"},
        {"DesignNo", "DesignNo"},
        {"BeamCompleted", "BeamCompleted"},
        {"WarperCode", "EmployeeCodeForWarper"},
        {"WarperDate", "WarperDate"},
        {"WarperRate", "WarperRate"},
        {"DrawerCode", "EmployeeCodeForDrawer"},
        {"DrawerDate", "DrawerDate"},
        {"DrawerRate", "DrawerRate"},
        {"BeamEntryRemarks", "Remarks"},
        {"WorkerLabourCost", "WorkerLabourCost"},
        {"BeamPosition", "BeamPosition"},
        {"PartyCode", "PartyCode"},
    };
    QStringList from;
    QStringList into;
    QStringList marks;
    for (const auto& [source, target] : copied) {
        from << QString::fromLatin1(source);
        into << QString::fromLatin1(target);
        marks << QStringLiteral("?");
    }
    const QString insert =
        QStringLiteral(
            "INSERT INTO tbl_LoomsBeamEntry (SrNo, Length, Takas, %1) VALUES (?, ?, ?, %2)")
            .arg(into.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    Statement beams = closing.Prepare(
        QStringLiteral("SELECT Length, TotBeamProdMtrs, Takas, TotBeamProdTakas, %1 FROM "
                       "qry_LoomsBeamRegister WHERE coalesce(BeamCompleted, '') <> 'YES' AND "
                       "BeamDespChallanDate IS NULL ORDER BY SrNo")
            .arg(from.join(QStringLiteral(", "))));
    qlonglong srNo = 0;
    while (beams.Step()) {
        // What is left of the beam, on the figures as the register shows them.
        const double length = RoundAsFormatted(beams.Value(0).toDouble(), 2) -
                              RoundAsFormatted(beams.Value(1).toDouble(), 2);
        const double takas = RoundAsFormatted(beams.Value(2).toDouble(), 0) -
                             RoundAsFormatted(beams.Value(3).toDouble(), 0);
        QVariantList values{++srNo, RoundAsFormatted(length, 2), takas};
        for (int i = 0; i < from.size(); ++i)
            values << beams.Value(4 + i);
        next.Execute(insert, values);
    }
    // A carried beam is an opening of the new year: received on its first day, as the beam
    // register and the beam form of that year select and check the date.
    next.Execute(QStringLiteral("UPDATE tbl_LoomsBeamEntry SET BeamRecdDate = ? WHERE "
                                "coalesce(BeamRecdDate, '') < ?"),
                 {DbDate(NextYear(m_source.YearStart)), DbDate(NextYear(m_source.YearStart))});
}

void YearEnd::CarryJobworkBeams(Connection& next)
{
    if (!next.TableExists(QStringLiteral("tbl_LoomsJbwkBeamIssueTrn")))
        return;
    // A beam finished at a jobworker is done with: its own entry leaves the carried beams (the
    // mill's production never marks it finished), then its line, then the challans left without a
    // line.
    if (next.TableExists(QStringLiteral("tbl_LoomsBeamEntry")))
        next.Execute(
            QStringLiteral("DELETE FROM tbl_LoomsBeamEntry WHERE BeamNo IN (SELECT BeamNo FROM "
                           "tbl_LoomsJbwkBeamIssueTrn WHERE BeamCompleted = 'YES')"));
    next.Execute(
        QStringLiteral("DELETE FROM tbl_LoomsJbwkBeamIssueTrn WHERE BeamCompleted = 'YES'"));
    next.Execute(QStringLiteral("DELETE FROM tbl_LoomsJbwkBeamIssueMan WHERE NOT EXISTS (SELECT 1 "
                                "FROM tbl_LoomsJbwkBeamIssueTrn t WHERE t.SrNo = "
                                "tbl_LoomsJbwkBeamIssueMan.SrNo)"));
    // The challans left hold the beams still out: openings of the new year, dated its first day,
    // so that its registers list them and their form reaches them.
    next.Execute(QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueMan SET ChallanDate = ? WHERE "
                                "coalesce(ChallanDate, '') < ?"),
                 {DbDate(NextYear(m_source.YearStart)), DbDate(NextYear(m_source.YearStart))});

    // A beam still at a jobworker goes on at what the jobwork register leaves of it: its metres and
    // takas less those of the takas received woven from it. Its own entry has been carried at what
    // the beam register leaves of it, which counts those takas as well as any woven at the mill.
    Connection& closing = *m_source.Closing;
    if (closing.TableExists(QStringLiteral("qry_LoomsJbwkBeamRegister"))) {
        Recordset open;
        open.Open(QStringLiteral("SELECT BeamNo, BalBeamMtrs, BalBeamTakas FROM "
                                 "qry_LoomsJbwkBeamRegister WHERE coalesce(BeamCompleted, '') <> "
                                 "'YES' ORDER BY BeamNo"),
                  closing);
        for (; !open.Eof(); open.MoveNext())
            CutJobworkBeamLine(next, open.Fields(0).Value(),
                               RoundAsFormatted(open.Fields(1).Value().toDouble(), 2),
                               RoundAsFormatted(open.Fields(2).Value().toDouble(), 0));
    }

    // Each challan carried holds the totals of the lines it keeps.
    static const char* const totals[][3] = {
        {"TotalTakas", "sum(Takas)", ""},  {"TotalMtrs", "sum(Mtrs)", "2"},
        {"TotalGWt", "sum(GWt)", "3"},     {"TotalTWt", "sum(TWt)", "3"},
        {"TotalNetWt", "sum(NetWt)", "3"}, {"TotalPoothas", "sum(Poothas)", ""},
        {"TotalBeamPipes", "count(*)", ""}};
    QStringList sets;
    for (const auto& [column, sum, decimals] : totals) {
        const QString of = *decimals
                               ? QStringLiteral("round(coalesce(%1, 0), %2)")
                                     .arg(QString::fromLatin1(sum), QString::fromLatin1(decimals))
                               : QStringLiteral("coalesce(%1, 0)").arg(QString::fromLatin1(sum));
        sets << QStringLiteral("%1 = (SELECT %2 FROM tbl_LoomsJbwkBeamIssueTrn t WHERE t.SrNo = "
                               "tbl_LoomsJbwkBeamIssueMan.SrNo)")
                    .arg(QString::fromLatin1(column), of);
    }
    next.Execute(QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueMan SET ") +
                 sets.join(QStringLiteral(", ")));
}

// The beam's line cut to what is left of the beam. The weight of the yarn goes with the metres: the
// net weight left is the part of the line's net weight that the metres left bear (none once the
// beam is woven past its length), and the gross weight loses what the net weight lost; the tare
// (the beam itself) and the poothas stay.
void YearEnd::CutJobworkBeamLine(Connection& next, const QVariant& beamNo, double mtrsLeft,
                                 double takasLeft)
{
    double mtrs = 0, gross = 0, net = 0;
    {
        Recordset line;
        line.Open(QStringLiteral("SELECT Mtrs, GWt, NetWt FROM tbl_LoomsJbwkBeamIssueTrn WHERE "
                                 "BeamNo = ?"),
                  next, {beamNo});
        if (line.Eof())
            return;
        mtrs = line.Fields(0).Value().toDouble();
        gross = line.Fields(1).Value().toDouble();
        net = line.Fields(2).Value().toDouble();
    }
    if (mtrs != 0 && mtrsLeft != mtrs) {
        const double netLeft = RoundAsFormatted(net * std::max(mtrsLeft, 0.0) / mtrs, 3);
        if (gross != 0)
            gross = RoundAsFormatted(gross - (net - netLeft), 3);
        net = netLeft;
    }
    next.Execute(QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueTrn SET Mtrs = ?, Takas = ?, GWt = "
                                "?, NetWt = ? WHERE BeamNo = ?"),
                 {mtrsLeft, takasLeft, gross, net, beamNo});
}

void YearEnd::LoomsChangeBeamNo(Connection& next)
{
    for (const QString& table :
         {QStringLiteral("tbl_LoomsBeamEntry"), QStringLiteral("tbl_LoomsJbwkBeamIssueTrn")})
        if (next.TableExists(table))
            next.Execute(QStringLiteral("UPDATE %1 SET BeamNo = 'Op' || BeamNo").arg(table));
}
