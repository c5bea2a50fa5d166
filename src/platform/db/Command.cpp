/*
 * Finds the SQL behind a query name and runs it with the parameters set so far. Execute and Read
 * both ask CommandText anew at each call.
 */
#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"

Command::Command(Connection& connection, const QString& queryName)
    : m_connection(connection), m_name(queryName)
{
}

QString Command::CommandText()
{
    if (m_connection.TableExists(QStringLiteral("sys_StoredQueries"))) {
        const QVariant sql = m_connection.Scalar(
            QStringLiteral("SELECT Sql FROM sys_StoredQueries WHERE Name = ?"), {m_name});
        if (!sql.isNull())
            return sql.toString();
    }
    // Reached when the name has no stored SQL; a stored row therefore wins over a table or view of
    // the same name.
    if (!m_connection.TableExists(m_name))
        throw DbError(QStringLiteral("The query %1 does not exist.").arg(m_name));
    return QStringLiteral("SELECT * FROM ") + QuoteIdentifier(m_name);
}

Recordset Command::Execute()
{
    Recordset rs;
    rs.Open(CommandText(), m_connection, m_params);
    return rs;
}

RowReader Command::Read()
{
    return RowReader(m_connection, CommandText(), m_params);
}
