/*
 * Sends each read to the packed store when `packed` is set and to `rows` otherwise; row numbers
 * are not checked here, so callers keep them below RowCount().
 */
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
    return packed->RowValues(row);
}

void RecordTable::ReadRow(int row, QVariantList* out, qsizetype more, RowTexts* texts) const
{
    if (packed)
        packed->RowValues(row, out, more, texts);
    else
        *out = rows[std::size_t(row)];
}

QVariant RecordTable::Value(int row, int column) const
{
    // The column is checked here for packed rows; for `rows`, QVariantList::value gives the null
    // itself.
    if (packed)
        return column >= 0 && column < packed->Columns() ? packed->ValueAt(row, column)
                                                         : QVariant();
    return rows[std::size_t(row)].value(column);
}
