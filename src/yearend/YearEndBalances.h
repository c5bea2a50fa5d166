// The carry steps of the year end that write the closing year's figures into the new year's file.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

class Connection;

// The outstanding work table of `closing` (filled for `side`, "Sales" or "Purchase") into the
// opening pending bills of `next`: one header per party of the side (numbered 1, 2, ... in code
// order), one line per bill and receipt or payment, the bill numbers prefixed "Op ". A bill with
// nothing left to receive or pay (settled, or marked cleared) is not carried.
void CarryOutStandingRows(Connection& closing, Connection& next, const QString& side);

// One account's opening balance in the next year.
struct OpeningBalance
{
    qlonglong Code = 0;
    QString Name; // the account's name in the closing year
    double OpBal = 0;
};

// The opening balances the closing year gives the next, as on `yearEnd`: balance-sheet accounts
// carry their balance, trading and profit and loss accounts open at zero, and the year's net
// result goes to capital: to the partners' accounts by the share percentages of the last profit
// and loss distribution when those add up to 100 (SharesOfResult, the shares it printed), else to
// the account "PROFIT & LOSS A/C" of the capital group (made in `next` when missing). Year end and
// the call of opening balances both take them from here, so the new year's opening balances add up
// to zero. `net` receives the result (debit positive, a loss).
std::vector<OpeningBalance> NextYearOpeningBalances(Connection& closing, Connection& next,
                                                    const QDate& yearEnd, double* net = nullptr);

// The closing balances into the accounts' opening balances of `next` (above). Returns the net
// result.
double CarryClosingBalances(Connection& closing, Connection& next, const QDate& yearEnd);

// An item's closing stock as its opening quantity keeps it: to the gram, as the item master shows
// it, without the trace of binary fractions that the sum of its movements carries.
double OpeningQuantity(double closing);

// Each item's closing stock in a year's file, as year end and the call of opening balances carry
// it: the opening quantity, plus the purchases (general purchases among them) and the goods the
// customers sent back, less the sales and the goods sent back to the suppliers. Its columns are
// Code, Name and Closing, in code order.
QString ClosingStockSql();

// The items' closing stock into their opening quantity in `next`.
void CarryClosingStock(Connection& closing, Connection& next);
