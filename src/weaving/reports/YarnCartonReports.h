// What the yarn carton reports share: the carton work table tbl_TempLoomsYarnCartonWiseBal they
// print from, refilled at each run while the run holds its flag TempLoomsYarnCartonWiseBal (taken
// with the fill and given back once the report has run, so no other run refills it meanwhile),
// the "Select Particular Item" list, their sort fields and their record selections. Names reach a
// selection only quoted.
#pragma once

#include "shell/reporting/MillReportFrame.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>

class Connection;

// The frame of a carton report: its title and date frame, the carton flag, "&Online Editing"
// disabled (the carton reports have no entry list).
MillReportSetup YarnCartonSetup(const QString& title, const QString& dateCaption);

// The work table refilled under the run's hold, inside the run's transaction.
bool FillYarnCartonReportTable(Connection& connection);

// dbcCombo1 over the item master, in the frame "Select Particular Item".
PickList* AddYarnItemList(MillReportFrame& frame,
                          const QString& caption = QStringLiteral("Select Particular Item"));

// "+{tbl_TempLoomsYarnCartonWiseBal.Column}" for each column, in order.
QStringList YarnCartonSort(std::initializer_list<const char*> columns);
// The sub-heading's order of the carton registers' three option boxes, in their order (date,
// item, carton): "  (Issue Date - Wise)", "  (Item - Wise)", "  (Carton No. - Wise)".
QString YarnCartonOrderSuffix(int sort);

// Cartons that left stock from `from` to `to`, both included: of one item and/or one department
// when given ("" for all).
QString YarnIssueSelection(const QString& item, const QString& dept, const QDate& from,
                           const QDate& to);
// Cartons received from `from` to `to`; from the first day of the year, the opening cartons (no
// purchase date) as well.
QString YarnRegisterSelection(const QString& item, const QDate& from, const QDate& to,
                              const QDate& yearStart);
// Cartons in stock at the end of `asOn` that came in from `from` on, or are opening cartons.
QString YarnStockSelection(const QString& item, const QDate& from, const QDate& asOn);
