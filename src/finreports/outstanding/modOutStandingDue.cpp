#include "finreports/outstanding/modOutStandingDue.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "shell/data/TempTableInUseGuard.h"
#include "shell/globals/Connections.h"

namespace {

const QString Flag = QStringLiteral("TempOutStandingSalPur");

struct SideColumns
{
    QString Query;
    QString Total;
    QString Date;
    QString Amount;
};

SideColumns ColumnsOf(const QString& side)
{
    if (side == QStringLiteral("Purchase"))
        return {QStringLiteral("qry_OutStandingPurchaseReport"),
                QStringLiteral("TotBillWisePaidAmt"), QStringLiteral("PaidDate"),
                QStringLiteral("PaidAmt")};
    return {QStringLiteral("qry_OutStandingSalesReport"), QStringLiteral("TotBillWiseRecAmt"),
            QStringLiteral("RecDate"), QStringLiteral("RecAmt")};
}

} // namespace

QDate NoDueDateLimit()
{
    return QDate(2200, 12, 31);
}

int AppendOutStandingRows(Connection& source, Connection& target, const OutStandingArgs& args,
                          const QString& companyName, bool withAge)
{
    const SideColumns side = ColumnsOf(args.SaleOrPurchase);
    Command query(source, side.Query);
    query.Parameter(QStringLiteral("UptoRecPayDt")) = args.UptoRecPayDt;
    query.Parameter(QStringLiteral("UptoInvoiceDt")) = args.UptoInvoiceDt;
    query.Parameter(QStringLiteral("UptoDueDt")) = args.UptoDueDt;
    // The threshold is a single-precision number, as the queries have always been given it.
    query.Parameter(QStringLiteral("ToTreatFinalBillWiseBalAmtGreaterThan")) =
        double(float(args.Threshold));
    Recordset rows = query.Execute();

    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TempOutStandingSalPur (TempTableRowNo, SrNo, Type, InvoiceDate, DueDate, "
        "InvoiceNo, AccCode, AccName, AgentCode, AgentName, CompanyName, InvoiceAmt, "
        "TotBillWiseRecPayAmt, TotBillWiseBalAmt, RecPayDate, RecPayAmt, LedgerBal, "
        "MarkOutStandingCleared, AboveBillDays) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?)");
    const QDate today = QDate::currentDate();
    // A row starts a new bill when its party or bill number differs from the previous row's.
    QVariant lastParty = 0;
    QString lastBill;
    int rowNo = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
        const QVariant party = rows.Fields(QStringLiteral("AccCode"));
        const QString bill = rows.Fields(QStringLiteral("InvoiceNo")).toString();
        const bool first = rowNo == 0 || party != lastParty || bill != lastBill;
        const QVariant invoiceDate = rows.Fields(QStringLiteral("InvoiceDate"));
        QVariant age;
        if (withAge && !invoiceDate.isNull())
            age = ToDate(invoiceDate).daysTo(today);
        const auto firstOnly = [&](const QString& field) {
            return first ? rows.Fields(field).Value() : QVariant();
        };
        target.Execute(
            insert,
            {++rowNo, rows.Fields(QStringLiteral("SrNo")), rows.Fields(QStringLiteral("Type")),
             invoiceDate, rows.Fields(QStringLiteral("DueDate")), bill, party,
             rows.Fields(QStringLiteral("AccName")), rows.Fields(QStringLiteral("AgentCode")),
             rows.Fields(QStringLiteral("AgentName")),
             companyName.isNull() ? QVariant() : QVariant(companyName),
             firstOnly(QStringLiteral("InvoiceAmt")), firstOnly(side.Total),
             firstOnly(QStringLiteral("ToTreatFinalBillWiseBalAmt")), rows.Fields(side.Date),
             rows.Fields(side.Amount), rows.Fields(QStringLiteral("LedgerBal")),
             rows.Fields(QStringLiteral("MarkOutStandingCleared")), age});
        lastParty = party;
        lastBill = bill;
    }
    return rowNo;
}

int RefillOutStandingRows(Connection& connection, const OutStandingArgs& args,
                          const QString& companyName, bool withAge)
{
    Transaction fill(connection);
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempOutStandingSalPur"));
    const int rows = AppendOutStandingRows(connection, connection, args, companyName, withAge);
    fill.Commit();
    return rows;
}

bool FillOutStandingSalPur(const QDate& uptoRecPayDt, const QDate& uptoInvoiceDt,
                           const QDate& uptoDueDt, double threshold, const QString& saleOrPurchase)
{
    Connection& connection = *CompanyConnection;
    TempTableInUseGuard flag(connection, Flag);
    if (!flag.Taken()) {
        MsgBox(TempTableInUseGuard::InUseMessage(), vbRetryCancel, QStringLiteral("Report"));
        return false;
    }
    RefillOutStandingRows(connection,
                          {uptoRecPayDt, uptoInvoiceDt, uptoDueDt, threshold, saleOrPurchase},
                          QString(), false);
    return true;
}

bool IsOutStandingTempFree()
{
    return !IsTempTableInUse(*CompanyConnection, Flag);
}
