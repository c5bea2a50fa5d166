/*
 * Looks for the record's key in each listed table in turn, without stopping at the first hit, so
 * one refusal can give several reasons.
 */
#include "shell/forms/RecordUses.h"

#include "platform/db/Connection.h"
#include "shell/forms/RecordQueries.h"

bool NoRecordUses(Connection& connection, const std::vector<RecordUse>& uses, const QVariant& key,
                  QString& reasons)
{
    bool free = true;
    for (const RecordUse& use : uses) {
        const QString table = QString::fromLatin1(use.Table);
        if (!connection.TableExists(table))
            continue;
        const QString sql = QStringLiteral("select 1 from %1 where %2 = ? limit 1")
                                .arg(table, QString::fromLatin1(use.Column));
        if (!AnyRow(connection, sql, {key}))
            continue;
        free = false;
        // An empty Reason still refuses, so the result can be false with `reasons` unchanged.
        if (*use.Reason)
            reasons += QString::fromLatin1(use.Reason) + QStringLiteral("\r\n");
    }
    return free;
}
