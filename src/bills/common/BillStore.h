// The one way a bill of any kind reaches the data file: save, update and delete, each in one
// transaction with the bill's lines, ledger rows and order quantity, so that an error part-way
// leaves the stored bills as they were. The bill forms write through the same steps: their
// record-entry hooks are the bill's record fields (BillRecordFields), which these functions run
// with the record-entry writes. A bill kind supplies only what is its own: its header
// table, its header check, its columns and the rows written after its header (lines, ledger,
// order) and taken back before the header is rewritten or removed.
//
// A new SrNo is drawn, and the header check run, inside the writing transaction (which holds the
// file's write lock), so two PCs saving at once can neither take one number nor pass one check
// twice. A bill is chosen by its own Type and SrNo.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QString>
#include <functional>
#include <optional>

class Connection;
class Recordset;

template <class Bill> struct BillStoreOf
{
    QString Title;  // the record-entry title of the header table, e.g. "Purchase Entry"
    QString Header; // the header table, e.g. "tbl_PurMan"
    // Amounts to paise and no account on a zero tax, before the check and every write.
    void (*Normalise)(Bill& bill);
    // The header check: every failed rule appends its message and MsgLineBreak.
    bool (*Validate)(Connection& connection, const Bill& bill, QString& message);
    std::optional<Bill> (*Load)(Connection& connection, const QString& type, qlonglong srNo);
    // The header's columns but SrNo and Type.
    ColumnValues (*Columns)(const Bill& bill);
    // After the header: the lines, the ledger rows and what else the bill adds.
    void (*WriteRows)(Connection& connection, const Bill& bill);
    // Before the header is rewritten or removed: the stored bill's rows taken back.
    void (*ReleaseRows)(Connection& connection, const QString& type, qlonglong srNo);
    // Why the stored bill may not be deleted, checked before the form's question and again inside
    // the deleting transaction; empty when it may. Null: every bill may be deleted.
    QString (*DeleteRefusal)(Connection& connection, const QString& type, qlonglong srNo) = nullptr;
    // The lines' table, e.g. "tbl_PurTrn" (Type and SrNo as the header's): with the header, the
    // bill as a form shows it.
    QString Lines;

    // The bill forms' header table (SrNo within Type); `connection` null for the open company's.
    RecordEntryOptions HeaderOptions(const QString& type, Connection* connection = nullptr) const;
    // A new bill under the next SrNo of its type (set into bill.SrNo). False, with the messages,
    // when the check fails or the bill names a master another PC deleted; nothing is written
    // then.
    bool Save(Connection& connection, Bill& bill, QString& message) const;
    // The stored bill bill.Type / bill.SrNo rewritten under the same SrNo; the settlements of
    // cash and bank vouchers against it stay. False, with the messages, when the check fails,
    // the bill names a master another PC deleted or the bill is no longer stored.
    bool Update(Connection& connection, Bill& bill, QString& message) const;
    // The bill removed with its rows and its settlements. False, with the refusal, when the kind
    // refuses it, or when the bill is no longer stored; nothing is removed then.
    bool Delete(Connection& connection, const QString& type, qlonglong srNo,
                QString& message) const;
};

// Adds `quantity` to the completed quantity of the order `orderNo` (a negative quantity takes it
// back); no order number, no change.
void AddToOrderQuantity(Connection& connection, const QString& orderNo, double quantity);

// The three columns <prefix>Code, <prefix>Per, <prefix>Amt of an account-bound amount.
struct BillTax;
void AddTaxColumns(ColumnValues& columns, const char* prefix, const BillTax& tax);

// The stored lines of a bill in line order, each with its item's name as ItemName (empty where
// the item was removed from the master since, or there is no item master): `read` is called on
// each line.
void ReadBillLines(Connection& connection, const QString& lineTable, const QString& type,
                   qlonglong srNo, const std::function<void(Recordset& line)>& read);
