// The records a report reads: the column names of its record source and its rows, in the order
// the source gives them. Values are QVariant; a null stays distinct from 0 and "".
#pragma once
#include <QStringList>
#include <QVariant>
#include <vector>

struct RecordTable
{
    QString sourceName; // the table, view or stored query the rows came from
    QStringList fields;
    std::vector<QVariantList> rows;

    // Index of a column by name, without regard to case; -1 when the source has no such column.
    int FieldIndex(const QString& name) const
    {
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};
