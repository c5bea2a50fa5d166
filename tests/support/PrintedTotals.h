// The rule every report keeps: a printed total of a money column is the sum of the printed lines
// it stands under. Read from the laid-out pages as a user reads them (support/PrintedPage), in
// whole paise: a group's sums line against the printed lines just above it (the last lines read,
// as many as its group printed: whichever number of them it adds, a total of unrounded values
// adds none of them), the report's totals (and a sum its footer prints under a column) against
// every line. A summary report's group lines are its lines, told from the totals around them by
// their captions. The money columns are those printed to the paisa ("#0.00", or with their side,
// "#0.00 Dr/Cr") whose sums the report file prints (a column's total, a group's sums, a
// {Sum(Column)} under it).
#pragma once

#include "platform/report/ReportLayout.h"

#include <QStringList>

// What stands apart, one text a total: "page 1, Grand Total : Amount prints 706.76, its lines add
// to 706.77"; empty when every printed total adds its lines. `totalsChecked`, when given, counts
// the totals read.
QStringList TotalsApartFromTheirLines(const LaidOutReport& report, int* totalsChecked = nullptr);
