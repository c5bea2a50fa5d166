// Year end for what lies with the jobworkers apart from the beams' own records: each jobworker's
// holding in kilograms (the yarn, rolls and beams sent to him less the twisted yarn, takas and
// beams he sent back) and of empty material on the last day becomes his opening stock of the new
// year, and his yarn lot by lot his lot-wise opening yarn, so that the stock with jobworkers opens
// at the closing year's figures. The holdings are the sums of the stock queries' signed movements
// up to the last day (the undated opening rows included), in thousandths of a kilogram as the
// stock reports add them. The beam lines carried into the new year are marked as such: their
// kilograms are in the opening, and they are not sent again.
#include "yearend/YearEnd.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "weaving/despatch/common/ChallanNumbers.h"

#include <QMap>
#include <QStringList>
#include <vector>

namespace {

// A quantity summed in thousandths, as a stored figure.
double FromThousandths(qint64 thousandths)
{
    return double(thousandths) / 1000.0;
}

struct LotHolding
{
    QString LotNo;
    QVariant ItemName, Denier;
    qint64 Kgs = 0;
};

} // namespace

void YearEnd::CarryJobworkerHoldings(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!closing.TableExists(QStringLiteral("qry_LoomsJbwkStockInKgs")) ||
        !closing.TableExists(QStringLiteral("qry_LoomsJbwkEmptyMaterialStk")) ||
        !next.TableExists(QStringLiteral("tbl_LoomsJbwkPartyOpStkInKgs")))
        return;
    const QString lastDay = DbDate(m_source.YearEnd);
    // Each party's yarn, and his empties of each kind, as the two stock reports close them.
    Recordset holdings;
    holdings.Open(
        QStringLiteral(
            "SELECT PartyCode, sum(Kgs), sum(BeamPipes), sum(Poothas), sum(Cages), sum(Rolls), "
            "sum(Cartons) FROM (SELECT PartyCode, CAST(round(coalesce(Kgs, 0) * 1000) AS INTEGER) "
            "AS "
            "Kgs, 0 AS BeamPipes, 0 AS Poothas, 0 AS Cages, 0 AS Rolls, 0 AS Cartons FROM "
            "qry_LoomsJbwkStockInKgs WHERE Dated IS NULL OR Dated <= ? UNION ALL SELECT PartyCode, "
            "0, "
            "CAST(round(coalesce(BeamPipes, 0) * 1000) AS INTEGER), CAST(round(coalesce(Poothas, "
            "0) * "
            "1000) AS INTEGER), CAST(round(coalesce(Cages, 0) * 1000) AS INTEGER), "
            "CAST(round(coalesce(Rolls, 0) * 1000) AS INTEGER), CAST(round(coalesce(Cartons, 0) * "
            "1000) AS INTEGER) FROM qry_LoomsJbwkEmptyMaterialStk WHERE Dated IS NULL OR Dated <= "
            "?) "
            "WHERE PartyCode IS NOT NULL GROUP BY PartyCode ORDER BY PartyCode"),
        closing, {lastDay, lastDay});
    qlonglong srNo = 0;
    for (; !holdings.Eof(); holdings.MoveNext()) {
        QVariantList values{holdings.Fields(0).Value()};
        bool any = false;
        for (int i = 1; i <= 6; ++i) {
            const qint64 quantity = holdings.Fields(i).Value().toLongLong();
            any = any || quantity != 0;
            values << FromThousandths(quantity);
        }
        // A jobworker who holds nothing has no opening row, as the form would have none.
        if (!any)
            continue;
        values.prepend(++srNo);
        next.Execute(QStringLiteral("INSERT INTO tbl_LoomsJbwkPartyOpStkInKgs (SrNo, PartyCode, "
                                    "Kgs, BeamPipes, Poothas, Cages, Rolls, Cartons, Remarks) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')"),
                     values);
    }
    // The beams still out are the lines the beam carry left in the new file.
    if (next.TableExists(QStringLiteral("tbl_LoomsJbwkBeamIssueTrn")))
        next.Execute(
            QStringLiteral("UPDATE tbl_LoomsJbwkBeamIssueTrn SET CarriedFromLastYear = 'YES'"));
}

void YearEnd::CarryJobworkerLots(Connection& next)
{
    Connection& closing = *m_source.Closing;
    if (!closing.TableExists(QStringLiteral("qry_LoomsJbwkPartyLotWiseStock")) ||
        !next.TableExists(QStringLiteral("tbl_LoomsJbwkPartyLotWiseOpStkMan")))
        return;
    // Each party's lots (a lot's case does not tell lots apart), each named, with its yarn and
    // denier, as its first movement names it.
    Recordset movements;
    movements.Open(
        QStringLiteral(
            "SELECT PartyCode, LotNo, ItemName, Denier, CAST(round(coalesce(Kgs, 0) * 1000) AS "
            "INTEGER) FROM qry_LoomsJbwkPartyLotWiseStock WHERE (Dated IS NULL OR Dated <= ?) AND "
            "PartyCode IS NOT NULL ORDER BY PartyCode, upper(coalesce(LotNo, '')), Dated IS NOT "
            "NULL, "
            "Dated"),
        closing, {DbDate(m_source.YearEnd)});
    QMap<qlonglong, std::vector<LotHolding>> parties;
    qlonglong party = 0;
    QString lotKey;
    bool first = true;
    for (; !movements.Eof(); movements.MoveNext()) {
        const qlonglong code = movements.Fields(0).Value().toLongLong();
        const QString lot = PlainText(movements.Fields(1).Value());
        std::vector<LotHolding>& lots = parties[code];
        if (first || code != party || lot.toUpper() != lotKey) {
            lots.push_back({lot, movements.Fields(2).Value(), movements.Fields(3).Value(), 0});
            party = code;
            lotKey = lot.toUpper();
            first = false;
        }
        lots.back().Kgs += movements.Fields(4).Value().toLongLong();
    }

    const QString item = QStringLiteral("SELECT min(Code) FROM tbl_ItemMaster WHERE Name = ?");
    qlonglong srNo = 0;
    for (auto it = parties.cbegin(); it != parties.cend(); ++it) {
        std::vector<const LotHolding*> held;
        qint64 total = 0;
        for (const LotHolding& lot : it.value())
            if (lot.Kgs != 0) {
                held.push_back(&lot);
                total += lot.Kgs;
            }
        if (held.empty())
            continue;
        ++srNo;
        next.Execute(QStringLiteral("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkMan (SrNo, "
                                    "PartyCode, Remarks, TotalKgs) VALUES (?, ?, '', ?)"),
                     {srNo, it.key(), FromThousandths(total)});
        qlonglong rowNo = 0;
        for (const LotHolding* lot : held)
            next.Execute(
                QStringLiteral("INSERT INTO tbl_LoomsJbwkPartyLotWiseOpStkTrn (SrNo, RowNo, "
                               "ItemCodeForYarn, LotNo, EffectiveLotNo, Denier, Kgs, Remarks) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, '')"),
                {srNo, ++rowNo, closing.Scalar(item, {lot->ItemName}), lot->LotNo,
                 EffectiveNumber(lot->LotNo),
                 lot->Denier.isNull() ? QVariant(QString()) : lot->Denier,
                 FromThousandths(lot->Kgs)});
    }
}
