// What a record-entry form supplies to the shared protocol: its boxes, their checks and the
// columns they load and save. The protocol does the buttons, questions, moves and writes.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Connection;
class QWidget;

class RecordEntryFields
{
public:
    virtual ~RecordEntryFields() = default;

    // New record: clear the field boxes (the protocol clears the key box) and put the defaults in.
    virtual void ClearFields() = 0;
    // Show a stored row (the protocol fills the key box).
    virtual void LoadFields(const QVariantMap& row) = 0;
    // Append one line per failed rule, each followed by MsgLineBreak. `key` is the shown key, or
    // null for a new record. Save and Update run it again inside their writing transaction, so a
    // rule that reads other rows (a name used twice) holds at the moment of writing.
    virtual void ValidateFields(const QVariant& key, QString& message) = 0;
    // The columns written by Save and Update from the boxes, key excluded; text trimmed.
    virtual ColumnValues SaveColumns() = 0;
    // Delete guard, run inside the deleting transaction: false when another table uses the record;
    // reasons may be appended (one line each) for the forms that list them.
    virtual bool VerifyTable(const QVariant& key, QString& reasons)
    {
        Q_UNUSED(key);
        Q_UNUSED(reasons);
        return true;
    }
    // Rows that live and die with the record, written in the same transaction as the record.
    virtual void WriteWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    // Update: rewrites the record's dependent rows (a bill's lines and ledger rows) in the
    // update's own transaction, after the record itself.
    virtual void RewriteWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    // Update and Delete: lets go of what the stored record holds elsewhere (a bill's lines and
    // ledger rows, the quantity it took from an order), inside the writing transaction and before
    // the record itself is rewritten or removed, while it still reads as stored.
    virtual void ReleaseWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    virtual void DeleteWithRecord(Connection& connection, const QVariant& key)
    {
        Q_UNUSED(connection);
        Q_UNUSED(key);
    }
    // A further question of the form's own after the protocol's "Are You Sure..?" (receipts
    // against a bill); false stops the update or delete. Asked before the writing transaction.
    virtual bool ConfirmUpdate(const QVariant& key)
    {
        Q_UNUSED(key);
        return true;
    }
    virtual bool ConfirmDelete(const QVariant& key)
    {
        Q_UNUSED(key);
        return true;
    }
    // Asked before Save (`adding`) or Update (of `key`) opens its transaction, after the form's
    // rules have passed for an update: a password or a confirmation of the form's own. False stops
    // the write with no further message (the form has said why).
    virtual bool AuthoriseWrite(bool adding, const QVariant& key)
    {
        Q_UNUSED(adding);
        Q_UNUSED(key);
        return true;
    }
    // A save whose transaction did not commit after WriteWithRecord ran: undo what that wrote
    // outside the data file (a company's folder).
    virtual void SaveFailed(const QVariant& key) { Q_UNUSED(key); }
    // After a stored save (browse state set) and a stored update.
    virtual void AfterSave() {}
    virtual void AfterUpdate() {}
    // The field New moves the focus to.
    virtual QWidget* FirstField() = 0;
    // Where the focus goes after a stored save: nullptr for the New button.
    virtual QWidget* FocusAfterSave() { return nullptr; }
    // After a refused Save or Update, once its message is closed: the control the refusal's first
    // finding names (brought into view, the box the user corrects next), or nullptr to leave the
    // focus where it was.
    virtual QWidget* FocusAfterRefusal(const QString& refusal)
    {
        Q_UNUSED(refusal);
        return nullptr;
    }
};
