/*
 * Changes the stored weights of the takas folded in a date range, both end dates included, or
 * copies the original weights back, each in one transaction.
 */
#include "weaving/production/TakaWeights.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/helpers/NumberFormat.h"

#include <QList>
#include <utility>

int ChangeTakaWeights(Connection& connection, const QDate& from, const QDate& to, double percent)
{
    Transaction transaction(connection);
    // The rows are read into memory and the statement is closed by the inner scope before the
    // first update, so the table is not changed under an open query.
    QList<std::pair<qlonglong, double>> weights;
    {
        Statement statement = connection.Prepare(
            QStringLiteral("SELECT rowid, TakaWt FROM tbl_LoomsProductionMan WHERE FoldingDate >= "
                           "? AND FoldingDate <= ?"));
        statement.Bind({from, to});
        while (statement.Step())
            weights.append({statement.Int64(0), statement.Double(1)});
    }
    // A rise of 10 and then a fall of 10 does not return to the start: 10 becomes 11 and then 9.9.
    // RestoreTakaWeights is the way back.
    const double factor = 1 + percent / 100;
    for (const auto& [row, weight] : weights)
        connection.Execute(
            QStringLiteral("UPDATE tbl_LoomsProductionMan SET TakaWt = ? WHERE rowid = ?"),
            {RoundAsFormatted(weight * factor, 3), row});
    transaction.Commit();
    // Counts the rows found in the range, including those whose rounded weight came out the same.
    return int(weights.size());
}

int RestoreTakaWeights(Connection& connection, const QDate& from, const QDate& to)
{
    Transaction transaction(connection);
    const int changed = connection.Execute(
        QStringLiteral(
            "UPDATE tbl_LoomsProductionMan SET TakaWt = OriginalTakaWt WHERE FoldingDate "
            ">= ? AND FoldingDate <= ?"),
        {from, to});
    transaction.Commit();
    return changed;
}
