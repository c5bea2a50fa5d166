/*
 * Runs a caller's SQL with its parameters bound and hands back plain Qt values, so that forms need
 * no statement or recordset of their own. NameTaken builds its own query and goes through AnyRow.
 */
#include "shell/forms/RecordQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

std::optional<QVariantMap> FirstRow(Connection& connection, const QString& sql,
                                    const QVariantList& params)
{
    // The statement compiled once (kept by the connection) and stepped to its first row only.
    Statement stmt = connection.Prepare(sql);
    stmt.Bind(params);
    if (!stmt.Step())
        return std::nullopt;
    QVariantMap row;
    // Two columns of the same name leave one entry, the later value, so a join needs aliases.
    for (int i = 0; i < stmt.ColumnCount(); ++i)
        row.insert(stmt.ColumnName(i), stmt.Value(i));
    return row;
}

QVariantList FirstColumn(Connection& connection, const QString& sql, const QVariantList& params)
{
    Recordset rs;
    rs.Open(sql, connection, params);
    QVariantList values;
    values.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext())
        values << rs.Fields(0).Value();
    return values;
}

QVariant FirstValue(Connection& connection, const QString& sql, const QVariantList& params)
{
    return connection.Scalar(sql, params);
}

bool AnyRow(Connection& connection, const QString& sql, const QVariantList& params)
{
    return connection.HasRow(sql, params);
}

bool NameTaken(Connection& connection, const QString& table, const QString& name,
               const QVariant& key, const QString& nameColumn, const QString& keyColumn)
{
    const QString sql = QStringLiteral("select 1 from %1 where %2 = ?").arg(table, nameColumn);
    // A null key needs the shorter query: in SQL a comparison with null is never true, so "Code <>
    // null" would hide every match. With " Yarn " and key 5 the longer one looks for "Yarn" on
    // rows whose Code is not 5.
    if (key.isNull())
        return AnyRow(connection, sql, {name.trimmed()});
    return AnyRow(connection, sql + QStringLiteral(" and %1 <> ?").arg(keyColumn),
                  {name.trimmed(), key});
}
