// The rows a recordset holds, kept compact: one 16-byte cell per value and the texts together in
// one UTF-8 buffer, so that a recordset of a hundred thousand ledger rows opens with a handful of
// allocations instead of one per text. Values come out as QVariant when read.
#pragma once
#include <QByteArray>
#include <QVariant>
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
    Cell& At(std::size_t index) { return m_chunks[index / kChunkCells][index % kChunkCells]; }
    const Cell& At(std::size_t index) const
    {
        return m_chunks[index / kChunkCells][index % kChunkCells];
    }
    Cell& NewCell();

    // Cells are kept in large chunks, so a growing store never copies what it holds.
    static constexpr std::size_t kChunkCells = 65536;

    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::unique_ptr<Cell[]>> m_chunks; // row-major cells
    std::size_t m_cellCount = 0;
    QByteArray m_bytes;
};
