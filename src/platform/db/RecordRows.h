// The rows of a recordset as a grid or list binds them: field names and every row's values. The
// recordset's cursor is back on its first row afterwards.
#pragma once
#include <QList>
#include <QStringList>
#include <QVariant>

class Recordset;

struct RecordRows
{
    QStringList fieldNames;
    QList<QVariantList> records;
};

RecordRows ReadRecordRows(Recordset& recordset);
