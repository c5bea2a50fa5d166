/*
 * Pairs each change of a record's row with the matching work of its fields. Rewrite and remove
 * release the fields' rows first, then touch the row, and go on to the fields only if the row was
 * there.
 */
#include "shell/forms/RecordEntryWrites.h"

#include "masters/NamedMasters.h"
#include "shell/forms/RecordEntryFields.h"
#include "shell/forms/RecordEntryTable.h"

QString RecordGoneMessage()
{
    return QStringLiteral("This Record Has Been Deleted / Does Not Exists...");
}

void InsertRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key)
{
    NamedMastersWatch named(table.Db(), table.Name());
    table.Insert(key, fields.SaveColumns());
    fields.WriteWithRecord(table.Db(), key);
    named.Check();
}

bool RewriteRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key)
{
    // The release comes before the row is known to exist, so a false return leaves it done until
    // the caller rolls back.
    fields.ReleaseWithRecord(table.Db(), key);
    NamedMastersWatch named(table.Db(), table.Name());
    if (table.Update(key, fields.SaveColumns()) == 0)
        return false;
    fields.RewriteWithRecord(table.Db(), key);
    named.Check();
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
