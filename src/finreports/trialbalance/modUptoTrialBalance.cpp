/*
 * Refills one shared work table from a stored query and hands the caller the flag that guards it.
 * FillTrialBalanceUpto takes the flag before it opens its transaction, has CopyTrialBalanceUpto
 * delete and insert inside it, and commits before it looks at the outcome. The caller's claim on
 * the rows lasts as long as the returned guard.
 */
#include "finreports/trialbalance/modUptoTrialBalance.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"

#include <QDate>
#include <QVariantMap>

const QString& TrialBalanceUptoFlag()
{
    static const QString flag = QStringLiteral("TempTrialBalanceUpto");
    return flag;
}

bool CopyTrialBalanceUpto(Connection& connection, const QDate& asOn)
{
    static const QString columns = QStringLiteral(
        "AccCode, AccName, OpBal, DbAmt, CrAmt, CuBal, GroupCode, GroupName, CategoryCode, "
        "CategoryName");
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempTrialBalanceUpto"));
    // One statement copies the query's rows: the work table gets them in the query's order
    // without a round trip per row.
    const QString query = Command(connection, QStringLiteral("qry_TrialBalanceUpto")).CommandText();
    // The same column list names the target and the source, so the two tables may order their
    // columns differently, but each name must exist in both.
    const int added = connection.Execute(QStringLiteral("INSERT INTO tbl_TempTrialBalanceUpto (") +
                                             columns + QStringLiteral(") SELECT ") + columns +
                                             QStringLiteral(" FROM (") + query + u')',
                                         QVariantMap{{QStringLiteral("AsOnDate"), asOn}});
    return added > 0;
}

std::unique_ptr<TempTableInUseGuard> FillTrialBalanceUpto(const QDate& asOn)
{
    Connection& connection = *CompanyConnection;
    auto guard = std::make_unique<TempTableInUseGuard>(connection, TrialBalanceUptoFlag());
    if (!guard->Taken()) {
        MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
        return nullptr;
    }
    Transaction fill(connection);
    const bool found = CopyTrialBalanceUpto(connection, asOn);
    // Committed even when nothing was found, so an empty result leaves the table empty and not
    // with the rows of the run before.
    fill.Commit();
    if (!found) {
        MsgBox(QStringLiteral("No Records Found..."));
        return nullptr;
    }
    return guard;
}

bool IsTrialBalanceTempFree()
{
    return !IsTempTableInUse(*CompanyConnection, TrialBalanceUptoFlag());
}
