/*
 * Computes account balances as they stand before a given day, debits positive and credits
 * negative, rounded to four decimals.
 */
#include "finreports/LedgerBalances.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <cmath>

QHash<qint64, double> OpeningBalances(Connection& connection, const QDate& date)
{
    // COALESCE keeps an account without earlier entries at its OpBal; the sum over no rows is NULL
    // and would make the whole balance NULL.
    Statement statement = connection.Prepare(QStringLiteral(
        "SELECT a.Code, a.OpBal + COALESCE((SELECT SUM(t.Damt) - SUM(t.Camt) FROM tbl_TrnMan t "
        "WHERE t.AccCode = a.Code AND t.Date < ? AND t.Type <> 'ZZZ'), 0) "
        "FROM tbl_AccountMaster a WHERE a.Code > 0"));
    statement.Bind(QVariantList{date});
    QHash<qint64, double> balances;
    while (statement.Step())
        balances.insert(statement.Int64(0), RoundMoney(statement.Double(1)));
    return balances;
}

double RoundMoney(double amount)
{
    return std::round(amount * 10000.0) / 10000.0;
}
