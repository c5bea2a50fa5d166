// Small SQL helpers of the forms. Dates are passed as QDate parameters (stored as ISO text, see
// platform/db/DbValue.h); ToDate() reads one back.
#pragma once
#include "platform/db/DbValue.h"

#include <QString>
#include <QVariantList>

class Connection;

// The next serial number: the largest `column` of `table` (among the rows `where` selects, when
// given; a condition of the program's own with ? parameters) plus 1, or 1 when there is none.
// Table and column names come from the program and are checked against the file; read it inside
// the transaction that writes the new row, so that two PCs saving at once cannot take one number.
qlonglong NextNumber(Connection& connection, const QString& table, const QString& column,
                     const QString& where = {}, const QVariantList& params = {});
