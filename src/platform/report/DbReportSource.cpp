#include "platform/report/DbReportSource.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportError.h"

RecordTable ReadDbReportSource(const QString& connect, const ReportDefinition& definition,
                               const ReportFormulaValues& formulas)
{
    if (definition.source.isEmpty())
        return {}; // a form printed from its formulas alone
    Connection connection;
    connection.Open(connect);
    Command command(connection, definition.source);
    for (const QString& name : definition.sourceParameters)
        command.Parameter(name) = formulas.Value(name).value_or(QString());
    Recordset rs;
    try {
        rs = command.Execute();
    } catch (const DbError& e) {
        throw ReportError(QStringLiteral("Report file %1: the record source %2 cannot be read: %3")
                              .arg(definition.fileName, definition.source, e.Text()));
    }
    RecordTable table;
    table.sourceName = definition.source;
    const int count = rs.FieldCount();
    for (int i = 0; i < count; ++i)
        table.fields << rs.FieldName(i);
    table.rows.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(rs.Fields(i).Value());
        table.rows.push_back(std::move(row));
    }
    return table;
}
