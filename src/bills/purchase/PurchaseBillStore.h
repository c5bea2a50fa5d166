// Purchase bills in the data file: the header check, reading a bill back, and save, update and
// delete, each in one transaction with the bill's lines and ledger rows, so that an error part-way
// leaves the stored bills as they were.
//
// A bill is chosen by its own Type and SrNo. A new SrNo is drawn, and the supplier's bill number
// checked, inside the writing transaction (which holds the file's write lock), so two PCs saving
// at once can neither take one number nor enter one supplier's bill twice.
#pragma once

#include "bills/common/BillStore.h"
#include "bills/purchase/PurchaseBill.h"
#include "shell/forms/RecordEntryOptions.h"

#include <QString>
#include <optional>

class Connection;

// The purchase kinds' store: tbl_PurMan, its lines and ledger rows on the bills' one skeleton.
const BillStoreOf<PurchaseBill>& PurchaseBills();

// The header check: every failed rule appends its message and MsgLineBreak. A bill with SrNo 0 is
// new; a stored one is not compared with itself.
bool ValidatePurchaseBill(Connection& connection, const PurchaseBill& bill, QString& message);

// The stored bill with its lines in line order (item names filled where the item exists).
std::optional<PurchaseBill> LoadPurchaseBill(Connection& connection, const QString& type,
                                             qlonglong srNo);

// Saves a new bill under the next SrNo of its type (set into bill.SrNo). False, with the
// messages, when the check fails; nothing is written then.
bool SavePurchaseBill(Connection& connection, PurchaseBill& bill, QString& message);

// Replaces the stored bill bill.Type / bill.SrNo: header, lines and ledger rows rewritten under
// the same SrNo; the settlements of cash and bank vouchers against it stay. False, with the
// messages, when the check fails or the bill is no longer stored.
bool UpdatePurchaseBill(Connection& connection, PurchaseBill& bill, QString& message);

// Removes the bill with its lines, ledger rows and settlements (a weaving bill's net weight taken
// back from its order). False, with "Deletion Denied..." and the first finding, when a carton of
// the purchase has left the stock, or with the message of a bill no longer stored; nothing is
// removed then.
bool DeletePurchaseBill(Connection& connection, const QString& type, qlonglong srNo,
                        QString& message);
// The same where a refusal needs no telling.
void DeletePurchaseBill(Connection& connection, const QString& type, qlonglong srNo);

// The pieces a write is made of, for the record-entry form that writes the header row itself:
// the header's columns but SrNo and Type; the lines and ledger rows (after the header); the stored
// bill's lines and ledger rows removed (before its header is rewritten or removed).
ColumnValues PurchaseBillColumns(const PurchaseBill& bill);
void WritePurchaseBillRows(Connection& connection, const PurchaseBill& bill);
void ReleasePurchaseBillRows(Connection& connection, const QString& type, qlonglong srNo);
