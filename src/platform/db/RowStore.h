// The rows a recordset holds, kept near the size of the data itself: each row is packed into one
// run of bytes (a code byte per value, then the values: integers in as few bytes as they need,
// reals in eight or as a whole number when they are one, texts as their UTF-8 bytes), so that a
// million ledger rows take about what the data file gives for them and are filled without an
// allocation per row or per text. Values come out as QVariant when read.
#pragma once
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Statement;

class RowStore
{
public:
    // Empties the store for rows of `columns` values, keeping its memory for the next fill.
    void Reset(int columns);
    // Empties the store and frees its memory.
    void Release();
    int Columns() const { return m_columns; }
    int Rows() const { return int(m_rows.size()); }

    // Appends a row from the statement's current row, columns `first` on; returns its index.
    int Append(const Statement& stmt, int first);
    // Replaces row `row` with the statement's current row, columns `first` on.
    void Load(int row, const Statement& stmt, int first);
    // Appends a row of NULLs; returns its index.
    int AppendEmpty();

    QVariant Value(int row, int column) const;
    // The same value, and every value of a row in order, read straight from the row's bytes
    // without the place cache Value keeps: several threads may read a store no one changes at once.
    QVariant ValueAt(int row, int column) const;
    QVariantList RowValues(int row) const;

    // The bytes held, for the memory a recordset reports.
    std::size_t Bytes() const;

private:
    const std::uint8_t* Pack(const Statement& stmt, int first);
    std::uint8_t* Reserve(std::size_t bytes);
    // Where each value of `row` starts, worked out once per row and kept for the next reads,
    // since a reader takes several values of the row it is on.
    const std::uint32_t* Offsets(int row) const;

    // Rows are packed into chunks that never move, so a row is found by its address. The first
    // chunk is small, for the many short recordsets of the forms; the others are 2 MiB blocks
    // that the kernel can back with one huge page each, since filling a large recordset is mostly
    // first touches of fresh memory. A row longer than a chunk gets a chunk of its own.
    struct FreeChunk
    {
        void operator()(std::uint8_t* chunk) const;
    };
    struct Chunk
    {
        std::unique_ptr<std::uint8_t[], FreeChunk> Data;
        std::size_t Size = 0;
    };
    static constexpr std::size_t kFirstChunkBytes = std::size_t(64) << 10;
    static constexpr std::size_t kChunkBytes = std::size_t(2) << 20;

    int m_columns = 0;
    std::vector<const std::uint8_t*> m_rows;
    std::vector<Chunk> m_chunks;
    std::size_t m_chunk = 0; // the chunk being filled
    std::size_t m_used = 0;  // bytes used of it

    std::vector<std::uint8_t> m_scratch; // the row being packed

    mutable int m_offsetsRow = -1;
    mutable std::vector<std::uint32_t> m_offsets;
};
