/*
 * Gives each report run an id and a time stamp for its shared work-table rows, and deletes those
 * rows by either one.
 */
#include "shell/data/RunRows.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QDateTime>
#include <QUuid>

QString NewRunId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString RunRowStamp()
{
    return DbDateTime(QDateTime::currentDateTime());
}

void DeleteRunRows(Connection& connection, const QString& table, const QString& runId)
{
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE RunId = ?").arg(table), {runId});
}

void DeleteStaleRunRows(Connection& connection, const QString& table)
{
    // The cutoff goes through DbDateTime like RunRowStamp, both in local time, so the two compare
    // alike.
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE CreatedAt < ?").arg(table),
                       {DbDateTime(QDateTime::currentDateTime().addDays(-1))});
}
