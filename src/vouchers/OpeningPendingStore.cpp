/*
 * Reads, checks and rewrites the bill lines of opening pending records, which are told apart by
 * type and serial number together. One rule divides the lines: those with agent 0 or an agent
 * found among the accounts are shown, and the others stay hidden. ShownBills applies the rule
 * through its join, while the update and the bill number check use the ShownLine condition, so the
 * two forms have to stay in step; otherwise an update could delete lines the user never saw or
 * duplicate lines it left behind. No function here opens a transaction, so the caller's has to
 * cover an update's several statements.
 */
#include "vouchers/OpeningPendingStore.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/NumberFormat.h"

namespace OpeningPending {

namespace {

// A line is shown, and so replaced by an update, when its agent names an account or it has none
// (agent 0, as bills without an agent are carried by year end).
const QString ShownLine = QStringLiteral(
    "(AgentCode = 0 OR AgentCode IN (SELECT Code FROM tbl_AccountMaster WHERE Code > 0))");

QVariant DateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QString DateText(const QVariant& stored)
{
    const QDate date = ToDate(stored);
    return date.isValid() ? FormatDate(date) : QString();
}

void Append(Connection& connection, const QString& type, qlonglong srNo, int rowNo,
            const Bill& bill)
{
    connection.Execute(
        QStringLiteral("INSERT INTO tbl_OpSalPurBillWisePendingTrn (SrNo, RowNo, Type, AgentCode, "
                       "BillNo, BillDate, DueDate, BillAmt, RecPayDate, RecPayAmt, Remarks) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {srNo, rowNo, type, bill.AgentCode, bill.BillNo, DateOrNull(bill.BillDate),
         DateOrNull(bill.DueDate), bill.BillAmt, DateOrNull(bill.RecPayDate), bill.RecPayAmt,
         bill.Remarks});
}

} // namespace

QList<QStringList> ShownBills(Connection& connection, const QString& type, qlonglong srNo)
{
    // The agent's name comes from the account the line names; a line without an agent (0) shows
    // none. A line whose agent account is gone stays hidden.
    Recordset rs;
    // The test Code > 0 stands in the join and not in the WHERE clause, so that a line with agent
    // 0 survives the join with an empty name. The WHERE clause then drops lines whose non-zero
    // agent found no account. Lines with equal RowNo come in rowid order.
    rs.Open(QStringLiteral("SELECT Trn.AgentCode, coalesce(tbl_AccountMaster.Name, '') AS "
                           "AgentName, Trn.BillNo, Trn.BillDate, Trn.DueDate, Trn.BillAmt, "
                           "Trn.RecPayDate, Trn.RecPayAmt, Trn.Remarks FROM "
                           "tbl_OpSalPurBillWisePendingTrn AS Trn LEFT JOIN tbl_AccountMaster ON "
                           "Trn.AgentCode = tbl_AccountMaster.Code AND tbl_AccountMaster.Code > 0 "
                           "WHERE Trn.SrNo = ? AND Trn.Type = ? AND (Trn.AgentCode = 0 OR "
                           "tbl_AccountMaster.Code IS NOT NULL) ORDER BY Trn.RowNo, Trn.rowid"),
            connection, {srNo, type});
    QList<QStringList> bills;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Cells are read by column name, so the AgentName alias in the query has to stay as it is.
        auto text = [&](const char* name) { return rs.Fields(QString::fromLatin1(name)).Value(); };
        bills << QStringList{
            PlainText(text("AgentCode")), PlainText(text("AgentName")),
            PlainText(text("BillNo")),    DateText(text("BillDate")),
            DateText(text("DueDate")),    FormatNumber(text("BillAmt").toDouble(), 2),
            DateText(text("RecPayDate")), FormatNumber(text("RecPayAmt").toDouble(), 2),
            PlainText(text("Remarks")),
        };
    }
    return bills;
}

QVariant RecordOfParty(Connection& connection, const QString& type, qlonglong partyCode)
{
    // Should the party have several records of this type, the one with the lowest number is taken.
    return FirstValue(connection,
                      QStringLiteral("SELECT SrNo FROM tbl_OpSalPurBillWisePendingMan WHERE "
                                     "PartyCode = ? AND Type = ? ORDER BY SrNo"),
                      {partyCode, type});
}

bool PartyTaken(Connection& connection, const QString& type, qlonglong partyCode,
                const QVariant& srNo)
{
    // A new record has no number to leave out, and SrNo <> NULL is true for no row in SQL, so the
    // second query would never find the party taken.
    if (srNo.isNull())
        return !RecordOfParty(connection, type, partyCode).isNull();
    return AnyRow(connection,
                  QStringLiteral("SELECT 1 FROM tbl_OpSalPurBillWisePendingMan WHERE PartyCode = "
                                 "? AND Type = ? AND SrNo <> ?"),
                  {partyCode, type, srNo});
}

// The record's own shown lines are left out because ReplaceShownBills deletes them before writing.
// Its hidden lines do count, since they survive the update: a number held by a hidden line of this
// same record is reported as taken.
bool BillNoTaken(Connection& connection, const QString& billNo, const QString& type,
                 const QVariant& srNo)
{
    // With no record yet there are no own lines to leave out, so a line of either type with this
    // number counts.
    if (srNo.isNull())
        return AnyRow(connection,
                      QStringLiteral("SELECT 1 FROM tbl_OpSalPurBillWisePendingTrn WHERE BillNo = "
                                     "?"),
                      {billNo});
    // A record's own lines are told by side and number together: the sales and the purchase
    // records are numbered apart, so the number alone would pass the other side's bills too.
    return AnyRow(connection,
                  QStringLiteral("SELECT 1 FROM tbl_OpSalPurBillWisePendingTrn WHERE BillNo = ? "
                                 "AND NOT (Type = ? AND SrNo = ? AND ") +
                      ShownLine + QStringLiteral(")"),
                  {billNo, type, srNo});
}

void WriteBills(Connection& connection, const QString& type, qlonglong srNo,
                const std::vector<Bill>& bills)
{
    int rowNo = 0;
    for (const Bill& bill : bills)
        Append(connection, type, srNo, ++rowNo, bill);
}

void ReplaceShownBills(Connection& connection, const QString& type, qlonglong srNo,
                       const std::vector<Bill>& bills)
{
    connection.Execute(
        QStringLiteral("DELETE FROM tbl_OpSalPurBillWisePendingTrn WHERE Type = ? AND SrNo = ? "
                       "AND ") +
            ShownLine,
        {type, srNo});
    // The hidden lines are listed after the delete and before the new bills are written. Listed
    // later, the new lines would be among them, as they carry the same type and serial number.
    const QVariantList kept =
        FirstColumn(connection,
                    QStringLiteral("SELECT rowid FROM tbl_OpSalPurBillWisePendingTrn WHERE Type "
                                   "= ? AND SrNo = ? ORDER BY RowNo, rowid"),
                    {type, srNo});
    WriteBills(connection, type, srNo, bills);
    // Numbering goes on where WriteBills stopped: with three bills written as 1 to 3, two kept
    // lines become 4 and 5 in their former order.
    int rowNo = static_cast<int>(bills.size());
    for (const QVariant& id : kept)
        connection.Execute(
            QStringLiteral("UPDATE tbl_OpSalPurBillWisePendingTrn SET RowNo = ? WHERE rowid = ?"),
            {++rowNo, id});
}

// Unlike the update, this has no ShownLine condition, so the hidden lines go too and none is left
// without its record.
void DeleteBills(Connection& connection, const QString& type, qlonglong srNo)
{
    connection.Execute(
        QStringLiteral("DELETE FROM tbl_OpSalPurBillWisePendingTrn WHERE Type = ? AND SrNo = ?"),
        {type, srNo});
}

} // namespace OpeningPending
