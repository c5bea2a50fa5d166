// The rows a recordset holds, kept compact: one 16-byte cell per value and the texts together in
// one UTF-8 buffer, so that a recordset of a hundred thousand ledger rows opens with a handful of
// allocations instead of one per text. Values come out as QVariant when read.
#pragma once
#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>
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
    int Rows() const { return m_rows; }

    // Appends a row from the statement's current row, columns `first` on; returns its index.
    int Append(const Statement& stmt, int first);
    // Replaces row `row` with the statement's current row, columns `first` on.
    void Load(int row, const Statement& stmt, int first);
    // Appends a row of NULLs; returns its index.
    int AppendEmpty();

    QVariant Value(int row, int column) const;

private:
    enum class Kind : std::uint8_t
    {
        Null,
        Integer,
        Real,
        Text,
        Blob
    };
    struct Cell
    {
        union {
            qint64 Integer;
            double Real;
            struct
            {
                std::uint32_t Offset;
                std::uint32_t Length;
            } Bytes;
        };
        Kind Type;
    };

    void Read(Cell& cell, const Statement& stmt, int column);
    Cell& At(std::size_t index) { return const_cast<Cell&>(std::as_const(*this).At(index)); }
    const Cell& At(std::size_t index) const
    {
        if (index < kFirstCells)
            return m_first[index];
        index -= kFirstCells;
        return m_chunks[index / kChunkCells][index % kChunkCells];
    }
    Cell& NewCell();

    // Cells are kept in chunks, so a growing store never copies what it holds. The first chunk is
    // small, for the many short recordsets of the forms; the others are 2 MiB blocks that the
    // kernel can back with one huge page each, since filling a large recordset is mostly first
    // touches of fresh memory.
    static constexpr std::size_t kFirstCells = 4096;
    static constexpr std::size_t kChunkBytes = std::size_t(2) << 20;
    static constexpr std::size_t kChunkCells = kChunkBytes / 16;
    struct FreeChunk
    {
        void operator()(Cell* chunk) const;
    };
    static std::unique_ptr<Cell[], FreeChunk> NewChunk();

    int m_columns = 0;
    int m_rows = 0;
    std::unique_ptr<Cell[]> m_first;                          // row-major cells: the first ones
    std::vector<std::unique_ptr<Cell[], FreeChunk>> m_chunks; // and the rest
    std::size_t m_cellCount = 0;
    QByteArray m_bytes;
};
