/*
 * Runs a query, holds its whole result in memory and lets a caller walk, read and edit it through
 * a cursor. Run compiles the query and, where each result row can be traced to one row of one
 * table, adds that row's rowid; without it the recordset is read-only. Field objects hold only a
 * column number and read or write the cursor's row. Changed values wait in m_edit, marked in
 * m_dirty, until Update writes them; moving the cursor calls Update too. Positions are mapped to
 * stored rows through m_order once a row has been deleted.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbCounters.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/system/PlainNumber.h"

#include <numeric>
#include <optional>

namespace {

// The name the added rowid column carries in the rewritten query. Run leaves that column out of
// the fields, so callers do not see it among them.
const QString kRowIdName = QStringLiteral("__RowId__");

// The one table every column of the query comes from, when the query may be written through;
// empty otherwise.
QString SourceTable(const Statement& stmt, const QString& sql)
{
    // A statement that returns no columns has no rows to write back.
    if (stmt.ColumnCount() == 0)
        return {};
    const QString table = stmt.TableName(0);
    if (table.isEmpty())
        return {};
    // One column from another table, or one that is computed and so has no table, makes the whole
    // query read-only.
    for (int i = 1; i < stmt.ColumnCount(); ++i) {
        if (stmt.TableName(i).compare(table, Qt::CaseInsensitive) != 0)
            return {};
    }
    // WithRowId counts on this check: it puts the rowid after the first word, taking it to be
    // SELECT. A query that begins with WITH is therefore not written through.
    const QStringList words = SqlText::Words(sql);
    if (words.isEmpty() || words.first() != QLatin1String("SELECT"))
        return {};
    // With these words a result row may stand for several table rows, or for none in particular,
    // and a rowid added to the columns could change the result itself, as it would under DISTINCT.
    for (const char* word :
         {"DISTINCT", "GROUP", "UNION", "INTERSECT", "EXCEPT", "HAVING", "WINDOW", "OVER"}) {
        if (words.contains(QLatin1String(word)))
            return {};
    }
    return table;
}

// How the query names the rowid of `table`, read from its FROM clause; empty when it cannot name
// it. The table named there under its own name once (alone or in a join) is `"table".rowid`; the
// one source of the query, aliased, is `"alias".rowid`. A table that is aliased in a join, named
// only inside a view or a subquery, or named twice under its own name, gives no rowid.
QString RowIdOf(const QString& sql, const QString& table)
{
    const QList<SqlText::FromSource> sources = SqlText::FromSources(sql);
    int underOwnName = 0;
    for (const SqlText::FromSource& source : sources) {
        if (source.Name.compare(table, Qt::CaseInsensitive) == 0 &&
            (source.Alias.isEmpty() || source.Alias.compare(table, Qt::CaseInsensitive) == 0))
            ++underOwnName;
    }
    if (underOwnName == 1)
        return QuoteIdentifier(table) + QStringLiteral(".rowid");
    if (underOwnName == 0 && sources.size() == 1 &&
        sources.first().Name.compare(table, Qt::CaseInsensitive) == 0)
        return QuoteIdentifier(sources.first().Alias) + QStringLiteral(".rowid");
    return {};
}

// `sql` with the table's rowid put in front of the selected columns.
QString WithRowId(const QString& sql, const QString& rowidExpr)
{
    // Steps over quoted stretches, blanks and signs to the first letter, where SELECT begins. For
    // a table T, "SELECT Name FROM T" becomes "SELECT "T".rowid AS __RowId__, Name FROM T".
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype next = SqlText::SkipQuoted(sql, i);
        if (next != i) {
            i = next;
            continue;
        }
        if (sql.at(i).isLetter())
            break;
        ++i;
    }
    const qsizetype afterSelect = i + 6; // "SELECT"
    return sql.left(afterSelect) + QLatin1Char(' ') + rowidExpr + QStringLiteral(" AS ") +
           kRowIdName + QLatin1Char(',') + sql.mid(afterSelect);
}

// Compares as Find needs it. Null matches only null. If either side is text, or a date is wanted,
// the texts are compared without regard to case; otherwise both are compared as numbers.
bool SameValue(const QVariant& stored, const QVariant& wanted)
{
    if (stored.isNull() || wanted.isNull())
        return stored.isNull() && wanted.isNull();
    const int storedType = stored.metaType().id();
    const int wantedType = wanted.metaType().id();
    const bool storedText = storedType == QMetaType::QString;
    const bool wantedText = wantedType == QMetaType::QString || wantedType == QMetaType::QDate;
    if (storedText || wantedText) {
        const QString w =
            wantedType == QMetaType::QDate ? DbDate(wanted.toDate()) : PlainText(wanted);
        // A stored number against a wanted text: the text must read as a number. "12.0" matches a
        // stored 12, while "abc" matches no number.
        if (!storedText) {
            bool ok = false;
            const double n = w.toDouble(&ok);
            return ok && n == stored.toDouble();
        }
        return stored.toString().compare(w, Qt::CaseInsensitive) == 0;
    }
    return stored.toDouble() == wanted.toDouble();
}

} // namespace

// ---- Field ----

QVariant Field::Value() const
{
    return m_recordset->Value(m_index);
}

// Reads straight from the row store where it can, without making a QVariant. While an edit is
// pending, or when the store cannot give the value as text, it goes through Value, which sees the
// pending values. The other conversions below work the same way.
QString Field::toString() const
{
    QString text;
    if (m_recordset->ReadStored(m_index, [&](const RowStore& store, int row, int column) {
            return store.AsText(row, column, text);
        }))
        return text;
    return PlainText(Value());
}

qlonglong Field::toLongLong() const
{
    qint64 integer = 0;
    if (m_recordset->ReadStored(m_index, [&](const RowStore& store, int row, int column) {
            return store.AsInteger(row, column, integer);
        }))
        return integer;
    return Value().toLongLong();
}

double Field::toDouble() const
{
    double number = 0;
    if (m_recordset->ReadStored(m_index, [&](const RowStore& store, int row, int column) {
            return store.AsNumber(row, column, number);
        }))
        return number;
    return Value().toDouble();
}

// Takes the stored text and parses it as a date; a value the store does not give as text is
// converted from its QVariant instead.
QDate Field::toDate() const
{
    QString text;
    if (m_recordset->ReadStored(m_index, [&](const RowStore& store, int row, int column) {
            return store.AsText(row, column, text);
        }))
        return DateOfText(text);
    return ToDate(Value());
}

QString Field::Name() const
{
    return m_recordset->FieldName(m_index);
}

// Assigning to a field starts or continues an edit of the current row. The database is not touched
// until Update.
Field& Field::operator=(const QVariant& value)
{
    m_recordset->SetValue(m_index, value);
    return *this;
}

// ---- Recordset ----

void Recordset::Open(const QString& sql, Connection& connection, const QVariantList& params)
{
    Close();
    m_connection = &connection;
    m_sql = sql;
    m_listParams = params;
    m_named = false;
    try {
        Run<QVariantList>();
    } catch (...) {
        Close();
        throw;
    }
}

// The same for named parameters. The text and parameters are kept so that Requery can run them
// again, m_named telling which of the two sets to use. A run that throws leaves the recordset
// closed, not half filled.
void Recordset::Open(const QString& sql, Connection& connection, const QVariantMap& params)
{
    Close();
    m_connection = &connection;
    m_sql = sql;
    m_mapParams = params;
    m_named = true;
    try {
        Run<QVariantMap>();
    } catch (...) {
        Close();
        throw;
    }
}

// Fills the recordset from m_sql and the kept parameters. It clears the last result but not the
// query, which Close clears, so that Requery can call it again.
template <typename Params> void Recordset::Run()
{
    const DbCounters::OpenScope counted;
    const Params* params;
    if constexpr (std::is_same_v<Params, QVariantMap>)
        params = &m_mapParams;
    else
        params = &m_listParams;

    m_names.clear();
    m_origins.clear();
    ForgetNames();
    m_table.clear();
    m_rowids.clear();
    m_order.clear();
    m_count = 0;
    m_mode = EditMode::None;

    // The query is compiled (or found compiled) once; a query over one table whose rowid it can
    // name is then run with that rowid in front, so that its rows can be written back. Any other
    // query runs as it is, read-only. The columns are those of the statement run, as it is after
    // its first step: a statement kept compiled from before a change of the schema (here, on
    // another PC, or rolled back) tells its old columns until the engine compiles it again there.
    std::optional<Statement> stmt;
    stmt.emplace(m_connection->Prepare(m_sql));
    if (const QString table = SourceTable(*stmt, m_sql); !table.isEmpty()) {
        if (const QString rowid = RowIdOf(m_sql, table); !rowid.isEmpty()) {
            // A table without rowids cannot give one: its query stays read-only.
            if (std::optional<Statement> withRowId =
                    m_connection->TryPrepare(WithRowId(m_sql, rowid))) {
                stmt.reset();
                stmt.emplace(std::move(*withRowId));
                m_table = table;
            }
        }
    }
    // The number of the first column that belongs to the caller: 1 when the rowid stands at 0. It
    // keeps its value below even if m_table is cleared, since the statement still returns the
    // rowid.
    const int first = m_table.isEmpty() ? 0 : 1;
    TakeColumns(*stmt, first);
    stmt->Bind(*params);
    // The count is taken before the first step and compared after it: a change means the statement
    // was compiled again, and the columns taken above may be out of date.
    const int compiled = stmt->Recompiles();
    bool row = stmt->Step();
    if (stmt->Recompiles() != compiled)
        TakeColumns(*stmt, first);
    m_store.Reset(FieldCount());
    bool rowidsComplete = true;
    for (; row; row = stmt->Step()) {
        // m_rowids grows in step with the store, so stored row n has its rowid at m_rowids[n].
        if (first) {
            rowidsComplete = rowidsComplete && stmt->ColumnKind(0) == Statement::Kind::Integer;
            m_rowids.push_back(stmt->Int64(0));
        }
        m_store.Append(*stmt, first);
    }
    m_count = m_store.Rows();
    // A single row without an integer rowid, such as the unmatched side of an outer join, makes
    // the whole result read-only, as that row could not be addressed. An empty result keeps its
    // table, so rows can still be added to it.
    if (!rowidsComplete) {
        m_table.clear();
        m_rowids = {};
    }
    ResetCursor();
}

// Names are what the query calls its columns, origins what the table calls them. Fields are looked
// up by the first and written by the second. The name cache is emptied because its indexes belong
// to the old columns.
void Recordset::TakeColumns(const Statement& stmt, int first)
{
    m_names.clear();
    m_origins.clear();
    ForgetNames();
    for (int i = first; i < stmt.ColumnCount(); ++i) {
        m_names << stmt.ColumnName(i);
        m_origins << stmt.OriginName(i);
    }
}

// Drops a pending edit without saving it, so Close and a repeated Run lose values not yet written
// by Update.
void Recordset::ResetCursor()
{
    m_pos = 0;
    m_deletedCurrent = false;
    m_mode = EditMode::None;
    m_edit.clear();
    m_dirty.clear();
}

void Recordset::Close()
{
    m_connection = nullptr;
    m_sql.clear();
    m_listParams.clear();
    m_mapParams.clear();
    m_names.clear();
    m_origins.clear();
    ForgetNames();
    m_table.clear();
    m_store.Release();
    m_rowids = {};
    m_order = {};
    m_count = 0;
    ResetCursor();
}

void Recordset::Requery()
{
    if (!m_connection)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    if (m_named)
        Run<QVariantMap>();
    else
        Run<QVariantList>();
}

// Each move calls this first. If Update throws, the cursor has not moved and the edit is still
// pending, to be corrected or dropped with CancelUpdate.
void Recordset::SaveOrClearPendingEdit()
{
    if (m_mode != EditMode::None)
        Update();
    m_deletedCurrent = false;
}

void Recordset::MoveFirst()
{
    SaveOrClearPendingEdit();
    m_pos = 0;
}

void Recordset::MoveLast()
{
    SaveOrClearPendingEdit();
    m_pos = RecordCount() > 0 ? RecordCount() - 1 : 0;
}

void Recordset::MoveNext()
{
    // Read before the call below clears it. After a delete the next row has already slid into this
    // position: with rows A, B, C and B deleted at position 1, C is now at 1, and a step would
    // skip it.
    const bool deleted = m_deletedCurrent;
    SaveOrClearPendingEdit();
    if (!deleted && m_pos < RecordCount())
        ++m_pos;
}

void Recordset::MovePrevious()
{
    SaveOrClearPendingEdit();
    // Stops at -1, the place before the first row.
    if (m_pos >= 0)
        --m_pos;
}

bool Recordset::Bof() const
{
    return RecordCount() == 0 || m_pos < 0;
}

bool Recordset::Eof() const
{
    return RecordCount() == 0 || m_pos >= RecordCount();
}

// Counts from 1. A row being added is numbered one past the last, although it is not yet among the
// rows.
int Recordset::AbsolutePosition() const
{
    if (m_mode == EditMode::Add)
        return RecordCount() + 1;
    if (Bof())
        return RecordCount() == 0 ? kPosEof : kPosBof;
    if (Eof())
        return kPosEof;
    return m_pos + 1;
}

void Recordset::ForgetNames()
{
    m_nameHits.clear();
    m_namesHeld = 0;
}

// With two columns of the same name, the first one is found.
int Recordset::SearchIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace {

// Where a name's search for its place begins: its length and three of its letters, mixed.
std::size_t NameSlot(const QString& name)
{
    std::uint64_t h = std::uint64_t(name.size()) * 0x9e3779b97f4a7c15ULL;
    // The name must not be empty, which FindIndex sees to. For "Name" the letters are N, e and m,
    // each 16 bits wide and put side by side so that they do not overlap.
    h ^= std::uint64_t(name.front().unicode()) | std::uint64_t(name.back().unicode()) << 16 |
         std::uint64_t(name.at(name.size() / 2).unicode()) << 32;
    h *= 0xbf58476d1ce4e5b9ULL;
    return std::size_t(h ^ (h >> 31));
}

} // namespace

// Remembers where each name was found, in a table searched from the name's slot onwards. Names are
// remembered exactly as written, so "Id" and "ID" take an entry each with the same index, and a
// name that is not there is remembered as -1. The cache changes although the method is const.
int Recordset::FindIndex(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    if (m_nameHits.empty())
        m_nameHits.resize(16);
    // The table's size stays a power of two, 16 and then doubled, so that the mask can stand in
    // for a division.
    std::size_t mask = m_nameHits.size() - 1;
    std::size_t slot = NameSlot(name) & mask;
    for (; m_nameHits[slot].Used; slot = (slot + 1) & mask) {
        if (m_nameHits[slot].Name == name)
            return m_nameHits[slot].Index;
    }
    const int index = SearchIndex(name);
    // With the cache full, names not in it are searched for among the columns each time.
    if (m_namesHeld == kMostNames)
        return index;
    m_nameHits[slot] = {name, index, true};
    // Kept at most half full, so that a search for a name ends at once.
    if (++m_namesHeld * 2 > m_nameHits.size()) {
        // The ninth name makes 18 > 16 and widens the table to 32. Every entry is placed anew,
        // since its slot depends on the mask.
        std::vector<NameHit> wider(m_nameHits.size() * 2);
        mask = wider.size() - 1;
        for (NameHit& hit : m_nameHits) {
            if (!hit.Used)
                continue;
            std::size_t at = NameSlot(hit.Name) & mask;
            while (wider[at].Used)
                at = (at + 1) & mask;
            wider[at] = std::move(hit);
        }
        m_nameHits = std::move(wider);
    }
    return index;
}

int Recordset::IndexOf(const QString& name) const
{
    const int index = FindIndex(name);
    if (index < 0) {
        throw DbError(
            QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                           "name or ordinal: %1")
                .arg(name));
    }
    return index;
}

bool Recordset::HasField(const QString& name) const
{
    return FindIndex(name) >= 0;
}

QString Recordset::FieldName(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw DbError(QStringLiteral("Field %1 does not exist.").arg(index));
    return m_names.at(index);
}

Field Recordset::Fields(const QString& name)
{
    return Field(*this, IndexOf(name));
}

Field Recordset::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        FieldName(index); // throws
    return Field(*this, index);
}

// A row being added counts as current, wherever the cursor stands.
void Recordset::RequireCurrentRow() const
{
    if (m_mode == EditMode::Add)
        return;
    if (Bof() || Eof() || m_deletedCurrent) {
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted. Requested operation requires a current record."));
    }
}

void Recordset::RequireUpdatable() const
{
    if (!m_connection)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    if (m_table.isEmpty())
        throw DbError(QStringLiteral("Current Recordset does not support updating."), m_sql);
}

// A pending value comes before the stored one. In a row being added, a field not yet set reads as
// null, since the table's defaults are known only after Update.
QVariant Recordset::Value(int index) const
{
    if (m_mode != EditMode::None && m_dirty[index])
        return m_edit[index];
    if (m_mode == EditMode::Add)
        return QVariant();
    RequireCurrentRow();
    return m_store.Value(StoredRow(), index);
}

// Hands the stored value to `read`, but only with no edit pending. False sends the caller to Value
// instead; with no current row it throws.
template <typename Read> bool Recordset::ReadStored(int index, Read read) const
{
    if (m_mode != EditMode::None)
        return false;
    RequireCurrentRow();
    return read(m_store, StoredRow(), index);
}

void Recordset::SetValue(int index, const QVariant& value)
{
    RequireUpdatable();
    // The first value set starts the edit and gives both lists one place per field. In a row being
    // added they have been made by AddNew.
    if (m_mode == EditMode::None) {
        RequireCurrentRow();
        m_mode = EditMode::Edit;
        m_edit.assign(FieldCount(), QVariant());
        m_dirty.assign(FieldCount(), false);
    }
    m_edit[index] = value;
    m_dirty[index] = true;
}

// Saves a pending edit first, then starts an empty row. The cursor stays where it was until
// Update, so CancelUpdate leaves the caller on the old row.
void Recordset::AddNew()
{
    RequireUpdatable();
    SaveOrClearPendingEdit();
    m_mode = EditMode::Add;
    m_edit.assign(FieldCount(), QVariant());
    m_dirty.assign(FieldCount(), false);
}

void Recordset::CancelUpdate()
{
    m_mode = EditMode::None;
    m_edit.clear();
    m_dirty.clear();
}

// Writes only the fields that were set, so an insert leaves the others to the table's defaults and
// an update does not touch them.
void Recordset::Update()
{
    if (m_mode == EditMode::None)
        return;
    RequireUpdatable();
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < FieldCount(); ++i) {
        if (m_dirty[i]) {
            // The table's own column name: for "SELECT Name AS N", a value set in N is written to
            // Name.
            columns << QuoteIdentifier(m_origins.at(i));
            values << m_edit[i];
        }
    }
    const QString table = QuoteIdentifier(m_table);
    if (m_mode == EditMode::Add) {
        QString sql;
        // SQLite does not accept an insert with an empty column list, so a row with no field set
        // needs this form.
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        m_connection->Execute(sql, values);
        // Asked for before anything else is inserted on this connection, which would change the
        // answer.
        const qint64 rowid = m_connection->LastInsertRowId();
        const int stored = m_store.AppendEmpty();
        m_rowids.push_back(rowid);
        if (!m_order.empty())
            m_order.push_back(stored);
        // The cursor goes to the new row, which stands last whatever the query's ORDER BY says,
        // until Requery.
        m_pos = m_count++;
        ReadBack(rowid, stored);
    } else if (!columns.isEmpty()) {
        QStringList sets;
        for (const QString& column : columns)
            sets << column + QStringLiteral("=?");
        const qint64 rowid = m_rowids[std::size_t(StoredRow())];
        // The rowid is bound last, to match the last mark: setting A and B gives "A"=?,"B"=? and
        // then rowid=?.
        values << rowid;
        m_connection->Execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?")
                                  .arg(table, sets.join(QLatin1Char(','))),
                              values);
        ReadBack(rowid, StoredRow());
    }
    // Not reached when the statement is refused: the throw leaves the edit pending with its
    // values.
    CancelUpdate();
}

// Takes the stored row (defaults, type conversions) into the held row.
void Recordset::ReadBack(qint64 rowid, int stored)
{
    QStringList columns;
    for (const QString& origin : m_origins)
        columns << QuoteIdentifier(origin);
    Statement stmt =
        m_connection->Prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                  .arg(columns.join(QLatin1Char(',')), QuoteIdentifier(m_table)));
    // The columns are selected in the order of the fields, with no rowid in front, so Load starts
    // at column 0. The query's WHERE is not applied again: an edited row that no longer fits it
    // stays held.
    stmt.Bind(QVariantList{rowid});
    if (stmt.Step())
        m_store.Load(stored, stmt, 0);
}

void Recordset::Delete()
{
    RequireUpdatable();
    // A row being added is not in the table yet, so deleting it only drops its values.
    if (m_mode == EditMode::Add) {
        CancelUpdate();
        return;
    }
    CancelUpdate();
    RequireCurrentRow();
    m_connection->Execute(
        QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(QuoteIdentifier(m_table)),
        {m_rowids[std::size_t(StoredRow())]});
    // The first delete writes out which stored row each position shows. With four rows, deleting
    // position 1 turns 0,1,2,3 into 0,2,3. The stored rows stay in place, so their numbers still
    // match m_rowids.
    if (m_order.empty()) {
        m_order.resize(std::size_t(m_count));
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    m_order.erase(m_order.begin() + m_pos);
    --m_count;
    // Until the next move there is no current row, although m_pos may already point at the one
    // that followed.
    m_deletedCurrent = true;
}

// Searches the held rows from the current one on, that one included, so a caller looking for the
// next match must call MoveNext first. When nothing matches, the cursor is left at Eof.
bool Recordset::Find(const QString& field, const QVariant& value)
{
    // An unknown field throws here, before a pending edit is saved.
    const int column = IndexOf(field);
    const bool deleted = m_deletedCurrent;
    SaveOrClearPendingEdit();
    int start = m_pos < 0 ? 0 : m_pos;
    if (deleted)
        start = m_pos;
    for (int row = start; row < RecordCount(); ++row) {
        if (SameValue(m_store.Value(StoredAt(row), column), value)) {
            m_pos = row;
            return true;
        }
    }
    m_pos = RecordCount();
    return false;
}
