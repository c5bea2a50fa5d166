/*
 * Works out the yarn used by the greys woven in a period and names the greys it had no ratio for.
 * FillYarnConsumption empties the work table, joins the metres per grey to the ratio lines, and
 * then looks for greys that matched none. Both statements wrap the totals query of
 * ConsumedGreyTotals, so they work from the same greys and the same filter.
 */
#include "weaving/reports/YarnConsumption.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QVariantList>

namespace {

// The metres of each named grey woven from `from` to `to` (production dates, both included), of
// the filter's firm or grey; `params` receives the bound values.
QString ConsumedGreyTotals(const QDate& from, const QDate& to, const YarnConsumptionFilter& filter,
                           QVariantList& params)
{
    // The test GreyName <> '' drops null names too, as a comparison with null is not true in SQL.
    QString sql = QStringLiteral(
        "select GreyName, sum(WorkerMtrs) as TotProdGreyWise from qry_LoomsProductionEntryReport "
        "where WorkerProductionDate >= ? and WorkerProductionDate <= ? and GreyName <> ''");
    params << from << to;
    // Firm goes first: Grey is looked at only when Firm is empty.
    if (!filter.Firm.isEmpty()) {
        sql += QStringLiteral(" and FirmName = ?");
        params << filter.Firm;
    } else if (!filter.Grey.isEmpty()) {
        sql += QStringLiteral(" and GreyName = ?");
        params << filter.Grey;
    }
    return sql + QStringLiteral(" group by GreyName");
}

} // namespace

QStringList FillYarnConsumption(Connection& connection, const QDate& from, const QDate& to,
                                const YarnConsumptionFilter& filter)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsYarnConRatio"));
    QVariantList params;
    const QString totals = ConsumedGreyTotals(from, to, filter, params);
    // Each ratio line of a grey gives one row: 250 metres at 12 kilograms per 100 metres make 250
    // x 12 / 100 = 30. The metres stand on the first row of a grey and 0 on its others, so a sum
    // of that column counts them once. TempTableRowNo starts at 0 and follows grey, then ratio
    // order. The inner join leaves out greys without a ratio.
    connection.Execute(
        QStringLiteral(
            "insert into tbl_TempLoomsYarnConRatio (TempTableRowNo, GreyName, GreyStdWt, "
            "YarnName, RatioFor100Mtrs, TotProdGreyWise, TotConGreyWise) "
            "select row_number() over (order by p.GreyName, r.RatioSrNo, r.RatioRowNo) - 1, "
            "p.GreyName, r.GreyStdWt, r.YarnName, r.ConsumptionWt, "
            "case when row_number() over (partition by p.GreyName order by r.RatioSrNo, "
            "r.RatioRowNo) = 1 then p.TotProdGreyWise else 0 end, "
            "p.TotProdGreyWise * r.ConsumptionWt / 100 "
            "from (") +
            totals +
            QStringLiteral(") p inner join qry_LoomsYarnConRatioMaster r on r.GreyName = "
                           "p.GreyName order by p.GreyName, r.RatioSrNo, r.RatioRowNo"),
        params);

    // ConsumedGreyTotals appends its values, so the list is emptied before the query is built
    // again; otherwise there would be more values than marks.
    params.clear();
    const QString unrated =
        QStringLiteral("select p.GreyName from (") + ConsumedGreyTotals(from, to, filter, params) +
        QStringLiteral(") p where not exists (select 1 from qry_LoomsYarnConRatioMaster r "
                       "where r.GreyName = p.GreyName) order by p.GreyName");
    QStringList greys;
    Recordset rs;
    rs.Open(unrated, connection, params);
    for (; !rs.Eof(); rs.MoveNext())
        greys << rs.Fields(0).toString();
    return greys;
}

QString NoRatioMessage(const QString& grey)
{
    return QStringLiteral("Yarn Consumption Ratio For Grey = '") + grey +
           QStringLiteral("' Not Entered. Report Will Not Display This Grey...");
}
