/*
 * Reads and writes vouchers as groups of tbl_TrnMan rows that share Type and SrNo. The
 * whole-voucher writes work on a normalised copy inside a transaction and hand that copy back to
 * the caller after the commit, so a failed write leaves the caller's voucher as it was. Saving and
 * replacing both go through WriteVoucherRows, which refuses a voucher that does not balance before
 * it inserts a row. The record-entry forms use the smaller steps instead, within a transaction of
 * their own. VoucherRowColumns is the one place that maps a row to its columns.
 */
#include "vouchers/VoucherStore.h"

#include "masters/NamedMasters.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/NumberFormat.h"
#include "vouchers/Reconciliation.h"

#include <QStringList>

namespace {

const QString kTable = QStringLiteral("tbl_TrnMan");

qlonglong Paise(double amount)
{
    return qRound64(amount * 100);
}

// Cuts an amount to two decimals by writing it as text and reading it back. The unit does not
// change: the result is still the amount itself, not a count of paise as Paise gives.
double ToPaise(double amount)
{
    return ValueOfText(FormatNumber(amount, 2));
}

void InsertRow(Connection& cn, const Voucher& voucher, std::size_t index)
{
    QStringList names{QStringLiteral("Type"), QStringLiteral("SrNo")};
    QVariantList values{voucher.Type, voucher.SrNo};
    // Names and values grow in step, since each question mark takes the value at the same
    // position. With Type and SrNo in front of the eleven columns of VoucherRowColumns there are
    // thirteen of each.
    for (const auto& [name, value] : VoucherRowColumns(voucher, index)) {
        names << name;
        values << value;
    }
    QStringList marks;
    marks.fill(QStringLiteral("?"), names.size());
    cn.Execute(QStringLiteral("INSERT INTO tbl_TrnMan (%1) VALUES (%2)")
                   .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

// Removes the whole voucher, its row with TrnSrno 1 included, unlike ReleaseVoucherRows. It opens
// no transaction; the caller must hold one.
void DeleteRows(Connection& cn, const QString& type, qlonglong srNo)
{
    cn.Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?"), {type, srNo});
}

} // namespace

void NormaliseVoucher(Voucher& voucher)
{
    voucher.Type = voucher.Type.trimmed();
    for (VoucherRow& row : voucher.Rows) {
        row.Damt = ToPaise(row.Damt);
        row.Camt = ToPaise(row.Camt);
        row.ChqDdNo = row.ChqDdNo.trimmed();
        row.Discr = row.Discr.trimmed();
        row.BVno = row.BVno.trimmed();
    }
}

// Each amount is rounded to paise before it is added, so the check agrees with the two decimals
// NormaliseVoucher leaves in the rows. A voucher without rows gives 0 on both sides and counts as
// balanced.
bool VoucherBalances(const Voucher& voucher)
{
    qlonglong debits = 0;
    qlonglong credits = 0;
    for (const VoucherRow& row : voucher.Rows) {
        debits += Paise(row.Damt);
        credits += Paise(row.Camt);
    }
    return debits == credits;
}

QString VoucherNotBalancedMessage()
{
    return QStringLiteral("Debit And Credit Totals Of The Voucher Are Not Equal...");
}

RecordEntryOptions VoucherEntryOptions(const QString& type, const QString& title)
{
    RecordEntryOptions options;
    options.Title = title;
    options.Table = kTable;
    options.KeyColumn = QStringLiteral("SrNo");
    // SrNo is counted separately for each Type, so the number alone does not identify a voucher;
    // the scope supplies the other half of the key.
    options.Scope = {qMakePair(QStringLiteral("Type"), QVariant(type))};
    // Every voucher has exactly one row with TrnSrno 1: it stands for the voucher in the moves.
    options.Where = QStringLiteral("TrnSrno = 1");
    options.Declined = DeclinedDelete::Silent;
    options.Key = KeyRule::NextFromOne;
    // The voucher as shown is every row of it, the first one's included.
    options.LineTables = {{kTable, {}}};
    // The bank's clearing marks: an update keeps those of the rows it writes again unchanged.
    options.OthersColumns = {QStringLiteral("Reconciled"), QStringLiteral("ReconciledDate")};
    options.RecordName = QStringLiteral("Voucher");
    return options;
}

ColumnValues VoucherRowColumns(const Voucher& voucher, std::size_t index)
{
    const VoucherRow& row = voucher.Rows.at(index);
    // An empty text is stored as NULL, not as an empty string.
    auto textOrNull = [](const QString& text) {
        return text.isEmpty() ? QVariant() : QVariant(text);
    };
    ColumnValues c;
    // The index counts from 0 and TrnSrno from 1, so row 0 becomes the row that stands for the
    // voucher. An index past the last row makes at() above throw.
    c << qMakePair(QStringLiteral("TrnSrno"), QVariant(qlonglong(index) + 1))
      << qMakePair(QStringLiteral("Date"),
                   voucher.Date.isValid() ? QVariant(voucher.Date) : QVariant())
      << qMakePair(QStringLiteral("AccCode"), QVariant(row.AccCode))
      << qMakePair(QStringLiteral("RefAccCode"), QVariant(row.RefAccCode))
      << qMakePair(QStringLiteral("Damt"), QVariant(row.Damt))
      << qMakePair(QStringLiteral("Camt"), QVariant(row.Camt))
      << qMakePair(QStringLiteral("ChqDdNo"), textOrNull(row.ChqDdNo))
      << qMakePair(QStringLiteral("Discr"), textOrNull(row.Discr))
      << qMakePair(QStringLiteral("BVno"), textOrNull(row.BVno))
      << qMakePair(QStringLiteral("Reconciled"), QVariant(0))
      << qMakePair(QStringLiteral("ReconciledDate"), QVariant());
    return c;
}

void WriteVoucherRows(Connection& cn, const Voucher& voucher, std::size_t first)
{
    // The check covers all rows even when `first` skips some. With first = 1 the loop starts at
    // TrnSrno 2, yet the row the protocol writes itself still counts in the totals.
    if (!VoucherBalances(voucher))
        throw DbError(VoucherNotBalancedMessage());
    for (std::size_t i = first; i < voucher.Rows.size(); ++i)
        InsertRow(cn, voucher, i);
}

void ReleaseVoucherRows(Connection& cn, const QString& type, qlonglong srNo)
{
    // The NULL test is needed because in SQL a NULL compared with <> 1 is not true: without it,
    // rows that have no TrnSrno would be left behind.
    cn.Execute(QStringLiteral("DELETE FROM tbl_TrnMan WHERE Type = ? AND SrNo = ? AND "
                              "(TrnSrno IS NULL OR TrnSrno <> 1)"),
               {type, srNo});
}

qlonglong NextVoucherNumber(Connection& cn, const QString& type)
{
    return NextNumber(cn, kTable, QStringLiteral("SrNo"), QStringLiteral("Type = ?"), {type});
}

std::optional<Voucher> LoadVoucher(Connection& cn, const QString& type, qlonglong srNo)
{
    Recordset rs;
    // Rows that share a TrnSrno (written before it was numbered row by row) keep the order they
    // were written in.
    rs.Open(QStringLiteral("SELECT * FROM tbl_TrnMan WHERE Type = ? AND SrNo = ? "
                           "ORDER BY TrnSrno, rowid"),
            cn, {type, srNo});
    if (rs.Eof())
        return std::nullopt;
    Voucher voucher;
    voucher.Type = type;
    voucher.SrNo = srNo;
    // The date is repeated on each row of a voucher; the first row's is taken for the whole.
    voucher.Date = ToDate(rs.Fields(QStringLiteral("Date")).Value());
    for (; !rs.Eof(); rs.MoveNext()) {
        VoucherRow row;
        row.AccCode = rs.Fields(QStringLiteral("AccCode")).Value().toLongLong();
        row.RefAccCode = rs.Fields(QStringLiteral("RefAccCode")).Value().toLongLong();
        row.Damt = rs.Fields(QStringLiteral("Damt")).Value().toDouble();
        row.Camt = rs.Fields(QStringLiteral("Camt")).Value().toDouble();
        row.ChqDdNo = PlainText(rs.Fields(QStringLiteral("ChqDdNo")).Value());
        row.Discr = PlainText(rs.Fields(QStringLiteral("Discr")).Value());
        row.BVno = PlainText(rs.Fields(QStringLiteral("BVno")).Value());
        voucher.Rows.push_back(row);
    }
    return voucher;
}

void SaveVoucher(Connection& cn, Voucher& voucher)
{
    // Work goes on in a copy: if anything below throws, the caller's voucher keeps its old number
    // and texts.
    Voucher draft = voucher;
    NormaliseVoucher(draft);
    Transaction transaction(cn);
    // The watch is set up before the insert and checked before the commit, so an account that has
    // gone raises its error while the rows can still be rolled back.
    NamedMastersWatch named(cn, QStringLiteral("tbl_TrnMan"));
    draft.SrNo = NextVoucherNumber(cn, draft.Type);
    WriteVoucherRows(cn, draft);
    named.Check();
    transaction.Commit();
    voucher = draft;
}

bool ReplaceVoucher(Connection& cn, Voucher& voucher)
{
    Voucher draft = voucher;
    NormaliseVoucher(draft);
    Transaction transaction(cn);
    // Another PC may have deleted the voucher meanwhile. Returning here leaves the transaction
    // uncommitted and the caller's voucher unchanged, and avoids bringing the deleted voucher
    // back.
    if (!AnyRow(cn, QStringLiteral("SELECT 1 FROM tbl_TrnMan WHERE Type = ? AND SrNo = ?"),
                {draft.Type, draft.SrNo}))
        return false;
    // Has to be read before the delete, because the marks stand in the rows about to be removed.
    // The new rows are written as not reconciled, and RestoreMarks puts the marks back afterwards.
    const QList<Reconciliation::VoucherMark> marks =
        Reconciliation::MarksOf(cn, draft.Type, draft.SrNo);
    DeleteRows(cn, draft.Type, draft.SrNo);
    NamedMastersWatch named(cn, QStringLiteral("tbl_TrnMan"));
    WriteVoucherRows(cn, draft);
    named.Check();
    Reconciliation::RestoreMarks(cn, draft.Type, draft.SrNo, marks);
    transaction.Commit();
    voucher = draft;
    return true;
}

// A voucher that is no longer stored is no error: the delete then matches no rows.
void DeleteVoucher(Connection& cn, const QString& type, qlonglong srNo)
{
    Transaction transaction(cn);
    DeleteRows(cn, type, srNo);
    transaction.Commit();
}
