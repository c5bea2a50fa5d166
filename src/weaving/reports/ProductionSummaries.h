// The fills of the production summaries computed in code: the metres of each worker on each taka
// (tbl_TempLoomsWorkerTakaWiseTotals) and the daily production with its running total and
// averages (tbl_TempLoomsDailyProductionSummary). Both read the worker lines of
// qry_LoomsProductionEntryReport by their production date, and run inside the caller's
// transaction.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// A filter on one column of the worker lines ("FirmName", "GreyName", "LoomName", "TakaNo",
// "WorkerName"); an empty name filters nothing.
struct ProductionFilter
{
    const char* Column = "FirmName";
    QString Name;
};

// One row per firm, grey, loom, taka and worker with the worker's metres on the taka in [from, to].
void FillWorkerTakaWiseTotals(Connection& connection, const QDate& from, const QDate& to,
                              const ProductionFilter& filter);

// One row per production day of [from, to]: the metres of the earlier days, the day's, the total
// so far, the average per production day so far ("#0.000") and 30 times that average as written.
// The running total is carried exactly.
void FillDailyProductionSummary(Connection& connection, const QDate& from, const QDate& to,
                                const ProductionFilter& filter);
