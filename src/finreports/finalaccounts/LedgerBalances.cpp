/*
 * Reads opening balances from a stored query into a map by account code, rounding each to the four
 * places that RoundMoney keeps.
 */
#include "finreports/finalaccounts/LedgerBalances.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <cmath>

QHash<qint64, double> OpeningBalances(Connection& connection, const QDate& date)
{
    Statement statement = connection.Prepare(
        Command(connection, QStringLiteral("qry_OpeningBalanceOn")).CommandText());
    statement.Bind(QVariantMap{{QStringLiteral("FromDate"), date}});
    QHash<qint64, double> balances;
    while (statement.Step())
        balances.insert(statement.Int64(0), RoundMoney(statement.Double(1)));
    return balances;
}

double RoundMoney(double amount)
{
    // For example, 2.34567 becomes 23456.7, rounds to 23457 and returns as 2.3457.
    return std::round(amount * 10000.0) / 10000.0;
}
