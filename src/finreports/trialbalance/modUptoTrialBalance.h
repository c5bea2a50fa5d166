// The trial balance as on a date, kept in the shared work table tbl_TempTrialBalanceUpto for the
// reports that read it (the trial balance, the on-screen trial balance, the profit and loss
// account, the balance sheet). The rows come from the stored query qry_TrialBalanceUpto; the
// work table is emptied and refilled only under its in-use flag TempTrialBalanceUpto.
//
// A report form with the flag in its ReportFormOptions calls CopyTrialBalanceUpto from its fill
// (the flag and the fill's transaction are then held by the run). Any other caller uses
// FillTrialBalanceUpto and keeps the guard it returns while it reads the table, so that no other
// user refills it under the caller's eyes:
//
//     const auto held = FillTrialBalanceUpto(dtTo->date());
//     if (!held)
//         return;          // the reason has been shown
//     ... read tbl_TempTrialBalanceUpto ...
#pragma once

#include <memory>

class Connection;
class QDate;
class QString;
class TempTableInUseGuard;

// The flag of tbl_TempTablesInUse that guards tbl_TempTrialBalanceUpto.
const QString& TrialBalanceUptoFlag();

// Replaces the rows of tbl_TempTrialBalanceUpto by the trial balance as on `asOn`, in the query's
// order. The caller holds the flag and an open transaction. False when the query listed no
// account (the table is then empty). A database error throws DbError.
bool CopyTrialBalanceUpto(Connection& connection, const QDate& asOn);

// Takes the flag, fills the table in one transaction of the open company and returns the guard,
// which still holds the flag. nullptr, after the user was told, when another user holds the flag
// ("Report In Use. Please Retry...": the table holds that user's figures, not to be shown) or
// when there is no account ("No Records Found..."). A database error throws DbError; the table is
// then as it was and the flag free.
[[nodiscard]] std::unique_ptr<TempTableInUseGuard> FillTrialBalanceUpto(const QDate& asOn);

// False when some running program holds the flag.
bool IsTrialBalanceTempFree();
