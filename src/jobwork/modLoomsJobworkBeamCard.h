// The jobwork beam card's work table: each beam sent to a jobworker in a period of issue challans
// with its loading and one row per taka woven from it. Shared by every user of the data file; a
// run fills it under its in-use flag (TempLoomsJobworkBeamCard of tbl_TempTablesInUse), which the
// report forms take inside the fill's transaction.
#pragma once

#include <QDate>

class Connection;

// The flag's column of tbl_TempTablesInUse.
inline constexpr const char* JobworkBeamCardFlag = "TempLoomsJobworkBeamCard";

// True unless a running program holds the work table.
bool IsJobworkBeamCardFree(Connection& connection);

// Empties the work table and fills it with the beam card rows of the issue challans dated from..to
// inclusive, numbered 1, 2, ... in beam, receipt date and taka order; EffectiveTakaNo is the taka
// number preceded by as many "0" as make it 50 characters long (a longer number stands as it is,
// a beam without takas keeps it Null). Runs inside the caller's transaction, which holds the flag.
// Returns the rows written.
int FillJobworkBeamCard(Connection& connection, const QDate& from, const QDate& to);
