// Sale bills in the data file: the header check, reading a bill back, and save, update and delete,
// each in one transaction with the bill's lines, its ledger rows and the order book's completed
// quantity, so that an error part-way leaves the stored bills as they were.
//
// A bill is chosen by its own Type and SrNo, never by the sale kind a form was opened with later.
// A new SrNo is drawn inside the writing transaction (which holds the file's write lock), so two
// PCs saving at once cannot take one number.
#pragma once

#include "bills/common/BillRows.h"
#include "bills/common/BillStore.h"
#include "bills/sale/SaleBill.h"
#include "shell/forms/RecordEntryFields.h"

#include <QString>
#include <optional>

class Connection;

// The sale kinds' store: tbl_SalMan, its lines, ledger rows and order quantity on the bills' one
// skeleton.
const BillStoreOf<SaleBill>& SaleBills();

// The header check: every failed rule appends its message and MsgLineBreak. A bill with SrNo 0 is
// new; a stored one is not compared with itself.
bool ValidateSaleBill(Connection& connection, const SaleBill& bill, QString& message);

// The stored bill with its lines in line order (item names filled where the item exists).
std::optional<SaleBill> LoadSaleBill(Connection& connection, const QString& type, qlonglong srNo);

// Saves a new bill under the next SrNo of its type (set into bill.SrNo) and adds its pieces to
// the completed quantity of the order it quotes. False, with the messages, when the check fails;
// nothing is written then.
bool SaveSaleBill(Connection& connection, SaleBill& bill, QString& message);

// Replaces the stored bill bill.Type / bill.SrNo: its old pieces are taken back from its order,
// its header, lines and ledger rows rewritten under the same SrNo, the new pieces applied. The
// settlements of cash and bank vouchers against it stay. False, with the messages, when the check
// fails or the bill is no longer stored.
bool UpdateSaleBill(Connection& connection, SaleBill& bill, QString& message);

// Removes the bill with its lines, ledger rows and settlements, and takes its pieces back from
// its order. Nothing happens when it is not stored.
void DeleteSaleBill(Connection& connection, const QString& type, qlonglong srNo);

// The pieces a write is made of, for the record-entry form that writes the header row itself:
// amounts to paise and no account on a zero tax (before the check and the write); the header's
// columns but SrNo and Type; the lines and ledger rows with the pieces added to the order (after
// the header); the stored bill's pieces taken back and its lines and ledger rows removed (before
// its header is rewritten or removed). The settlements and the gone message are every bill's
// (bills/common/BillRows.h).
void NormaliseSaleBill(SaleBill& bill);
ColumnValues SaleBillColumns(const SaleBill& bill);
void WriteSaleBillRows(Connection& connection, const SaleBill& bill);
void ReleaseSaleBillRows(Connection& connection, const QString& type, qlonglong srNo);
