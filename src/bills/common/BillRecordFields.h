// The record-entry fields of one bill over its kind's store: the check, the header columns and
// the rows written, rewritten, taken back and removed with the header. The bill forms hand their
// hooks to these fields with the bill their boxes hold, and the store's Save, Update and Delete
// run the record-entry writes with them, so a bill reaches the data file by one path.
#pragma once

#include "bills/common/BillRows.h"
#include "bills/common/BillStore.h"
#include "shell/forms/RecordEntryFields.h"
#include "shell/globals/Results.h"

template <class Bill> class BillRecordFields final : public RecordEntryFields
{
public:
    // `bill` is ready to be written (BillStoreOf::Normalise done); `connection` is the file the
    // check and the delete guard read.
    BillRecordFields(const BillStoreOf<Bill>& store, Connection& connection, QString type,
                     Bill bill)
        : store_(store), cn_(connection), type_(std::move(type)), bill_(std::move(bill))
    {
    }

    // The finding of the store's delete guard without its leading "Deletion Denied...", which
    // the deleting side puts in front.
    static QString DeniedPrefix() { return QStringLiteral("Deletion Denied...") + MsgLineBreak; }

    void ValidateFields(const QVariant& key, QString& message) override
    {
        store_.Validate(cn_, Keyed(key), message);
        // A new bill made from what another form showed: still as shown, or not saved.
        if (key.isNull() && bill_.MadeFrom) {
            const QString changed = bill_.MadeFrom(cn_);
            if (!changed.isEmpty())
                message += changed + MsgLineBreak;
        }
    }
    ColumnValues SaveColumns() override { return store_.Columns(bill_); }
    bool VerifyTable(const QVariant& key, QString& reasons) override
    {
        if (!store_.DeleteRefusal)
            return true;
        QString refusal = store_.DeleteRefusal(cn_, type_, key.toLongLong());
        if (refusal.isEmpty())
            return true;
        if (refusal.startsWith(DeniedPrefix()))
            refusal.remove(0, DeniedPrefix().size());
        reasons += refusal.trimmed();
        return false;
    }
    void WriteWithRecord(Connection& connection, const QVariant& key) override
    {
        store_.WriteRows(connection, Keyed(key));
    }
    void RewriteWithRecord(Connection& connection, const QVariant& key) override
    {
        store_.WriteRows(connection, Keyed(key));
    }
    void ReleaseWithRecord(Connection& connection, const QVariant& key) override
    {
        store_.ReleaseRows(connection, type_, key.toLongLong());
    }
    void DeleteWithRecord(Connection& connection, const QVariant& key) override
    {
        DeleteBillSettlements(connection, type_, key.toLongLong());
    }

    // No boxes: these fields are only written.
    void ClearFields() override {}
    void LoadFields(const QVariantMap&) override {}
    QWidget* FirstField() override { return nullptr; }

private:
    // The bill under `key` (0 for a bill not yet numbered).
    Bill Keyed(const QVariant& key) const
    {
        Bill bill = bill_;
        bill.SrNo = key.isNull() ? 0 : key.toLongLong();
        return bill;
    }

    const BillStoreOf<Bill>& store_;
    Connection& cn_;
    const QString type_;
    const Bill bill_;
};
