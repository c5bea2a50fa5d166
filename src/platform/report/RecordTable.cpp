#include "platform/report/RecordTable.h"

#include "platform/db/RowStore.h"

int RecordTable::RowCount() const
{
    return packed ? packed->Rows() : int(rows.size());
}

QVariantList RecordTable::Row(int row) const
{
    if (!packed)
        return rows[std::size_t(row)];
    QVariantList out;
    const int columns = packed->Columns();
    out.reserve(columns);
    for (int c = 0; c < columns; ++c)
        out.append(packed->Value(row, c));
    return out;
}

QVariant RecordTable::Value(int row, int column) const
{
    if (packed)
        return column >= 0 && column < packed->Columns() ? packed->Value(row, column) : QVariant();
    return rows[std::size_t(row)].value(column);
}
