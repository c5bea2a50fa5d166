/*
 * Holds the database steps and small value rules that the bill kinds share. Writers turn empty
 * dates and texts into NULL, then insert ledger rows or delete rows by Type and SrNo; readers go
 * through StoredRow, which converts a loaded row's columns by name. No function here opens a
 * transaction, so several of these steps stand or fall together only inside one the caller has
 * opened.
 */
#include "bills/common/BillRows.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

namespace {

// The eight placeholders are filled by position from the list in WriteBillLedger, so both must
// change together.
const QString kInsertLedger = QStringLiteral(
    "INSERT INTO tbl_TrnMan (SrNo, Type, Date, AccCode, RefAccCode, Damt, Camt, InvoiceNo) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

} // namespace

void ClearUnusedTax(BillTax& tax)
{
    // The comparison is exact, so the amount should be rounded beforehand: 0.004 would still keep
    // its account and rate.
    if (tax.Amt == 0) {
        tax.Code = 0;
        tax.Per = 0;
    }
}

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool OutsideYear(const QDate& date)
{
    // Both end days belong to the year. The validity test comes first so that a missing date is
    // reported as outside.
    return !date.isValid() || date < YearStartDate || date > YearEndDate;
}

void AppendFailure(QString& message, const QString& text)
{
    message += text + MsgLineBreak;
}

RecordEntryOptions BillHeaderOptions(const QString& title, const QString& table,
                                     const QString& type, Connection* connection)
{
    RecordEntryOptions options;
    options.Title = title;
    options.Table = table;
    options.KeyColumn = QStringLiteral("SrNo");
    // Limits the key to one Type, so the same SrNo may occur once under each type.
    options.Scope = {{QStringLiteral("Type"), type}};
    options.Nav = Navigation::WholeTable;
    options.Key = KeyRule::NextFromOne;
    options.MoveMessageTitle = title;
    options.DeniedWithReasons = true; // a refused delete names what holds the bill
    // The function keeps only the pointer, so the connection must outlive the options. With null,
    // Database is left as RecordEntryOptions sets it up.
    if (connection)
        options.Database = [connection]() -> Connection& { return *connection; };
    return options;
}

void WriteBillLedger(Connection& cn, const QString& type, qlonglong srNo, const QDate& date,
                     const std::vector<BillLedgerRow>& rows)
{
    // Converted once, since every ledger row of the bill carries the same day.
    const QVariant day = DateOrNull(date);
    for (const BillLedgerRow& row : rows)
        cn.Execute(kInsertLedger, {srNo, type, day, row.AccCode, row.RefAccCode, row.Damt, row.Camt,
                                   TextOrNull(row.InvoiceNo)});
}

// Table names come from the program, never from the user; values are bound.
void DeleteBillRows(Connection& cn, const QStringList& tables, const QString& type, qlonglong srNo)
{
    // Works through the tables in the order given; each must have the columns Type and SrNo. Only
    // the table name is put into the text.
    for (const QString& table : tables)
        cn.Execute(QStringLiteral("DELETE FROM %1 WHERE Type = ? AND SrNo = ?").arg(table),
                   {type, srNo});
}

bool BillStored(Connection& cn, const QString& table, const QString& type, qlonglong srNo)
{
    return AnyRow(cn, QStringLiteral("SELECT SrNo FROM %1 WHERE Type = ? AND SrNo = ?").arg(table),
                  {type, srNo});
}

bool BillHasSettlements(Connection& cn, const QString& type, qlonglong srNo)
{
    // A settlement points at its bill through SalPurType and SalPurSrNo, which hold the bill's
    // Type and SrNo.
    return AnyRow(cn,
                  QStringLiteral("SELECT SalPurSrNo FROM tbl_OutStandingRecPay WHERE SalPurType "
                                 "= ? AND SalPurSrNo = ?"),
                  {type, srNo});
}

void DeleteBillSettlements(Connection& cn, const QString& type, qlonglong srNo)
{
    cn.Execute(
        QStringLiteral("DELETE FROM tbl_OutStandingRecPay WHERE SalPurType = ? AND SalPurSrNo = ?"),
        {type, srNo});
}

QString StoredRow::Text(const char* column) const
{
    return PlainText(Row.value(QString::fromLatin1(column)));
}

double StoredRow::Number(const char* column) const
{
    // A missing column, a NULL and a text that is no number all give 0, so a misspelt column name
    // raises no error.
    return Row.value(QString::fromLatin1(column)).toDouble();
}

qlonglong StoredRow::Code(const char* column) const
{
    return Row.value(QString::fromLatin1(column)).toLongLong();
}

QDate StoredRow::Date(const char* column) const
{
    return ToDate(Row.value(QString::fromLatin1(column)));
}

BillTax StoredRow::Tax(const char* prefix) const
{
    const QString p = QString::fromLatin1(prefix);
    // The values fill BillTax by position: Code, Per, Amt. Per and Amt are both doubles, so
    // swapping them would still compile.
    return {Row.value(p + QStringLiteral("Code")).toLongLong(),
            Row.value(p + QStringLiteral("Per")).toDouble(),
            Row.value(p + QStringLiteral("Amt")).toDouble()};
}
