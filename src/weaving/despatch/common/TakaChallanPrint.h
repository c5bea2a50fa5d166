// The small-format taka challan: the challan's lines side by side in sets of twelve. The k-th
// stored line of the range (by challan and line number) goes to printed row ((k - 1) mod 12) + 1
// in set ceil(k / 12), so a challan whose line numbers have gaps prints every taka once.
#pragma once

#include <QString>

class Connection;

// Which challans the serial numbers name: those that took their takas from stock, or those of
// takas despatched without stock (a table pair of its own, numbered on its own).
enum class TakaChallanBook
{
    WithStock,
    WithOutStock
};

// The stored lines of the challans fromSrNo..toSrNo.
int TakaChallanLineCount(Connection& connection, qlonglong fromSrNo, qlonglong toSrNo,
                         TakaChallanBook book = TakaChallanBook::WithStock);

// The report file for that many takas ("118.rpt", "253.rpt", "254.rpt"); empty when none fits
// (no taka, or more than 48).
QString SmallFormatReportFile(int takas);

// Empties tbl_TempLoomsChallanPtg and fills it with the range's lines; returns the number of lines
// laid out (at most 48).
int FillTakaChallanPrint(Connection& connection, qlonglong fromSrNo, qlonglong toSrNo,
                         TakaChallanBook book = TakaChallanBook::WithStock);
