// The fills of the item stock work table tbl_TempItemLedger, shared by the item stock ledger and
// the date-wise item balance.
#pragma once

#include <QDate>
#include <QStringList>

class Connection;

// The items a report covers: every item, or the picked names (Selected) or all but them.
struct ItemChoice
{
    bool AllItems = true;
    QStringList Names;
    bool Selected = true;
};

// An item's stock on the morning of `from`: its opening quantity and every purchase, sale and
// return dated before that day.
double ItemOpeningStock(Connection& connection, qlonglong itemCode, const QDate& from);

// The stock ledger from `from` to `to`: per item its opening stock on the first line, every
// movement with the running balance (purchase returns as negative purchases, sale returns as
// negative sales) and the closing balance valued at the purchase rate on the last line; an item
// without movements prints one line with its opening stock, unless that is nothing. Returns the
// lines written.
int FillItemLedger(Connection& connection, const QDate& from, const QDate& to,
                   const ItemChoice& items);

// The date-wise item balance: every movement from `from` to `to` with the running balance from
// the item's opening stock; the last line of each item and day carries that day's closing stock.
int FillItemDateWiseBalance(Connection& connection, const QDate& from, const QDate& to,
                            const ItemChoice& items);
