// The interest work table: per account, the balance at the close of each day it moved (and its
// opening balance before the first movement), the days each balance stood and the interest it
// earned at a yearly rate on a 365-day year.
#pragma once

#include <QDate>

class Connection;

struct InterestRun
{
    QDate From;
    QDate To;
    double Rate = 0;        // percent a year
    bool AllParties = true; // otherwise the multiple-selection dialog's picks
};

// Empties tbl_TempInterestCalculation and fills it; the rows written. The caller holds the
// work-table flag and the transaction.
int FillInterestCalculation(Connection& connection, const InterestRun& run);
