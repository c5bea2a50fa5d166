// The carry steps of the year end that write the closing year's figures into the new year's file.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// The outstanding work table of `closing` (filled for `side`, "Sales" or "Purchase") into the
// opening pending bills of `next`: one header per party of the side (numbered 1, 2, ... in code
// order), one line per bill and receipt or payment, the bill numbers prefixed "Op ". A bill with
// nothing left to receive or pay (settled, or marked cleared) is not carried.
void CarryOutStandingRows(Connection& closing, Connection& next, const QString& side);

// The closing balances as on `yearEnd` into the accounts' opening balances of `next`: balance-sheet
// accounts carry their balance, trading and profit and loss accounts open at zero, and the year's
// net result goes to capital: to the partners' accounts by the shares of the last profit and loss
// distribution when those shares cover the whole result, else to the account "PROFIT & LOSS A/C"
// of the capital group (both made in `next` when missing). Returns the net result (debit positive,
// a loss).
double CarryClosingBalances(Connection& closing, Connection& next, const QDate& yearEnd);

// The items' closing stock into their opening quantity in `next`.
void CarryClosingStock(Connection& closing, Connection& next);
