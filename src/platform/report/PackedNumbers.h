// Small records of numbers kept one after another in blocks of bytes that never move, for what a
// long report keeps of each of its tens of thousands of pages. Whole numbers take the bytes they
// need; a real takes one byte when it is 0 and a few when it is a whole number of hundredths (the
// sums of money), else its eight; a list keeps its length, which of its entries are not 0 (bit for
// bit) and those entries alone. Every value reads back bit for bit as it was written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PackedNumbers
{
public:
    // One record being written, a value after another; Add keeps it.
    class Writer
    {
    public:
        void Clear() { m_bytes.clear(); }
        void Int(std::int64_t value);
        void Real(double value);
        void Reals(const std::vector<double>& list);

    private:
        friend class PackedNumbers;
        std::vector<std::uint8_t> m_bytes;
    };

    // One record read back, its values in the order they were written.
    class Reader
    {
    public:
        std::int64_t Int();
        double Real();
        void Reals(std::vector<double>* list);

    private:
        friend class PackedNumbers;
        explicit Reader(const std::uint8_t* at) : m_at(at) {}
        const std::uint8_t* m_at;
    };

    // Keeps the record written; it is read back by its number, Size() - 1 from now.
    void Add(const Writer& record);
    Reader Record(std::size_t number) const;
    std::size_t Size() const { return m_starts.size(); }

private:
    // A record's start: its block's number, then its offset in the block. Blocks take 256 KiB
    // (a record longer than that has a block of its own), so the records may take 4 GiB.
    static constexpr unsigned kOffsetBits = 18;
    static constexpr std::size_t kBlockBytes = std::size_t(1) << kOffsetBits;

    std::vector<std::unique_ptr<std::uint8_t[]>> m_blocks;
    std::size_t m_blockBytes = 0; // the size of the last block
    std::size_t m_used = 0;       // bytes used of it
    std::vector<std::uint32_t> m_starts;
};
