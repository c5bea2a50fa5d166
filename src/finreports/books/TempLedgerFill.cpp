#include "finreports/books/TempLedgerFill.h"

#include "platform/db/Connection.h"

#include <QVariantMap>

namespace {

// The accounts of the book as a condition on tbl_AccountMaster a; picked names are bound as
// parameters :Name1, :Name2, ...
QString AccountCondition(const TempLedgerRequest& request, QVariantMap& params)
{
    using Accounts = TempLedgerRequest::Accounts;
    switch (request.accounts) {
    case Accounts::Cash:
        return QStringLiteral("a.Code = 1");
    case Accounts::All:
        return QStringLiteral("1 = 1");
    case Accounts::Selected:
    case Accounts::AllBut:
        break;
    }
    QStringList placeholders;
    for (qsizetype i = 0; i < request.names.size(); ++i) {
        const QString name = QStringLiteral("Name%1").arg(i + 1);
        params.insert(name, request.names.at(i));
        placeholders << u':' + name;
    }
    return QStringLiteral("a.Name ") +
           (request.accounts == Accounts::Selected ? QStringLiteral("IN (")
                                                   : QStringLiteral("NOT IN (")) +
           placeholders.join(QStringLiteral(", ")) + u')';
}

// Accounts first (each with its opening balance and whether it moved in the period, by index
// seeks of its own rows), then their rows of the period by the same index, then the running
// balances summed per account in print order by a window function, whose sort also gives the
// insertion order and the line numbers 1, 2, 3, ...: one statement, no round trip per line and no
// second pass over the table.
const char* const kFill = R"sql(
WITH accs AS MATERIALIZED (
    SELECT a.Code AS AccCode, a.Name AS Name,
           round(a.OpBal + coalesce((SELECT Sum(x.Damt) - Sum(x.Camt) FROM tbl_TrnMan x
                                     WHERE x.AccCode = a.Code AND x.Date < :FromDate
                                       AND x.Type <> 'ZZZ'), 0), 4) AS OpBal,
           EXISTS (SELECT 1 FROM tbl_TrnMan y
                   WHERE y.AccCode = a.Code AND y.Date >= :FromDate AND y.Date <= :ToDate
                     AND y.Type <> 'ZZZ' AND (y.Damt <> 0 OR y.Camt <> 0)) AS Moved
    FROM tbl_AccountMaster a
    WHERE a.Code > 0 AND (%1)),
lines AS (
    SELECT t.rowid AS Rid, t.AccCode, t.Date, t.Date AS SortDate, t.Type, t.SrNo, t.RefAccCode,
           t.Damt, t.Camt, t.Discr, t.BVno, t.ChqDdNo, t.InvoiceNo
    FROM accs JOIN tbl_TrnMan t ON t.AccCode = accs.AccCode
    WHERE t.Date >= :FromDate AND t.Date <= :ToDate AND t.Type <> 'ZZZ'
    UNION ALL
    SELECT NULL, accs.AccCode, NULL, :FromDate, 'ZZZ', NULL, NULL, 0, 0, NULL, NULL, NULL, NULL
    FROM accs
    WHERE accs.OpBal <> 0 AND NOT accs.Moved)
INSERT INTO tbl_TempLedger (TempTableRowNo, Date, Day, MainCode, MainName, RefCode, RefName,
                            Damt, Camt, Balance, OpBal, BalCarry, InvoiceNo, Discr, BVno, ChqDdNo,
                            Type, SrNo)
SELECT row_number() OVER (
           ORDER BY accs.Name, l.AccCode, l.SortDate, l.Damt DESC, l.Type, l.SrNo, l.Rid),
       l.Date,
       CASE WHEN :Weekdays AND l.Date IS NOT NULL THEN ', ' || CASE strftime('%w', l.Date)
           WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday'
           WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday'
           ELSE 'Saturday' END ELSE '' END,
       l.AccCode, accs.Name, l.RefAccCode,
       CASE WHEN l.Type = 'ZZZ' THEN '...NO TRANSACTIONS...'
            WHEN l.RefAccCode = -1 THEN
                CASE WHEN :Details THEN 'JOURNAL ENTRY:' || coalesce(l.Discr, '') END
            ELSE r.Name END,
       l.Damt, l.Camt,
       round(accs.OpBal + Sum(l.Damt - l.Camt) OVER (
                 PARTITION BY accs.Name, l.AccCode
                 ORDER BY l.SortDate, l.Damt DESC, l.Type, l.SrNo, l.Rid
                 ROWS UNBOUNDED PRECEDING), 4),
       accs.OpBal,
       'Balance Brought Forward...      ' || printf('%.2f', accs.OpBal),
       CASE WHEN :Details AND coalesce(l.InvoiceNo, '') <> ''
            THEN 'Invoice No. : ' || l.InvoiceNo END,
       CASE WHEN :Details AND l.RefAccCode <> -1 THEN l.Discr ELSE '' END,
       CASE WHEN :Details THEN l.BVno ELSE '' END,
       CASE WHEN :Details THEN l.ChqDdNo ELSE '' END,
       l.Type, l.SrNo
FROM lines l
JOIN accs ON accs.AccCode = l.AccCode
LEFT JOIN tbl_AccountMaster r ON r.Code = l.RefAccCode
ORDER BY accs.Name, l.AccCode, l.SortDate, l.Damt DESC, l.Type, l.SrNo, l.Rid
)sql";

} // namespace

QString TempLedgerFillSql(const TempLedgerRequest& request, QVariantMap* params)
{
    *params = QVariantMap{{QStringLiteral("FromDate"), request.from},
                          {QStringLiteral("ToDate"), request.to},
                          {QStringLiteral("Details"), request.details ? 1 : 0},
                          {QStringLiteral("Weekdays"), request.weekdays ? 1 : 0}};
    return QString::fromLatin1(kFill).arg(AccountCondition(request, *params));
}

bool FillTempLedger(Connection& connection, const TempLedgerRequest& request)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempLedger"));
    const bool picked = request.accounts == TempLedgerRequest::Accounts::Selected ||
                        request.accounts == TempLedgerRequest::Accounts::AllBut;
    if (picked && request.names.isEmpty())
        return false;
    QVariantMap params;
    const QString sql = TempLedgerFillSql(request, &params);
    return connection.Execute(sql, params) > 0;
}
