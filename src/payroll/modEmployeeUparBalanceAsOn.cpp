/*
 * Reads the employees' upar sums from a stored query, turns them into balances and, for a report,
 * replaces the rows of a shared work table with them. ReadUparSums gives the sums,
 * FillUparBalanceAsOn computes and writes the balances, and FillUparBalancesForReport wraps that
 * in the in-use flag and a transaction. The flag must be taken before the fill and outlive it,
 * which is why the guard is returned to the caller.
 */
#include "payroll/modEmployeeUparBalanceAsOn.h"

#include "payroll/common/PayrollAmounts.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"

#include <QVariantList>
#include <vector>

QString UparAsOnDateMode()
{
    return QStringLiteral("AsOnDate");
}

QString UparOnlyBetweenFromAndToMode()
{
    return QStringLiteral("OnlyBetweenFromAndToDates");
}

QString UparBalanceFlag()
{
    return QStringLiteral("TempEmployeeUparBalanceAsOn");
}

std::vector<UparSums> ReadUparSums(Connection& connection, const QDate& from, const QDate& to,
                                   const QString& mode)
{
    Command query(connection, QStringLiteral("qry_EmployeeUparBalanceAsOn"));
    query.Parameter(QStringLiteral("FromDate")) =
        mode == UparAsOnDateMode() ? QDate(1980, 1, 1) : from;
    query.Parameter(QStringLiteral("ToDate")) = to;
    Recordset rows = query.Execute();
    std::vector<UparSums> sums;
    for (; !rows.Eof(); rows.MoveNext())
        sums.push_back({rows.Fields(QStringLiteral("Code")).Value(),
                        rows.Fields(QStringLiteral("Name")).Value(),
                        rows.Fields(QStringLiteral("OpUpar")).Value().toDouble(),
                        rows.Fields(QStringLiteral("TotPaidAmt")).Value().toDouble(),
                        rows.Fields(QStringLiteral("TotRecdAmt")).Value().toDouble()});
    rows.Close();
    return sums;
}

int FillUparBalanceAsOn(Connection& connection, const QDate& from, const QDate& to,
                        const QString& mode)
{
    // A mode text other than "AsOnDate" counts as the movement between the dates, here and in
    // ReadUparSums.
    const bool asOn = mode == UparAsOnDateMode();
    // The rows are read and their balances computed before the table is emptied, so a failing read
    // leaves the old rows in place and the query is closed before the writes begin.
    std::vector<QVariantList> balances;
    for (const UparSums& e : ReadUparSums(connection, from, to, mode))
        balances.push_back({e.Code, e.Name, e.OpUpar, e.Paid, e.Returned,
                            UparBalanceOf(e.OpUpar, e.Paid, e.Returned, asOn)});

    connection.Execute(QStringLiteral("DELETE FROM tbl_TempEmployeeUparBalanceAsOn"));
    for (const QVariantList& row : balances)
        connection.Execute(
            QStringLiteral("INSERT INTO tbl_TempEmployeeUparBalanceAsOn (Code, Name, "
                           "OpUpar, TotPaidAmt, TotRecdAmt, BalanceAsOn) VALUES "
                           "(?, ?, ?, ?, ?, ?)"),
            row);
    return static_cast<int>(balances.size());
}

bool IsUparTempTableFree(Connection& connection)
{
    return !IsTempTableInUse(connection, UparBalanceFlag());
}

std::unique_ptr<TempTableInUseGuard> FillUparBalancesForReport(Connection& connection,
                                                               const QDate& from, const QDate& to,
                                                               const QString& mode)
{
    auto guard = std::make_unique<TempTableInUseGuard>(connection, UparBalanceFlag());
    if (!guard->Taken()) {
        MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
        return nullptr;
    }
    int employees = 0;
    // The error text is carried out of the try block, whose end has destroyed the Transaction, so
    // no box waits for the user while the fill still locks the file.
    QString failure;
    try {
        Transaction fill(connection);
        employees = FillUparBalanceAsOn(connection, from, to, mode);
        fill.Commit();
    } catch (const DbError& error) {
        failure = error.Text();
    }
    if (!failure.isEmpty()) {
        // The flag is given up before the box is shown, so another PC need not wait until the user
        // answers it.
        guard.reset();
        MsgBox(QStringLiteral("Upar Balances Not Calculated...") + QStringLiteral("\r\n") + failure,
               vbCritical, QStringLiteral("Report"));
        return nullptr;
    }
    if (employees == 0)
        MsgBox(QStringLiteral("No Records Found..."));
    return guard;
}
