// The two-column balance sheet of a run: row k of tbl_TempTFormatBalanceSheet holds the k-th
// debit-balance account of qry_BalanceSheetFinalDetailedReport (in group print order) on the left
// and the k-th credit-balance account on the right; there are as many rows as the query has, so
// the rows after the longer side hold their row number only.
#pragma once

#include <QString>

class Connection;

// Replaces the run's rows (and deletes those of runs that ended more than a day ago without their
// clean-up). The caller holds the trial balance it reads and the transaction.
void FillTFormatBalanceSheet(Connection& connection, const QString& runId);
