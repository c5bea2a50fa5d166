#include "shell/data/AccountBalance.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "shell/helpers/NumberFormat.h"

namespace {

// The balance summed from the account's rows: the figure the kept one stands for, and the answer
// while the account has a row whose amount is not a whole number of paise.
std::optional<double> SummedBalance(Connection& connection, qlonglong code)
{
    const QVariant balance = connection.Scalar(
        QStringLiteral("SELECT tbl_AccountMaster.OpBal + SUM(tbl_TrnMan.Damt) - "
                       "SUM(tbl_TrnMan.Camt) FROM tbl_TrnMan INNER JOIN tbl_AccountMaster ON "
                       "tbl_TrnMan.AccCode = tbl_AccountMaster.Code WHERE tbl_TrnMan.AccCode = ? "
                       "GROUP BY tbl_TrnMan.AccCode"),
        {code});
    if (balance.isNull())
        return std::nullopt;
    return RoundToPaise(balance.toDouble());
}

} // namespace

std::optional<double> AccountCurrentBalance(Connection& connection, qlonglong code)
{
    Statement kept = connection.Prepare(
        QStringLiteral("SELECT tbl_AccountMaster.OpBal, sys_AccountBalance.Paise, "
                       "sys_AccountBalance.OddRows FROM sys_AccountBalance INNER JOIN "
                       "tbl_AccountMaster ON tbl_AccountMaster.Code = sys_AccountBalance.AccCode "
                       "WHERE sys_AccountBalance.AccCode = ?"));
    kept.Bind({code});
    if (!kept.Step())
        return std::nullopt; // no ledger row, or no such account
    const QVariant opening = kept.Value(0);
    if (opening.isNull())
        return std::nullopt;
    const double opBal = opening.toDouble();
    if (kept.Value(2).toLongLong() != 0 || RoundToPaise(opBal) != opBal)
        return SummedBalance(connection, code);
    return RoundToPaise(opBal + double(kept.Value(1).toLongLong()) / 100);
}

QString CrDbText(double balance)
{
    return balance < 0   ? QStringLiteral("Credit")
           : balance > 0 ? QStringLiteral("Debit")
                         : QStringLiteral("Nill");
}
