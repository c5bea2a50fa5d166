// The writes of the record-entry protocol: a record's row in its table and what its fields write,
// rewrite and take back with it. The form runs them inside its writing transaction; an entry
// written without its form (a whole-bill store) runs the very same steps with its own fields, so
// both leave the same rows. Each runs inside the caller's transaction on the table's file; a
// false return means the record is no longer stored, and the caller rolls back. What the writes
// store names only masters the file holds at that moment: a code of one another PC deleted since
// the form showed it throws MasterGoneError (masters/NamedMasters.h), naming the master.
#pragma once

#include <QString>
#include <QVariant>

class RecordEntryFields;
class RecordEntryTable;

// What the writes' callers say when the record is no longer stored (another PC deleted it).
QString RecordGoneMessage();

// The new row under `key`, then the fields' rows with it.
void InsertRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key);
// The fields' rows taken back, the row changed in place (columns the fields do not save, such as
// marks other entries set, stay) and the fields' rows written again.
bool RewriteRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key);
// The fields' rows taken back, the row removed, then what the fields remove with it.
bool RemoveRecord(const RecordEntryTable& table, RecordEntryFields& fields, const QVariant& key);
