/*
 * Turns a choice of production lines into one SQL condition with its values and uses it twice
 * inside one transaction: first to write the new rate and wage into the lines, then to find the
 * takas those lines belong to. Each such taka is read back whole, its wages are added line by
 * line, and the sum goes into the taka's own row. Nothing is kept unless the commit at the end is
 * reached.
 */
#include "weaving/production/WorkerRateChange.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "weaving/production/WorkerWage.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>

namespace {

// The lines chosen, as a condition on tbl_LoomsProductionTrn with its values. The loom and firm
// are those of the line's taka (the taka entry leaves the line's own empty).
QString ChosenWorkerLines(const WorkerRateLines& lines, QVariantList& params)
{
    QStringList where{QStringLiteral("ProductionDate >= ?"), QStringLiteral("ProductionDate <= ?")};
    // The values are appended in the order of the question marks; a new condition must add its
    // text and its value at the same place in the sequence.
    params << DbDate(lines.From) << DbDate(lines.To);
    if (!lines.LoomCode.isNull()) {
        where << QStringLiteral(
            "SrNo IN (SELECT SrNo FROM tbl_LoomsProductionMan WHERE LoomCode = ?)");
        params << lines.LoomCode;
    }
    if (!lines.FirmCode.isNull()) {
        where << QStringLiteral("SrNo IN (SELECT m.SrNo FROM tbl_LoomsProductionMan m JOIN "
                                "tbl_LoomsMaster l ON l.Code = m.LoomCode WHERE l.FirmCode = ?)");
        params << lines.FirmCode;
    }
    if (!lines.ItemCode.isNull()) {
        where << QStringLiteral("ItemCode = ?");
        params << lines.ItemCode;
    }
    return where.join(QStringLiteral(" AND "));
}

} // namespace

int ChangeWorkerRate(Connection& connection, const WorkerRateLines& lines, double rate)
{
    QVariantList chosen;
    const QString where = ChosenWorkerLines(lines, chosen);
    Transaction transaction(connection);
    // The rate is bound twice, for the column and for the argument of WorkerWage, and the
    // condition's values follow.
    const int changed = connection.Execute(
        QStringLiteral("UPDATE tbl_LoomsProductionTrn SET WorkerRate = ?, WorkerAmt = "
                       "WorkerWage(WorkerMtrs, ?) WHERE ") +
            where,
        QVariantList{rate, rate} + chosen);
    // Each changed taka's total: its lines' wages added, by the rule the taka entry totals with.
    QMap<qlonglong, WorkerWageTotal> takas;
    {
        // The condition stands in the inner query only, so lines of the taka outside the chosen
        // dates or quality count in its total too. It tests neither column just updated, so it
        // still finds the same takas.
        Statement statement = connection.Prepare(
            QStringLiteral("SELECT SrNo, WorkerMtrs, WorkerRate FROM tbl_LoomsProductionTrn WHERE "
                           "SrNo IN (SELECT SrNo FROM tbl_LoomsProductionTrn WHERE ") +
            where + QStringLiteral(") ORDER BY SrNo"));
        statement.Bind(chosen);
        while (statement.Step())
            takas[statement.Value(0).toLongLong()].Add(statement.Value(1).toDouble(),
                                                       statement.Value(2).toDouble());
    }
    for (auto taka = takas.cbegin(); taka != takas.cend(); ++taka)
        connection.Execute(
            QStringLiteral("UPDATE tbl_LoomsProductionMan SET WorkerAmtTot = ? WHERE SrNo = ?"),
            {taka.value().Amount().ToDouble(), taka.key()});
    transaction.Commit();
    return changed;
}
