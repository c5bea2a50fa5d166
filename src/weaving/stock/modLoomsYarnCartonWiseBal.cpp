/*
 * Rebuilds the shared work table for the carton-wise yarn balance. A report form comes in by
 * FillYarnCartonWiseBal, which passes the open company to FillYarnCartonWiseBalRows; that takes
 * the in-use flag, opens a transaction and lets WriteYarnCartonWiseBalRows empty and refill the
 * table. The write step tests neither flag nor transaction, so a caller using it directly must
 * hold both.
 */
#include "weaving/stock/modLoomsYarnCartonWiseBal.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"

namespace {

const QString CartonWiseBalFlag = QStringLiteral("TempLoomsYarnCartonWiseBal");

// The query's columns, copied as they stand; the Issue columns repeat the carton's figures on the
// rows of cartons that have left stock.
const char* const FillSql =
    "insert into tbl_TempLoomsYarnCartonWiseBal (TempTableRowNo, CartonNo, ItemCode, ItemName, "
    "YarnBase, Denier, LotNo, Grade, SorZ, Cheese, GrossWt, TareWt, NetWt, Rate, Amount, "
    "OpOrPurSrNo, OpOrPurDate, ComingFromOpOrPur, PartyName, RetOrIssueSrNo, RetOrIssueDate, "
    "ComingFromRetOrIssue, DeptName, IssueCheese, IssueGrossWt, IssueTareWt, IssueNetWt, "
    "IssueRate, IssueAmount) "
    "select row_number() over (order by OpOrPurOrder, OpOrPurDate, OpOrPurSrNo, OpOrPurRowNo), "
    "CartonNo, ItemCode, ItemName, YarnBase, Denier, LotNo, Grade, SorZ, Cheese, GrossWt, TareWt, "
    "NetWt, Rate, Amount, OpOrPurSrNo, OpOrPurDate, ComingFromOpOrPur, PartyName, "
    "RetOrIssueSrNo, RetOrIssueDate, ComingFromRetOrIssue, DeptName, "
    "case when RetOrIssueDate is null then null else Cheese end, "
    "case when RetOrIssueDate is null then null else GrossWt end, "
    "case when RetOrIssueDate is null then null else TareWt end, "
    "case when RetOrIssueDate is null then null else NetWt end, "
    "case when RetOrIssueDate is null then null else Rate end, "
    "case when RetOrIssueDate is null then null else Amount end "
    "from qry_LoomsYarnCartonWiseBal "
    "order by OpOrPurOrder, OpOrPurDate, OpOrPurSrNo, OpOrPurRowNo";

} // namespace

bool IsYarnCartonWiseBalFree(Connection& connection)
{
    return !IsTempTableInUse(connection, CartonWiseBalFlag);
}

void WriteYarnCartonWiseBalRows(Connection& connection)
{
    // Emptied first, or the new rows would join the old ones and repeat their numbers from 1.
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsYarnCartonWiseBal"));
    // A carton with NetWt 26.900 and a RetOrIssueDate gets IssueNetWt 26.900 as well; without that
    // date its Issue columns are null.
    connection.Execute(QString::fromLatin1(FillSql));
}

bool FillYarnCartonWiseBalRows(Connection& connection)
{
    TempTableInUseGuard guard(connection, CartonWiseBalFlag);
    if (!guard.Taken())
        return false;
    // Opened after the flag is taken and, being declared later, closed before guard goes, so the
    // flag outlasts the write.
    Transaction fill(connection);
    WriteYarnCartonWiseBalRows(connection);
    fill.Commit();
    return true;
}

bool FillYarnCartonWiseBal()
{
    if (FillYarnCartonWiseBalRows(*CompanyConnection))
        return true;
    MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
    return false;
}
