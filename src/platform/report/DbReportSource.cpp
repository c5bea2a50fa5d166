#include "platform/report/DbReportSource.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportExpression.h"

namespace {

// The source's query as a sub-query: without a closing ";".
QString Inner(const QString& sql)
{
    QString inner = sql.trimmed();
    while (inner.endsWith(u';'))
        inner = inner.chopped(1).trimmed();
    return inner;
}

Recordset Run(const QString& sql, Connection& connection, const QVariantMap& params,
              const ReportDefinition& definition)
{
    try {
        Recordset rs;
        rs.Open(sql, connection, params);
        return rs;
    } catch (const DbError& e) {
        throw ReportError(QStringLiteral("Report file %1: the record source %2 cannot be read: %3")
                              .arg(definition.fileName, definition.source, e.Text()));
    }
}

} // namespace

QString SelectionSql(const QString& sourceSql, const QStringList& columns,
                     const ReportDefinition& definition, const ReportFormulaValues& formulas,
                     const QString& selection, QVariantMap* params)
{
    if (selection.trimmed().isEmpty())
        return sourceSql;
    ReportExpression::Resolvers resolvers;
    resolvers.fields = [&](const QString& table, const QString& field) -> int {
        if (!table.isEmpty() && table.compare(definition.source, Qt::CaseInsensitive) != 0)
            return -1;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].compare(field, Qt::CaseInsensitive) == 0)
                return i;
        }
        // A calculated field is not in the source: its conditions stay in memory.
        for (size_t k = 0; k < definition.calculated.size(); ++k) {
            if (definition.calculated[k].name.compare(field, Qt::CaseInsensitive) == 0)
                return int(columns.size() + k);
        }
        return -1;
    };
    resolvers.formulas = [&](const QString& name) { return formulas.Value(name); };
    resolvers.calculated = [&](const QString& name) { return resolvers.fields(QString(), name); };
    QString filter;
    QVariantList values;
    try {
        filter = ReportExpression(selection, resolvers, QStringLiteral("Selection formula"))
                     .SqlFilter(columns, &values);
    } catch (const ReportError&) {
        return sourceSql; // the engine reports the formula's fault when it lays the report out
    }
    if (filter.isEmpty())
        return sourceSql;
    for (int i = 0; i < values.size(); ++i)
        params->insert(QStringLiteral("RptSel%1").arg(i + 1), values[i]);
    // The LIMIT keeps SQLite from folding the filter into the source's own query, so the rows
    // come in the order the source gives them without the filter (a sort's equal keys keep it).
    return QStringLiteral("SELECT * FROM (SELECT * FROM (") + Inner(sourceSql) +
           QStringLiteral(") LIMIT -1) WHERE ") + filter;
}

RecordTable ReadDbReportSource(const QString& connect, const ReportDefinition& definition,
                               const ReportFormulaValues& formulas, const QString& selection)
{
    if (definition.source.isEmpty())
        return {}; // a form printed from its formulas alone
    Connection connection;
    connection.Open(connect);
    Command command(connection, definition.source);
    QVariantMap params;
    for (const QString& name : definition.sourceParameters)
        params.insert(name, formulas.Value(name).value_or(QString()));
    QString sql;
    try {
        sql = command.CommandText();
    } catch (const DbError& e) {
        throw ReportError(QStringLiteral("Report file %1: the record source %2 cannot be read: %3")
                              .arg(definition.fileName, definition.source, e.Text()));
    }
    if (!selection.trimmed().isEmpty()) {
        const Recordset probe =
            Run(QStringLiteral("SELECT * FROM (") + Inner(sql) + QStringLiteral(") LIMIT 0"),
                connection, params, definition);
        QStringList columns;
        for (int i = 0; i < probe.FieldCount(); ++i)
            columns << probe.FieldName(i);
        sql = SelectionSql(sql, columns, definition, formulas, selection, &params);
    }
    Recordset rs = Run(sql, connection, params, definition);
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
