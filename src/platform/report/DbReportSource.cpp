#include "platform/report/DbReportSource.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/RowStore.h"
#include "platform/db/Statement.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/WorkTableSlices.h"

#include <limits>

namespace {

// The source's query as a sub-query: without a closing ";".
QString Inner(const QString& sql)
{
    QString inner = sql.trimmed();
    while (inner.endsWith(u';'))
        inner = inner.chopped(1).trimmed();
    return inner;
}

// The source could not be read: the file, the source and the data layer's words.
ReportError Unreadable(const ReportDefinition& definition, const DbError& e)
{
    return ReportError(QStringLiteral("Report file %1: the record source %2 cannot be read: %3")
                           .arg(definition.fileName, definition.source, e.Text()));
}

// True when the source is a table of its own (not a view or a stored query) that has rowids.
bool IsRowidTable(Connection& connection, const QString& source, const QString& sql)
{
    return sql == QStringLiteral("SELECT * FROM ") + QuoteIdentifier(source) &&
           connection.IsRowidTable(source);
}

// A shared work table's name (not its flags).
bool IsWorkTable(const QString& source)
{
    return source.startsWith(QLatin1String("tbl_Temp"), Qt::CaseInsensitive) &&
           source.compare(QLatin1String("tbl_TempTablesInUse"), Qt::CaseInsensitive) != 0 &&
           source.compare(QLatin1String("tbl_TempTableOwners"), Qt::CaseInsensitive) != 0;
}

constexpr int kSliceRows = 20000;

// The read of a work table (as a whole, or filtered in place in rowid order) a slice at a time,
// `columns` of it; and in `given` the same read of lines a statement gives in the table's place
// (named as the table by a WITH before it), in the order it gives them.
QString SlicedWorkTableSql(Connection& connection, const QString& source, const QString& sql,
                           const QString& columns, QString& given)
{
    if (!IsWorkTable(source))
        return {};
    const QString whole = QStringLiteral("SELECT * FROM ") + QuoteIdentifier(source);
    QString filter;
    if (sql != whole) {
        const QString where = whole + QStringLiteral(" WHERE ");
        const QString order = QStringLiteral(" ORDER BY rowid");
        if (!sql.startsWith(where) || !sql.endsWith(order))
            return {};
        filter = sql.mid(where.size(), sql.size() - where.size() - order.size());
    }
    if (!IsRowidTable(connection, source, whole))
        return {};
    given = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") +
            QuoteIdentifier(source) +
            (filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter);
    return QStringLiteral("SELECT rowid, ") + columns + QStringLiteral(" FROM ") +
           QuoteIdentifier(source) + QStringLiteral(" WHERE rowid > :RptAfterRowid") +
           (filter.isEmpty() ? QString() : QStringLiteral(" AND (") + filter + u')') +
           QStringLiteral(" ORDER BY rowid LIMIT %1").arg(kSliceRows);
}

// The columns of a table source a run may use, as its SELECT lists them: those named anywhere in
// the report file, the formula values, the selection formula or the sort fields (a name inside a
// longer word counts too). "*" when every column may be used, or when the report was not read
// from a file or the run's sort fields are not known, since its columns cannot be told then;
// `names` gets the columns of a list, unquoted.
QString ColumnsUsed(Connection& connection, const QString& sql, const ReportDefinition& definition,
                    const ReportFormulaValues& formulas, const QString& selection,
                    const QStringList* sortFields, QStringList* names)
{
    const QString all = QStringLiteral("*");
    if (!sortFields || definition.texts.isEmpty())
        return all;
    QString named = definition.texts + selection + u'\n' + sortFields->join(u'\n');
    for (const ReportFormulaDecl& f : definition.formulas)
        named += u'\n' + formulas.Value(f.name).value_or(QString());
    named = named.toLower();
    const std::vector<Connection::ResultColumn> columns = connection.ResultColumns(sql);
    QStringList used;
    for (const Connection::ResultColumn& c : columns) {
        if (named.contains(c.name.toLower()))
            used << c.name;
    }
    if (used.size() == int(columns.size()))
        return all;
    if (used.isEmpty() && !columns.empty()) // a report of counts alone still reads its rows
        used << columns.front().name;
    *names = used;
    QStringList quoted;
    for (const QString& name : used)
        quoted << QuoteIdentifier(name);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

bool NumericAffinity(const QString& declaredType)
{
    // SQLite's rules, in their order: INT gives INTEGER; CHAR, CLOB, TEXT give TEXT; BLOB or no
    // type gives none; every other name is REAL or NUMERIC.
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("INT")))
        return true;
    return !(t.isEmpty() || t.contains(QLatin1String("CHAR")) ||
             t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")) ||
             t.contains(QLatin1String("BLOB")));
}

QString SelectionSql(const QString& sourceSql,
                     const std::vector<ReportExpression::SqlColumn>& columns,
                     const ReportDefinition& definition, const ReportFormulaValues& formulas,
                     const QString& selection, QVariantMap* params, bool rowidOrder)
{
    if (selection.trimmed().isEmpty())
        return sourceSql;
    ReportExpression::Resolvers resolvers;
    resolvers.fields = [&](const QString& table, const QString& field) -> int {
        if (!table.isEmpty() && table.compare(definition.source, Qt::CaseInsensitive) != 0)
            return -1;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(field, Qt::CaseInsensitive) == 0)
                return int(i);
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
    // A table is filtered in place and read in the order its rows were written, as it is read
    // whole, though an index may now serve the filter.
    if (rowidOrder)
        return Inner(sourceSql) + QStringLiteral(" WHERE ") + filter +
               QStringLiteral(" ORDER BY rowid");
    // A query becomes a plain sub-query, which SQLite folds into the outer one (or pushes the
    // filter into it), so that the source's indexes serve the filter. The source's own ORDER BY
    // still orders the rows: SQLite moves it to the outer query when it folds the two, and keeps
    // it when it runs the source apart. The engine sorts by its own groups and sort fields, stably.
    return QStringLiteral("SELECT * FROM (") + Inner(sourceSql) + QStringLiteral(") WHERE ") +
           filter;
}

ReportSourceQuery DbReportSourceQuery(Connection& connection, const ReportDefinition& definition,
                                      const ReportFormulaValues& formulas, const QString& selection,
                                      const QStringList* sortFields)
{
    ReportSourceQuery query;
    for (const QString& name : definition.sourceParameters)
        query.params.insert(name, formulas.Value(name).value_or(QString()));
    try {
        const QString source = Command(connection, definition.source).CommandText();
        const bool table = IsRowidTable(connection, definition.source, source);
        query.sql = source;
        if (!selection.trimmed().isEmpty()) {
            std::vector<ReportExpression::SqlColumn> columns;
            for (const auto& c : connection.ResultColumns(Inner(query.sql)))
                columns.push_back({c.name, NumericAffinity(c.declaredType)});
            query.sql = SelectionSql(query.sql, columns, definition, formulas, selection,
                                     &query.params, table);
        }
        // Only a table's columns are left out: its rows keep the order they were written in
        // (by rowid) whichever columns are read, where a view's or a query's order could follow
        // another plan.
        const QString columns = table ? ColumnsUsed(connection, source, definition, formulas,
                                                    selection, sortFields, &query.columnsRead)
                                      : QStringLiteral("*");
        query.slicedSql =
            SlicedWorkTableSql(connection, definition.source, query.sql, columns, query.givenSql);
        if (columns != QLatin1String("*")) {
            const bool whole = query.sql == source;
            query.sql = QStringLiteral("SELECT ") + columns +
                        query.sql.mid(QStringLiteral("SELECT *").size());
            if (whole)
                query.sql += QStringLiteral(" ORDER BY rowid");
        }
    } catch (const DbError& e) {
        throw Unreadable(definition, e);
    }
    return query;
}

namespace {

ReportConnectionFinder& Finder()
{
    static ReportConnectionFinder finder;
    return finder;
}

Connection& ConnectionFor(const QString& connect, std::unique_ptr<Connection>& own)
{
    if (Connection* kept = Finder() ? Finder()(connect) : nullptr)
        return *kept;
    own = std::make_unique<Connection>();
    own->Open(connect);
    return *own;
}

RecordTable ReadSource(const QString& connect, const ReportDefinition& definition,
                       const ReportFormulaValues& formulas, const QString& selection,
                       const QStringList* sortFields, bool packed)
{
    if (definition.source.isEmpty())
        return {}; // a form printed from its formulas alone
    PackedReportSource read(connect, definition, formulas, selection, sortFields);
    read.ReadOn();
    RecordTable table = read.Table();
    if (packed)
        return table;
    // The same values, one list a row.
    const std::shared_ptr<const RowStore> store = std::move(table.packed);
    const int rows = store->Rows();
    table.rows.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        table.rows.push_back(store->RowValues(r));
    return table;
}

} // namespace

PackedReportSource::PackedReportSource(const QString& connect, const ReportDefinition& definition,
                                       const ReportFormulaValues& formulas,
                                       const QString& selection, const QStringList* sortFields)
    : m_definition(definition), m_store(std::make_shared<RowStore>()),
      m_after(std::numeric_limits<qint64>::min())
{
    if (definition.source.isEmpty())
        return; // a form printed from its formulas alone
    m_connection = &ConnectionFor(connect, m_own);
    m_query = DbReportSourceQuery(*m_connection, definition, formulas, selection, sortFields);
}

PackedReportSource::~PackedReportSource() = default;

int PackedReportSource::ReadOn()
{
    if (m_definition.source.isEmpty() || (m_read >= 0 && !Follows()))
        return 0;
    const int before = m_store->Rows();
    try {
        // The columns are taken after the first step: a statement kept compiled tells the
        // columns of the schema it was compiled with until the engine compiles it again there.
        if (!Follows()) {
            Statement stmt = m_connection->Prepare(m_query.sql);
            stmt.Bind(m_query.params);
            const int compiled = stmt.Recompiles();
            bool row = stmt.Step();
            Columns(stmt, 0, compiled);
            for (; row; row = stmt.Step())
                m_store->Append(stmt, 0);
        } else {
            QVariantMap params = m_query.params;
            for (int read = kSliceRows; read == kSliceRows;) {
                params.insert(QStringLiteral("RptAfterRowid"), m_after);
                Statement stmt = m_connection->Prepare(m_query.slicedSql);
                stmt.Bind(params);
                const int compiled = stmt.Recompiles();
                bool row = stmt.Step();
                Columns(stmt, 1, compiled);
                for (read = 0; row; row = stmt.Step(), ++read) {
                    m_store->Append(stmt, 1);
                    m_after = stmt.Value(0);
                }
            }
            if (m_slices)
                ReadSlices();
        }
    } catch (const DbError& e) {
        throw Unreadable(m_definition, e);
    }
    m_read = m_store->Rows();
    return m_read - before;
}

bool PackedReportSource::ReadSlicesOf(std::shared_ptr<WorkTableSlices> slices)
{
    if (!Follows() || m_query.givenSql.isEmpty() || !slices ||
        slices->Table().compare(m_definition.source, Qt::CaseInsensitive) != 0)
        return false;
    m_slices = std::move(slices);
    m_slices->GiveSlices(m_query.columnsRead);
    return true;
}

void PackedReportSource::ReadSlices()
{
    const QString table = QuoteIdentifier(m_definition.source);
    QString slice;
    QVariantMap sliceParams;
    while (m_slices->TakeSlice(slice, sliceParams)) {
        // The slice's statement stands for the table in the report's own read of it; it is read
        // to its end and let go before the next, so that other PCs save between slices.
        QVariantMap params = m_query.params;
        params.insert(sliceParams);
        int read = 0;
        {
            Statement stmt =
                m_connection->Prepare(QStringLiteral("WITH ") + table + QStringLiteral(" AS (") +
                                      slice + QStringLiteral(") ") + m_query.givenSql);
            stmt.Bind(params);
            const int compiled = stmt.Recompiles();
            bool row = stmt.Step();
            Columns(stmt, 0, compiled);
            // The slice's lines go under the table's columns: a statement that names them
            // otherwise would set its values under the wrong fields.
            bool same = stmt.ColumnCount() == m_fields.size();
            for (int i = 0; same && i < m_fields.size(); ++i)
                same = stmt.ColumnName(i) == m_fields[i];
            if (!same)
                throw DbError(QStringLiteral("The lines given for %1 are not its columns.")
                                  .arg(m_definition.source));
            for (; row; row = stmt.Step(), ++read)
                m_store->Append(stmt, 0);
        }
        m_slices->SliceRead(read);
    }
}

void PackedReportSource::Columns(const Statement& stmt, int first, int compiled)
{
    const int count = stmt.ColumnCount();
    if (!m_fields.isEmpty() || m_read >= 0) {
        // A slice read on after a change of the schema: the rows read so far and the rows to
        // come must be the same columns (another PC may have added one at the end, unread).
        if (stmt.Recompiles() == compiled)
            return;
        bool same = count - first >= m_fields.size();
        for (int i = 0; same && i < m_fields.size(); ++i)
            same = stmt.ColumnName(first + i) == m_fields[i];
        if (!same)
            throw DbError(QStringLiteral("Its columns were changed while it was read. Please run "
                                         "the report again..."));
        return;
    }
    for (int i = first; i < count; ++i)
        m_fields << stmt.ColumnName(i);
    m_store->Reset(count - first);
    m_read = 0;
}

RecordTable PackedReportSource::Table() const
{
    RecordTable table;
    table.sourceName = m_definition.source;
    table.fields = m_fields;
    if (!m_definition.source.isEmpty())
        table.packed = m_store;
    return table;
}

RecordTable ReadDbReportSource(const QString& connect, const ReportDefinition& definition,
                               const ReportFormulaValues& formulas, const QString& selection,
                               const QStringList* sortFields)
{
    return ReadSource(connect, definition, formulas, selection, sortFields, false);
}

RecordTable ReadDbReportSourcePacked(const QString& connect, const ReportDefinition& definition,
                                     const ReportFormulaValues& formulas, const QString& selection,
                                     const QStringList* sortFields)
{
    return ReadSource(connect, definition, formulas, selection, sortFields, true);
}

ReportConnectionFinder SetReportConnectionFinder(ReportConnectionFinder finder)
{
    return std::exchange(Finder(), std::move(finder));
}
