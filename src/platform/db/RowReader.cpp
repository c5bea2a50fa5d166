/*
 * Steps a prepared statement row by row and converts the current row's columns on demand. The
 * constructor already takes the first step, and the first Next only hands over that result; later
 * calls step the statement themselves. Text values pass through a per-column cache that both Text
 * and Date use, while numbers are read directly.
 */
#include "platform/db/RowReader.h"

#include "platform/db/Connection.h"
#include "platform/db/DbCounters.h"
#include "platform/db/DbError.h"
#include "platform/db/DbValue.h"
#include "platform/system/PlainNumber.h"

#include <algorithm>
#include <cstring>

namespace {

Statement Prepared(Connection& connection, const QString& sql)
{
    const DbCounters::OpenScope counted;
    return connection.Prepare(sql);
}

} // namespace

RowReader::RowReader(Connection& connection, const QString& sql, const QVariantMap& params)
    : m_stmt(Prepared(connection, sql))
{
    m_stmt.Bind(params);
    // The first step is taken now: a statement the engine compiles again at it (the schema
    // changed meanwhile) tells its columns as they are only after it.
    m_row = m_stmt.Step();
    // Sized only after the step, when the column count is final; TextOf indexes this vector
    // unchecked.
    m_last.resize(std::size_t(std::max(m_stmt.ColumnCount(), 0)));
}

int RowReader::Column(const QString& name) const
{
    for (int i = 0; i < m_stmt.ColumnCount(); ++i)
        if (m_stmt.ColumnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the "
                                 "requested name or ordinal: %1")
                      .arg(name));
}

bool RowReader::Next()
{
    if (!m_started) {
        m_started = true;
        return m_row;
    }
    // Once a step has found no row the statement is not stepped again, so further calls keep
    // returning false.
    if (!m_row)
        return false;
    m_row = m_stmt.Step();
    return m_row;
}

QString RowReader::Text(int column)
{
    if (m_stmt.ColumnKind(column) != Statement::Kind::Text)
        return PlainText(m_stmt.Value(column));
    return TextOf(column);
}

// The reference is to the column's cache slot, which the next differing text overwrites. For
// "Cash", "Cash", "Bank" down a column, a string is built at the first and third rows only.
const QString& RowReader::TextOf(int column)
{
    const QByteArrayView bytes = m_stmt.TextBytes(column);
    LastText& last = m_last[std::size_t(column)];
    // Sizes are compared first, so memcmp never runs past the shorter buffer.
    if (last.Text.isNull() || last.Bytes.size() != bytes.size() ||
        std::memcmp(last.Bytes.constData(), bytes.data(), std::size_t(bytes.size())) != 0) {
        last.Bytes.resize(bytes.size()); // the column's buffer kept from row to row
        std::memcpy(last.Bytes.data(), bytes.data(), std::size_t(bytes.size()));
        last.Text = QString::fromUtf8(bytes);
    }
    return last.Text;
}

qlonglong RowReader::Integer(int column) const
{
    if (m_stmt.ColumnKind(column) == Statement::Kind::Integer)
        return m_stmt.Int64(column);
    return m_stmt.Value(column).toLongLong();
}

double RowReader::Number(int column) const
{
    switch (m_stmt.ColumnKind(column)) {
    case Statement::Kind::Integer:
        // Whole numbers beyond 2^53 lose precision here: 9007199254740993 reads as
        // 9007199254740992.
        return double(m_stmt.Int64(column));
    case Statement::Kind::Real:
        return m_stmt.Double(column);
    default:
        return m_stmt.Value(column).toDouble();
    }
}

QDate RowReader::Date(int column)
{
    if (m_stmt.ColumnKind(column) == Statement::Kind::Text)
        return DateOfText(TextOf(column));
    return ToDate(m_stmt.Value(column));
}
