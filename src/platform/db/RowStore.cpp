#include "platform/db/RowStore.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <cstdlib>
#include <sys/mman.h>

void RowStore::Reset(int columns)
{
    m_columns = columns;
    m_rows = 0;
    m_cellCount = 0; // the chunks and the text buffer are kept for a requery to fill again
    m_bytes.resize(0);
}

void RowStore::Release()
{
    Reset(0);
    m_first.reset();
    m_chunks.clear();
    m_bytes = QByteArray();
}

void RowStore::Read(Cell& cell, const Statement& stmt, int column)
{
    switch (stmt.ColumnKind(column)) {
    case Statement::Kind::Integer:
        cell.Type = Kind::Integer;
        cell.Integer = stmt.Int64(column);
        break;
    case Statement::Kind::Real:
        cell.Type = Kind::Real;
        cell.Real = stmt.Double(column);
        break;
    case Statement::Kind::Text:
    case Statement::Kind::Blob: {
        const bool text = stmt.ColumnKind(column) == Statement::Kind::Text;
        const QByteArrayView bytes = text ? stmt.TextBytes(column) : stmt.BlobBytes(column);
        if (qint64(m_bytes.size()) + bytes.size() > qint64(UINT32_MAX))
            throw DbError(QStringLiteral("The recordset is too large to hold."));
        cell.Type = text ? Kind::Text : Kind::Blob;
        cell.Bytes.Offset = std::uint32_t(m_bytes.size());
        cell.Bytes.Length = std::uint32_t(bytes.size());
        m_bytes.append(bytes);
        break;
    }
    default:
        cell.Type = Kind::Null;
        cell.Integer = 0;
        break;
    }
}

void RowStore::FreeChunk::operator()(Cell* chunk) const
{
    std::free(chunk);
}

std::unique_ptr<RowStore::Cell[], RowStore::FreeChunk> RowStore::NewChunk()
{
    void* block = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!block)
        throw std::bad_alloc();
    madvise(block, kChunkBytes, MADV_HUGEPAGE);
    return std::unique_ptr<Cell[], FreeChunk>(static_cast<Cell*>(block));
}

RowStore::Cell& RowStore::NewCell()
{
    if (m_cellCount < kFirstCells) {
        if (!m_first)
            m_first = std::make_unique_for_overwrite<Cell[]>(kFirstCells);
    } else if (m_cellCount - kFirstCells == m_chunks.size() * kChunkCells) {
        m_chunks.push_back(NewChunk());
    }
    return At(m_cellCount++);
}

int RowStore::Append(const Statement& stmt, int first)
{
    for (int i = 0; i < m_columns; ++i)
        Read(NewCell(), stmt, first + i);
    return m_rows++;
}

void RowStore::Load(int row, const Statement& stmt, int first)
{
    const std::size_t base = std::size_t(row) * m_columns;
    for (int i = 0; i < m_columns; ++i)
        Read(At(base + i), stmt, first + i);
}

int RowStore::AppendEmpty()
{
    for (int i = 0; i < m_columns; ++i) {
        Cell& cell = NewCell();
        cell.Type = Kind::Null;
        cell.Integer = 0;
    }
    return m_rows++;
}

QVariant RowStore::Value(int row, int column) const
{
    const Cell& cell = At(std::size_t(row) * m_columns + column);
    switch (cell.Type) {
    case Kind::Integer:
        return QVariant(qlonglong(cell.Integer));
    case Kind::Real:
        return QVariant(cell.Real);
    case Kind::Text:
        return QVariant(QString::fromUtf8(m_bytes.constData() + cell.Bytes.Offset,
                                          qsizetype(cell.Bytes.Length)));
    case Kind::Blob:
        return QVariant(m_bytes.mid(cell.Bytes.Offset, cell.Bytes.Length));
    default:
        return QVariant();
    }
}
