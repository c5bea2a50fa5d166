/*
 * Copies the rows out by walking the recordset's own cursor, so an edit pending when there are
 * rows is saved by the first move.
 */
#include "platform/db/RecordRows.h"

#include "platform/db/Recordset.h"

RecordRows ReadRecordRows(Recordset& recordset)
{
    RecordRows rows;
    for (int f = 0; f < recordset.FieldCount(); ++f)
        rows.fieldNames << recordset.FieldName(f);
    // With no rows, the field names are still given.
    if (recordset.RecordCount() == 0)
        return rows;
    recordset.MoveFirst();
    for (; !recordset.Eof(); recordset.MoveNext()) {
        QVariantList values;
        values.reserve(rows.fieldNames.size());
        for (int f = 0; f < recordset.FieldCount(); ++f)
            values << recordset.Fields(f).Value();
        rows.records << values;
    }
    recordset.MoveFirst();
    return rows;
}
