// Whole numbers written in as few bytes as they need: seven bits a byte, the low ones first, the
// top bit of a byte set when another follows. Signed numbers are first folded so that small
// negative ones stay short too (0, -1, 1, -2 ... become 0, 1, 2, 3 ...).
#pragma once
#include <cstddef>
#include <cstdint>

inline std::uint8_t* PutVarUint(std::uint8_t* at, std::uint64_t value)
{
    for (; value >= 0x80; value >>= 7)
        *at++ = std::uint8_t(value | 0x80);
    *at++ = std::uint8_t(value);
    return at;
}

inline std::size_t VarUintBytes(std::uint64_t value)
{
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7)
        ++bytes;
    return bytes;
}

inline std::uint64_t ReadVarUint(const std::uint8_t*& at)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        value |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
}

inline std::uint64_t FoldSigned(std::int64_t value)
{
    return (std::uint64_t(value) << 1) ^ std::uint64_t(value >> 63);
}

inline std::int64_t UnfoldSigned(std::uint64_t folded)
{
    return std::int64_t(folded >> 1) ^ -std::int64_t(folded & 1);
}
