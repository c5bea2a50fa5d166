// A work-table fill its report form runs a slice at a time (a year's ledger, the sale and purchase
// books): each slice is written and committed on its own, so the report can start from the first
// slices while the rest is written.
#pragma once

#include <QtGlobal>

class Connection;
class WorkTableSlices;
class QString;

class WorkTableFill
{
public:
    virtual ~WorkTableFill() = default;
    // Writes and commits the next slice; false once nothing is left to write.
    virtual bool Step() = 0;
    // Writes what is left, letting the window repaint and other PCs save between slices.
    virtual void Finish() = 0;
    // Whether any line has been written.
    virtual bool Found() const = 0;
    // Whether the lines are written in the order the form's report prints them: its first pages
    // can then be shown while the rest is written.
    virtual bool InReportOrder() const = 0;
    // The rowid after which this fill's lines stand: lines of an earlier run at or before it stay
    // in the table until the fill's last steps; -1 when there are none.
    virtual qint64 LinesAfter() const = 0;
    // The fill's lines still to come as slices a report reads in place of the table; null when
    // they are only written.
    virtual WorkTableSlices* Slices() { return nullptr; }
};

// After a slice has committed (outside a transaction of the caller's, else nothing): the window
// repaints, the run's timers (the work-table flag's renewal) run, and a PC waiting to save finds
// the file free before the next slice takes it (a waiter looks again every millisecond or few).
void PauseBetweenFillSlices(Connection& connection);

// The last line (rowid) of a work table before a fill writes its own after it; -1 when the table
// is empty. A fill leaves the last run's lines there until its own are written (LinesAfter), so
// that its first slice comes at once.
qint64 LastWorkTableLine(Connection& connection, const QString& table);

// Removes, in a transaction of its own, up to `lines` of the last run's lines (rowid up to
// `lastOld`), the first first; sets `lastOld` to -1 once none is left. False when none was left
// to remove.
bool RemoveEarlierLines(Connection& connection, const QString& table, qint64& lastOld, int lines);
