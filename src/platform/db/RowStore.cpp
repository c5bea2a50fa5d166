#include "platform/db/RowStore.h"

#include "platform/db/Statement.h"
#include "platform/db/VarInt.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <sys/mman.h>

static_assert(std::endian::native == std::endian::little, "values are packed low byte first");

namespace {

// The code of a value: its type and how many bytes it takes in the row.
enum Code : std::uint8_t
{
    Null,
    IntZero,
    Int1,
    Int2,
    Int3,
    Int4,
    Int8,
    RealZero, // +0.0, the empty side of every ledger row
    RealInt1, // a real that is a whole number, kept as an integer of so many bytes
    RealInt2,
    RealInt3,
    RealInt4,
    RealCent1, // a real that is a whole number of hundredths (an amount), kept as that number
    RealCent2,
    RealCent3,
    RealCent4,
    Real8,
    Text, // a length (7 bits a byte, low first), then the UTF-8 bytes
    Blob,
    TextRef1, // the number of a text in the column's list, in so many bytes
    TextRef2,
    TextRef3,
    TextRef4,
    TextDigits1, // a text of plain digits (a bill or voucher number), kept as the number it spells
    TextDigits2,
    TextDigits3,
    TextDigits4,
    TextDigits8,
};

constexpr std::uint8_t kVaries = 0xff;
// The bytes a value of each code takes; kVaries for a length and the bytes.
constexpr std::uint8_t kWidth[] = {0, 0, 1, 2,       3,       4, 8, 0, 1, 2, 3, 4, 1, 2,
                                   3, 4, 8, kVaries, kVaries, 1, 2, 3, 4, 1, 2, 3, 4, 8};
static_assert(sizeof(kWidth) == TextDigits8 + 1);

// A column's texts are weighed in windows of so many: one where the list cost more than it saved
// stops the column from taking more. A window this long lets a list of thousands of names (a
// ledger's parties, met in no order) show that it pays.
constexpr std::size_t kTextWindow = std::size_t(1) << 16;
// A glance early in each window stops a column whose texts plainly do not repeat (a bill number).
constexpr std::size_t kTextGlance = std::size_t(1) << 12;
// What a listed text costs beyond its bytes: its place in the list and in the table that finds it.
constexpr std::size_t kEntryBytes = 32;
// Texts shorter than this are kept in the row: their number would take as many bytes.
constexpr std::size_t kShortestListed = 2;

std::uint8_t IntegerBytes(qint64 value)
{
    if (value >= INT8_MIN && value <= INT8_MAX)
        return 1;
    if (value >= INT16_MIN && value <= INT16_MAX)
        return 2;
    if (value >= -(qint64(1) << 23) && value < (qint64(1) << 23))
        return 3;
    if (value >= INT32_MIN && value <= INT32_MAX)
        return 4;
    return 8;
}

std::uint8_t UnsignedBytes(std::uint64_t value)
{
    return value <= 0xff ? 1 : value <= 0xffff ? 2 : value <= 0xffffff ? 3 : 4;
}

// The most digits a text kept as its number may have: every number of 19 digits fits 8 bytes.
constexpr std::size_t kMostDigits = 19;

// The number `text` spells when it is written exactly as that number is (ASCII digits only, no
// sign, blank or leading zero), so that writing the number gives back the very same text;
// kNotDigits otherwise.
constexpr std::uint64_t kNotDigits = std::uint64_t(-1);
std::uint64_t DigitsNumber(const char* text, std::size_t length)
{
    if (length == 0 || length > kMostDigits || (text[0] == '0' && length > 1))
        return kNotDigits;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned digit = unsigned(std::uint8_t(text[i])) - '0';
        if (digit > 9)
            return kNotDigits;
        number = number * 10 + digit;
    }
    return number;
}

// The text of digits `number` was kept for.
QString DigitsString(std::uint64_t number)
{
    char16_t digits[kMostDigits];
    char16_t* at = digits + kMostDigits;
    do {
        *--at = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    return QString(reinterpret_cast<const QChar*>(at), digits + kMostDigits - at);
}

QVariant DigitsText(std::uint64_t number)
{
    return QVariant(DigitsString(number));
}

// The code of the family starting at `one` (its one-byte code) for `bytes` bytes.
Code Sized(Code one, std::uint8_t bytes)
{
    return Code(one + (bytes == 8 ? 4 : bytes - 1));
}

// Writes the low `bytes` bytes of `value`.
std::uint8_t* PutInteger(std::uint8_t* at, qint64 value, std::uint8_t bytes)
{
    std::memcpy(at, &value, bytes);
    return at + bytes;
}

qint64 ReadInteger(const std::uint8_t* at, int bytes)
{
    std::uint64_t raw = 0;
    std::memcpy(&raw, at, std::size_t(bytes));
    const int unused = 64 - 8 * bytes;
    return qint64(raw << unused) >> unused; // the sign carried down from the top byte
}

std::size_t ReadUnsigned(const std::uint8_t* at, int bytes)
{
    std::uint64_t raw = 0;
    std::memcpy(&raw, at, std::size_t(bytes));
    return std::size_t(raw);
}

// The bytes a value takes in the row.
std::size_t Skip(std::uint8_t code, const std::uint8_t* at)
{
    if (kWidth[code] != kVaries)
        return kWidth[code];
    const std::uint8_t* start = at;
    const std::size_t length = ReadVarUint(at);
    return std::size_t(at - start) + length;
}

QString TextOf(const std::uint8_t* at)
{
    const std::size_t length = ReadVarUint(at);
    return QString::fromUtf8(reinterpret_cast<const char*>(at), qsizetype(length));
}

QVariant TextAt(const std::uint8_t* at)
{
    return QVariant(TextOf(at));
}

std::uint64_t Mix(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

std::uint64_t Hash(const void* data, std::size_t length)
{
    const auto* at = static_cast<const std::uint8_t*>(data);
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ length;
    for (; length >= 8; length -= 8, at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, at, length);
    return Mix(h ^ tail);
}

// Puts `number` (an entry's number + 1) in the first free slot from the hash on.
void PutSlot(std::vector<std::uint32_t>& table, std::uint64_t hash, std::uint32_t number)
{
    const std::size_t mask = table.size() - 1;
    std::size_t i = std::size_t(hash) & mask;
    while (table[i] != 0)
        i = (i + 1) & mask;
    table[i] = number;
}

// A listed text's slot holds the upper half of the text's hash, which also places it, and the
// entry's number + 1; 0 is a free slot.
std::uint32_t Tag(std::uint64_t hash)
{
    return std::uint32_t(hash >> 32);
}

void PutTextSlot(std::vector<std::uint64_t>& table, std::uint32_t tag, std::uint32_t number)
{
    const std::size_t mask = table.size() - 1;
    std::size_t i = tag & mask;
    while (table[i] != 0)
        i = (i + 1) & mask;
    table[i] = (std::uint64_t(tag) << 32) | number;
}

bool SameBytes(const std::uint8_t* a, const char* b, std::size_t length)
{
    for (; length >= 8; length -= 8, a += 8, b += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; length > 0; --length)
        if (*a++ != std::uint8_t(*b++))
            return false;
    return true;
}

// True when the listed text at `entry` is `text`.
bool IsText(const std::uint8_t* entry, const char* text, std::size_t length)
{
    const std::size_t stored = *entry < 0x80 ? *entry++ : ReadVarUint(entry);
    return stored == length && SameBytes(entry, text, length);
}

// Whole chunks a store let go of, kept for the next store to fill: a recordset opened again and
// again (a grid refilled, a list run anew) then neither hands its memory back to the system nor
// has the system clear it afresh. At most kSpareChunks are kept, 16 MiB.
constexpr std::size_t kSpareChunks = 8;

struct SpareChunks
{
    std::mutex Lock;
    std::vector<void*> Chunks;
};

// Never destroyed: a store let go of while the program ends still finds it.
SpareChunks& Spares()
{
    static auto* spares = new SpareChunks;
    return *spares;
}

void* TakeSpareChunk()
{
    SpareChunks& spares = Spares();
    const std::lock_guard<std::mutex> hold(spares.Lock);
    if (spares.Chunks.empty())
        return nullptr;
    void* chunk = spares.Chunks.back();
    spares.Chunks.pop_back();
    return chunk;
}

void KeepOrFree(void* chunk)
{
    SpareChunks& spares = Spares();
    {
        const std::lock_guard<std::mutex> hold(spares.Lock);
        if (spares.Chunks.size() < kSpareChunks) {
            spares.Chunks.push_back(chunk);
            return;
        }
    }
    std::free(chunk);
}

} // namespace

void RowStore::FreeChunk::operator()(std::uint8_t* chunk) const
{
    if (Whole)
        KeepOrFree(chunk);
    else
        std::free(chunk);
}

RowStore::RowStore(std::size_t mostChunks) : m_mostChunks(std::min(mostChunks, kMostChunks)) {}

void RowStore::Reset(int columns)
{
    m_columns = columns;
    m_rowCount = 0; // the blocks and chunks are kept for a requery to fill again
    m_chunk = 0;
    m_used = 0;
    m_shapeCodes.clear();
    m_shapeOffsets.clear();
    m_shapeFixed.clear();
    m_shapeSlots.clear();
    m_lastShape = std::size_t(-1);
    m_texts.assign(std::size_t(columns), Texts());
    m_codes.assign(std::size_t(columns), Null);
    m_offsetsRow = -1;
    m_offsets.assign(std::size_t(columns), nullptr);
}

void RowStore::Release()
{
    Reset(0);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_rowRoom = 0;
    m_chunks.clear();
    m_shapeCodes = {};
    m_shapeOffsets = {};
    m_shapeFixed = {};
    m_shapeSlots = {};
    m_texts = {};
    m_scratch = {};
}

std::uint8_t* RowStore::Reserve(std::size_t bytes)
{
    // A row must start within the first kChunkBytes of its chunk for its place to hold it: a
    // chunk kept from a longer row is filled that far.
    if (!m_chunks.empty() && m_used < kChunkBytes && m_used + bytes <= m_chunks[m_chunk].Size) {
        std::uint8_t* at = m_chunks[m_chunk].Data.get() + m_used;
        m_used += bytes;
        return at;
    }
    const bool first = m_chunks.empty();
    const std::size_t next = first ? 0 : m_chunk + 1;
    if (next >= m_mostChunks)
        throw std::bad_alloc(); // a place could not number the chunk
    if (next >= m_chunks.size() || m_chunks[next].Size < bytes) {
        Chunk chunk;
        chunk.Size = std::max(first ? kFirstChunkBytes : kChunkBytes, bytes);
        const bool whole = chunk.Size == kChunkBytes;
        void* block = whole ? TakeSpareChunk() : nullptr;
        if (!block) {
            block = whole ? std::aligned_alloc(kChunkBytes, kChunkBytes) : std::malloc(chunk.Size);
            if (!block)
                throw std::bad_alloc();
            if (whole)
                madvise(block, kChunkBytes, MADV_HUGEPAGE);
        }
        chunk.Data = {static_cast<std::uint8_t*>(block), FreeChunk{whole}};
        // A kept chunk too small for the row holds nothing of the fill: the row takes its number.
        if (next < m_chunks.size())
            m_chunks[next] = std::move(chunk);
        else
            m_chunks.push_back(std::move(chunk));
    }
    m_chunk = next;
    m_used = bytes;
    return m_chunks[m_chunk].Data.get();
}

std::uint32_t RowStore::ShapeOf(const std::uint8_t* codes)
{
    const std::size_t columns = std::size_t(m_columns);
    const std::size_t shapes = m_shapeFixed.size();
    if (m_lastShape < shapes &&
        std::equal(codes, codes + columns, m_shapeCodes.begin() + m_lastShape * columns))
        return std::uint32_t(m_lastShape);
    const std::uint64_t hash = Hash(codes, columns);
    if (!m_shapeSlots.empty()) {
        const std::size_t mask = m_shapeSlots.size() - 1;
        for (std::size_t i = std::size_t(hash) & mask; m_shapeSlots[i] != 0; i = (i + 1) & mask) {
            const std::uint32_t shape = m_shapeSlots[i] - 1;
            if (std::equal(codes, codes + columns, m_shapeCodes.begin() + shape * columns)) {
                m_lastShape = shape;
                return shape;
            }
        }
    }
    m_shapeCodes.insert(m_shapeCodes.end(), codes, codes + columns);
    int fixed = m_columns;
    std::uint32_t offset = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        m_shapeOffsets.push_back(offset);
        if (fixed == m_columns && kWidth[codes[c]] == kVaries)
            fixed = int(c);
        offset += kWidth[codes[c]];
    }
    m_shapeFixed.push_back(fixed);
    m_lastShape = shapes;
    if ((shapes + 1) * 2 > m_shapeSlots.size()) {
        m_shapeSlots.assign(std::max<std::size_t>(16, m_shapeSlots.size() * 2), 0);
        for (std::size_t s = 0; s <= shapes; ++s)
            PutSlot(m_shapeSlots, Hash(m_shapeCodes.data() + s * columns, columns),
                    std::uint32_t(s + 1));
    } else {
        PutSlot(m_shapeSlots, hash, std::uint32_t(shapes + 1));
    }
    return std::uint32_t(shapes);
}

std::int64_t RowStore::TextNumber(int column, const char* text, std::size_t length)
{
    Texts& texts = m_texts[std::size_t(column)];
    if (!texts.Taking)
        return -1;
    ++texts.Offered;
    if ((texts.Offered == kTextGlance && texts.Saved * 8 < texts.Cost) ||
        (texts.Offered == kTextWindow && texts.Saved < texts.Cost)) {
        // The column's texts repeat too seldom to pay for their list: those listed stay, the
        // rest go in their rows.
        texts.Taking = false;
        texts.Slots = {};
        return -1;
    }
    if (texts.Offered == kTextWindow) {
        texts.Offered = 0;
        texts.Saved = 0;
        texts.Cost = 0;
    }
    const std::size_t saving = VarUintBytes(length) + length;
    // Rows come in order of something, so a text is often the one the row before had.
    if (texts.Last < texts.Entries.size() && IsText(texts.Entries[texts.Last], text, length)) {
        texts.Saved += saving - UnsignedBytes(texts.Last);
        return std::int64_t(texts.Last);
    }
    const std::uint32_t tag = Tag(Hash(text, length));
    if (!texts.Slots.empty()) {
        const std::size_t mask = texts.Slots.size() - 1;
        for (std::size_t i = tag & mask; texts.Slots[i] != 0; i = (i + 1) & mask) {
            const std::uint64_t slot = texts.Slots[i];
            const std::uint32_t number = std::uint32_t(slot) - 1;
            if (Tag(slot) == tag && IsText(texts.Entries[number], text, length)) {
                texts.Saved += saving - UnsignedBytes(number);
                texts.Last = number;
                return number;
            }
        }
    }
    const std::size_t count = texts.Entries.size() + 1;
    texts.Cost += kEntryBytes + UnsignedBytes(count - 1);
    std::uint8_t* entry = Reserve(VarUintBytes(length) + length);
    std::memcpy(PutVarUint(entry, length), text, length);
    texts.Entries.push_back(entry);
    if (count * 2 > texts.Slots.size()) {
        std::vector<std::uint64_t> wider(std::max<std::size_t>(16, texts.Slots.size() * 2), 0);
        for (const std::uint64_t slot : texts.Slots)
            if (slot != 0)
                PutTextSlot(wider, Tag(slot), std::uint32_t(slot));
        texts.Slots = std::move(wider);
    }
    PutTextSlot(texts.Slots, tag, std::uint32_t(count));
    texts.Last = count - 1;
    return std::int64_t(count - 1);
}

std::uint32_t RowStore::Pack(const Statement& stmt, int first)
{
    // The values are written into the scratch buffer first, since the row's length and shape are
    // known only at the end: numbers take at most 8 bytes, a text's length at most 10.
    const std::size_t columns = std::size_t(m_columns);
    const Statement::RowReading reading(stmt);
    std::size_t room = columns * 10;
    if (m_scratch.size() < room)
        m_scratch.resize(room);
    std::size_t used = 0;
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
                code = Sized(Int1, bytes);
                at = PutInteger(at, integer, bytes);
            }
            break;
        }
        case Statement::Kind::Real: {
            const double real = stmt.Double(column);
            const double cents = std::fabs(real) < 2e7 ? std::round(real * 100) : 0;
            if (real == 0 && !std::signbit(real)) {
                code = RealZero;
            } else if (std::fabs(real) < 2147483648.0 && real != 0 && std::trunc(real) == real) {
                const std::uint8_t bytes = IntegerBytes(qint64(real));
                code = Sized(RealInt1, bytes);
                at = PutInteger(at, qint64(real), bytes);
            } else if (cents != 0 && cents / 100 == real) {
                // Read back as the same division, so the very same double comes out.
                const std::uint8_t bytes = IntegerBytes(qint64(cents));
                code = Sized(RealCent1, bytes);
                at = PutInteger(at, qint64(cents), bytes);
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
            // A text of digits is kept as its number before it is offered to the list when the
            // number fits 4 bytes: the list's number would take as many (up to 4), and the
            // list's entry costs on top, so repeated or not it is never much larger, and bill
            // numbers, which seldom repeat, stay out of the list's weighing. A longer one (a
            // telephone number) is offered to the list first and kept in 8 bytes if refused.
            const std::uint64_t digits = text ? DigitsNumber(data.data(), length) : kNotDigits;
            if (digits <= 0xffffffff) {
                const std::uint8_t bytes = UnsignedBytes(digits);
                code = Sized(TextDigits1, bytes);
                at = PutInteger(at, qint64(digits), bytes);
                break;
            }
            const std::int64_t number =
                text && length >= kShortestListed ? TextNumber(int(i), data.data(), length) : -1;
            if (number < 0 && digits != kNotDigits) {
                code = TextDigits8;
                std::memcpy(at, &digits, 8);
                at += 8;
                break;
            }
            if (number >= 0) {
                const std::uint8_t bytes = UnsignedBytes(std::uint64_t(number));
                code = Sized(TextRef1, bytes);
                at = PutInteger(at, number, bytes);
                break;
            }
            room += length;
            if (m_scratch.size() < room) {
                m_scratch.resize(room);
                at = m_scratch.data() + used;
            }
            code = text ? Text : Blob;
            at = PutVarUint(at, length);
            if (length > 0)
                std::memcpy(at, data.data(), length);
            at += length;
            break;
        }
        default:
            break;
        }
        m_codes[i] = code;
        used = std::size_t(at - m_scratch.data());
    }
    return Place(m_codes.data(), m_scratch.data(), used);
}

std::uint32_t RowStore::Place(const std::uint8_t* codes, const std::uint8_t* values,
                              std::size_t bytes)
{
    const std::uint32_t shape = ShapeOf(codes);
    std::uint8_t* row = Reserve(VarUintBytes(shape) + bytes);
    std::uint8_t* at = PutVarUint(row, shape);
    if (bytes > 0)
        std::memcpy(at, values, bytes);
    const std::size_t offset = std::size_t(row - m_chunks[m_chunk].Data.get());
    return std::uint32_t((m_chunk << kOffsetBits) | offset);
}

void RowStore::AddRow(std::uint32_t place)
{
    if (m_rowCount == m_rowRoom) {
        if (m_rowRoom < kBlockRows) {
            const std::size_t room = m_rowRoom == 0 ? kFirstBlockRows : m_rowRoom * 2;
            auto block = std::make_unique_for_overwrite<std::uint32_t[]>(room);
            if (m_blocks.empty()) {
                m_blocks.push_back(std::move(block));
            } else {
                std::copy_n(m_blocks[0].get(), m_rowCount, block.get());
                m_blocks[0] = std::move(block);
            }
            m_rowRoom = room;
        } else {
            m_blocks.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kBlockRows));
            m_rowRoom += kBlockRows;
        }
    }
    PlaceOf(int(m_rowCount)) = place;
    ++m_rowCount;
}

inline std::uint32_t& RowStore::PlaceOf(int row)
{
    return m_blocks[std::size_t(row) >> kBlockBits][std::size_t(row) & (kBlockRows - 1)];
}

// Inline, as PlaceOf and ShapeAt are, so that finding a row on every read is no call through
// the library's table.
inline const std::uint8_t* RowStore::RowAt(int row) const
{
    const std::uint32_t place =
        m_blocks[std::size_t(row) >> kBlockBits][std::size_t(row) & (kBlockRows - 1)];
    return m_chunks[place >> kOffsetBits].Data.get() +
           (place & ((std::uint32_t(1) << kOffsetBits) - 1));
}

int RowStore::Append(const Statement& stmt, int first)
{
    AddRow(Pack(stmt, first));
    return int(m_rowCount) - 1;
}

void RowStore::Load(int row, const Statement& stmt, int first)
{
    // Rows are packed end to end, so the new row goes to the end and the old one is left unused.
    PlaceOf(row) = Pack(stmt, first);
    if (m_offsetsRow == row)
        m_offsetsRow = -1;
}

int RowStore::AppendEmpty()
{
    std::fill(m_codes.begin(), m_codes.end(), Null);
    AddRow(Place(m_codes.data(), nullptr, 0));
    return int(m_rowCount) - 1;
}

inline std::size_t RowStore::ShapeAt(int row, const std::uint8_t*& values) const
{
    values = RowAt(row);
    return ReadVarUint(values);
}

const std::uint8_t* RowStore::Locate(std::size_t shape, const std::uint8_t* values,
                                     int column) const
{
    const std::size_t first = shape * std::size_t(m_columns);
    const int fixed = m_shapeFixed[shape];
    if (column <= fixed)
        return values + m_shapeOffsets[first + std::size_t(column)];
    const std::uint8_t* codes = m_shapeCodes.data() + first;
    const std::uint8_t* at = values + m_shapeOffsets[first + std::size_t(fixed)];
    for (int c = fixed; c < column; ++c)
        at += Skip(codes[c], at);
    return at;
}

QVariant RowStore::Decode(std::uint8_t code, const std::uint8_t* at, int column) const
{
    switch (Code(code)) {
    case Null:
        return QVariant();
    case IntZero:
        return QVariant(qlonglong(0));
    case RealZero:
        return QVariant(0.0);
    case Int1:
    case Int2:
    case Int3:
    case Int4:
    case Int8:
        return QVariant(qlonglong(ReadInteger(at, kWidth[code])));
    case RealInt1:
    case RealInt2:
    case RealInt3:
    case RealInt4:
        return QVariant(double(ReadInteger(at, kWidth[code])));
    case RealCent1:
    case RealCent2:
    case RealCent3:
    case RealCent4:
        return QVariant(double(ReadInteger(at, kWidth[code])) / 100);
    case Real8: {
        double real;
        std::memcpy(&real, at, 8);
        return QVariant(real);
    }
    case Text:
        return TextAt(at);
    case Blob: {
        const std::size_t length = ReadVarUint(at);
        return QVariant(QByteArray(reinterpret_cast<const char*>(at), qsizetype(length)));
    }
    case TextRef1:
    case TextRef2:
    case TextRef3:
    case TextRef4:
        return TextAt(m_texts[std::size_t(column)].Entries[ReadUnsigned(at, kWidth[code])]);
    case TextDigits1:
    case TextDigits2:
    case TextDigits3:
    case TextDigits4:
    case TextDigits8:
        return DigitsText(ReadUnsigned(at, kWidth[code]));
    }
    return QVariant();
}

const QString& RowStore::SharedText(std::uint8_t code, const std::uint8_t* at, int column) const
{
    const Texts& texts = m_texts[std::size_t(column)];
    const std::size_t entry = ReadUnsigned(at, kWidth[code]);
    if (texts.Read.size() <= entry)
        texts.Read.resize(texts.Entries.size());
    QString& text = texts.Read[entry];
    if (text.isNull())
        text = TextOf(texts.Entries[entry]);
    return text;
}

QVariant RowStore::DecodeShared(std::uint8_t code, const std::uint8_t* at, int column) const
{
    if (code < TextRef1 || code > TextRef4)
        return Decode(code, at, column);
    return QVariant(SharedText(code, at, column));
}

QVariant RowStore::DecodeFor(std::uint8_t code, const std::uint8_t* at, int column,
                             RowTexts& texts) const
{
    if (code < TextRef1 || code > TextRef4)
        return Decode(code, at, column);
    const std::vector<const std::uint8_t*>& entries = m_texts[std::size_t(column)].Entries;
    std::vector<QString>& read = texts.m_columns[std::size_t(column)];
    const std::size_t entry = ReadUnsigned(at, kWidth[code]);
    if (read.size() <= entry)
        read.resize(entries.size());
    QString& text = read[entry];
    if (text.isNull())
        text = TextOf(entries[entry]);
    return QVariant(text);
}

const std::uint8_t* RowStore::Find(int row, int column, std::uint8_t& code) const
{
    const std::uint8_t* values = nullptr;
    const std::size_t shape = ShapeAt(row, values);
    const std::uint8_t* codes = m_shapeCodes.data() + shape * std::size_t(m_columns);
    code = codes[column];
    if (kWidth[code] == 0)
        return nullptr;
    const int fixed = m_shapeFixed[shape];
    if (column <= fixed)
        return Locate(shape, values, column);
    // A reader takes several values of the row it is on: the places past the row's first text
    // are worked out once for the row.
    if (m_offsetsRow != row) {
        const std::uint8_t* at = Locate(shape, values, fixed);
        for (int c = fixed; c < m_columns; ++c) {
            m_offsets[std::size_t(c)] = at;
            at += Skip(codes[c], at);
        }
        m_offsetsRow = row;
    }
    return m_offsets[std::size_t(column)];
}

QVariant RowStore::Value(int row, int column) const
{
    std::uint8_t code = Null;
    const std::uint8_t* at = Find(row, column, code);
    return at ? DecodeShared(code, at, column) : Decode(code, nullptr, column);
}

namespace {

// Whether `code` is of the family from `first` to `last` (a run of the codes).
bool Among(std::uint8_t code, Code first, Code last)
{
    return code >= first && code <= last;
}

} // namespace

bool RowStore::AsNumber(int row, int column, double& number) const
{
    std::uint8_t code = Null;
    const std::uint8_t* at = Find(row, column, code);
    if (code == IntZero || code == RealZero)
        number = 0;
    else if (Among(code, Int1, Int8) || Among(code, RealInt1, RealInt4))
        number = double(ReadInteger(at, kWidth[code]));
    else if (Among(code, RealCent1, RealCent4))
        number = double(ReadInteger(at, kWidth[code])) / 100; // as Decode divides
    else if (code == Real8)
        std::memcpy(&number, at, 8);
    else
        return false;
    return true;
}

bool RowStore::AsInteger(int row, int column, qint64& integer) const
{
    std::uint8_t code = Null;
    const std::uint8_t* at = Find(row, column, code);
    if (code == IntZero)
        integer = 0;
    else if (Among(code, Int1, Int8))
        integer = ReadInteger(at, kWidth[code]);
    else
        return false;
    return true;
}

bool RowStore::AsText(int row, int column, QString& text) const
{
    std::uint8_t code = Null;
    const std::uint8_t* at = Find(row, column, code);
    if (code == Text)
        text = TextOf(at);
    else if (Among(code, TextRef1, TextRef4))
        text = SharedText(code, at, column);
    else if (Among(code, TextDigits1, TextDigits8))
        text = DigitsString(ReadUnsigned(at, kWidth[code]));
    else
        return false;
    return true;
}

QVariant RowStore::ValueAt(int row, int column) const
{
    const std::uint8_t* values = nullptr;
    const std::size_t shape = ShapeAt(row, values);
    const std::uint8_t code = m_shapeCodes[shape * std::size_t(m_columns) + std::size_t(column)];
    if (kWidth[code] == 0)
        return Decode(code, nullptr, column);
    return Decode(code, Locate(shape, values, column), column);
}

QVariantList RowStore::RowValues(int row) const
{
    QVariantList out;
    RowValues(row, &out, 0);
    return out;
}

void RowStore::RowValues(int row, QVariantList* out, qsizetype more, RowTexts* texts) const
{
    const std::uint8_t* at = nullptr;
    const std::uint8_t* codes = m_shapeCodes.data() + ShapeAt(row, at) * std::size_t(m_columns);
    out->clear();
    out->reserve(m_columns + more);
    if (texts && texts->m_columns.size() < std::size_t(m_columns))
        texts->m_columns.resize(std::size_t(m_columns));
    for (int c = 0; c < m_columns; ++c) {
        out->append(texts ? DecodeFor(codes[c], at, c, *texts) : Decode(codes[c], at, c));
        at += Skip(codes[c], at);
    }
}

std::size_t RowStore::Bytes() const
{
    std::size_t bytes =
        m_rowRoom * sizeof(std::uint32_t) + m_blocks.capacity() * sizeof(m_blocks[0]);
    for (const Chunk& chunk : m_chunks)
        bytes += chunk.Size;
    bytes += m_shapeCodes.capacity() + m_shapeOffsets.capacity() * sizeof(std::uint32_t) +
             m_shapeFixed.capacity() * sizeof(int) +
             m_shapeSlots.capacity() * sizeof(std::uint32_t);
    for (const Texts& texts : m_texts)
        bytes += sizeof(Texts) + texts.Entries.capacity() * sizeof(texts.Entries[0]) +
                 texts.Slots.capacity() * sizeof(std::uint64_t);
    return bytes;
}
