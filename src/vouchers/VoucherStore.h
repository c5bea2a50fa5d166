// Vouchers of the ledger: a voucher is every tbl_TrnMan row of one Type and SrNo, and it has no
// header table. Cash, bank and journal vouchers all keep their rows through this store, so that
// each is written the same way:
//
// - one transaction per write, the new SrNo drawn inside it (the last SrNo of the Type + 1), so
//   two PCs saving at once cannot take one number;
// - TrnSrno 1, 2, 3 ... in the order the rows are given, so a voucher's rows read back in the
//   order they were written and the row with TrnSrno 1 stands for the voucher;
// - the debits of a voucher equal its credits, to the paisa, or nothing is written.
//
// The voucher forms are record-entry forms over tbl_TrnMan (VoucherEntryOptions): the protocol
// writes the row with TrnSrno 1 from VoucherRowColumns and the form writes the rest with
// WriteVoucherRows inside the same transaction.
#pragma once

#include "shell/forms/RecordEntryOptions.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Connection;

struct VoucherRow
{
    qlonglong AccCode = 0;
    qlonglong RefAccCode = 0; // the contra account
    double Damt = 0;
    double Camt = 0;
    QString ChqDdNo;
    QString Discr;
    QString BVno;
};

struct Voucher
{
    QString Type;
    qlonglong SrNo = 0; // 0 until the voucher is stored
    QDate Date;
    std::vector<VoucherRow> Rows; // TrnSrno 1, 2, ... in this order
};

// Amounts in paise, codes and texts trimmed: what is written.
void NormaliseVoucher(Voucher& voucher);
// Debits equal credits, to the paisa.
bool VoucherBalances(const Voucher& voucher);
// The text when they do not.
QString VoucherNotBalancedMessage();

// The record-entry options of a voucher form over tbl_TrnMan: one key (SrNo) per voucher of the
// Type, read from its row with TrnSrno 1; numbered last + 1; a declined delete says nothing.
RecordEntryOptions VoucherEntryOptions(const QString& type, const QString& title);

// The columns of row `index` (TrnSrno index + 1) but Type and SrNo; a row written is not yet
// cleared by the bank.
ColumnValues VoucherRowColumns(const Voucher& voucher, std::size_t index);
// Writes rows `first` .. last under voucher.Type and voucher.SrNo, after checking that the whole
// voucher balances (throws DbError otherwise, so the caller's transaction is rolled back).
void WriteVoucherRows(Connection& connection, const Voucher& voucher, std::size_t first = 0);
// Removes every row of the voucher but its row with TrnSrno 1 (the record-entry protocol
// rewrites or removes that one itself).
void ReleaseVoucherRows(Connection& connection, const QString& type, qlonglong srNo);

// The next SrNo of the Type; read it inside the writing transaction.
qlonglong NextVoucherNumber(Connection& connection, const QString& type);
// The stored voucher with its rows in TrnSrno order, or nothing when it has no row.
std::optional<Voucher> LoadVoucher(Connection& connection, const QString& type, qlonglong srNo);

// Whole writes, each one transaction. Save numbers the voucher (voucher.SrNo set); Replace
// rewrites it under its own SrNo (a row that is still the same entry keeps the bank's clearing
// mark) and is false when it is no longer stored. Both throw DbError
// for a voucher that does not balance, and MasterGoneError for one naming an account another PC
// deleted, writing nothing.
void SaveVoucher(Connection& connection, Voucher& voucher);
bool ReplaceVoucher(Connection& connection, Voucher& voucher);
void DeleteVoucher(Connection& connection, const QString& type, qlonglong srNo);
