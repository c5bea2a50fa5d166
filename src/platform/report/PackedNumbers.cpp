/*
 * Packs records of numbers into bytes and reads them back. A Writer gathers one record, Add copies
 * it into the last block and notes where it starts, and Record turns that note into a Reader
 * placed on its first byte. The bytes carry no types and a Reader checks no end, so values must be
 * read with the same calls, in the same order, as they were written.
 */
#include "platform/report/PackedNumbers.h"

#include "platform/db/VarInt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {
// How a real is kept: the first whole number says which way, with the hundredths in it when
// they are the way.
constexpr std::uint64_t kZero = 0;       // +0.0
constexpr std::uint64_t kEightBytes = 2; // the real's own bytes follow
constexpr std::uint64_t kHundredths = 1; // (the folded number of hundredths << 2) | 1

// The real as a whole number of hundredths, when that number divided by 100 gives the very same
// real back (not -0.0, not 0.1 + 0.2).
bool AsHundredths(double value, std::int64_t* hundredths)
{
    // Below 1e13 the hundredths stay within about 1e15, which a double holds exactly and 64 bits
    // hold with room for the tag bits.
    if (!(std::fabs(value) < 1e13)) // NaN and the infinities too
        return false;
    const auto whole = std::int64_t(std::round(value * 100));
    const double back = double(whole) / 100;
    // Bytes are compared because == would take -0.0 for 0.0 and lose its sign. 0.1 + 0.2 rounds to
    // 30 hundredths, comes back as 0.3 and is refused.
    if (std::memcmp(&back, &value, sizeof value) != 0)
        return false;
    *hundredths = whole;
    return true;
}

bool IsZero(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == 0;
}
} // namespace

void PackedNumbers::Writer::Int(std::int64_t value)
{
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + 10);
    m_bytes.resize(
        std::size_t(PutVarUint(m_bytes.data() + at, FoldSigned(value)) - m_bytes.data()));
}

void PackedNumbers::Writer::Real(double value)
{
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + 10);
    std::uint8_t* out = m_bytes.data() + at;
    std::int64_t hundredths = 0;
    if (IsZero(value)) {
        out = PutVarUint(out, kZero);
    } else if (AsHundredths(value, &hundredths)) {
        // 12.34 is kept as 1234 hundredths; the low bit set keeps this number from being 0 or 2,
        // the other two ways.
        out = PutVarUint(out, (FoldSigned(hundredths) << 2) | kHundredths);
    } else {
        out = PutVarUint(out, kEightBytes);
        std::memcpy(out, &value, sizeof value);
        out += sizeof value;
    }
    m_bytes.resize(std::size_t(out - m_bytes.data()));
}

void PackedNumbers::Writer::Reals(const std::vector<double>& list)
{
    Int(std::int64_t(list.size()));
    // An index, not a pointer, since Real below may move the bytes as they grow. The list 0, 5, 0
    // gives the length 3, one mask byte with bit 1 set, then 5 alone.
    const std::size_t maskAt = m_bytes.size();
    m_bytes.resize(maskAt + (list.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsZero(list[i]))
            continue;
        m_bytes[maskAt + i / 8] |= std::uint8_t(1u << (i % 8));
        Real(list[i]);
    }
}

std::int64_t PackedNumbers::Reader::Int()
{
    return UnfoldSigned(ReadVarUint(m_at));
}

double PackedNumbers::Reader::Real()
{
    const std::uint64_t way = ReadVarUint(m_at);
    if (way == kZero)
        return 0.0;
    if (way == kEightBytes) {
        double value = 0;
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    return double(UnfoldSigned(way >> 2)) / 100;
}

void PackedNumbers::Reader::Reals(std::vector<double>* list)
{
    const auto size = std::size_t(Int());
    const std::uint8_t* mask = m_at;
    m_at += (size + 7) / 8;
    list->assign(size, 0.0);
    for (std::size_t i = 0; i < size; ++i) {
        if (mask[i / 8] & (1u << (i % 8)))
            (*list)[i] = Real();
    }
}

// The writer is left as it is: Clear it before the next record, or that one begins with these
// bytes.
void PackedNumbers::Add(const Writer& record)
{
    const std::size_t bytes = record.m_bytes.size();
    if (m_blocks.empty() || m_used + bytes > m_blockBytes) {
        if (m_blocks.size() >= (std::size_t(1) << (32 - kOffsetBits)))
            throw std::bad_alloc();
        m_blockBytes = std::max(kBlockBytes, bytes);
        m_blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(m_blockBytes));
        m_used = 0;
    }
    if (bytes)
        std::memcpy(m_blocks.back().get() + m_used, record.m_bytes.data(), bytes);
    // Block 2 at offset 100 gives 2 * 262144 + 100 = 524388, which Record splits again by shift
    // and mask.
    m_starts.push_back(std::uint32_t(((m_blocks.size() - 1) << kOffsetBits) | m_used));
    m_used += bytes;
}

PackedNumbers::Reader PackedNumbers::Record(std::size_t number) const
{
    const std::uint32_t start = m_starts[number];
    return Reader(m_blocks[start >> kOffsetBits].get() + (start & (kBlockBytes - 1)));
}
