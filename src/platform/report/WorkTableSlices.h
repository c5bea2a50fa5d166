// A work table's lines given a slice at a time by the statement that would have written them, for
// a report over that table to read in its place (PackedReportSource::ReadSlicesOf): the same lines
// with no table written and read back.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

class WorkTableSlices
{
public:
    virtual ~WorkTableSlices() = default;
    // The work table the lines stand for.
    virtual QString Table() const = 0;
    // From now on the lines still to come are not written into the table but made ready, a slice
    // at a time, for TakeSlice. `read` names the columns the report reads (none: every one).
    virtual void GiveSlices(const QStringList& read) = 0;
    // The slice made ready and not taken yet: a SELECT giving its lines as the table would hold
    // them (the table's every column by name, in the table's order; Null in a column the report
    // does not read) in the order they would be written, and its parameter values; false when
    // none is ready.
    virtual bool TakeSlice(QString& sql, QVariantMap& params) = 0;
    // The lines the slice taken last gave, once it has been read to its end.
    virtual void SliceRead(int lines) = 0;
};
