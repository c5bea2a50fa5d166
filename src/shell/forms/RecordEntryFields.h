// What a record-entry form supplies to the shared protocol: its boxes, their checks and the
// columns they load and save. The protocol does the buttons, questions, moves and writes.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Connection;
class QWidget;

using ColumnValues = QList<QPair<QString, QVariant>>;

class RecordEntryFields
{
public:
    virtual ~RecordEntryFields() = default;

    // New record: clear the field boxes (the protocol clears the key box) and put the defaults in.
    virtual void ClearFields() = 0;
    // Show a stored row (the protocol fills the key box).
    virtual void LoadFields(const QVariantMap& row) = 0;
    // Append one line per failed rule, each followed by MsgLineBreak. `key` is the shown key, or
    // null for a new record.
    virtual void ValidateFields(const QVariant& key, QString& message) = 0;
    // The columns written by Save and Update from the boxes, key excluded; text trimmed.
    virtual ColumnValues SaveColumns() = 0;
    // Delete guard: false when another table uses the record; reasons may be appended (one line
    // each) for the forms that list them.
    virtual bool VerifyTable(const QVariant& key, QString& reasons)
    {
        Q_UNUSED(key);
        Q_UNUSED(reasons);
        return true;
    }
    // Rows that live and die with the record, written in the same transaction.
    virtual void WriteWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    virtual void DeleteWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    // After a stored save (browse state set) and a stored update.
    virtual void AfterSave() {}
    virtual void AfterUpdate() {}
    // The field New moves the focus to.
    virtual QWidget* FirstField() = 0;
};
