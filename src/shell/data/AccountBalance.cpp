#include "shell/data/AccountBalance.h"

#include "platform/db/Connection.h"

std::optional<double> AccountCurrentBalance(Connection& connection, qlonglong code)
{
    const QVariant balance = connection.Scalar(
        QStringLiteral("SELECT tbl_AccountMaster.OpBal + SUM(tbl_TrnMan.Damt) - "
                       "SUM(tbl_TrnMan.Camt) FROM tbl_TrnMan INNER JOIN tbl_AccountMaster ON "
                       "tbl_TrnMan.AccCode = tbl_AccountMaster.Code WHERE tbl_TrnMan.AccCode = ? "
                       "GROUP BY tbl_TrnMan.AccCode"),
        {code});
    if (balance.isNull())
        return std::nullopt;
    return balance.toDouble();
}

QString CrDbText(double balance)
{
    return balance < 0   ? QStringLiteral("Credit")
           : balance > 0 ? QStringLiteral("Debit")
                         : QStringLiteral("Nill");
}
