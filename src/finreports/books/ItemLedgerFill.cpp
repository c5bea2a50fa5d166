/*
 * Fills the work table tbl_TempItemLedger with the stock movements of a period and a running
 * balance per item. Both fill functions read their rows through Movements, sorted by item and
 * date, start a new item from ItemOpeningStock, and build each line as a map that EmptyLine
 * prepares and Insert binds by name. FillItemLedger also lists items that have only an opening
 * stock and puts the closing value on an item's last line, while FillItemDateWiseBalance marks the
 * closing stock of each day. Both return the number of lines written.
 */
#include "finreports/books/ItemLedgerFill.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "shell/helpers/Money.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// The entry date of the opening rows. Movements can add the rows of this day, while
// ItemOpeningStock leaves them out because it takes the opening from OpQuantity.
const QString OpeningDate = QStringLiteral("1980-01-01");
const QString BroughtForward = QStringLiteral("Stock Brought Forward...      ");

// Quantities are kept to three decimals (kilograms, metres), so sums carry no binary remainders.
double Qty(double value)
{
    // For example, 0.1 + 0.2 comes back as 0.3, and a stock that is used up compares equal to 0.
    return std::round(value * 1000) / 1000;
}

// An item's closing value: its stock at the purchase rate to the paisa, halves away from zero, as
// the line prints it, so that a group's value adds the printed lines.
double StockValue(double stock, const QVariant& rate)
{
    return AmountAtRate(stock, rate.toDouble()).ToDouble();
}

QString Number(double value)
{
    // Three decimals are written first, so the pattern strips only zeros of the fraction: 12.500
    // gives 12.5 and 100.000 gives 100.
    return QString::number(Qty(value), 'f', 3)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The source rows: the item condition binds the picked names, never splices them.
Recordset Movements(Connection& connection, const QDate& from, const QDate& to,
                    const ItemChoice& items, bool withOpenings, bool* empty)
{
    // Values are bound by position, so the list must follow the marks: opening date if wanted,
    // from, to, then the names.
    QVariantList params{from, to};
    QString where = QStringLiteral("(EntDate >= ? AND EntDate <= ?)");
    // The outer brackets make the item condition, added later with AND, apply to the opening rows
    // as well.
    if (withOpenings) {
        where = QStringLiteral("(EntDate = ? OR ") + where + u')';
        params.prepend(OpeningDate);
    }
    if (!items.AllItems) {
        QStringList marks;
        for (const QString& name : items.Names) {
            marks << QStringLiteral("?");
            params << name;
        }
        *empty = marks.isEmpty();
        where += QStringLiteral(" AND ItemName %1 (%2)")
                     .arg(items.Selected ? QStringLiteral("IN") : QStringLiteral("NOT IN"),
                          marks.join(QStringLiteral(", ")));
    }
    // When picks are wanted but none were made, the recordset is returned unopened, so callers
    // must test `empty` before reading it. The flag is set only in the branch above and has to
    // come in as false.
    Recordset rows;
    // Sorting by item and then date keeps an item's rows together and puts its opening row before
    // its later movements, which the fill loops depend on.
    if (!*empty)
        rows.Open(QStringLiteral("SELECT * FROM qry_ItemLedger WHERE ") + where +
                      QStringLiteral(" ORDER BY ItemName, EntDate, AccName, BillNo"),
                  connection, params);
    return rows;
}

QString DayName(const QVariant& date)
{
    // The C locale gives English day names whatever the system's language.
    return QLocale::c().dayName(ToDate(date).dayOfWeek(), QLocale::LongFormat);
}

const QString Insert = QStringLiteral(
    "INSERT INTO tbl_TempItemLedger (TempTableRowNo, Date, Day, ItemCode, ItemName, ItemGroupCode, "
    "ItemGroupName, PartyCode, PartyName, Purchased, Sold, Balance, OpStk, BalCarry, BillNo, "
    "PurchaseRate, BalanceAmount, DateWiseBalance) VALUES (:TempTableRowNo, :Date, :Day, "
    ":ItemCode, :ItemName, :ItemGroupCode, :ItemGroupName, :PartyCode, :PartyName, :Purchased, "
    ":Sold, :Balance, :OpStk, :BalCarry, :BillNo, :PurchaseRate, :BalanceAmount, "
    ":DateWiseBalance)");

QVariantMap EmptyLine(int rowNo)
{
    // Each placeholder of Insert gets a key here, null until set, so a caller fills only the
    // fields its line has. A placeholder added to Insert needs its key here too.
    QVariantMap line;
    for (const char* field :
         {"Date", "Day", "ItemCode", "ItemName", "ItemGroupCode", "ItemGroupName", "PartyCode",
          "PartyName", "Purchased", "Sold", "Balance", "OpStk", "BalCarry", "BillNo",
          "PurchaseRate", "BalanceAmount", "DateWiseBalance"})
        line.insert(QString::fromLatin1(field), QVariant());
    line.insert(QStringLiteral("TempTableRowNo"), rowNo);
    return line;
}

void CopyItem(QVariantMap& line, Recordset& row)
{
    for (const char* field : {"ItemCode", "ItemName", "ItemGroupCode", "ItemGroupName"})
        line[QString::fromLatin1(field)] = row.Fields(QString::fromLatin1(field)).Value();
}

} // namespace

double ItemOpeningStock(Connection& connection, qlonglong itemCode, const QDate& from)
{
    // An OpQuantity of 10 with PUR 5, SAL 3 and RPR 1 before `from` gives 11. Both date bounds are
    // exclusive, so movements on `from` itself belong to the period. The outer coalesce covers an
    // item without earlier movements, whose sum is NULL.
    const QVariant stock = connection.Scalar(
        QStringLiteral("SELECT (SELECT coalesce(OpQuantity, 0) FROM tbl_ItemMaster WHERE Code = ?) "
                       "+ coalesce(sum(CASE Type WHEN 'PUR' THEN Qty WHEN 'RSL' THEN Qty "
                       "WHEN 'SAL' THEN -Qty WHEN 'RPR' THEN -Qty ELSE 0 END), 0) "
                       "FROM qry_ItemLedger WHERE ItemCode = ? AND EntDate > ? AND EntDate < ?"),
        {itemCode, itemCode, OpeningDate, from});
    return Qty(stock.toDouble());
}

int FillItemLedger(Connection& connection, const QDate& from, const QDate& to,
                   const ItemChoice& items)
{
    // Cleared before the picks are tested, so a run without picks leaves the table empty.
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempItemLedger"));
    bool empty = false;
    Recordset rows = Movements(connection, from, to, items, true, &empty);
    if (empty)
        return 0;
    int written = 0;
    // 0 means no item yet, which holds as long as item codes are not 0.
    qlonglong previousItem = 0;
    double balance = 0;
    while (!rows.Eof()) {
        const qlonglong item = rows.Fields(QStringLiteral("ItemCode")).toLongLong();
        const QString type = rows.Fields(QStringLiteral("Type")).toString();
        const QVariant rate = rows.Fields(QStringLiteral("PurchaseRate")).Value();
        // Numbered from the lines written, not the rows read, so skipped opening rows leave no
        // gap.
        QVariantMap line = EmptyLine(written + 1);
        CopyItem(line, rows);
        const QVariant party = rows.Fields(QStringLiteral("AccCode")).Value();
        const QVariant partyName = rows.Fields(QStringLiteral("AccName")).Value();
        const QVariant date = rows.Fields(QStringLiteral("EntDate")).Value();
        const QVariant bill = rows.Fields(QStringLiteral("BillNo")).Value();
        const double qty = rows.Fields(QStringLiteral("Qty")).toDouble();
        // Moving on here shows whether the next row is another item. From this point the current
        // row's values must come from the copies taken above.
        rows.MoveNext();
        const bool last =
            rows.Eof() || rows.Fields(QStringLiteral("ItemCode")).toLongLong() != item;
        if (type == QStringLiteral("NoType")) {
            // The opening reaches the report through the first movement's opening stock; an item
            // without movements prints its opening stock alone, when it has any.
            if (!last)
                continue;
            const double opening = ItemOpeningStock(connection, item, from);
            if (opening == 0)
                continue;
            line[QStringLiteral("OpStk")] = opening;
            line[QStringLiteral("BalCarry")] = BroughtForward + Number(opening);
            line[QStringLiteral("PurchaseRate")] = rate;
            line[QStringLiteral("BalanceAmount")] = StockValue(opening, rate);
        } else {
            // A return is a negative amount in its own column: from an opening of 10, PUR 5, RPR 2
            // and SAL 4 take the balance to 15, 13 and 9.
            double purchased = 0;
            double sold = 0;
            QString name = PlainText(partyName);
            if (type == QStringLiteral("PUR"))
                purchased = qty;
            else if (type == QStringLiteral("RPR")) {
                purchased = -qty;
                name.prepend(QStringLiteral("(RPR)  "));
            } else if (type == QStringLiteral("SAL"))
                sold = qty;
            else if (type == QStringLiteral("RSL")) {
                sold = -qty;
                name.prepend(QStringLiteral("(RSL)  "));
            }
            // previousItem changes only after a movement, so a skipped opening row does not stop
            // the first movement from carrying the opening stock.
            if (item != previousItem) {
                const double opening = ItemOpeningStock(connection, item, from);
                balance = opening;
                line[QStringLiteral("OpStk")] = opening;
                line[QStringLiteral("BalCarry")] = BroughtForward + Number(opening);
            }
            balance = Qty(balance + purchased - sold);
            line[QStringLiteral("Date")] = date;
            line[QStringLiteral("Day")] = DayName(date);
            line[QStringLiteral("PartyCode")] = party;
            line[QStringLiteral("PartyName")] = name;
            line[QStringLiteral("Purchased")] = purchased;
            line[QStringLiteral("Sold")] = sold;
            line[QStringLiteral("Balance")] = balance;
            line[QStringLiteral("BillNo")] = bill;
            // Only the item's last line gets the value, so a sum over the lines counts it once.
            if (last) {
                line[QStringLiteral("PurchaseRate")] = rate;
                line[QStringLiteral("BalanceAmount")] = StockValue(balance, rate);
            }
            previousItem = item;
        }
        connection.Execute(Insert, line);
        ++written;
    }
    return written;
}

int FillItemDateWiseBalance(Connection& connection, const QDate& from, const QDate& to,
                            const ItemChoice& items)
{
    bool empty = false;
    // Opening rows are not requested, so an item without movements in the period gets no line.
    Recordset rows = Movements(connection, from, to, items, false, &empty);
    // With picked items but no pick the table keeps what it held.
    if (empty)
        return 0;
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempItemLedger"));
    int written = 0;
    qlonglong previousItem = 0;
    double balance = 0;
    while (!rows.Eof()) {
        const qlonglong item = rows.Fields(QStringLiteral("ItemCode")).toLongLong();
        const QString type = rows.Fields(QStringLiteral("Type")).toString();
        const QVariant date = rows.Fields(QStringLiteral("EntDate")).Value();
        const double qty = rows.Fields(QStringLiteral("Qty")).toDouble();
        QVariantMap line = EmptyLine(written + 1);
        CopyItem(line, rows);
        const bool returned = type == QStringLiteral("RPR") || type == QStringLiteral("RSL");
        // Here a return is a positive amount in the opposite column: RPR 2 counts as sold 2, where
        // FillItemLedger writes purchased -2. The balance falls by 2 either way.
        const double purchased =
            (type == QStringLiteral("PUR") || type == QStringLiteral("RSL")) ? qty : 0;
        const double sold =
            (type == QStringLiteral("SAL") || type == QStringLiteral("RPR")) ? qty : 0;
        if (item != previousItem) {
            balance = ItemOpeningStock(connection, item, from);
            line[QStringLiteral("OpStk")] = balance;
            line[QStringLiteral("BalCarry")] = BroughtForward + Number(balance);
        }
        balance = Qty(balance + purchased - sold);
        line[QStringLiteral("Date")] = date;
        line[QStringLiteral("Day")] = DayName(date);
        line[QStringLiteral("PartyCode")] = rows.Fields(QStringLiteral("AccCode")).Value();
        line[QStringLiteral("PartyName")] = (returned ? QStringLiteral("(R)  ") : QString()) +
                                            rows.Fields(QStringLiteral("AccName")).toString();
        line[QStringLiteral("Purchased")] = purchased;
        line[QStringLiteral("Sold")] = sold;
        line[QStringLiteral("Balance")] = balance;
        line[QStringLiteral("BillNo")] = rows.Fields(QStringLiteral("BillNo")).Value();
        // The row's fields are read up to here, so the move must not come earlier; the line is
        // inserted only after the look ahead. With balances of 8, 6 and 9 on one day, only the
        // third line gets a DateWiseBalance, 9.
        rows.MoveNext();
        // The day's closing stock stands on the item's last line of the day.
        if (rows.Eof() || rows.Fields(QStringLiteral("ItemCode")).toLongLong() != item ||
            rows.Fields(QStringLiteral("EntDate")).Value() != date)
            line[QStringLiteral("DateWiseBalance")] = balance;
        previousItem = item;
        connection.Execute(Insert, line);
        ++written;
    }
    return written;
}
