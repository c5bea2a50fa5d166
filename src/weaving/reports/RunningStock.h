// The mill's material ledgers in kilograms and metres, and its total stock on a date, over the
// stored queries of the mill stock fragment (which states the one model of cartons, takas and
// work in process they share). Quantities are carried exactly: every stored weight or length is
// taken to millionths, sums are added as whole millionths, and balances run in Money, so a stock
// of millions carries its last decimal. One fill each, used by the forms and the tests alike;
// each runs inside the caller's transaction while the caller holds the work table's flag.
#pragma once

#include "shell/helpers/Money.h"

#include <QDate>
#include <QString>

class Connection;

enum class RunningStkLayout
{
    Detailed,           // one line per movement
    ChallanWiseSummary, // one line per challan of a date (kilograms only)
    DateWiseSummary,    // one line per date (also the "Summary" report)
};

// Fills tbl_TempLoomsRunningStkInMtrs with the metre ledger of `from`..`to`, for one quality or
// all (quality ""), and returns the balance brought forward to `from`.
Money FillRunningStkInMtrs(Connection& connection, const QDate& from, const QDate& to,
                           const QString& quality, RunningStkLayout layout);

// Fills tbl_TempLoomsRunningStkInKgs with the kilogram ledger, with or without the stock lying
// with jobworkers, and returns the balance brought forward to `from`.
Money FillRunningStkInKgs(Connection& connection, const QDate& from, const QDate& to,
                          bool withJobwork, RunningStkLayout layout);

// Fills tbl_TempLoomsUnderProcessStk with the work-in-process ledger and returns the opening
// under-process kilograms plus every movement before `from`.
Money FillUnderProcessStk(Connection& connection, const QDate& from, const QDate& to,
                          bool withJobwork);

// The material on a date: packed cartons, takas in stock and work in process (movements of the
// date included), and their sum rounded to whole kilograms, a half to the even number.
struct TotalStock
{
    Money Cartons;      // P
    Money Takas;        // T
    Money UnderProcess; // U, and with jobwork also what lies with the jobworkers (J)
    Money Grand() const { return (Cartons + Takas + UnderProcess).RoundedToEven(0); }
};
TotalStock TotalStockAsOn(Connection& connection, const QDate& asOn, bool withJobwork);

// The wastage of a grand total at the percentage a box's text begins with (0 for none) and what
// is left after it.
struct Wastage
{
    Money Value;
    Money Net;
};
Wastage WastageOf(Money grand, const QString& percentText);

// A quantity as the report formulas hand it over: the shortest plain decimal text.
QString StockNumber(Money value);
