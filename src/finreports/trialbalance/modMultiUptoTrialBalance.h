// The trial balances of several companies of the year as on one date, in the open company's work
// table tbl_TempMultiTrialBalanceUpto: the open company's first, then those of the folders its
// tbl_MultiCompanyList names, in folder order. Every other company's file is opened for reading
// only and runs the open company's trial-balance query, so a file of an older build is read the
// same way and nothing of it changes.
#pragma once

#include <QDate>
#include <QStringList>

class Connection;

// Empties the work table and fills it; the caller holds the flag TempMultiTrialBalanceUpto and
// the transaction. Returns the folders whose file could not be read (missing, damaged, not a data
// file of the program); their rows are left out and the other companies are still added.
QStringList FillMultiTrialBalanceUpto(Connection& connection, const QDate& asOn);
