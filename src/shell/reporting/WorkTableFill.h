// A work-table fill its report form runs a slice at a time (a year's ledger): each slice is
// written and committed on its own, so the report can start from the first slices while the rest
// is written.
#pragma once

#include <QtGlobal>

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
};
