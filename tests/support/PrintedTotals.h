// The rule every report keeps: a printed total of a column is the sum of the printed lines it
// stands under, in money, metres, kilograms and counts alike. Read from the laid-out pages as a
// user reads them (support/PrintedPage), in whole units of the column's last decimal (paise,
// grams, centimetres, takas): a group's sums line against the printed lines just above it (the
// last lines read, as many as its group printed: whichever number of them it adds, a total of
// unrounded values adds none of them), the report's totals (and a sum its footer prints under a
// column) against every line. A summary report's group lines are its lines, told from the totals
// around them by their captions. The columns read are those printed to fixed decimals ("#0",
// "#0.00", "#0.000", "#0.0000", or with their side, "#0.00 Dr/Cr") whose sums the report file
// prints (a column's total, a group's sums, a {Sum(Column)} under it).
#pragma once

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"

#include <QStringList>

// What stands apart, one text a total: "page 1, Grand Total : Amount prints 706.76, its lines add
// to 706.77", "page 1, Grand Total : Should Be prints 18.405, its lines add to 18.404"; empty when
// every printed total adds its lines. `totalsChecked`, when given, counts the totals read.
QStringList TotalsApartFromTheirLines(const LaidOutReport& report, int* totalsChecked = nullptr);

// True when the report file prints a total the census reads over lines it adds: a column's total
// or a group's sums printed to fixed decimals (in a summary, the sums of a group around its
// lines). A census over the file must read a total of it.
bool PrintsTotalsOverLines(const ReportDefinition& def);
