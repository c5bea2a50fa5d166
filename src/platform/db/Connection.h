// A connection to one data file (an SQLite 3 file), opened with the connect strings the system
// builds. Globals hold it as std::shared_ptr<Connection>; it cannot be copied.
//
// Files are opened with a rollback journal (never WAL, which breaks on shared network folders),
// synchronous=FULL and a busy timeout, so that two PCs writing one file wait for each other
// instead of failing. Opening applies the file's compiled schema (see Schema.h), so a file made by
// an older build gains what a newer build added.
#pragma once
#include "platform/db/Statement.h"
#include "platform/db/StatementCache.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

struct sqlite3;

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
    // Opens a file by its path, without a connect string; `create` makes it when missing (for the
    // program's own files only).
    void OpenFile(const QString& file, bool create = false);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // The real path of the open file.
    QString DataFile() const { return m_file; }

    // Runs a statement (or, without parameters, several separated by ';'); returns the number of
    // rows the last one changed. Values bind to ? in order, or to :Name by name.
    int Execute(const QString& sql, const QVariantList& params = {});
    int Execute(const QString& sql, const QVariantMap& params);
    // The first column of the first row; a null QVariant when there is no row.
    QVariant Scalar(const QString& sql, const QVariantList& params = {});
    QVariant Scalar(const QString& sql, const QVariantMap& params);
    qint64 LastInsertRowId() const;

    // Transactions. A BeginTrans inside an open transaction nests as a savepoint, so an inner
    // RollbackTrans undoes only the inner work. The outermost begin takes the write lock at once,
    // so that a serial number read inside it cannot be taken by another PC before the commit.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int TransLevel() const { return m_transLevel; }

    // A "Read" login's connection refuses INSERT, UPDATE and DELETE on every table but the work
    // tables (tbl_Temp...) and their in-use flags (tbl_TempTablesInUse).
    void SetReadOnlyLogin(bool readOnly);
    bool IsReadOnlyLogin() const { return m_readOnlyLogin; }

    bool TableExists(const QString& name);
    // Column names of a table or view in their stored spelling; empty when there is none.
    QStringList ColumnNames(const QString& table);

    // An online copy of the open file into `targetFile` (replaced), safe while others use it.
    void BackupTo(const QString& targetFile);
    // Writes a compacted copy of `sourceFile` into the new file `targetFile`.
    static void CompactDatabase(const QString& sourceFile, const QString& targetFile);

    // The text shown when a "Read" login tries to change business data.
    static QString ReadOnlyMessage();

    // For platform/db itself: a prepared statement for `sql` (cached by its text).
    Statement Prepare(const QString& sql);
    [[noreturn]] void ThrowLastError(int rc, const QString& sql = {});

private:
    static int Authorize(void* self, int action, const char* a, const char* b, const char* c,
                         const char* d);
    void RequireOpen() const;
    void Pragmas();
    template <typename Params> int Run(const QString& sql, const Params& params);
    template <typename Params> QVariant RunScalar(const QString& sql, const Params& params);
    void ExecuteScript(const QString& sql);

    sqlite3* m_db = nullptr;
    QString m_file;
    int m_transLevel = 0;
    bool m_readOnlyLogin = false;
    bool m_refused = false;
    std::unique_ptr<StatementCache> m_cache;
};
