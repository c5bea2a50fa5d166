#include "shell/reporting/WorkTableFill.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

namespace {

// The pause between two committed slices, in which another PC takes the file.
constexpr int kSliceGapMs = 10;

} // namespace

void PauseBetweenFillSlices(Connection& connection)
{
    if (connection.TransLevel() > 0)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(kSliceGapMs);
}

qint64 LastWorkTableLine(Connection& connection, const QString& table)
{
    const QVariant last = connection.Scalar(QStringLiteral("SELECT max(rowid) FROM ") + table);
    return last.isNull() ? -1 : last.toLongLong();
}

bool RemoveEarlierLines(Connection& connection, const QString& table, qint64& lastOld, int lines)
{
    if (lastOld < 0)
        return false;
    // The first `lines` of them by rowid, removed as one range of rowids.
    Transaction remove(connection);
    const QVariant last = connection.Scalar(
        QStringLiteral("SELECT coalesce((SELECT rowid FROM %1 WHERE rowid <= ?1 ORDER BY rowid "
                       "LIMIT 1 OFFSET ?2 - 1), ?1)")
            .arg(table),
        {lastOld, lines});
    const int removed =
        connection.Execute(QStringLiteral("DELETE FROM %1 WHERE rowid <= ?").arg(table), {last});
    remove.Commit();
    if (removed < lines)
        lastOld = -1;
    return true;
}
