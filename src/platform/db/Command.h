// Runs a stored query of the data file by name. A query without parameters is a view of that
// name; a query with parameters is a row of sys_StoredQueries (Name, Sql) whose SQL names them
// (:FromDate), and each is given through Parameter():
//
//     Command cmd(*CompanyConnection, "qry_TrialBalanceUpto");
//     cmd.Parameter("ToDate") = YearEndDate;
//     Recordset rs = cmd.Execute();
#pragma once
#include "platform/db/Recordset.h"
#include "platform/db/RowReader.h"

#include <QString>
#include <QVariantMap>

class Connection;

class Command
{
public:
    Command(Connection& connection, const QString& queryName);

    // The value of a named parameter (without the colon), to set before Execute.
    QVariant& Parameter(const QString& name) { return m_params[name]; }
    // The query's rows, held by a recordset.
    Recordset Execute();
    // The query's rows read once, in order, as the engine gives them (RowReader).
    RowReader Read();
    // The SQL the command runs.
    QString CommandText();

private:
    Connection& m_connection;
    QString m_name;
    QVariantMap m_params;
};
