// A prepared statement borrowed from a connection's cache for one run: bind, step, read columns.
// Giving it back (destruction) resets it for the next borrower. Used inside platform/db and by the
// small reads run once per line or per save (a row, a check); forms go through Connection,
// Recordset and Command.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

struct sqlite3_stmt;
struct sqlite3_mutex;
class Connection;
struct CachedStatement;

class Statement
{
public:
    enum class Kind
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };

    Statement(Connection& connection, sqlite3_stmt* stmt, CachedStatement* cached,
              const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Positional values for ? (in order) or named values for :Name (keys with or without the colon,
    // matched without regard to case). A named parameter without a value is an error.
    void Bind(const QVariantList& params);
    void Bind(const QVariantMap& params);
    // One parameter (from 1): a value, or the value of `column` of the row `from` stands on, as the
    // data file holds it (a copy of a row into another statement, without conversions).
    void Bind(int index, const QVariant& value);
    void Bind(int index, const Statement& from, int column);
    // Makes the statement ready to run again, its parameters kept (to bind some anew).
    void Reset();

    // Runs to the next row: true when a row is ready, false when the statement is done.
    bool Step();

    // How many times the engine has compiled the statement again by itself. It does so at the
    // first step of a run, when the schema has changed since it was compiled (here, on another
    // PC, or by a rollback) or a bound value may change its plan (a LIKE pattern), and only then:
    // until that step, ColumnCount and ColumnName tell the columns of the old schema. A reader
    // that takes the columns before its first step takes them again when this number has changed
    // over the step.
    int Recompiles() const;

    int ParameterCount() const;
    int ColumnCount() const;
    QString ColumnName(int i) const;
    QVariant Value(int i) const;
    // The table and column a result column comes straight from; empty for expressions.
    QString TableName(int i) const;
    QString OriginName(int i) const;
    // The declared type of the table column a result column comes straight from; empty for
    // expressions.
    QString DeclaredType(int i) const;
    qint64 Int64(int i) const;
    double Double(int i) const;
    Kind ColumnKind(int i) const;
    // The column's bytes, valid until the next step.
    QByteArrayView TextBytes(int i) const;
    QByteArrayView BlobBytes(int i) const;

    const QString& Sql() const { return m_sql; }

    // The connection's lock held while the values of a row are read one by one: each read takes
    // the lock again, which a thread holding it does without the atomic work of taking it afresh
    // (the engine's lock is one a thread may take again). Another thread using the connection
    // waits the while, as it would for each read.
    class RowReading
    {
    public:
        explicit RowReading(const Statement& stmt);
        ~RowReading();
        RowReading(const RowReading&) = delete;
        RowReading& operator=(const RowReading&) = delete;

    private:
        sqlite3_mutex* m_lock;
    };

private:
    void BindValue(int index, const QVariant& value);

    Connection* m_connection;
    sqlite3_stmt* m_stmt;
    CachedStatement* m_cached;
    QString m_sql;
};
