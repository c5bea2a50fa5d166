#include "platform/db/Connection.h"
#include "platform/db/KeepingVfs.h"

#include "platform/db/ConnectString.h"
#include "platform/db/DbCounters.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/Statement.h"
#include "platform/db/StatementCache.h"
#include "platform/system/AppSettings.h"
#include "platform/system/SystemPath.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {

bool IsBlankSql(const char* text)
{
    // What follows the last statement: blanks and comments only?
    while (*text) {
        if (std::isspace(static_cast<unsigned char>(*text))) {
            ++text;
        } else if (text[0] == '-' && text[1] == '-') {
            while (*text && *text != '\n')
                ++text;
        } else if (text[0] == '/' && text[1] == '*') {
            const char* end = std::strstr(text + 2, "*/");
            if (!end)
                return true;
            text = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Names compared without regard to case, as the engine compares them.
bool NameIs(const char* name, const char* expected)
{
    return name && qstricmp(name, expected) == 0;
}

bool IsFlagTable(const char* table)
{
    return NameIs(table, "tbl_TempTablesInUse") || NameIs(table, "tbl_TempTableOwners");
}

// A shared work table a report fills (not its flags).
bool IsWorkTable(const char* table)
{
    return table && qstrnicmp(table, "tbl_Temp", 8) == 0 && !IsFlagTable(table);
}

// The engine's own catalogue, written by the DDL the authorizer has already judged; defensive
// mode keeps a statement from writing it directly.
bool IsCatalogue(const char* table)
{
    return NameIs(table, "sqlite_master") || NameIs(table, "sqlite_schema") ||
           NameIs(table, "sqlite_temp_master") || NameIs(table, "sqlite_temp_schema");
}

// Pragmas a "Read" login may run, and only to read (no value given), or with the name of the
// table or index they describe.
bool IsReadingPragma(const char* pragma, const char* argument)
{
    static const char* const kDescribing[] = {"table_info",      "table_xinfo", "index_list",
                                              "index_info",      "index_xinfo", "foreign_key_list",
                                              "integrity_check", "quick_check"};
    for (const char* name : kDescribing) {
        if (NameIs(pragma, name))
            return true;
    }
    if (argument)
        return false;
    static const char* const kReading[] = {
        "user_version",    "schema_version", "data_version",   "page_count",    "page_size",
        "freelist_count",  "journal_mode",   "synchronous",    "foreign_keys",  "busy_timeout",
        "encoding",        "database_list",  "collation_list", "function_list", "pragma_list",
        "compile_options", "application_id"};
    for (const char* name : kReading) {
        if (NameIs(pragma, name))
            return true;
    }
    return false;
}

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<Connection*>& Registry()
{
    static std::vector<Connection*> connections;
    return connections;
}

std::atomic<int> g_busyTimeoutMs{10000};

qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Defensive mode: no statement may corrupt the file on purpose (writable_schema edits of the
// catalogue, direct page writes, ...), whoever's connection it is.
void MakeDefensive(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

} // namespace

Connection::Connection() : m_cache(std::make_unique<StatementCache>())
{
    KeepingVfs::Install(); // before any file is opened, by this or any other connection
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

Connection::~Connection()
{
    Close();
    std::lock_guard lock(RegistryMutex());
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

QString Connection::ReadOnlyMessage()
{
    return QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved...");
}

QString Connection::NotSavedMessage()
{
    return QStringLiteral("The entry could not be written to the company file and was not "
                          "saved. Please retry...");
}

QString Connection::ReadFailedMessage()
{
    return QStringLiteral("The company file could not be read because of an error in the "
                          "program. Nothing was changed.");
}

QString Connection::BusyMessage()
{
    return QStringLiteral("The company file is in use on another computer. Please retry...");
}

void Connection::SetBusyTimeout(int milliseconds)
{
    g_busyTimeoutMs = milliseconds;
}

int Connection::BusyTimeout()
{
    return g_busyTimeoutMs;
}

namespace {

// The file a connect string names, once it is there and the password is the program's.
QString CheckedDataFile(const QString& connectString)
{
    const ConnectString parsed = ConnectString::Parse(connectString);
    if (parsed.DataFile.isEmpty())
        throw DbError(QStringLiteral("The connect string names no data file."));
    const QString path = SystemPath(parsed.DataFile);
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    if (!parsed.HasPassword || parsed.Password != AppSettings::DbPassword())
        throw DbError(QStringLiteral("Not a valid password."));
    return path;
}

} // namespace

bool Connection::IsOpenOn(const QString& connectString) const
{
    if (!m_db)
        return false;
    try {
        return CheckedDataFile(connectString) == m_file;
    } catch (const DbError&) {
        return false;
    }
}

void Connection::Open(const QString& connectString)
{
    OpenFile(CheckedDataFile(connectString));
}

void Connection::OpenForReading(const QString& connectString)
{
    const QString path = CheckedDataFile(connectString);
    if (QFileInfo(path).size() == 0)
        throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(path), {},
                      DbError::Kind::Damaged);
    Close();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Could not open file '%1'.").arg(path), {},
                      DbError::Kind::FileAccess, detail);
    }
    m_db = db;
    m_file = path;
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_handler(m_db, &Connection::WaitWhileBusy, this);
    MakeDefensive(m_db);
    InstallSqlFunctions(m_db);
    try {
        CheckFirstRead(path);
        StartSchemaEpoch();
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::OpenFile(const QString& file, bool create)
{
    Close();
    const QString path = SystemPath(file);
    const QFileInfo info(path);
    if (!create && !info.isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    // The engine takes an empty file for an empty database; it is no data file of ours.
    if (!create && info.size() == 0)
        throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(path), {},
                      DbError::Kind::Damaged);
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Could not open file '%1'.").arg(path), {},
                      DbError::Kind::FileAccess, detail);
    }
    m_db = db;
    m_file = path;
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_handler(m_db, &Connection::WaitWhileBusy, this);
    MakeDefensive(m_db);
    InstallSqlFunctions(m_db);
    try {
        CheckFirstRead(path);
        StartSchemaEpoch();
        RefuseNewerSchema(*this);
        Pragmas();
        ApplyStoredSchema(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::CheckFirstRead(const QString& path)
{
    // Only a file that is not a database, or is damaged, is called so: a busy one has waited
    // for the busy timeout and says it is in use, so that nobody restores a backup over it.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    const int primary = rc & 0xff;
    if (primary == SQLITE_OK)
        return;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(path), {},
                      DbError::Kind::Damaged, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    ThrowLastError(rc);
}

namespace {
// 256 MB of 4 KB pages.
constexpr int kSpillPages = 65536;
} // namespace

void Connection::Pragmas()
{
    // The page cache: 16 MB of the file for reading, and room for a write transaction's changed
    // pages up to 256 MB (a year's work-table fill) before any is written to the file. A cache
    // that spills takes the file's exclusive lock at once, and every other PC then waits for the
    // whole transaction; one that holds it keeps the reserved lock, under which they read on.
    // Changed pages past the 16 MB are freed when the transaction ends. The connection's own
    // temporary tables (a report's lines set down before they are written in order) are kept in
    // memory: they would otherwise spill past a small cache of their own into a file of the
    // system's, at a write and a read of every page for nothing that must outlive the program.
    // Deleted rows are blanked where their page stays in use, whatever the engine's build does by
    // default; a page freed whole (a work table emptied for its next run) is not written over as
    // well, which would copy it to the journal, blank it and write it back.
    ExecuteScript(
        QStringLiteral(
            "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF; "
            "PRAGMA cache_size=-16384; PRAGMA cache_spill=%1; PRAGMA temp_store=MEMORY; "
            "PRAGMA secure_delete=FAST;")
            .arg(kSpillPages));
}

void Connection::Close()
{
    if (!m_db)
        return;
    if (m_transLevel > 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_transLevel = 0;
    m_transactionLost = false;
    // Nothing compiled or looked up on this file serves the next one: a statement still running
    // is finalized when it is given back (and the file then closes).
    m_cache->Clear();
    sqlite3_finalize(m_schemaProbe);
    m_schemaProbe = nullptr;
    m_schemaObjects.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_file.clear();
    m_readOnlyLogin = false;
    m_rowWatch = nullptr;
}

Connection::RowWatch Connection::WatchRows(RowWatch watch)
{
    RequireOpen();
    RowWatch previous = std::move(m_rowWatch);
    m_rowWatch = std::move(watch);
    sqlite3_update_hook(m_db, m_rowWatch ? &Connection::RowWritten : nullptr, this);
    return previous;
}

void Connection::RowWritten(void* self, int op, const char* database, const char* table,
                            long long rowid)
{
    Q_UNUSED(database);
    auto* connection = static_cast<Connection*>(self);
    if (op != SQLITE_DELETE && connection->m_rowWatch)
        connection->m_rowWatch(op == SQLITE_INSERT, table, rowid);
}

void Connection::RequireOpen() const
{
    if (!m_db)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
}

namespace {

// A statement that only reads: a query, with or without common table expressions that feed no
// write.
bool IsRead(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && (sql[i].isSpace() || sql[i] == u'('))
        ++i;
    const QStringView rest = QStringView(sql).mid(i);
    if (rest.startsWith(u"select", Qt::CaseInsensitive))
        return true;
    static const QRegularExpression write(QStringLiteral("\\b(insert|update|delete|replace)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return rest.startsWith(u"with", Qt::CaseInsensitive) && !write.match(rest).hasMatch();
}

} // namespace

void Connection::ThrowLastError(int rc, const QString& sql)
{
    const int primary = rc & 0xff;
    const QString detail =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The engine may have rolled the open transaction back with this error.
    if (m_db && m_transLevel > 0 && sqlite3_get_autocommit(m_db))
        m_transactionLost = true;
    if (primary == SQLITE_AUTH || (m_refused && primary == SQLITE_ERROR)) {
        m_refused = false;
        throw DbError(ReadOnlyMessage(), sql, DbError::Kind::ReadOnlyLogin, detail);
    }
    using K = DbError::Kind;
    QString text;
    K kind = K::General;
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text = BusyMessage();
        kind = K::Busy;
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        text = QStringLiteral("The company file is damaged and cannot be read. Please restore it "
                              "from a backup...");
        kind = K::Damaged;
        break;
    case SQLITE_FULL:
        text = QStringLiteral("The disk is full. Please free some space and retry...");
        kind = K::DiskFull;
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        text = QStringLiteral("The company file cannot be read or written. Please check the disk, "
                              "the network and the folder's permissions, and retry...");
        kind = K::FileAccess;
        break;
    case SQLITE_CONSTRAINT:
        text = QStringLiteral("The entry was not saved: a value that must be unique is already "
                              "used, or a required value is missing.");
        kind = K::Constraint;
        break;
    default:
        text = IsRead(sql) ? ReadFailedMessage()
                           : QStringLiteral("The company file could not be read or written "
                                            "because of an error in the program. The entry was "
                                            "not saved.");
        break;
    }
    if (m_transactionLost) {
        // Whatever the cause, the whole entry is gone: say so, in the cause's words where they
        // tell the user something to do.
        if (kind == K::General || kind == K::Constraint)
            text = NotSavedMessage();
        kind = K::NotSaved;
    }
    throw DbError(text, sql, kind, detail);
}

void Connection::RequireTransactionIntact()
{
    if (m_transLevel > 0 && !m_transactionLost && sqlite3_get_autocommit(m_db))
        m_transactionLost = true;
    if (m_transactionLost)
        throw DbError(NotSavedMessage(), {}, DbError::Kind::NotSaved);
}

std::vector<Connection::ResultColumn> Connection::ResultColumns(const QString& sql)
{
    int rc = SQLITE_OK;
    std::optional<Statement> compiled = Compile(sql, rc, nullptr, true);
    if (!compiled)
        ThrowLastError(rc, sql);
    Statement& stmt = *compiled;
    std::vector<ResultColumn> columns;
    for (int i = 0; i < stmt.ColumnCount(); ++i)
        columns.push_back({stmt.ColumnName(i), stmt.DeclaredType(i)});
    return columns;
}

Statement Connection::Prepare(const QString& sql)
{
    int rc = SQLITE_OK;
    std::optional<Statement> stmt = Compile(sql, rc);
    if (!stmt)
        ThrowLastError(rc, sql);
    return std::move(*stmt);
}

std::optional<Statement> Connection::TryPrepare(const QString& sql)
{
    int rc = SQLITE_OK;
    std::optional<Statement> stmt = Compile(sql, rc);
    m_refused = false;
    return stmt;
}

std::optional<Statement> Connection::Compile(const QString& sql, int& rc, bool* several,
                                             bool current)
{
    RequireOpen();
    RequireTransactionIntact();
    // A statement taken from the cache runs as the file is now (the engine compiles it again at
    // its first step when the schema has changed), but until then tells the columns it was
    // compiled with. One compiled in the present epoch has the file's columns: the epoch changes
    // with any change of the schema after it (see SchemaEpoch).
    const std::uint64_t epoch = current ? SchemaEpoch() : m_schemaEpoch;
    const std::string key = sql.toStdString();
    if (CachedStatement* cached = m_cache->Find(key)) {
        if (!current || cached->Epoch == epoch) {
            DbCounters::CountReused();
            return Statement(*this, cached->Stmt, cached, sql);
        }
        m_cache->Remove(key);
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    m_refused = false;
    DbCounters::CountCompiled();
    rc = sqlite3_prepare_v3(m_db, key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                            &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    if (!stmt)
        throw DbError(QStringLiteral("The statement is empty."), sql);
    if (tail && !IsBlankSql(tail)) {
        sqlite3_finalize(stmt);
        if (several) {
            *several = true;
            return std::nullopt;
        }
        throw DbError(QStringLiteral("Only one statement can be run here."), sql);
    }
    return Statement(*this, stmt, m_cache->Add(key, stmt, epoch), sql);
}

void Connection::ExecuteScript(const QString& sql)
{
    RequireOpen();
    RequireTransactionIntact();
    const QByteArray utf8 = sql.toUtf8();
    const char* next = utf8.constData();
    while (next && !IsBlankSql(next)) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        m_refused = false;
        DbCounters::CountCompiled();
        int rc = sqlite3_prepare_v2(m_db, next, -1, &stmt, &tail);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            ThrowLastError(rc, sql);
        }
        if (stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            sqlite3_finalize(stmt);
            if (rc != SQLITE_DONE)
                ThrowLastError(rc, sql);
        }
        next = tail;
    }
}

template <typename Params> int Connection::Run(const QString& sql, const Params& params)
{
    {
        Statement stmt = Prepare(sql);
        stmt.Bind(params);
        while (stmt.Step()) {
        }
    }
    return sqlite3_changes(m_db);
}

int Connection::Execute(const QString& sql, const QVariantList& params)
{
    if (params.isEmpty()) {
        // A text of several statements runs as a script: it is told apart as it is compiled.
        int rc = SQLITE_OK;
        bool several = false;
        std::optional<Statement> stmt = Compile(sql, rc, &several);
        if (several) {
            ExecuteScript(sql);
            return sqlite3_changes(m_db);
        }
        if (!stmt)
            ThrowLastError(rc, sql);
        stmt->Bind(params);
        while (stmt->Step()) {
        }
        stmt.reset();
        return sqlite3_changes(m_db);
    }
    return Run(sql, params);
}

int Connection::Execute(const QString& sql, const QVariantMap& params)
{
    return Run(sql, params);
}

template <typename Params> QVariant Connection::RunScalar(const QString& sql, const Params& params)
{
    Statement stmt = Prepare(sql);
    stmt.Bind(params);
    if (!stmt.Step())
        return QVariant();
    return stmt.Value(0);
}

QVariant Connection::Scalar(const QString& sql, const QVariantList& params)
{
    return RunScalar(sql, params);
}

QVariant Connection::Scalar(const QString& sql, const QVariantMap& params)
{
    return RunScalar(sql, params);
}

bool Connection::HasRow(const QString& sql, const QVariantList& params)
{
    Statement stmt = Prepare(sql);
    stmt.Bind(params);
    return stmt.Step();
}

qint64 Connection::LastInsertRowId() const
{
    RequireOpen();
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::ExecRaw(const char* sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        ThrowLastError(rc, QString::fromUtf8(sql));
}

void Connection::BeginTrans()
{
    RequireOpen();
    RequireTransactionIntact();
    if (m_transLevel == 0)
        ExecRaw("BEGIN IMMEDIATE");
    else
        ExecRaw(QStringLiteral("SAVEPOINT sp%1").arg(m_transLevel + 1).toUtf8().constData());
    ++m_transLevel;
}

void Connection::CommitTrans()
{
    RequireOpen();
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("No transaction is active."));
    if (!m_transactionLost && sqlite3_get_autocommit(m_db))
        m_transactionLost = true;
    if (m_transactionLost) {
        // Nothing of this level is left to commit: the engine rolled it all back.
        if (--m_transLevel == 0)
            m_transactionLost = false;
        throw DbError(NotSavedMessage(), {}, DbError::Kind::NotSaved);
    }
    if (m_transLevel == 1) {
        // A commit that fails for a busy file leaves the transaction open (the caller rolls it
        // back); one that fails otherwise may have rolled it back, which ThrowLastError notes.
        ExecRaw("COMMIT");
    } else {
        ExecRaw(QStringLiteral("RELEASE sp%1").arg(m_transLevel).toUtf8().constData());
    }
    --m_transLevel;
}

void Connection::RollbackTrans()
{
    RequireOpen();
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("No transaction is active."));
    if (!m_transactionLost && sqlite3_get_autocommit(m_db))
        m_transactionLost = true;
    if (m_transactionLost) {
        if (--m_transLevel == 0)
            m_transactionLost = false;
        return;
    }
    // The level steps down whatever happens, so a failed rollback never leaves it stuck.
    const int level = m_transLevel--;
    if (level == 1) {
        ExecRaw("ROLLBACK");
    } else {
        try {
            ExecRaw(
                QStringLiteral("ROLLBACK TO sp%1; RELEASE sp%1").arg(level).toUtf8().constData());
        } catch (...) {
            if (sqlite3_get_autocommit(m_db))
                m_transLevel = 0;
            throw;
        }
    }
}

void Connection::RollbackAll() noexcept
{
    if (!m_db || m_transLevel == 0)
        return;
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_transLevel = 0;
    m_transactionLost = false;
}

void Connection::RollbackAllConnections() noexcept
{
    std::lock_guard lock(RegistryMutex());
    for (Connection* connection : Registry())
        connection->RollbackAll();
}

int Connection::WaitWhileBusy(void* self, int attempt)
{
    // Called while another connection holds the lock this one needs. The engine's own wait
    // sleeps ever longer (up to 100 ms), so a PC that has waited long looks rarely and a newcomer
    // often: under steady contention the long waiter starves. Here every waiter looks again
    // after a few milliseconds, and one that has waited a while after one, so the longest
    // waiter is the likeliest to get the lock when it comes free; the wait ends at the timeout.
    auto* connection = static_cast<Connection*>(self);
    const qint64 now = NowMs();
    if (attempt == 0)
        connection->m_busySince = now;
    const qint64 waited = now - connection->m_busySince;
    if (waited >= g_busyTimeoutMs)
        return 0;
    thread_local std::minstd_rand random(std::random_device{}());
    const int pause = waited > 250 ? 1 : 1 + int(random() % 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    return 1;
}

int Connection::Authorize(void* self, int action, const char* a, const char* b, const char*,
                          const char*)
{
    auto* connection = static_cast<Connection*>(self);
    bool allowed = false;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        allowed = true;
        break;
    case SQLITE_INSERT:
    case SQLITE_DELETE:
        allowed = IsWorkTable(a) || NameIs(a, "tbl_TempTableOwners") || IsCatalogue(a);
        break;
    case SQLITE_UPDATE:
        allowed = IsWorkTable(a) || IsFlagTable(a) || IsCatalogue(a);
        break;
    case SQLITE_PRAGMA:
        allowed = IsReadingPragma(a, b);
        break;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_DROP_TABLE:
        allowed = IsWorkTable(a);
        break;
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
        allowed = IsWorkTable(b);
        // Making an index fills it, which the engine asks about as a REINDEX of it.
        connection->m_indexBeingMade = allowed ? QByteArray(a) : QByteArray();
        break;
    case SQLITE_DROP_INDEX:
        allowed = IsWorkTable(b);
        break;
    case SQLITE_REINDEX:
        allowed = !connection->m_indexBeingMade.isEmpty() &&
                  qstricmp(a, connection->m_indexBeingMade.constData()) == 0;
        break;
    default:
        // ATTACH, DETACH, ALTER TABLE, ANALYZE, REINDEX, triggers, views, virtual tables, and
        // whatever a newer engine adds.
        allowed = false;
        break;
    }
    if (allowed)
        return SQLITE_OK;
    connection->m_refused = true;
    return SQLITE_DENY;
}

void Connection::SetReadOnlyLogin(bool readOnly)
{
    RequireOpen();
    m_cache->Clear();
    m_readOnlyLogin = readOnly;
    sqlite3_set_authorizer(m_db, readOnly ? &Connection::Authorize : nullptr, this);
}

void Connection::StartSchemaEpoch()
{
    // Any statement that reads a table carries the schema it was compiled with, and the engine
    // compiles it again when the file's is another; this one reads nothing but that mark.
    DbCounters::CountCompiled();
    const int rc = sqlite3_prepare_v3(m_db, "SELECT 1 FROM sqlite_master LIMIT 0", -1,
                                      SQLITE_PREPARE_PERSISTENT, &m_schemaProbe, nullptr);
    if (rc != SQLITE_OK)
        ThrowLastError(rc);
    m_schemaProbeRecompiles = sqlite3_stmt_status(m_schemaProbe, SQLITE_STMTSTATUS_REPREPARE, 0);
    ++m_schemaEpoch;
}

std::uint64_t Connection::SchemaEpoch()
{
    RequireOpen();
    RequireTransactionIntact();
    const int rc = sqlite3_step(m_schemaProbe);
    sqlite3_reset(m_schemaProbe);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        ThrowLastError(rc);
    const int recompiles = sqlite3_stmt_status(m_schemaProbe, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (recompiles != m_schemaProbeRecompiles) {
        m_schemaProbeRecompiles = recompiles;
        ++m_schemaEpoch;
    }
    return m_schemaEpoch;
}

Connection::SchemaObject Connection::LookUpSchemaObject(const QString& name)
{
    // Reading the schema's epoch is cheap, where a look-up reads all of sqlite_master.
    if (const std::uint64_t epoch = SchemaEpoch(); epoch != m_schemaObjectsEpoch) {
        m_schemaObjects.clear();
        m_schemaObjectsEpoch = epoch;
    }
    // SQLite tells names apart without regard to the case of ASCII letters only.
    std::string key = name.toStdString();
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (const auto found = m_schemaObjects.find(key); found != m_schemaObjects.end())
        return found->second;
    SchemaObject object;
    Statement stmt = Prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE type IN "
                                            "('table','view') AND name = ? COLLATE NOCASE"));
    stmt.Bind(QVariantList{name});
    while (stmt.Step()) {
        object.exists = true;
        object.rowidTable =
            object.rowidTable ||
            (stmt.Value(0).toString() == QLatin1String("table") && !stmt.Value(1).isNull() &&
             !stmt.Value(1).toString().contains(QLatin1String("WITHOUT ROWID"),
                                                Qt::CaseInsensitive));
    }
    m_schemaObjects.emplace(std::move(key), object);
    return object;
}

bool Connection::TableExists(const QString& name)
{
    return LookUpSchemaObject(name).exists;
}

bool Connection::IsRowidTable(const QString& name)
{
    return LookUpSchemaObject(name).rowidTable;
}

QStringList Connection::ColumnNames(const QString& table)
{
    QStringList names;
    Statement stmt = Prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    stmt.Bind(QVariantList{table});
    while (stmt.Step())
        names << stmt.Value(0).toString();
    return names;
}

void Connection::BackupTo(const QString& targetFile, CopyKind kind)
{
    RequireOpen();
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(SystemPath(targetFile).toUtf8().constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        MakeDefensive(target);
        if (kind == CopyKind::Working)
            sqlite3_exec(target, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr,
                         nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_db, "main");
        if (backup) {
            do {
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    QThread::msleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
        }
        rc = sqlite3_errcode(target);
    }
    const QString text = QString::fromUtf8(target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    sqlite3_close_v2(target);
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("The data file could not be copied."), {},
                      DbError::Kind::FileAccess, text);
}

void Connection::HoldRead()
{
    RequireOpen();
    if (m_transLevel > 0)
        throw DbError(QStringLiteral("A read cannot be held inside a transaction."));
    ExecRaw("BEGIN DEFERRED");
    // The first read takes the file's shared lock, held until the transaction ends.
    const int rc =
        sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const auto letGo = qScopeGuard([this] { LetGoOfRead(); }); // once the error is read
        ThrowLastError(rc, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
}

void Connection::LetGoOfRead() noexcept
{
    if (m_db && m_transLevel == 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

QString Connection::EnginePath() const
{
    const char* path = m_db ? sqlite3_db_filename(m_db, "main") : nullptr;
    return path ? QString::fromUtf8(path) : QString();
}

sqlite3_file* Connection::FileHandle()
{
    sqlite3_file* file = nullptr;
    if (m_db && sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK)
        file = nullptr;
    return file;
}

void Connection::CompactDatabase(const QString& sourceFile, const QString& targetFile,
                                 CopyKind kind)
{
    KeepingVfs::Install();
    const QString source = SystemPath(sourceFile);
    const QString target = SystemPath(targetFile);
    if (!QFileInfo(source).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(source));
    if (QFileInfo::exists(target))
        throw DbError(QStringLiteral("Database '%1' already exists.").arg(target));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(source.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        MakeDefensive(db);
        sqlite3_busy_timeout(db, g_busyTimeoutMs);
        // The copy is written with the source's sync setting.
        if (kind == CopyKind::Working)
            sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray path = target.toUtf8();
            sqlite3_bind_text(stmt, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
    }
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        throw DbError(
            QStringLiteral("The data file '%1' could not be compacted.").arg(source), {},
            (rc & 0xff) == SQLITE_FULL ? DbError::Kind::DiskFull : DbError::Kind::FileAccess, text);
}
