// The records a report reads: the column names of its record source and its rows, in the order
// the source gives them. Values are QVariant; a null stays distinct from 0 and "".
//
// Rows read from a data file stay packed as the recordset keeps them (`packed`), a few bytes a
// value; rows given as values (`rows`) serve small sources built in memory. The engine reads both
// through RowCount, Row and Value, which several threads may call at once (a report counts its
// pages in the background while its first page is shown).
#pragma once
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class RowStore;
class RowTexts;

struct RecordTable
{
    QString sourceName; // the table, view or stored query the rows came from
    QStringList fields;
    std::vector<QVariantList> rows;
    std::shared_ptr<const RowStore> packed; // when set, the rows (and `rows` is empty)

    int RowCount() const;
    // Row `row` as values, one per field.
    QVariantList Row(int row) const;
    // The same into `out`, whose room is kept for the next row, with room for `more` values after
    // the row's; packed texts read as the reader's `texts` keeps them, when given.
    void ReadRow(int row, QVariantList* out, qsizetype more, RowTexts* texts = nullptr) const;
    // One value; a null for a column the row lacks.
    QVariant Value(int row, int column) const;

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
