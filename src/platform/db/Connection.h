// A connection to one data file (an SQLite 3 file), opened with the connect strings the system
// builds. Globals hold it as std::shared_ptr<Connection>; it cannot be copied.
//
// Files are opened with a rollback journal (never WAL, which breaks on shared network folders),
// synchronous=FULL and a busy timeout, so that two PCs writing one file wait for each other
// instead of failing. Opening applies the file's compiled schema (see Schema.h), so a file made by
// an older build gains what a newer build added.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_stmt;
class Statement;      // platform/db/Statement.h, for Prepare
class StatementCache; // the connection's own

class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file named by an ODBC ("DSN=..;DBQ=<file>;..;PWD=<password>;..") or OLE DB
    // ("Provider=..;Data Source=<file>;Jet OLEDB:Database Password=<password>") connect string.
    // The path may be Windows-style. Refuses a file that does not exist (nothing is ever made by a
    // mistyped path), a file that is not a data file, and a password other than the program's.
    void Open(const QString& connectString);
    // Opens the file of a connect string for reading only, with the same checks: nothing of the
    // file is written, its schema is not brought up to date, and any write through this
    // connection fails. For reading another company's file.
    void OpenForReading(const QString& connectString);
    // Opens a file by its path, without a connect string; `create` makes it when missing (for the
    // program's own files only).
    void OpenFile(const QString& file, bool create = false);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // The real path of the open file.
    QString DataFile() const { return m_file; }
    // True when this connection is open on the file a connect string names and the string's
    // password is the program's: the string would open this same file.
    bool IsOpenOn(const QString& connectString) const;

    // Runs a statement (or, without parameters, several separated by ';'); returns the number of
    // rows the last one changed. Values bind to ? in order, or to :Name by name.
    int Execute(const QString& sql, const QVariantList& params = {});
    int Execute(const QString& sql, const QVariantMap& params);
    // The first column of the first row; a null QVariant when there is no row.
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantMap& params);
    // True when the query returns a row; it stops at the first row instead of reading them all.
    bool HasRow(const QString& sql, const QVariantList& params = {});
    qint64 LastInsertRowId() const;
    // The columns a query returns, with the declared type of the table column each comes
    // straight from (empty for an expression), read from the prepared query without running it,
    // as the file's schema is now (whoever changed it last).
    struct ResultColumn
    {
        QString name;
        QString declaredType;
    };
    std::vector<ResultColumn> ResultColumns(const QString& sql);

    // Transactions. A BeginTrans inside an open transaction nests as a savepoint, so an inner
    // RollbackTrans undoes only the inner work. The outermost begin takes the write lock at once,
    // so that a serial number read inside it cannot be taken by another PC before the commit.
    //
    // The engine may roll the whole transaction back by itself (a full disk, an I/O error, a
    // trigger's RAISE(ROLLBACK)). From then on every statement, begin and commit at any level
    // throws DbError (Kind::NotSaved) instead of running outside the lost transaction; each
    // level's rollback only steps the level down, and the connection is sound again once the
    // outermost level has ended.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int TransLevel() const { return m_transLevel; }
    // Rolls back whatever transaction is open, every level of it (the error catch of the event
    // loop: no transaction outlives the handler that failed).
    void RollbackAll() noexcept;
    // RollbackAll on every open connection of the program.
    static void RollbackAllConnections() noexcept;

    // Told of each row an INSERT (`inserted`) or UPDATE writes through this connection, by its
    // table and rowid, while set: a save that checks what its rows name before it commits. The
    // watch may run no statement. Returns the watch it replaces, which a nested save's watch
    // passes each row on to; an empty function sets none.
    using RowWatch = std::function<void(bool inserted, const char* table, qint64 rowid)>;
    RowWatch WatchRows(RowWatch watch);

    // A "Read" login's connection allows reads, transactions and savepoints, and writes only to
    // the work tables (tbl_Temp...) and their in-use flags; it refuses every other write, DDL but
    // on work tables, ATTACH, DETACH, ANALYZE and every PRAGMA that sets a value.
    void SetReadOnlyLogin(bool readOnly);
    bool IsReadOnlyLogin() const { return m_readOnlyLogin; }

    // How long a statement waits for another PC to let go of the file before it fails as busy
    // (for connections opened afterwards). Ten seconds unless a test makes it shorter.
    static void SetBusyTimeout(int milliseconds);
    static int BusyTimeout();

    // Whether the file has a table or view of this name (without regard to case), and whether it
    // is a table with rowids (not a view, not WITHOUT ROWID). Each name is looked up once while
    // the schema stays as it is (see SchemaEpoch): a report asks for its source at every run.
    bool TableExists(const QString& name);
    bool IsRowidTable(const QString& name);
    // Column names of a table or view in their stored spelling; empty when there is none.
    QStringList ColumnNames(const QString& table);

    // Whether a copy that BackupTo or CompactDatabase writes is on the disk when the call returns
    // (Synced), or is a working copy, written without waiting for the disk, that a crash may lose
    // and that whoever uses it syncs, if at all (Working: a backup's staging copies).
    enum class CopyKind
    {
        Synced,
        Working
    };
    // An online copy of the open file into `targetFile` (replaced), safe while others use it.
    // Inside a held read (HoldRead) it copies the file as it stood when the read was taken.
    void BackupTo(const QString& targetFile, CopyKind kind = CopyKind::Synced);
    // Holds a read of the open file from now until LetGoOfRead (or Close): whatever is read
    // meanwhile sees the file as it stands at this moment, and no other PC commits a change to it
    // before the read is let go (its save waits, as for any reader). Not inside a transaction.
    // Throws DbError when the file stays busy past the busy timeout.
    void HoldRead();
    void LetGoOfRead() noexcept;
    // The open file's own handle, for reading it past the engine (FileSnapshot); null when closed.
    sqlite3_file* FileHandle();
    // The file's full path as the engine opened it (links resolved); empty when closed.
    QString EnginePath() const;
    // Writes a compacted copy of `sourceFile` into the new file `targetFile`.
    static void CompactDatabase(const QString& sourceFile, const QString& targetFile,
                                CopyKind kind = CopyKind::Synced);

    // The text shown when a "Read" login tries to change business data.
    static QString ReadOnlyMessage();
    // The text shown when a transaction was lost and its entry not saved.
    static QString NotSavedMessage();
    // The text shown when a query fails for a fault of the program (nothing was being written).
    static QString ReadFailedMessage();
    // The text shown when another PC holds the file past the busy timeout.
    static QString BusyMessage();

    // A prepared statement for `sql` (cached by its text), for a look-up run once per line or
    // per save, and for platform/db itself.
    Statement Prepare(const QString& sql);
    // The same, or nothing (and no error made) when the engine cannot compile `sql`: for a
    // statement the caller has a plainer one to fall back on.
    std::optional<Statement> TryPrepare(const QString& sql);
    [[noreturn]] void ThrowLastError(int rc, const QString& sql = {});

private:
    static int Authorize(void* self, int action, const char* a, const char* b, const char* c,
                         const char* d);
    static int WaitWhileBusy(void* self, int attempt);
    static void RowWritten(void* self, int op, const char* database, const char* table,
                           long long rowid);
    void RequireOpen() const;
    // Throws when the open transaction was lost (see BeginTrans).
    void RequireTransactionIntact();
    void ExecRaw(const char* sql);
    void CheckFirstRead(const QString& path);
    void Pragmas();
    // A prepared statement, or nothing with the engine's code in `rc` when it cannot compile. A
    // text of several statements is refused, or, given `several`, answered there with nothing.
    // Given `current`, a statement found compiled before the schema last changed is compiled
    // again, so that its columns are those of the file before it is run.
    std::optional<Statement> Compile(const QString& sql, int& rc, bool* several = nullptr,
                                     bool current = false);
    // A number that changes whenever the schema this connection sees may have changed since it
    // was last asked: a change made here (kept or rolled back), on another PC, or another file
    // opened. It runs a statement that reads the catalogue and nothing else, which the engine
    // compiles again on any such change; the schema's version number is no such mark, since a
    // rollback takes it back and the next change brings the same number again.
    std::uint64_t SchemaEpoch();
    void StartSchemaEpoch();
    template <typename Params> int Run(const QString& sql, const Params& params);
    template <typename Params> QVariant RunScalar(const QString& sql, const Params& params);
    void ExecuteScript(const QString& sql);
    struct SchemaObject
    {
        bool exists = false;     // a table or a view
        bool rowidTable = false; // a table with rowids
    };
    SchemaObject LookUpSchemaObject(const QString& name);

    sqlite3* m_db = nullptr;
    QString m_file;
    int m_transLevel = 0;
    bool m_transactionLost = false;
    qint64 m_busySince = 0; // when the present wait for a busy file began (ms since the epoch)
    bool m_readOnlyLogin = false;
    RowWatch m_rowWatch;
    bool m_refused = false;
    QByteArray m_indexBeingMade; // a work table's index a "Read" login is making
    std::unique_ptr<StatementCache> m_cache;
    // The statement SchemaEpoch runs (kept out of the cache, which may let go of it), the epoch,
    // and how many times the engine had compiled the statement again when it was last run.
    sqlite3_stmt* m_schemaProbe = nullptr;
    std::uint64_t m_schemaEpoch = 0;
    int m_schemaProbeRecompiles = 0;
    // The schema objects looked up by name (folded as SQLite folds names) in the schema epoch
    // m_schemaObjectsEpoch.
    std::unordered_map<std::string, SchemaObject> m_schemaObjects;
    std::uint64_t m_schemaObjectsEpoch = 0;
};
