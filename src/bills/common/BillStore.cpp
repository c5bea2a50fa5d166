/*
 * Gives the bill stores their shared steps around the header: adjusting an order's completed
 * quantity, appending a tax's three columns and reading a bill's lines. The first two serve
 * writing. The line reader serves loading and hands each row to the caller's function, so each
 * bill kind can fill its own line type.
 */
#include "bills/common/BillStore.h"

#include "bills/common/BillRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

void AddToOrderQuantity(Connection& cn, const QString& orderNo, double quantity)
{
    const QString order = orderNo.trimmed();
    if (order.isEmpty())
        return;
    // Adds to the stored figure instead of replacing it, so several bills can share an order: 40
    // plus 12.5 gives 52.5, and -12.5 later restores 40. An order number that matches no row
    // changes nothing.
    cn.Execute(
        QStringLiteral("UPDATE tbl_OrderBook SET CompletQty = CompletQty + ? WHERE OrderNo = ?"),
        {quantity, order});
}

void AddTaxColumns(ColumnValues& columns, const char* prefix, const BillTax& tax)
{
    const QString p = QString::fromLatin1(prefix);
    columns << qMakePair(p + QStringLiteral("Code"), QVariant(tax.Code))
            << qMakePair(p + QStringLiteral("Per"), QVariant(tax.Per))
            << qMakePair(p + QStringLiteral("Amt"), QVariant(tax.Amt));
}

void ReadBillLines(Connection& cn, const QString& lineTable, const QString& type, qlonglong srNo,
                   const std::function<void(Recordset& line)>& read)
{
    // A line keeps its place even when its item was removed from the master since.
    const bool items = cn.TableExists(QStringLiteral("tbl_ItemMaster"));
    Recordset lines;
    // Both queries supply an ItemName column, so the callback can read it whether or not
    // tbl_ItemMaster exists.
    lines.Open(items ? QStringLiteral("SELECT %1.*, tbl_ItemMaster.Name AS ItemName FROM %1 "
                                      "LEFT JOIN tbl_ItemMaster ON tbl_ItemMaster.Code = "
                                      "%1.ItemCode WHERE %1.Type = ? AND %1.SrNo = ? "
                                      "ORDER BY %1.RowNo")
                           .arg(lineTable)
                     : QStringLiteral("SELECT %1.*, '' AS ItemName FROM %1 WHERE "
                                      "Type = ? AND SrNo = ? ORDER BY RowNo")
                           .arg(lineTable),
               cn, {type, srNo});
    // The callback receives the open recordset standing on the current line; it must not move it,
    // since the loop does the advancing.
    for (; !lines.Eof(); lines.MoveNext())
        read(lines);
}
