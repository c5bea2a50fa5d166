#include "weaving/despatch/common/TakaChallans.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"

#include <algorithm>

namespace {

const QString StockSelect = QStringLiteral(
    "SELECT TakaNo, ItemCode, ItemName, Mtrs, Wt, GreySaleRate FROM qry_LoomsTakaStockReport "
    "WHERE DespatchedSrNo IS NULL");

TakaInStock ReadTaka(Recordset& rs)
{
    TakaInStock taka;
    taka.TakaNo = PlainText(rs.Fields(0).Value()).trimmed();
    taka.ItemCode = PlainText(rs.Fields(1).Value());
    taka.ItemName = PlainText(rs.Fields(2).Value());
    taka.Mtrs = rs.Fields(3).Value().toDouble();
    taka.Wt = rs.Fields(4).Value().toDouble();
    taka.GreySaleRate = rs.Fields(5).Value().toDouble();
    return taka;
}

} // namespace

QString TakaKey(const QString& takaNo)
{
    return takaNo.trimmed().toUpper();
}

std::optional<TakaInStock> TakaInStockNow(Connection& connection, const QString& takaNo)
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    Recordset rs;
    rs.Open(StockSelect + QStringLiteral(" AND TakaNo = ? LIMIT 1"), connection, {number});
    if (rs.Eof())
        return std::nullopt;
    return ReadTaka(rs);
}

std::optional<QString> ChallanOfTaka(Connection& connection, const QString& takaNo,
                                     const QVariant& exceptSrNo)
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // An outer join: a line whose header has gone still holds its taka.
    QString sql = QStringLiteral(
        "SELECT m.ChallanNo FROM tbl_LoomsChallanTrn t LEFT JOIN tbl_LoomsChallanMan m ON m.SrNo "
        "= t.SrNo WHERE t.TakaNo = ? COLLATE NOCASE");
    QVariantList params{number};
    if (!exceptSrNo.isNull()) {
        sql += QStringLiteral(" AND t.SrNo <> ?");
        params << exceptSrNo;
    }
    Recordset rs;
    rs.Open(sql + QStringLiteral(" LIMIT 1"), connection, params);
    if (rs.Eof())
        return std::nullopt;
    return PlainText(rs.Fields(0).Value());
}

QList<TakaInStock> SelectedStockTakas(Connection& connection, const QStringList& names,
                                      bool selected, const QSet<QString>& skip)
{
    QSet<QString> ticked;
    for (const QString& name : names)
        ticked.insert(TakaKey(name));
    QList<TakaInStock> takas;
    if (selected && ticked.isEmpty())
        return takas;
    Recordset rs;
    rs.Open(StockSelect + QStringLiteral(" ORDER BY TakaNo"), connection);
    while (!rs.Eof()) {
        TakaInStock taka = ReadTaka(rs);
        const QString key = TakaKey(taka.TakaNo);
        if (ticked.contains(key) == selected && !skip.contains(key))
            takas << std::move(taka);
        rs.MoveNext();
    }
    return takas;
}
