// Rows a report keeps for its own run in a work table that every PC of the company shares: each
// row carries the run's id (RunId) and the moment it was written (CreatedAt), the report selects
// its run's rows, and the run deletes them when it ends. So two users printing at once never see
// each other's figures, and no flag has to keep one of them waiting.
#pragma once

#include <QString>

class Connection;

// A new id, unique to one run of one report on any PC.
QString NewRunId();

// The moment written into CreatedAt.
QString RunRowStamp();

// Deletes the run's rows of `table` (a work table named by the program).
void DeleteRunRows(Connection& connection, const QString& table, const QString& runId);

// Deletes the rows of `table` left by runs that ended without their clean-up (a program that was
// killed, a PC switched off) more than a day ago.
void DeleteStaleRunRows(Connection& connection, const QString& table);
