/*
 * Answers from the database which takas are in stock and which challan line already holds a taka.
 * TakaInStockNow fetches one row by number and SelectedStockTakas walks the stock list; both build
 * on StockSelect and decode their rows through ReadTaka. TakaKey gives the form in which selected
 * and stock numbers are matched in memory.
 */
#include "weaving/despatch/common/TakaChallans.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"

#include <algorithm>

namespace {

// ReadTaka reads these columns by position, 0 to 5, so a change of order must be made in both
// places. The text ends inside its WHERE clause, which lets callers append AND or ORDER BY.
const QString StockSelect = QStringLiteral(
    "SELECT TakaNo, ItemCode, ItemName, Mtrs, Wt, GreySaleRate FROM qry_LoomsTakaStockReport "
    "WHERE DespatchedSrNo IS NULL");

// A taka from the stock query's row, its columns read by `value(column)`.
template <typename ValueAt> TakaInStock ReadTaka(const ValueAt& value)
{
    TakaInStock taka;
    taka.TakaNo = PlainText(value(0)).trimmed();
    taka.ItemCode = PlainText(value(1));
    taka.ItemName = PlainText(value(2));
    taka.Mtrs = value(3).toDouble();
    taka.Wt = value(4).toDouble();
    taka.GreySaleRate = value(5).toDouble();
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
    // Looked up for every taka typed: the statement is compiled once and read to its one row.
    Statement stmt = connection.Prepare(StockSelect + QStringLiteral(" AND TakaNo = ? LIMIT 1"));
    stmt.Bind(QVariantList{number});
    if (!stmt.Step())
        return std::nullopt;
    return ReadTaka([&stmt](int column) { return stmt.Value(column); });
}

std::optional<QString> ChallanOfTaka(Connection& connection, const QString& takaNo,
                                     const QVariant& exceptSrNo)
{
    const QString number = takaNo.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // An outer join: a line whose header has gone still holds its taka (and shows no number).
    QString sql = QStringLiteral(
        "SELECT coalesce(m.ChallanNo, '') FROM tbl_LoomsChallanTrn t LEFT JOIN tbl_LoomsChallanMan "
        "m ON m.SrNo = t.SrNo WHERE t.TakaNo = ? COLLATE NOCASE");
    QVariantList params{number};
    // In SQL a comparison with NULL is not true, so the clause is added only for a real number;
    // bound to null it would hide the lines.
    if (!exceptSrNo.isNull()) {
        sql += QStringLiteral(" AND t.SrNo <> ?");
        params << exceptSrNo;
    }
    // The coalesce turns a missing header into an empty text, so a null here means that no line
    // carries the taka.
    const QVariant challanNo = connection.Scalar(sql + QStringLiteral(" LIMIT 1"), params);
    if (challanNo.isNull())
        return std::nullopt;
    return PlainText(challanNo);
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
        TakaInStock taka = ReadTaka([&rs](int column) { return rs.Fields(column).Value(); });
        const QString key = TakaKey(taka.TakaNo);
        // With A1 ticked, selected = true keeps A1 and false keeps the others; skip, which must
        // hold TakaKey forms, removes a taka in both cases. The key is made beforehand because the
        // move may empty the taka.
        if (ticked.contains(key) == selected && !skip.contains(key))
            takas << std::move(taka);
        rs.MoveNext();
    }
    return takas;
}
