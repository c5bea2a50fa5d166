#include "shell/forms/RecordEntryWrites.h"

#include "shell/forms/RecordEntryFields.h"
#include "shell/forms/RecordEntryTable.h"

QString RecordGoneMessage()
{
    return QStringLiteral("This Record Has Been Deleted / Does Not Exists...");
}

void InsertRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key)
{
    table.Insert(key, fields.SaveColumns());
    fields.WriteWithRecord(table.Db(), key);
}

bool RewriteRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key)
{
    fields.ReleaseWithRecord(table.Db(), key);
    if (table.Update(key, fields.SaveColumns()) == 0)
        return false;
    fields.RewriteWithRecord(table.Db(), key);
    return true;
}

bool RemoveRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key)
{
    fields.ReleaseWithRecord(table.Db(), key);
    if (table.Delete(key) == 0)
        return false;
    fields.DeleteWithRecord(table.Db(), key);
    return true;
}
