// The bodies of BillStoreOf, for the bill stores that instantiate it (one per bill kind).
#pragma once

#include "bills/common/BillRows.h"
#include "bills/common/BillStore.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "shell/forms/RecordEntryTable.h"
#include "shell/globals/Results.h"

template <class Bill>
RecordEntryOptions BillStoreOf<Bill>::HeaderOptions(const QString& type,
                                                    Connection* connection) const
{
    return BillHeaderOptions(Title, Header, type, connection);
}

template <class Bill>
bool BillStoreOf<Bill>::Save(Connection& cn, Bill& bill, QString& message) const
{
    Transaction transaction(cn);
    Bill draft = bill;
    draft.SrNo = 0;
    Normalise(draft);
    message.clear();
    if (!Validate(cn, draft, message))
        return false;
    const RecordEntryOptions options = HeaderOptions(draft.Type, &cn);
    const RecordEntryTable header(options);
    draft.SrNo = header.NextKey().toLongLong();
    header.Insert(draft.SrNo, Columns(draft));
    WriteRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

template <class Bill>
bool BillStoreOf<Bill>::Update(Connection& cn, Bill& bill, QString& message) const
{
    Transaction transaction(cn);
    Bill draft = bill;
    Normalise(draft);
    message.clear();
    if (!Validate(cn, draft, message))
        return false;
    // The header row is changed in place, as the form changes it: what only other entries write
    // on it (the cleared mark) stays.
    const RecordEntryOptions options = HeaderOptions(draft.Type, &cn);
    ReleaseRows(cn, draft.Type, draft.SrNo);
    if (RecordEntryTable(options).Update(draft.SrNo, Columns(draft)) == 0) {
        transaction.Rollback();
        message = BillGoneMessage() + MsgLineBreak;
        return false;
    }
    WriteRows(cn, draft);
    transaction.Commit();
    bill = draft;
    return true;
}

template <class Bill>
bool BillStoreOf<Bill>::Delete(Connection& cn, const QString& type, qlonglong srNo,
                               QString& message) const
{
    Transaction transaction(cn);
    message = DeleteRefusal ? DeleteRefusal(cn, type, srNo) : QString();
    if (!message.isEmpty())
        return false;
    ReleaseRows(cn, type, srNo);
    RecordEntryTable(HeaderOptions(type, &cn)).Delete(srNo);
    DeleteBillSettlements(cn, type, srNo);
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
