// The bodies of BillStoreOf, for the bill stores that instantiate it (one per bill kind).
#pragma once

#include "bills/common/BillRecordFields.h"
#include "bills/common/BillRows.h"
#include "bills/common/BillStore.h"
#include "masters/NamedMasters.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/forms/RecordEntryTable.h"
#include "shell/forms/RecordEntryWrites.h"
#include "shell/globals/Results.h"

template <class Bill>
RecordEntryOptions BillStoreOf<Bill>::HeaderOptions(const QString& type,
                                                    Connection* connection) const
{
    RecordEntryOptions options = BillHeaderOptions(Title, Header, type, connection);
    // A bill the delete guard holds is refused before "Are You Sure..?" (and again inside the
    // deleting transaction).
    options.GuardBeforeQuestion = DeleteRefusal != nullptr;
    if (!Lines.isEmpty())
        options.LineTables = {{Lines, {}}};
    options.RecordName = QStringLiteral("Bill");
    // The mark of the outstanding screen: an update keeps it.
    options.OthersColumns = {QStringLiteral("MarkOutStandingCleared")};
    return options;
}

// Save, Update and Delete run the record-entry writes with the bill's record fields, as the bill
// forms do, inside one transaction with the new SrNo and the checks.
template <class Bill>
bool BillStoreOf<Bill>::Save(Connection& cn, Bill& bill, QString& message) const
try {
    Transaction transaction(cn);
    Bill draft = bill;
    draft.SrNo = 0;
    Normalise(draft);
    BillRecordFields<Bill> fields(*this, cn, draft.Type, draft);
    message.clear();
    fields.ValidateFields(QVariant(), message);
    if (!message.isEmpty())
        return false;
    const RecordEntryOptions options = HeaderOptions(draft.Type, &cn);
    const RecordEntryTable header(options);
    draft.SrNo = header.NextKey().toLongLong();
    InsertRecord(header, fields, draft.SrNo);
    transaction.Commit();
    bill = draft;
    return true;
} catch (const MasterGoneError& gone) {
    // Rolled back: the bill named a master another PC deleted meanwhile.
    message = gone.Text() + MsgLineBreak;
    return false;
}

template <class Bill>
bool BillStoreOf<Bill>::Update(Connection& cn, Bill& bill, QString& message) const
try {
    Transaction transaction(cn);
    Bill draft = bill;
    Normalise(draft);
    BillRecordFields<Bill> fields(*this, cn, draft.Type, draft);
    message.clear();
    fields.ValidateFields(draft.SrNo, message);
    if (!message.isEmpty())
        return false;
    // The header row is changed in place: what only other entries write on it (the cleared mark)
    // stays.
    const RecordEntryOptions options = HeaderOptions(draft.Type, &cn);
    if (!RewriteRecord(RecordEntryTable(options), fields, draft.SrNo)) {
        transaction.Rollback();
        message = RecordGoneMessage() + MsgLineBreak;
        return false;
    }
    transaction.Commit();
    bill = draft;
    return true;
} catch (const MasterGoneError& gone) {
    message = gone.Text() + MsgLineBreak;
    return false;
}

template <class Bill>
bool BillStoreOf<Bill>::Delete(Connection& cn, const QString& type, qlonglong srNo,
                               QString& message) const
{
    Transaction transaction(cn);
    // Only the delete guard and the rows taken back read the bill: an empty one will do.
    Bill none;
    none.Type = type;
    none.SrNo = srNo;
    BillRecordFields<Bill> fields(*this, cn, type, none);
    message.clear();
    QString reasons;
    if (!fields.VerifyTable(srNo, reasons)) {
        message = BillRecordFields<Bill>::DeniedPrefix() + reasons + MsgLineBreak;
        return false;
    }
    const RecordEntryOptions options = HeaderOptions(type, &cn);
    if (!RemoveRecord(RecordEntryTable(options), fields, srNo)) {
        transaction.Rollback();
        message = RecordGoneMessage() + MsgLineBreak;
        return false;
    }
    transaction.Commit();
    return true;
}

// The columns every stored bill line has, as ReadBillLines reads them: the item with its name, the
// remarks, pieces, quantity, rate and amount.
template <class Line> void ReadLineFields(Recordset& lines, Line& line)
{
    line.ItemCode = lines.Fields(QStringLiteral("ItemCode")).toLongLong();
    line.ItemName = lines.Fields(QStringLiteral("ItemName")).toString();
    line.Description = lines.Fields(QStringLiteral("Description")).toString();
    line.Pieces = lines.Fields(QStringLiteral("Pieces")).toDouble();
    line.Quantity = lines.Fields(QStringLiteral("Quantity")).toDouble();
    line.Rate = lines.Fields(QStringLiteral("Rate")).toDouble();
    line.Amount = lines.Fields(QStringLiteral("Amount")).toDouble();
}
