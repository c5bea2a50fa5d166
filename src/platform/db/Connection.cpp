#include "platform/db/Connection.h"

#include "platform/db/ConnectString.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Schema.h"
#include "platform/system/AppSettings.h"
#include "platform/system/SystemPath.h"

#include <QFileInfo>
#include <QThread>
#include <cctype>
#include <cstring>
#include <sqlite3.h>

namespace {

// Thrown by Prepare for a text of several statements; Execute runs such a text as a script.
struct SeveralStatements : DbError
{
    using DbError::DbError;
};

constexpr int kBusyTimeoutMs = 10000;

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

bool IsWorkTable(const char* table)
{
    if (!table)
        return false;
    return qstrnicmp(table, "tbl_Temp", 8) == 0 || qstrnicmp(table, "sqlite_", 7) == 0;
}

} // namespace

Connection::Connection() : m_cache(std::make_unique<StatementCache>()) {}

Connection::~Connection()
{
    Close();
}

QString Connection::ReadOnlyMessage()
{
    return QStringLiteral("You Have Read Only Rights. Changes Cannot Be Saved...");
}

void Connection::Open(const QString& connectString)
{
    const ConnectString parsed = ConnectString::Parse(connectString);
    if (parsed.DataFile.isEmpty())
        throw DbError(QStringLiteral("The connect string names no data file."));
    const QString path = SystemPath(parsed.DataFile);
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    if (!parsed.HasPassword || parsed.Password != AppSettings::DbPassword())
        throw DbError(QStringLiteral("Not a valid password."));
    OpenFile(path);
}

void Connection::OpenFile(const QString& file, bool create)
{
    Close();
    const QString path = SystemPath(file);
    if (!create && !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        throw DbError(QStringLiteral("Could not open file '%1': %2").arg(path, text));
    }
    m_db = db;
    m_file = path;
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    try {
        Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError&) {
        Close();
        throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(path));
    }
    try {
        Pragmas();
        ApplyStoredSchema(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::Pragmas()
{
    ExecuteScript(QStringLiteral(
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;"));
}

void Connection::Close()
{
    if (!m_db)
        return;
    if (m_transLevel > 0 && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_transLevel = 0;
    m_cache->Clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_file.clear();
    m_readOnlyLogin = false;
}

void Connection::RequireOpen() const
{
    if (!m_db)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
}

void Connection::ThrowLastError(int rc, const QString& sql)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_AUTH || (m_refused && primary == SQLITE_ERROR)) {
        m_refused = false;
        throw DbError(ReadOnlyMessage(), sql);
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        throw DbError(QStringLiteral("The data file is in use by another user. Please Retry..."),
                      sql);
    }
    const QString text =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw DbError(text, sql);
}

Statement Connection::Prepare(const QString& sql)
{
    RequireOpen();
    const std::string key = sql.toStdString();
    if (CachedStatement* cached = m_cache->Find(key))
        return Statement(*this, cached->Stmt, cached, sql);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    m_refused = false;
    const int rc = sqlite3_prepare_v3(m_db, key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        ThrowLastError(rc, sql);
    }
    if (!stmt)
        throw DbError(QStringLiteral("The statement is empty."), sql);
    if (tail && !IsBlankSql(tail)) {
        sqlite3_finalize(stmt);
        throw SeveralStatements(QStringLiteral("Only one statement can be run here."), sql);
    }
    return Statement(*this, stmt, m_cache->Add(key, stmt), sql);
}

void Connection::ExecuteScript(const QString& sql)
{
    RequireOpen();
    const QByteArray utf8 = sql.toUtf8();
    const char* next = utf8.constData();
    while (next && !IsBlankSql(next)) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        m_refused = false;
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
        try {
            return Run(sql, params);
        } catch (const SeveralStatements&) {
        }
        ExecuteScript(sql);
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

qint64 Connection::LastInsertRowId() const
{
    RequireOpen();
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::BeginTrans()
{
    RequireOpen();
    if (m_transLevel == 0)
        ExecuteScript(QStringLiteral("BEGIN IMMEDIATE"));
    else
        ExecuteScript(QStringLiteral("SAVEPOINT sp%1").arg(m_transLevel + 1));
    ++m_transLevel;
}

void Connection::CommitTrans()
{
    RequireOpen();
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("No transaction is active."));
    if (m_transLevel == 1)
        ExecuteScript(QStringLiteral("COMMIT"));
    else
        ExecuteScript(QStringLiteral("RELEASE sp%1").arg(m_transLevel));
    --m_transLevel;
}

void Connection::RollbackTrans()
{
    RequireOpen();
    if (m_transLevel == 0)
        throw DbError(QStringLiteral("No transaction is active."));
    if (m_transLevel == 1) {
        // SQLite may already have rolled back on its own (after a full disk, for example).
        if (!sqlite3_get_autocommit(m_db))
            ExecuteScript(QStringLiteral("ROLLBACK"));
    } else {
        ExecuteScript(QStringLiteral("ROLLBACK TO sp%1; RELEASE sp%1").arg(m_transLevel));
    }
    --m_transLevel;
}

int Connection::Authorize(void* self, int action, const char* a, const char*, const char*,
                          const char*)
{
    if (action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE)
        return SQLITE_OK;
    if (IsWorkTable(a))
        return SQLITE_OK;
    static_cast<Connection*>(self)->m_refused = true;
    return SQLITE_DENY;
}

void Connection::SetReadOnlyLogin(bool readOnly)
{
    RequireOpen();
    m_cache->Clear();
    m_readOnlyLogin = readOnly;
    sqlite3_set_authorizer(m_db, readOnly ? &Connection::Authorize : nullptr, this);
}

bool Connection::TableExists(const QString& name)
{
    return Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN "
                                 "('table','view') AND name = ? COLLATE NOCASE"),
                  {name})
               .toInt() > 0;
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

void Connection::BackupTo(const QString& targetFile)
{
    RequireOpen();
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(SystemPath(targetFile).toUtf8().constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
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
        throw DbError(QStringLiteral("Could not copy the data file: %1").arg(text));
}

void Connection::CompactDatabase(const QString& sourceFile, const QString& targetFile)
{
    const QString source = SystemPath(sourceFile);
    const QString target = SystemPath(targetFile);
    if (!QFileInfo(source).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(source));
    if (QFileInfo::exists(target))
        throw DbError(QStringLiteral("Database '%1' already exists.").arg(target));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(source.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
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
        throw DbError(QStringLiteral("Could not compact '%1': %2").arg(source, text));
}
