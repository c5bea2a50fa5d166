// What the sale and purchase bills write alike: the header row from its columns, the ledger rows
// of a bill, the removal of a bill's rows by its own Type and SrNo, the settlements of cash and
// bank vouchers against a bill, and the small checks their validations share.
//
// A bill is always chosen by its own Type and SrNo, never by the kind a form was opened with later,
// so that a purchase and a return purchase with one SrNo never touch each other's rows.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <vector>

class Connection;

// An account-bound amount of a bill: VAT, additional VAT, TDS, sales tax, an excise duty.
struct BillTax
{
    qlonglong Code = 0; // the account; 0 when none
    double Per = 0;
    double Amt = 0;
};

// A tax or duty whose amount is 0 keeps no account and no rate.
void ClearUnusedTax(BillTax& tax);

// One ledger row of a bill (tbl_TrnMan).
struct BillLedgerRow
{
    qlonglong AccCode = 0;
    qlonglong RefAccCode = 0; // the book on the party row, the party on every other row
    double Damt = 0;
    double Camt = 0;
    QString InvoiceNo; // the bill number, on the party row only
};

// A stored header row read by column name, as both bill stores load theirs.
struct StoredRow
{
    const QVariantMap& Row;
    QString Text(const char* column) const;
    double Number(const char* column) const;
    qlonglong Code(const char* column) const;
    QDate Date(const char* column) const;
    // The columns <prefix>Code, <prefix>Per, <prefix>Amt of an account-bound amount.
    BillTax Tax(const char* prefix) const;
};

// A date stored as ISO text, or NULL when none was given; a text, or NULL when empty.
QVariant DateOrNull(const QDate& date);
QVariant TextOrNull(const QString& text);

// A date before YearStartDate or after YearEndDate (an invalid date counts as outside).
bool OutsideYear(const QDate& date);
// Appends one failed rule's message and MsgLineBreak.
void AppendFailure(QString& message, const QString& text);

// The header table of a bill kind as the bill forms' record-entry protocol keys and writes it
// (SrNo within Type, numbered last + 1). The stores write through the same table with the same
// column builders, so a bill saved, changed or deleted by a form or by a store is written alike.
// `connection` names the data file; null for the open company's.
RecordEntryOptions BillHeaderOptions(const QString& title, const QString& table,
                                     const QString& type, Connection* connection = nullptr);

// The ledger rows, in order, each dated with the bill.
void WriteBillLedger(Connection& connection, const QString& type, qlonglong srNo, const QDate& date,
                     const std::vector<BillLedgerRow>& rows);
// Deletes the rows of Type/SrNo from each table (the ledger, the lines, the header).
void DeleteBillRows(Connection& connection, const QStringList& tables, const QString& type,
                    qlonglong srNo);
// True when the header table still holds the bill.
bool BillStored(Connection& connection, const QString& table, const QString& type, qlonglong srNo);

// Settlements of cash and bank vouchers against the bill (tbl_OutStandingRecPay).
bool BillHasSettlements(Connection& connection, const QString& type, qlonglong srNo);
void DeleteBillSettlements(Connection& connection, const QString& type, qlonglong srNo);
