// A client-side cursor: Open runs the query once and holds its rows in memory; moves, Find and
// reads work on those rows. A recordset over one table (every column straight from that table,
// no grouping or DISTINCT) also writes through: AddNew/Update/Delete change the table row by its
// rowid and the held row follows. Values are QVariant; NULL stays a null QVariant, distinct from
// 0 and "". Field names are matched without regard to case.
//
// Moves and Find save a pending edit first (Update), as the system's cursor did. After Delete the
// deleted row is gone from the held rows: the next MoveNext lands on the row that followed it.
#pragma once
#include "platform/db/DbValue.h"
#include "platform/db/RowStore.h"
#include "platform/system/PlainNumber.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Connection;
class Recordset;
class Statement;

// One field of the current row: reads as a QVariant and, on an updatable recordset, takes a new
// value (`rs.Fields("Name") = "ABC";`), which starts an edit of the current row when none is on.
class Field
{
public:
    Field(Recordset& recordset, int index) : m_recordset(&recordset), m_index(index) {}

    QVariant Value() const;
    operator QVariant() const { return Value(); }
    QString Name() const;

    Field& operator=(const QVariant& value);
    Field& operator=(const Field& other) { return *this = other.Value(); }

    // As the screen shows it: a REAL field reads as plain digits ("100000", never "1e+05").
    // These read a stored value kept as the type asked straight from the row, and convert Value
    // otherwise: the same value either way.
    QString toString() const;
    int toInt() const { return Value().toInt(); }
    qlonglong toLongLong() const;
    double toDouble() const;
    QDate toDate() const;
    bool isNull() const { return Value().isNull(); }

private:
    Recordset* m_recordset;
    int m_index;
};

class Recordset
{
public:
    enum class EditMode
    {
        None,
        Edit,
        Add
    };
    static constexpr int kPosBof = -2;
    static constexpr int kPosEof = -3;

    Recordset() = default;
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Runs `sql` on `connection` and holds the rows; the cursor is on the first row.
    void Open(const QString& sql, Connection& connection, const QVariantList& params = {});
    void Open(const QString& sql, Connection& connection, const QVariantMap& params);
    void Close();
    bool IsOpen() const { return m_connection != nullptr; }
    // Runs the query again (same parameters) and goes to the first row; a pending edit is dropped.
    void Requery();

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const { return m_count; }
    // 1 for the first row; kPosBof or kPosEof when there is no current row.
    int AbsolutePosition() const;

    Field Fields(const QString& name);
    Field Fields(int index);
    int FieldCount() const { return int(m_names.size()); }
    QString FieldName(int index) const;
    bool HasField(const QString& name) const;

    // From the current row on (the first row when before it), the first row whose field equals
    // `value` (text without regard to case, numbers by value). Found: the cursor is on it and the
    // result is true. Not found: the cursor is at EOF and the result is false.
    bool Find(const QString& field, const QVariant& value);

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    EditMode CurrentEditMode() const { return m_mode; }
    bool IsUpdatable() const { return !m_table.isEmpty(); }

    const QString& Source() const { return m_sql; }

private:
    friend class Field;
    template <typename Params> void Run();
    // The names and origins of the statement's columns from `first` on.
    void TakeColumns(const Statement& stmt, int first);
    QVariant Value(int index) const;
    // The current row's value as stored, when no edit holds the field, or null.
    template <typename Read> bool ReadStored(int index, Read read) const;
    void SetValue(int index, const QVariant& value);
    int IndexOf(const QString& name) const;
    int FindIndex(const QString& name) const;
    void RequireCurrentRow() const;
    void RequireUpdatable() const;
    void SaveOrClearPendingEdit();
    void ReadBack(qint64 rowid, int stored);
    int StoredAt(int position) const
    {
        return m_order.empty() ? position : m_order[std::size_t(position)];
    }
    int StoredRow() const { return StoredAt(m_pos); }
    void ResetCursor();

    Connection* m_connection = nullptr;
    QString m_sql;
    QVariantList m_listParams;
    QVariantMap m_mapParams;
    bool m_named = false;

    QStringList m_names;
    QStringList m_origins;
    // Names as the forms spell them, each resolved once a statement to its column (or to none):
    // a read by name then costs a comparison of the name, not a search of the columns. Every
    // name asked keeps its place, so that the fields a loop reads row after row never push one
    // another out; past kMostNames a name is searched for each time.
    struct NameHit
    {
        QString Name;
        int Index = -1;
        bool Used = false;
    };
    static constexpr std::size_t kMostNames = 64;
    mutable std::vector<NameHit> m_nameHits;
    mutable std::size_t m_namesHeld = 0;
    void ForgetNames();
    int SearchIndex(const QString& name) const;
    QString m_table; // the written table; empty when the recordset is read-only

    RowStore m_store;
    std::vector<qint64> m_rowids; // by stored row, on an updatable recordset only
    // The stored row at each position, once a Delete has taken one out; until then (empty) the
    // position is the stored row.
    std::vector<int> m_order;
    int m_count = 0;
    int m_pos = -1;
    bool m_deletedCurrent = false;

    EditMode m_mode = EditMode::None;
    std::vector<QVariant> m_edit;
    std::vector<bool> m_dirty;
};
