/*
 * Works out the next serial number from the rows present, so deleting the highest row frees its
 * number again.
 */
#include "shell/data/SqlHelpers.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

qlonglong NextNumber(Connection& connection, const QString& table, const QString& column,
                     const QString& where, const QVariantList& params)
{
    if (!connection.ColumnNames(table).contains(column, Qt::CaseInsensitive))
        throw DbError(QStringLiteral("%1 has no column %2.").arg(table, column));
    // MAX over no rows is NULL, which IFNULL turns into 0: an empty table gives 1, a largest value
    // of 41 gives 42.
    QString sql = QStringLiteral("SELECT IFNULL(MAX(%1), 0) + 1 FROM %2")
                      .arg(QuoteIdentifier(column), QuoteIdentifier(table));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return connection.Scalar(sql, params).toLongLong();
}
