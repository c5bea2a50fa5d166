/*
 * Lists an account's ledger rows, works out its book balances, records which rows have cleared,
 * and fills the work table for the reconciliation statement. The listing and the statement share
 * one join, so both leave out a row whose contra account is missing, unless it is a journal row. A
 * listed row goes back to StoreMark with the values it was shown with, which must still match the
 * stored ones. MarksOf and RestoreMarks work as a pair that carries a voucher's marks across a
 * rewrite of its rows.
 */
#include "vouchers/Reconciliation.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"

#include <cmath>

namespace Reconciliation {

namespace {

// The account's rows with their contra account; journal rows (contra -1) are named as such.
const QString RowsOfAccount =
    QStringLiteral(" FROM tbl_TrnMan AS T INNER JOIN tbl_AccountMaster AS A ON T.AccCode = A.Code"
                   " LEFT JOIN tbl_AccountMaster AS R ON T.RefAccCode = R.Code AND R.Code > 0"
                   " WHERE T.AccCode = ? AND (T.RefAccCode = -1 OR R.Code IS NOT NULL)");
// Relies on the aliases T and R of RowsOfAccount, so it can only be used in a query that ends with
// that text.
const QString Party =
    QStringLiteral("CASE WHEN T.RefAccCode = -1 THEN 'JOURNAL ENTRY' ELSE R.Name END");

// Whole hundredths compare exactly where doubles may not: 0.1 + 0.2 and 0.3 differ as doubles, but
// both give 30.
qlonglong Paise(double amount)
{
    return std::llround(amount * 100.0);
}

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

QList<LedgerRow> Rows(Connection& connection, qlonglong account, const QDate& from, const QDate& to)
{
    Recordset rs;
    // The placeholder for the account stands inside RowsOfAccount, ahead of the two dates, so the
    // values are bound in that order. Both dates belong to the period.
    rs.Open(QStringLiteral("SELECT T.rowid AS RowKey, T.Type, T.SrNo, T.Date, T.ChqDdNo, "
                           "T.AccCode, A.Name, T.RefAccCode, ") +
                Party +
                QStringLiteral(" AS Party, T.Damt, T.Camt, T.Reconciled, T.ReconciledDate, "
                               "T.Discr, T.BVno") +
                RowsOfAccount +
                QStringLiteral(" AND T.Date >= ? AND T.Date <= ? ORDER BY T.Date, T.rowid"),
            connection, {account, from, to});
    QList<LedgerRow> rows;
    rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        // Columns are read by position, so a column added to or moved in the SELECT shifts the
        // numbers below.
        auto f = [&](int column) { return rs.Fields(column).Value(); };
        LedgerRow row;
        row.Key = f(0).toLongLong();
        row.Type = PlainText(f(1));
        row.SrNo = f(2).toLongLong();
        row.Date = ToDate(f(3));
        row.ChqDdNo = PlainText(f(4));
        row.AccCode = f(5).toLongLong();
        row.Name = PlainText(f(6));
        row.RefAccCode = f(7).toLongLong();
        row.Party = PlainText(f(8));
        row.Damt = f(9).toDouble();
        row.Camt = f(10).toDouble();
        row.Reconciled = f(11).toLongLong() != 0;
        // A date left on a row that is not marked is ignored, so a valid date here means the row
        // is reconciled.
        row.ReconciledDate = row.Reconciled ? ToDate(f(12)) : QDate();
        row.Discr = PlainText(f(13));
        row.BVno = PlainText(f(14));
        rows << row;
    }
    return rows;
}

Balances BookBalances(Connection& connection, qlonglong account, const QDate& from, const QDate& to)
{
    // One walk of the account's rows up to the end of the period: those before it bring the
    // balance forward, the rest are the period's.
    Recordset sums;
    // A CASE without ELSE gives null for rows outside its part, and total() skips nulls. It also
    // returns 0 where sum() would return null, so an account without rows needs no special case.
    sums.Open(QStringLiteral("SELECT total(CASE WHEN Date < ? THEN Damt END), total(CASE WHEN Date "
                             "< ? THEN Camt END), total(CASE WHEN Date >= ? THEN Damt END), "
                             "total(CASE WHEN Date >= ? THEN Camt END) FROM tbl_TrnMan WHERE "
                             "AccCode = ? AND Date <= ?"),
              connection, {from, from, from, from, account, to});
    const double opening =
        connection
            .Scalar(QStringLiteral("SELECT OpBal FROM tbl_AccountMaster WHERE Code = ?"), {account})
            .toDouble();
    Balances balances;
    // Debits raise the balance and credits lower it: an opening balance of 1000 with earlier
    // debits of 300 and credits of 200 brings forward 1100. The period's own sums are kept apart
    // and are not included.
    balances.BroughtForward = opening + sums.Fields(0).toDouble() - sums.Fields(1).toDouble();
    balances.Debit = sums.Fields(2).toDouble();
    balances.Credit = sums.Fields(3).toDouble();
    return balances;
}

// Marks the row as cleared on the given date, or removes the mark when the date is invalid. The
// rowid alone is not enough, since it may by now belong to another row, so the account, voucher,
// date and amounts must also be as shown. If they are not, no row is updated and the result is
// false.
bool StoreMark(Connection& connection, const LedgerRow& shown, const QDate& clearedOn)
{
    const bool cleared = clearedOn.isValid();
    return connection.Execute(
               QStringLiteral("UPDATE tbl_TrnMan SET Reconciled = ?, ReconciledDate = ? WHERE "
                              "rowid = ? AND AccCode = ? AND Type IS ? AND SrNo IS ? AND Date = ? "
                              "AND Damt = ? AND Camt = ?"),
               {cleared ? 1 : 0, DateOrNull(clearedOn), shown.Key, shown.AccCode, shown.Type,
                shown.SrNo, shown.Date, shown.Damt, shown.Camt}) == 1;
}

// Empties the work table first, so it holds one statement at a time, and returns the number of
// rows written.
int FillStatement(Connection& connection, qlonglong account, const QDate& to, double bookBalance)
{
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempReconcillation"));
    // A row is open if it is unmarked or was cleared after the statement date. A cheque of 28
    // March cleared on 3 April is listed at 31 March but not at 30 April. A marked row without a
    // date is not listed, because comparing null with the date is never true. The book balance is
    // bound first, as its placeholder stands in the SELECT list before the account and the dates.
    const int open = connection.Execute(
        QStringLiteral(
            "INSERT INTO tbl_TempReconcillation (Date, ChqDdNo, MainCode, MainName, RefCode, "
            "RefName, Damt, Camt, Discr, BVno, DbCr, BankPartyBalance, BookBalanceText, "
            "BooksBalanceAmt) SELECT T.Date, T.ChqDdNo, T.AccCode, A.Name, T.RefAccCode, ") +
            Party +
            QStringLiteral(
                ", T.Damt, T.Camt, T.Discr, T.BVno, CASE WHEN T.Damt <> 0 THEN 'Less : Cheques "
                "Deposited but not Cleared' ELSE 'Add : Cheques Issued but not Presented' END, "
                "CASE WHEN T.Damt <> 0 THEN 'Balance as per Bank / Party' END, CASE WHEN T.Damt "
                "= 0 THEN 'Balance as per Books' END, ?") +
            RowsOfAccount +
            QStringLiteral(" AND T.Date <= ? AND (T.Reconciled = 0 OR T.ReconciledDate > ?) "
                           "ORDER BY T.Date, T.rowid"),
        {bookBalance, account, to, to});
    if (open > 0)
        return open;
    // Everything cleared: the statement still prints, the two balances alike, from one row
    // that carries the book balance and no cheque (its group and line print nothing).
    return connection.Execute(
        QStringLiteral("INSERT INTO tbl_TempReconcillation (DbCr, Damt, Camt, BookBalanceText, "
                       "BooksBalanceAmt) VALUES ('', 0, 0, 'Balance as per Books', ?)"),
        {bookBalance});
}

// Each mark is kept with its account and amounts and not its rowid, so that it can be matched to
// rows written anew.
QList<VoucherMark> MarksOf(Connection& connection, const QString& type, qlonglong srNo)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT AccCode, Damt, Camt, ReconciledDate FROM tbl_TrnMan WHERE "
                           "Type = ? AND SrNo = ? AND Reconciled <> 0 ORDER BY TrnSrno, rowid"),
            connection, {type, srNo});
    QList<VoucherMark> marks;
    for (; !rs.Eof(); rs.MoveNext())
        marks << VoucherMark{rs.Fields(QStringLiteral("AccCode")).toLongLong(),
                             rs.Fields(QStringLiteral("Damt")).toDouble(),
                             rs.Fields(QStringLiteral("Camt")).toDouble(),
                             rs.Fields(QStringLiteral("ReconciledDate")).toDate()};
    return marks;
}

// Gives the marks back to the voucher's present rows by account and amounts. A row whose account
// or amount has changed gets no mark, and marks left without a row are dropped. The list is taken
// by value, so using it up leaves the caller's copy alone.
void RestoreMarks(Connection& connection, const QString& type, qlonglong srNo,
                  QList<VoucherMark> marks)
{
    if (marks.isEmpty())
        return;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT rowid AS RowKey, AccCode, Damt, Camt FROM tbl_TrnMan WHERE "
                           "Type = ? AND SrNo = ? ORDER BY TrnSrno, rowid"),
            connection, {type, srNo});
    for (; !rs.Eof() && !marks.isEmpty(); rs.MoveNext()) {
        const qlonglong account = rs.Fields(QStringLiteral("AccCode")).toLongLong();
        const double debit = rs.Fields(QStringLiteral("Damt")).toDouble();
        const double credit = rs.Fields(QStringLiteral("Camt")).toDouble();
        for (qsizetype i = 0; i < marks.size(); ++i) {
            const VoucherMark& mark = marks[i];
            if (mark.AccCode != account || Paise(mark.Damt) != Paise(debit) ||
                Paise(mark.Camt) != Paise(credit))
                continue;
            connection.Execute(
                QStringLiteral("UPDATE tbl_TrnMan SET Reconciled = 1, "
                               "ReconciledDate = ? WHERE rowid = ?"),
                {DateOrNull(mark.ClearedOn), rs.Fields(QStringLiteral("RowKey")).Value()});
            // Each mark serves one row: with two equal rows of 500 and one mark, only the first is
            // marked. The loop has to end here, as the removal shifts the list and the reference
            // to the mark no longer holds.
            marks.removeAt(i);
            break;
        }
    }
}

} // namespace Reconciliation
