// The patia: for each loom with production in a period, its takas date by date, with a column per
// worker of the loom holding the metres that worker wove on each taka. One build writes the three
// work tables the patia forms print: the cells (tbl_TempLoomsPatiaReport1), the sheet with each
// cell in its worker's column (tbl_TempLoomsPatiaReport) and each loom's column headings
// (tbl_TempPatiaWorkerName). Production is taken by the worker production date, whatever date a
// form shows.
#pragma once

#include <QDate>
#include <QString>

class Connection;

// The columns of a loom's sheet: workers beyond this many have cells but no column.
constexpr int kPatiaColumns = 15;

// Empties the three tables and builds the patia of [from, to] for one loom ("" for every loom),
// inside the caller's transaction. Per loom the workers are numbered 1.. in name order; only
// named workers count (an unnamed line has no column to stand in).
void BuildPatia(Connection& connection, const QDate& from, const QDate& to, const QString& loom);
