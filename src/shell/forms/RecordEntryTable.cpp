/*
 * Turns a form's options into the SQL that reads, moves through and writes its rows, and
 * fingerprints a record so that a later change can be noticed. Nearly every statement takes its
 * where clause from one builder, which appends the bound values in the order of its question
 * marks. Moves take one of two paths: with an order of the form's own all keys are read and
 * searched in memory, otherwise the database picks one key by comparison. Nothing here opens a
 * transaction or asks the user; writes report row counts and reads report a null or empty result
 * for the caller to act on.
 */
#include "shell/forms/RecordEntryTable.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "shell/data/SqlHelpers.h"
#include "shell/forms/RecordQueries.h"
#include "shell/globals/Connections.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>

Connection& RecordEntryTable::Db() const
{
    // Looked up afresh at every call, so a form without its own Database needs CompanyConnection
    // to be set whenever a statement runs.
    return m_options.Database ? m_options.Database() : *CompanyConnection;
}

// Appends to params and never clears it, so values for question marks that stand earlier in the
// statement must be there already. The scope comes first, then the key, which is the order State
// relies on for the line tables too.
QString RecordEntryTable::Condition(bool filtered, bool withKey, QVariantList& params,
                                    const QVariant& key) const
{
    QStringList terms;
    for (const auto& [column, value] : m_options.Scope) {
        terms << column + QStringLiteral(" = ?");
        params << value;
    }
    if (withKey) {
        terms << m_options.KeyColumn + QStringLiteral(" = ?");
        params << key;
    }
    // The brackets keep a filter containing "or" in one piece; without them it would escape the
    // scope and key terms joined by "and".
    if (filtered && !m_options.Where.isEmpty())
        terms << QStringLiteral("(") + m_options.Where + QStringLiteral(")");
    return terms.isEmpty() ? QString()
                           : QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

namespace {

// Compares as text because the same key may arrive as a number from one side and as typed text
// from the other. A null equals nothing, not even another null.
bool SameKey(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && PlainText(a) == PlainText(b);
}

} // namespace

// Needs a non-empty OrderBy, since the text is put straight after "order by"; the callers test for
// that first.
QVariantList RecordEntryTable::OrderedKeys() const
{
    QVariantList params;
    return FirstColumn(
        Db(),
        QStringLiteral("select %1 from %2").arg(m_options.KeyColumn, m_options.Table) +
            Condition(true, false, params) + QStringLiteral(" order by ") + m_options.OrderBy,
        params);
}

// The key is compared by the column's own affinity and collation, which also order the rows, so
// "key > ?" walks exactly the order of "order by key".
QVariant RecordEntryTable::OneKey(const QString& term, const QVariant& key, bool descending) const
{
    QVariantList params;
    QString where = Condition(true, false, params);
    if (!term.isEmpty()) {
        where += (where.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) +
                 m_options.KeyColumn + term;
        params << key;
    }
    return FirstValue(
        Db(),
        QStringLiteral("select %1 from %2").arg(m_options.KeyColumn, m_options.Table) + where +
            QStringLiteral(" order by ") + m_options.KeyColumn +
            (descending ? QStringLiteral(" desc") : QString()) + QStringLiteral(" limit 1"),
        params);
}

// Returns the key as the table stores it, not as the caller passed it, or null when the form's
// filtered rows lack it.
QVariant RecordEntryTable::Find(const QVariant& key) const
{
    if (key.isNull())
        return {};
    if (!m_options.OrderBy.isEmpty()) {
        for (const QVariant& stored : OrderedKeys())
            if (SameKey(stored, key))
                return stored;
        return {};
    }
    // The column's collation may match a text that differs from the key asked for, so the row
    // found is compared once more.
    const QVariant stored = OneKey(QStringLiteral(" = ?"), key, false);
    return SameKey(stored, key) ? stored : QVariant();
}

QVariant RecordEntryTable::EndKey(bool last) const
{
    if (!m_options.OrderBy.isEmpty()) {
        const QVariantList keys = OrderedKeys();
        return keys.isEmpty() ? QVariant() : last ? keys.last() : keys.first();
    }
    return OneKey(QString(), {}, last);
}

// In an order of the form's own the key must still be there to have neighbours (the company list
// deletes no company); in key order it need not be.
QVariant RecordEntryTable::NeighbourKey(const QVariant& key, int step) const
{
    if (!m_options.OrderBy.isEmpty()) {
        const QVariantList keys = OrderedKeys();
        // With keys 4, 9, 2 in the form's order, a step of 1 from 9 gives 2, and a further step
        // from 2 leaves the list and gives null.
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (SameKey(keys[i], key))
                return i + step >= 0 && i + step < keys.size() ? keys[i + step] : QVariant();
        return {};
    }
    // Only the sign of step counts here. With keys 3, 5, 9 and a key of 7 already deleted, a step
    // back gives 5 and a step forward gives 9.
    return step < 0 ? OneKey(QStringLiteral(" < ?"), key, true)
                    : OneKey(QStringLiteral(" > ?"), key, false);
}

std::optional<QVariantMap> RecordEntryTable::Row(const QVariant& key) const
{
    QVariantList params;
    return FirstRow(Db(),
                    QStringLiteral("select * from ") + m_options.Table +
                        Condition(true, true, params, key),
                    params);
}

// Leaves the form's filter out, so a key held by a row the form does not show still counts as
// taken.
bool RecordEntryTable::HasKey(const QVariant& key) const
{
    QVariantList params;
    return AnyRow(Db(),
                  QStringLiteral("select 1 from ") + m_options.Table +
                      Condition(false, true, params, key),
                  params);
}

QVariant RecordEntryTable::NextKey() const
{
    QVariantList params;
    // NextNumber is handed the bare condition, so the leading " where " is cut off; on an empty
    // condition the cut does nothing.
    QString where = Condition(true, false, params);
    where.remove(0, QStringLiteral(" where ").size());
    const qlonglong next = NextNumber(Db(), m_options.Table, m_options.KeyColumn, where, params);
    // A next number of 58 is raised to 101, while 140 stays 140.
    if (m_options.Key == KeyRule::NextFrom101)
        return std::max<qlonglong>(next, 101);
    return next;
}

void RecordEntryTable::Insert(const QVariant& key, const ColumnValues& columns) const
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    auto add = [&](const QString& name, const QVariant& value) {
        names << name;
        marks << QStringLiteral("?");
        values << value;
    };
    // Scope and key are added here, so columns should bring only the rest; a name repeated there
    // would be listed twice in the statement.
    for (const auto& [name, value] : m_options.Scope)
        add(name, value);
    add(m_options.KeyColumn, key);
    for (const auto& [name, value] : columns)
        add(name, value);
    Db().Execute(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(m_options.Table, names.join(QStringLiteral(", ")),
                          marks.join(QStringLiteral(", "))),
                 values);
}

int RecordEntryTable::Update(const QVariant& key, const ColumnValues& columns) const
{
    QStringList sets;
    QVariantList params;
    // The set values must be bound before Condition adds its own: a column value 5, scope 2 and
    // key 7 are bound as 5, 2, 7.
    for (const auto& [name, value] : columns) {
        sets << name + QStringLiteral(" = ?");
        params << value;
    }
    if (sets.isEmpty()) // nothing of the row is the form's to change: only whether it is there
        sets << m_options.KeyColumn + QStringLiteral(" = ") + m_options.KeyColumn;
    return Db().Execute(
        QStringLiteral("update %1 set %2").arg(m_options.Table, sets.join(QStringLiteral(", "))) +
            Condition(true, true, params, key),
        params);
}

int RecordEntryTable::Delete(const QVariant& key) const
{
    QVariantList params;
    return Db().Execute(QStringLiteral("delete from ") + m_options.Table +
                            Condition(true, true, params, key),
                        params);
}

namespace {

// One value as text that tells its type apart: a null, a number and a text of the same figures
// differ.
void AddValue(QByteArray& out, const QVariant& value)
{
    if (value.isNull()) {
        out += "N;";
        return;
    }
    // The type number leads the value, so a 64-bit 12 gives "4:12;" and the text 12 gives
    // "10:12;". Seventeen digits keep distinct doubles distinct, and percent or hex encoding keeps
    // ';' and '|' out of the data, so values cannot run together.
    out += QByteArray::number(value.typeId()) + ':';
    if (value.typeId() == QMetaType::Double)
        out += QByteArray::number(value.toDouble(), 'g', 17);
    else if (value.typeId() == QMetaType::QByteArray)
        out += value.toByteArray().toHex();
    else
        out += value.toString().toUtf8().toPercentEncoding();
    out += ';';
}

// Every row a statement reads, each as text, in an order of their own: the lines' order is in
// their columns (RowNo), not in where a rewrite put them in the file.
QByteArray RowsText(Connection& db, const QString& sql, const QVariantList& params,
                    const QStringList& skipped)
{
    QList<QByteArray> rows;
    Recordset rs;
    rs.Open(sql, db, params);
    QList<int> columns;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (!skipped.contains(rs.FieldName(i), Qt::CaseInsensitive))
            columns << i;
    for (; !rs.Eof(); rs.MoveNext()) {
        QByteArray row;
        for (const int i : columns)
            AddValue(row, rs.Fields(i).Value());
        rows << row;
    }
    // Sorting makes the text depend on the rows' contents alone; identical rows are all kept and
    // counted.
    std::sort(rows.begin(), rows.end());
    QByteArray text = QByteArray::number(rows.size()) + '|';
    for (const QByteArray& row : rows)
        text += row + '|';
    return text;
}

} // namespace

// Equal results mean the record's row and lines read the same, apart from OthersColumns. The
// result is empty when the record's row is gone, which a 32-byte digest can never be.
QByteArray RecordEntryTable::State(const QVariant& key) const
{
    QVariantList params;
    // By the scope and the key alone: a row the form's filter leaves out for a while (a company
    // whose folder is being made) is the same record.
    const QByteArray header = RowsText(Db(),
                                       QStringLiteral("select * from ") + m_options.Table +
                                           Condition(false, true, params, key),
                                       params, m_options.OthersColumns);
    // RowsText starts with the row count, so this prefix means no row was found.
    if (header.startsWith("0|"))
        return {};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(header);
    QVariantList values;
    QStringList names;
    for (const auto& [column, value] : m_options.Scope) {
        names << column;
        values << value;
    }
    names << m_options.KeyColumn;
    values << key;
    // Match names pair with the values by position: for scope 2 and key 7, the first name is
    // compared with 2 and the second with 7.
    for (const RecordLineTable& lines : m_options.LineTables) {
        const QStringList match = lines.Match.isEmpty() ? names : lines.Match;
        QStringList terms;
        for (const QString& column : match)
            terms << column + QStringLiteral(" = ?");
        // The table's name goes in before its rows, so the same rows under another line table give
        // a different digest.
        digest.addData(lines.Table.toUtf8());
        digest.addData(RowsText(Db(),
                                QStringLiteral("select * from ") + lines.Table +
                                    QStringLiteral(" where ") + terms.join(QStringLiteral(" and ")),
                                values.mid(0, match.size()), m_options.OthersColumns));
    }
    return digest.result();
}
