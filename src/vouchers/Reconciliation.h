// Bank reconciliation over the ledger: the rows of one account in a period with their contra
// account's name, the account's book balances, the clearing marks (Reconciled, ReconciledDate) set
// and taken off one ledger row at a time, and the statement of what the bank had not cleared at the
// end of the period.
//
// Journal rows carry the contra account -1, which names no account: they read as "JOURNAL ENTRY"
// through the query itself, so the account master is never touched to run it. A row whose contra
// account is gone (the account's opening placeholder row among them) is not listed.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Connection;

namespace Reconciliation {

struct LedgerRow
{
    qint64 Key = 0; // the ledger row's own key (its rowid)
    QString Type;
    qlonglong SrNo = 0;
    QDate Date;
    QString ChqDdNo;
    qlonglong AccCode = 0;
    QString Name;
    qlonglong RefAccCode = 0;
    QString Party;
    double Damt = 0;
    double Camt = 0;
    bool Reconciled = false;
    QDate ReconciledDate; // invalid when not reconciled
    QString Discr;
    QString BVno;
};

// The account's rows dated in the period, in date order.
QList<LedgerRow> Rows(Connection& connection, qlonglong account, const QDate& from,
                      const QDate& to);

// Book balances of the account: every row counts, reconciled or not.
struct Balances
{
    double BroughtForward = 0; // opening balance + debits - credits before the period
    double Debit = 0;          // debits of the period
    double Credit = 0;         // credits of the period
    double Current() const { return BroughtForward + Debit - Credit; }
};
Balances BookBalances(Connection& connection, qlonglong account, const QDate& from,
                      const QDate& to);

// Marks the ledger row cleared on `clearedOn`, or not cleared when it is invalid. The row must
// still be the one shown (`shown`: same key, account, voucher, date and amounts); false when it is
// not (changed or deleted since), and nothing is stored.
bool StoreMark(Connection& connection, const LedgerRow& shown, const QDate& clearedOn);

// Fills tbl_TempReconcillation with the account's rows up to `to` that the bank had not cleared
// by then (never marked, or marked after `to`), whatever their date before the period, headed as
// deposits not cleared (debits) or cheques not presented (credits), each with the book balance.
// With nothing uncleared it writes one row of the book balance alone (DbCr empty), so that the
// statement of a fully reconciled account still prints. Returns the number of rows written.
int FillStatement(Connection& connection, qlonglong account, const QDate& to, double bookBalance);

// The clearing marks of a voucher's rows, carried across a rewrite of the voucher: an update
// deletes and writes its rows again, and a row that is still the same entry (same account and
// amounts) stays cleared on the date the bank cleared it.
struct VoucherMark
{
    qlonglong AccCode = 0;
    double Damt = 0;
    double Camt = 0;
    QDate ClearedOn;
};
QList<VoucherMark> MarksOf(Connection& connection, const QString& type, qlonglong srNo);
// Gives each row of the rewritten voucher the mark of an old row of the same account and amounts,
// each old mark once, in row order.
void RestoreMarks(Connection& connection, const QString& type, qlonglong srNo,
                  QList<VoucherMark> marks);

} // namespace Reconciliation
