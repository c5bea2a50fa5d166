/*
 * Looks up weaving carton numbers in the stock and bill tables to decide whether a purchase bill
 * may be written or deleted and whether one of its cartons may be changed. The line check compares
 * the bill in memory with the stored rows. The delete and lock questions both rest on one ordered
 * search for where a carton went. Nothing here writes to a table, so an answer holds only as long
 * as the caller's transaction keeps other writers out.
 */
#include "bills/purchase/PurchaseCartons.h"

#include "bills/common/BillRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/globals/Results.h"
#include "weaving/common/MovementDates.h"
#include "weaving/common/YarnCartons.h"

#include <QStringList>

namespace {

// The tests on where a carton went next apply to this type alone; a return is asked instead
// whether its cartons are still there to send back.
bool IsPurchase(const QString& type)
{
    return type == QLatin1String("PUR");
}

// A bound parameter cannot stand for a table name, so the name is joined into the statement and
// must be a literal from this file. The carton number is typed by the user and goes in as a bound
// value.
bool Stands(Connection& cn, const char* table, const QString& cartonNo)
{
    return cn.HasRow(QStringLiteral("SELECT 1 FROM ") + QString::fromLatin1(table) +
                         QStringLiteral(" WHERE CartonNo = ?"),
                     {cartonNo});
}

bool OnAnotherBill(Connection& cn, const PurchaseBill& bill, const QString& cartonNo)
{
    // A new bill has no rows of its own yet, so a row of its type with this carton is a clash.
    if (bill.SrNo == 0)
        return cn.HasRow(QStringLiteral("SELECT 1 FROM tbl_PurTrn WHERE CartonNo = ? AND Type = ?"),
                         {cartonNo, bill.Type});
    // The bill's own stored rows are left out, or every update would clash with itself. Type stays
    // in the test because a carton that was bought may stand once more on a return.
    return cn.HasRow(
        QStringLiteral("SELECT 1 FROM tbl_PurTrn WHERE CartonNo = ? AND Type = ? AND SrNo <> ?"),
        {cartonNo, bill.Type, bill.SrNo});
}

QStringList StoredCartons(Connection& cn, const QString& type, qlonglong srNo)
{
    QStringList cartons;
    Recordset rs;
    // Lines without a carton number have nothing to follow and are skipped. Row order makes the
    // first finding belong to the earliest line.
    rs.Open(QStringLiteral("SELECT CartonNo FROM tbl_PurTrn WHERE Type = ? AND SrNo = ? AND "
                           "CartonNo IS NOT NULL AND CartonNo <> '' ORDER BY RowNo"),
            cn, {type, srNo});
    for (; !rs.Eof(); rs.MoveNext())
        cartons << rs.Fields(QStringLiteral("CartonNo")).toString();
    return cartons;
}

// Where a carton of a purchase went, as the delete refusal names it; empty while it is in stock.
QString CartonFinding(Connection& cn, const QString& cartonNo)
{
    // The order of these searches decides the message: a carton that is in both the issue and the
    // despatch table is reported as issued.
    if (Stands(cn, "tbl_LoomsYarnIssueEntry", cartonNo))
        return QStringLiteral("This Carton No. Already Exists In Yarn Issue Entry...");
    if (Stands(cn, "tbl_LoomsJbwkYarnIssueTrn", cartonNo))
        return QStringLiteral("This Carton No. Already Exists In Yarn Issue Entry (Jobwork)...");
    if (Stands(cn, "tbl_LoomsYarnDespChlTrn", cartonNo))
        return QStringLiteral("This Carton No. Already Exists In Yarn Despatch Challan Entry...");
    // Returns share tbl_PurTrn with purchases, so the type must be tested here; without it the
    // carton's own purchase row would count as its departure.
    if (cn.HasRow(QStringLiteral("SELECT 1 FROM tbl_PurTrn WHERE CartonNo = ? AND Type = 'RPR'"),
                  {cartonNo}))
        return CartonNotInStockMessage();
    return {};
}

} // namespace

bool ValidatePurchaseCartons(Connection& cn, const PurchaseBill& bill, QString& message)
{
    // The message may already hold failures from other checks, so success is judged by whether it
    // grew, not by whether it is empty.
    const qsizetype before = message.size();
    auto rowFailure = [&message](const char* text, int row) {
        AppendFailure(message, QString::fromLatin1(text) + QStringLiteral("  Row No. = ") +
                                   QString::number(row));
    };
    auto failure = [&message](const QString& text) { AppendFailure(message, text); };

    for (int i = 0; i < int(bill.Lines.size()); ++i) {
        const PurchaseLine& line = bill.Lines[size_t(i)];
        const int row = i + 1;
        // The checks below use the trimmed number, so "A1" and "A1 " count as one carton.
        const QString carton = line.CartonNo.trimmed();
        // The four entry tests do not stop one another: a line left wholly blank gives four
        // messages with the same row number.
        if (line.ItemCode == 0)
            rowFailure("Item Not Entered...", row);
        if (carton.isEmpty())
            rowFailure("Carton No. Not Entered...", row);
        if (line.Quantity == 0)
            rowFailure("Net Wt. Not Entered...", row);
        if (line.Amount == 0)
            rowFailure("Item Amount Not Entered...", row);
        // The searches below need a number, and two blank lines must not be reported as duplicates
        // of each other.
        if (carton.isEmpty())
            continue;
        if (Stands(cn, "tbl_LoomsYarnOpStkCartonWise", carton))
            failure(QStringLiteral("This Carton No. Already Exists In Opening Entry..."));
        if (Stands(cn, "tbl_LoomsJbwkYarnIssueTrn", carton))
            failure(
                QStringLiteral("This Carton No. Already Exists In Yarn Issue Entry (Jobwork)..."));
        if (OnAnotherBill(cn, bill, carton))
            failure(QStringLiteral("This Carton No. Already Exists In Purchase / Return Entry..."));
        // Each line is compared with all the others, so a number on rows 2 and 5 is reported
        // twice, once from either side, and one on three rows six times.
        for (int j = 0; j < int(bill.Lines.size()); ++j)
            if (j != i && bill.Lines[size_t(j)].CartonNo.trimmed() == carton)
                failure(QStringLiteral("This Carton No. Already Exists (In the Grid)..."));
        // A carton goes back to its supplier only while the mill still holds it.
        if (bill.IsReturn() &&
            (!CartonCameIn(cn, carton) || CartonMoved(cn, carton, QStringLiteral("tbl_PurTrn"))))
            failure(CartonNotInStockMessage());
        // A carton leaves on or after the day it came in, and a bill that brought it is dated
        // on or before the day it left.
        if (bill.IsReturn()) {
            // An empty answer means that the dates agree; otherwise the answer is itself the
            // message to show.
            if (const QString late = CartonCameInLater(cn, carton, bill.Date); !late.isEmpty())
                failure(late);
        } else if (IsPurchase(bill.Type)) {
            if (const QString early = CameInAfterMoved(QStringLiteral("Carton"), carton, bill.Date,
                                                       CartonMovedOutOn(cn, carton));
                !early.isEmpty())
                failure(early);
        }
    }

    // A stored purchase keeps every carton that has left the stock, under its own number.
    if (bill.SrNo != 0 && IsPurchase(bill.Type)) {
        // Example: the stored bill has A1 and A2, and the user changes A2 to A3. If A2 has been
        // despatched the update is refused; if it is still in stock the change passes.
        QStringList kept;
        for (const PurchaseLine& line : bill.Lines)
            kept << line.CartonNo.trimmed();
        // This reads the old lines from the table, so the check must run before they are removed
        // for rewriting.
        for (const QString& carton : StoredCartons(cn, bill.Type, bill.SrNo))
            if (!kept.contains(carton) && !CartonFinding(cn, carton).isEmpty()) {
                failure(CartonNotInStockMessage());
                // One message is enough, however many departed cartons are gone from the bill.
                break;
            }
    }
    return message.size() == before;
}

QString PurchaseCartonDeleteRefusal(Connection& cn, const QString& type, qlonglong srNo)
{
    if (!IsPurchase(type))
        return {};
    // The first carton with a finding ends the search, so the user sees one reason even when
    // several cartons have left.
    for (const QString& carton : StoredCartons(cn, type, srNo))
        if (const QString finding = CartonFinding(cn, carton); !finding.isEmpty())
            return QStringLiteral("Deletion Denied...") + MsgLineBreak + finding + MsgLineBreak;
    return {};
}

bool PurchaseCartonLocked(Connection& connection, const QString& cartonNo)
{
    // A line without a number is not locked, and no query is run for it.
    return !cartonNo.isEmpty() && !CartonFinding(connection, cartonNo).isEmpty();
}
