/*
 * Sets the debit and credit accounts of the balance sheet query side by side and stores them as
 * numbered rows under the run's id. Old rows are deleted first, then each side is read whole into
 * memory, and then the pairs are inserted one row at a time, with nulls where a side has run out.
 */
#include "finreports/finalaccounts/BalanceSheetRows.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/RunRows.h"
#include "shell/forms/RecordQueries.h"

#include <vector>

namespace {

const QString TFormatTable = QStringLiteral("tbl_TempTFormatBalanceSheet");

struct SideRow
{
    QString Group;
    QString Account;
    double Amount;
    qint64 Sequence;
};

// The accounts of one side, in group print order.
std::vector<SideRow> Side(Connection& connection, const QString& amountColumn)
{
    // The column name goes into the SQL text because a bound parameter cannot stand for a column;
    // both callers pass fixed names. Accounts with zero or null in that column drop out. Group and
    // account name settle the order within equal sequences.
    Statement statement =
        connection.Prepare(QStringLiteral("SELECT GrpName, AccName, %1, GroupSequence FROM "
                                          "qry_BalanceSheetFinalDetailedReport WHERE %1 <> 0 "
                                          "ORDER BY GroupSequence, GrpName, AccName")
                               .arg(amountColumn));
    statement.Bind(QVariantList{});
    std::vector<SideRow> rows;
    while (statement.Step())
        rows.push_back({PlainText(statement.Value(0)), PlainText(statement.Value(1)),
                        statement.Double(2), statement.Int64(3)});
    return rows;
}

} // namespace

void FillTFormatBalanceSheet(Connection& connection, const QString& runId)
{
    DeleteStaleRunRows(connection, TFormatTable);
    DeleteRunRows(connection, TFormatTable, runId);
    const std::vector<SideRow> debits = Side(connection, QStringLiteral("DEBIT"));
    const std::vector<SideRow> credits = Side(connection, QStringLiteral("CREDIT"));
    // Neither side can be longer than this count, so no account is lost. With three debit and two
    // credit accounts from five query rows, rows 1 and 2 hold both sides, row 3 a debit only, and
    // rows 4 and 5 neither.
    const qint64 rows =
        FirstValue(connection,
                   QStringLiteral("SELECT count(*) FROM qry_BalanceSheetFinalDetailedReport"))
            .toLongLong();
    // Taken once, so that all rows of the run carry the same CreatedAt.
    const QString stamp = RunRowStamp();
    const QString insert = QStringLiteral(
        "INSERT INTO tbl_TempTFormatBalanceSheet (RunId, RowNo, DebitGroupName, DebitAccName, "
        "DebitAmount, DebitGroupSequence, CreditGroupName, CreditAcc, CreditAmount, "
        "CreditGroupSequence, CreatedAt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (qint64 k = 0; k < rows; ++k) {
        QVariantList values{runId, k + 1};
        // Debits come first to match the column order of the insert.
        for (const std::vector<SideRow>* side : {&debits, &credits}) {
            if (k < qint64(side->size())) {
                const SideRow& row = (*side)[size_t(k)];
                values << row.Group << row.Account << row.Amount << row.Sequence;
            } else {
                // Four nulls keep the value count at the eleven the insert expects: two, four for
                // each side, and the stamp.
                values << QVariant() << QVariant() << QVariant() << QVariant();
            }
        }
        values << stamp;
        connection.Execute(insert, values);
    }
}
