#include "shell/data/TempTableInUseGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"

namespace {

const QString kFlagTable = QStringLiteral("tbl_TempTablesInUse");

// The flag's column as the table spells it, quoted; an unknown name is refused, so no text but
// a real column name ever reaches the SQL.
QString FlagColumn(Connection& connection, const QString& flag)
{
    for (const QString& column : connection.ColumnNames(kFlagTable)) {
        if (column.compare(flag, Qt::CaseInsensitive) == 0)
            return QuoteIdentifier(column);
    }
    throw DbError(QStringLiteral("%1 is not a work-table flag.").arg(flag));
}

} // namespace

TempTableInUseGuard::TempTableInUseGuard(Connection& connection, const QString& flag)
    : m_connection(connection), m_column(FlagColumn(connection, flag))
{
    if (connection.TransLevel() > 0) {
        throw DbError(QStringLiteral("The work-table flag %1 must be taken outside a transaction.")
                          .arg(flag));
    }
    m_taken = connection.Execute(QStringLiteral("UPDATE %1 SET %2 = 'YES' WHERE IFNULL(%2, 'NO') "
                                                "<> 'YES'")
                                     .arg(kFlagTable, m_column)) == 1;
}

TempTableInUseGuard::~TempTableInUseGuard()
{
    try {
        Release();
    } catch (...) {
        // A flag that cannot be given back (the connection is gone) is reset at the next open.
    }
}

void TempTableInUseGuard::Release()
{
    if (!m_taken)
        return;
    m_taken = false;
    if (m_connection.IsOpen())
        m_connection.Execute(QStringLiteral("UPDATE %1 SET %2 = 'NO'").arg(kFlagTable, m_column));
}

QString TempTableInUseGuard::InUseMessage()
{
    return QStringLiteral("Report In Use. Please Retry...");
}

bool IsTempTableInUse(Connection& connection, const QString& flag)
{
    const QString column = FlagColumn(connection, flag);
    return connection
               .Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'YES'")
                           .arg(kFlagTable, column))
               .toInt() > 0;
}

void ResetTempTableFlags(Connection& connection)
{
    QStringList sets;
    for (const QString& column : connection.ColumnNames(kFlagTable)) {
        if (column.compare(QLatin1String("TempMultiTrialBalanceUpto"), Qt::CaseInsensitive) != 0)
            sets << QuoteIdentifier(column) + QStringLiteral(" = 'NO'");
    }
    if (!sets.isEmpty())
        connection.Execute(QStringLiteral("UPDATE %1 SET %2").arg(kFlagTable, sets.join(u',')));
}
