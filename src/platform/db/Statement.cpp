/*
 * Runs one SQLite statement for its borrower: values are bound first, Step then moves from row to
 * row, and the column readers look at the row it stands on. Plain values, given by position, name
 * or number, pass through BindValue, which picks the SQLite type; errors from binding and stepping
 * go to the connection together with the SQL text. The cache entry is shared with StatementCache,
 * whose InUse and Dropped flags tell the destructor whether to hand the statement back or finalize
 * it. SQLite refuses a bind while a run is under way, so Reset comes before binding anew.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/StatementCache.h"

#include <sqlite3.h>

Statement::Statement(Connection& connection, sqlite3_stmt* stmt, CachedStatement* cached,
                     const QString& sql)
    : m_connection(&connection), m_stmt(stmt), m_cached(cached), m_sql(sql)
{
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection), m_stmt(other.m_stmt), m_cached(other.m_cached),
      m_sql(std::move(other.m_sql))
{
    // The moved-from object must let go, or both destructors would give back the same statement.
    other.m_stmt = nullptr;
    other.m_cached = nullptr;
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    if (m_cached && !m_cached->Dropped) {
        // The reset ends the run but keeps the bound values, so they are cleared apart; otherwise
        // the next borrower could run with them. InUse goes last, since from then on Find may lend
        // the entry again.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_cached->InUse = false;
    } else if (m_cached) {
        // The cache let go of it while it ran (its file closed, its login changed): it ends here.
        sqlite3_finalize(m_stmt);
        // The entry itself stays in the cache's dropped list until a later sweep finds InUse
        // false.
        m_cached->Stmt = nullptr;
        m_cached->InUse = false;
    } else {
        sqlite3_finalize(m_stmt);
    }
}

void Statement::BindValue(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // Asked before the type, since a variant can have a type and still hold no value; it then goes
    // in as NULL, not as 0 or empty text.
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy, as `bytes` is gone before the first
            // step.
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), bytes.size(),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            QString text;
            if (value.metaType().id() == QMetaType::QDate)
                text = DbDate(value.toDate());
            else if (value.metaType().id() == QMetaType::QDateTime)
                text = DbDateTime(value.toDateTime());
            else if (value.metaType().id() == QMetaType::QTime)
                text = value.toTime().toString(QStringLiteral("hh:mm:ss"));
            else
                text = value.toString();
            // The length SQLite wants is in bytes, not characters: "é" is one character but two
            // bytes.
            const QByteArray utf8 = text.toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        m_connection->ThrowLastError(rc, m_sql);
}

void Statement::Bind(const QVariantList& params)
{
    const int count = sqlite3_bind_parameter_count(m_stmt);
    // Checked before binding anything: with too few values the last parameters would silently stay
    // NULL or keep an earlier value.
    if (params.size() != count) {
        throw DbError(QStringLiteral("The statement takes %1 parameter(s) but %2 were given.")
                          .arg(count)
                          .arg(params.size()),
                      m_sql);
    }
    for (int i = 0; i < count; ++i)
        BindValue(i + 1, params.at(i));
}

// Goes through the statement's parameters, not the map, so values the SQL doesn't name are ignored
// and one map can serve several statements. Keys that differ only by prefix or case fall together,
// the later in map order winning: of ":ID" and "Id", "Id" is used.
void Statement::Bind(const QVariantMap& params)
{
    QHash<QString, QVariant> byName;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        QString key = it.key().toLower();
        if (key.startsWith(QLatin1Char(':')) || key.startsWith(QLatin1Char('@')) ||
            key.startsWith(QLatin1Char('$')))
            key.remove(0, 1);
        byName.insert(key, it.value());
    }
    const int count = sqlite3_bind_parameter_count(m_stmt);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(m_stmt, i);
        if (!raw)
            throw DbError(QStringLiteral("A positional parameter cannot take a named value."),
                          m_sql);
        // Skips the prefix character, so ":Id" is looked up as "id", while the error message keeps
        // the case written in the SQL.
        const QString name = QString::fromUtf8(raw + 1);
        const auto found = byName.constFind(name.toLower());
        if (found == byName.cend())
            throw DbError(QStringLiteral("Parameter %1 has no value.").arg(name), m_sql);
        BindValue(i, found.value());
    }
}

void Statement::Bind(int index, const QVariant& value)
{
    BindValue(index, value);
}

void Statement::Bind(int index, const Statement& from, int column)
{
    // The value keeps its SQLite type, so an integer stays an integer and a text's bytes aren't
    // decoded through QString. `from` must still stand on its row here.
    const int rc = sqlite3_bind_value(m_stmt, index, sqlite3_column_value(from.m_stmt, column));
    if (rc != SQLITE_OK)
        m_connection->ThrowLastError(rc, m_sql);
}

void Statement::Reset()
{
    // The result is ignored because sqlite3_reset only repeats the error of the last step, which
    // Step has already passed on.
    sqlite3_reset(m_stmt);
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Everything but a row or the end lands here, a busy file or a broken constraint included, so
    // false isn't used to signal a failure.
    m_connection->ThrowLastError(rc, m_sql);
    return false;
}

int Statement::Recompiles() const
{
    // The closing 0 leaves the counter running, so a caller can compare its value before and after
    // a step.
    return sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

int Statement::ParameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::ColumnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

// The kind is asked for each value, as SQLite types belong to values, not columns, and before the
// read, which may convert the value. Texts and blobs are copied, so the result outlives the next
// step.
QVariant Statement::Value(int i) const
{
    switch (ColumnKind(i)) {
    case Kind::Integer:
        return QVariant(qlonglong(Int64(i)));
    case Kind::Real:
        return QVariant(Double(i));
    case Kind::Text:
        return QVariant(QString::fromUtf8(TextBytes(i)));
    case Kind::Blob:
        return QVariant(BlobBytes(i).toByteArray());
    default:
        return QVariant();
    }
}

qint64 Statement::Int64(int i) const
{
    // SQLite converts what isn't an integer: NULL reads as 0 and the text "12abc" as 12. Ask
    // ColumnKind first where that matters.
    return sqlite3_column_int64(m_stmt, i);
}

double Statement::Double(int i) const
{
    return sqlite3_column_double(m_stmt, i);
}

Statement::Kind Statement::ColumnKind(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Real;
    case SQLITE_TEXT:
        return Kind::Text;
    case SQLITE_BLOB:
        return Kind::Blob;
    default:
        return Kind::Null;
    }
}

QByteArrayView Statement::TextBytes(int i) const
{
    // The text is fetched before its size, since fetching may convert the value: the integer 125
    // becomes "125", 3 bytes. NULL gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, i));
}

QByteArrayView Statement::BlobBytes(int i) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
    return QByteArrayView(data, sqlite3_column_bytes(m_stmt, i));
}

QString Statement::TableName(int i) const
{
    // Gives the table's real name, not its alias in the query. SQLite has this call only when
    // built with column metadata enabled.
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, i));
}

QString Statement::OriginName(int i) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, i));
}

QString Statement::DeclaredType(int i) const
{
    return QString::fromUtf8(sqlite3_column_decltype(m_stmt, i));
}

Statement::RowReading::RowReading(const Statement& stmt)
    : m_lock(sqlite3_db_mutex(sqlite3_db_handle(stmt.m_stmt)))
{
    sqlite3_mutex_enter(m_lock); // no lock (null) where the engine runs without one
}

Statement::RowReading::~RowReading()
{
    // Must run on the thread that entered the lock, so the guard belongs in a local scope.
    sqlite3_mutex_leave(m_lock);
}
