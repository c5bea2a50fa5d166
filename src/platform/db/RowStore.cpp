#include "platform/db/RowStore.h"

#include "platform/db/Statement.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {

// The code byte of a value: its type and how many bytes it takes in the row.
enum Code : std::uint8_t
{
    Null,
    IntZero,
    Int1,
    Int2,
    Int4,
    Int8,
    Real8,
    RealZero, // +0.0, the empty side of every ledger row
    RealInt1, // a real that is a whole number, kept as an integer of so many bytes
    RealInt2,
    RealInt4,
    Text, // a length (7 bits a byte, low first), then the UTF-8 bytes
    Blob,
};

std::uint8_t IntegerBytes(qint64 value)
{
    if (value >= INT8_MIN && value <= INT8_MAX)
        return 1;
    if (value >= INT16_MIN && value <= INT16_MAX)
        return 2;
    if (value >= INT32_MIN && value <= INT32_MAX)
        return 4;
    return 8;
}

Code IntegerCode(std::uint8_t bytes, bool real)
{
    switch (bytes) {
    case 1:
        return real ? RealInt1 : Int1;
    case 2:
        return real ? RealInt2 : Int2;
    case 4:
        return real ? RealInt4 : Int4;
    default:
        return Int8;
    }
}

// Writes `value` in `bytes` bytes, low first.
std::uint8_t* PutInteger(std::uint8_t* at, qint64 value, std::uint8_t bytes)
{
    const std::int8_t v1 = std::int8_t(value);
    const std::int16_t v2 = std::int16_t(value);
    const std::int32_t v4 = std::int32_t(value);
    std::memcpy(at,
                bytes == 1   ? static_cast<const void*>(&v1)
                : bytes == 2 ? static_cast<const void*>(&v2)
                : bytes == 4 ? static_cast<const void*>(&v4)
                             : static_cast<const void*>(&value),
                bytes);
    return at + bytes;
}

std::size_t ReadLength(const std::uint8_t*& at)
{
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        length |= std::size_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return length;
    }
}

qint64 ReadInteger(const std::uint8_t* at, int bytes)
{
    switch (bytes) {
    case 1:
        return std::int8_t(*at);
    case 2: {
        std::int16_t v;
        std::memcpy(&v, at, 2);
        return v;
    }
    case 4: {
        std::int32_t v;
        std::memcpy(&v, at, 4);
        return v;
    }
    default: {
        qint64 v;
        std::memcpy(&v, at, 8);
        return v;
    }
    }
}

// The bytes a value takes in the row after its code.
std::size_t Skip(Code code, const std::uint8_t* at)
{
    switch (code) {
    case Int1:
    case RealInt1:
        return 1;
    case Int2:
    case RealInt2:
        return 2;
    case Int4:
    case RealInt4:
        return 4;
    case Int8:
    case Real8:
        return 8;
    case Text:
    case Blob: {
        const std::uint8_t* start = at;
        const std::size_t length = ReadLength(at);
        return std::size_t(at - start) + length;
    }
    default:
        return 0;
    }
}

// The value whose code is `code` and whose bytes (none for a null or a zero) start at `at`.
QVariant Decode(Code code, const std::uint8_t* at)
{
    switch (code) {
    case Null:
        return QVariant();
    case IntZero:
        return QVariant(qlonglong(0));
    case RealZero:
        return QVariant(0.0);
    case Int1:
        return QVariant(qlonglong(ReadInteger(at, 1)));
    case Int2:
        return QVariant(qlonglong(ReadInteger(at, 2)));
    case Int4:
        return QVariant(qlonglong(ReadInteger(at, 4)));
    case Int8:
        return QVariant(qlonglong(ReadInteger(at, 8)));
    case RealInt1:
        return QVariant(double(ReadInteger(at, 1)));
    case RealInt2:
        return QVariant(double(ReadInteger(at, 2)));
    case RealInt4:
        return QVariant(double(ReadInteger(at, 4)));
    case Real8: {
        double real;
        std::memcpy(&real, at, 8);
        return QVariant(real);
    }
    case Text: {
        const std::size_t length = ReadLength(at);
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(at), qsizetype(length)));
    }
    case Blob: {
        const std::size_t length = ReadLength(at);
        return QVariant(QByteArray(reinterpret_cast<const char*>(at), qsizetype(length)));
    }
    default:
        return QVariant();
    }
}

} // namespace

void RowStore::FreeChunk::operator()(std::uint8_t* chunk) const
{
    std::free(chunk);
}

void RowStore::Reset(int columns)
{
    m_columns = columns;
    m_rows.clear(); // the chunks are kept for a requery to fill again
    m_chunk = 0;
    m_used = 0;
    m_offsetsRow = -1;
    m_offsets.assign(std::size_t(columns), 0);
}

void RowStore::Release()
{
    Reset(0);
    m_rows = {};
    m_chunks.clear();
}

std::uint8_t* RowStore::Reserve(std::size_t bytes)
{
    if (!m_chunks.empty() && m_used + bytes <= m_chunks[m_chunk].Size) {
        std::uint8_t* at = m_chunks[m_chunk].Data.get() + m_used;
        m_used += bytes;
        return at;
    }
    const bool first = m_chunks.empty();
    const std::size_t next = first ? 0 : m_chunk + 1;
    if (next >= m_chunks.size() || m_chunks[next].Size < bytes) {
        Chunk chunk;
        chunk.Size = std::max(first ? kFirstChunkBytes : kChunkBytes, bytes);
        void* block = chunk.Size == kChunkBytes ? std::aligned_alloc(kChunkBytes, kChunkBytes)
                                                : std::malloc(chunk.Size);
        if (!block)
            throw std::bad_alloc();
        if (chunk.Size == kChunkBytes)
            madvise(block, kChunkBytes, MADV_HUGEPAGE);
        chunk.Data.reset(static_cast<std::uint8_t*>(block));
        m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(next), std::move(chunk));
    }
    m_chunk = next;
    m_used = bytes;
    return m_chunks[m_chunk].Data.get();
}

const std::uint8_t* RowStore::Pack(const Statement& stmt, int first)
{
    // The row is written into the scratch buffer first, since its length is known only at the
    // end, then copied to its place: numbers take at most 8 bytes, a text's length at most 10.
    const std::size_t columns = std::size_t(m_columns);
    std::size_t room = columns * 11;
    if (m_scratch.size() < room)
        m_scratch.resize(room);
    std::size_t used = columns;
    for (std::size_t i = 0; i < columns; ++i) {
        const int column = first + int(i);
        std::uint8_t* at = m_scratch.data() + used;
        Code code = Null;
        const Statement::Kind kind = stmt.ColumnKind(column);
        switch (kind) {
        case Statement::Kind::Integer: {
            const qint64 integer = stmt.Int64(column);
            if (integer == 0) {
                code = IntZero;
            } else {
                const std::uint8_t bytes = IntegerBytes(integer);
                code = IntegerCode(bytes, false);
                at = PutInteger(at, integer, bytes);
            }
            break;
        }
        case Statement::Kind::Real: {
            const double real = stmt.Double(column);
            if (real == 0 && !std::signbit(real)) {
                code = RealZero;
            } else if (std::fabs(real) < 2147483648.0 && real != 0 && std::trunc(real) == real) {
                const std::uint8_t bytes = IntegerBytes(qint64(real));
                code = IntegerCode(bytes, true);
                at = PutInteger(at, qint64(real), bytes);
            } else {
                code = Real8;
                std::memcpy(at, &real, 8);
                at += 8;
            }
            break;
        }
        case Statement::Kind::Text:
        case Statement::Kind::Blob: {
            const bool text = kind == Statement::Kind::Text;
            const QByteArrayView data = text ? stmt.TextBytes(column) : stmt.BlobBytes(column);
            const std::size_t length = std::size_t(data.size());
            room += length;
            if (m_scratch.size() < room) {
                m_scratch.resize(room);
                at = m_scratch.data() + used;
            }
            code = text ? Text : Blob;
            std::size_t rest = length;
            for (; rest >= 0x80; rest >>= 7)
                *at++ = std::uint8_t(rest | 0x80);
            *at++ = std::uint8_t(rest);
            if (length > 0)
                std::memcpy(at, data.data(), length);
            at += length;
            break;
        }
        default:
            break;
        }
        m_scratch[i] = code;
        used = std::size_t(at - m_scratch.data());
    }
    std::uint8_t* row = Reserve(used);
    std::memcpy(row, m_scratch.data(), used);
    return row;
}

int RowStore::Append(const Statement& stmt, int first)
{
    m_rows.push_back(Pack(stmt, first));
    return int(m_rows.size()) - 1;
}

void RowStore::Load(int row, const Statement& stmt, int first)
{
    // Rows are packed end to end, so the new row goes to the end and the old one is left unused.
    m_rows[std::size_t(row)] = Pack(stmt, first);
    if (m_offsetsRow == row)
        m_offsetsRow = -1;
}

int RowStore::AppendEmpty()
{
    std::uint8_t* row = Reserve(std::size_t(m_columns));
    std::memset(row, Null, std::size_t(m_columns));
    m_rows.push_back(row);
    return int(m_rows.size()) - 1;
}

const std::uint32_t* RowStore::Offsets(int row) const
{
    if (m_offsetsRow != row) {
        const std::uint8_t* start = m_rows[std::size_t(row)];
        std::size_t at = std::size_t(m_columns);
        for (int c = 0; c < m_columns; ++c) {
            m_offsets[std::size_t(c)] = std::uint32_t(at);
            at += Skip(Code(start[c]), start + at);
        }
        m_offsetsRow = row;
    }
    return m_offsets.data();
}

QVariant RowStore::Value(int row, int column) const
{
    const std::uint8_t* start = m_rows[std::size_t(row)];
    const Code code = Code(start[column]);
    if (code == Null || code == IntZero || code == RealZero)
        return Decode(code, nullptr);
    return Decode(code, start + Offsets(row)[column]);
}

QVariant RowStore::ValueAt(int row, int column) const
{
    const std::uint8_t* start = m_rows[std::size_t(row)];
    const std::uint8_t* at = start + m_columns;
    for (int c = 0; c < column; ++c)
        at += Skip(Code(start[c]), at);
    return Decode(Code(start[column]), at);
}

QVariantList RowStore::RowValues(int row) const
{
    const std::uint8_t* start = m_rows[std::size_t(row)];
    const std::uint8_t* at = start + m_columns;
    QVariantList out;
    out.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c) {
        const Code code = Code(start[c]);
        out.append(Decode(code, at));
        at += Skip(code, at);
    }
    return out;
}

std::size_t RowStore::Bytes() const
{
    std::size_t bytes = m_rows.capacity() * sizeof(m_rows[0]);
    for (const Chunk& chunk : m_chunks)
        bytes += chunk.Size;
    return bytes;
}
