// The rows a recordset holds, kept near the size of the data itself. Each row is packed into one
// run of bytes: the number of its shape (the kinds and sizes of its values, kept once for every
// row of the same shape), then the values: integers in as few bytes as they need, reals in eight
// or as a whole number or a number of hundredths when they are one, texts as their UTF-8 bytes,
// or, when a text is plain digits (a bill or voucher number), as the number it spells.
// A text that repeats down a column (a party's name, a date, a narration) is kept once in the
// column's list of texts and the rows hold its number there. A million ledger rows so take less
// than the data file gives for them and are filled without an allocation per row or per text.
// Values come out as QVariant when read, the same whichever way they were kept.
//
// The whole chunks a store lets go of are kept for the next one to fill, up to 16 MiB.
//
// A store holds at most 2,048 chunks of packed rows and texts, about 4 GiB (a row longer than a
// chunk, 2 MiB, takes a chunk of its own). A row that would need one more is refused with
// std::bad_alloc, and the rows held stay as they were.
#pragma once
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Statement;

// The listed texts of a store as one reader of its rows has read them, each made once for that
// reader: a reader on each thread keeps its own, so that a text read down a column is neither
// made again for every row nor counted by several threads at once. It serves the rows of one
// fill: a store emptied and filled again (Reset) is read with new ones.
class RowTexts
{
private:
    friend class RowStore;
    std::vector<std::vector<QString>> m_columns;
};

class RowStore
{
public:
    RowStore() = default;
    // A store of fewer chunks than the most, to meet that limit with little memory.
    explicit RowStore(std::size_t mostChunks);

    // Empties the store for rows of `columns` values, keeping its memory for the next fill.
    void Reset(int columns);
    // Empties the store and frees its memory.
    void Release();
    int Columns() const { return m_columns; }
    int Rows() const { return int(m_rowCount); }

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
    // The value of Value as a number, an integer or a text, read straight from the row where it
    // is kept as one, without a QVariant made and converted: a reader of thousands of rows then
    // pays little more per value than the engine's own read. False, and nothing read, where the
    // value is kept as anything else (NULL, a blob; a real asked as an integer, a number as a
    // text, a text as a number): the caller converts Value as before.
    bool AsNumber(int row, int column, double& number) const;
    bool AsInteger(int row, int column, qint64& integer) const;
    bool AsText(int row, int column, QString& text) const;
    // The same into `out`, whose room is kept, with room for `more` values after the row's; the
    // listed texts as `texts` keeps them, when given.
    void RowValues(int row, QVariantList* out, qsizetype more, RowTexts* texts = nullptr) const;

    // The bytes held, for the memory a recordset reports.
    std::size_t Bytes() const;

private:
    // The distinct texts of one column, each kept once (its length, then its UTF-8 bytes) in the
    // chunks, found again by an open-addressed table of their numbers. A column whose texts
    // repeat too seldom to pay for the list stops taking new ones: they are then kept in their
    // rows.
    struct Texts
    {
        std::vector<const std::uint8_t*> Entries;
        std::vector<std::uint64_t> Slots;   // a part of the text's hash and the entry's number
        std::size_t Offered = 0;            // texts offered since the list was last weighed
        std::size_t Saved = 0;              // bytes their numbers saved in the rows
        std::size_t Cost = 0;               // bytes the new entries cost beyond their texts
        std::size_t Last = std::size_t(-1); // the entry the last text found or added
        bool Taking = true;
        // The entries as read by Value, each made once and shared by every row that holds it.
        mutable std::vector<QString> Read;
    };

    // The place of the row packed from the statement's current row, columns `first` on.
    std::uint32_t Pack(const Statement& stmt, int first);
    // The place of the row packed from `codes` (one a column) and the values in `values`.
    std::uint32_t Place(const std::uint8_t* codes, const std::uint8_t* values, std::size_t bytes);
    std::uint8_t* Reserve(std::size_t bytes);
    void AddRow(std::uint32_t place);
    std::uint32_t& PlaceOf(int row);
    const std::uint8_t* RowAt(int row) const;
    std::uint32_t ShapeOf(const std::uint8_t* codes);
    // The number of `text` in the column's list, adding it when new; -1 when the row keeps it.
    std::int64_t TextNumber(int column, const char* text, std::size_t length);

    // The shape of row `row`, and where its values start.
    std::size_t ShapeAt(int row, const std::uint8_t*& values) const;
    // Where the value of `column` starts, given the row's shape and values.
    const std::uint8_t* Locate(std::size_t shape, const std::uint8_t* values, int column) const;
    QVariant Decode(std::uint8_t code, const std::uint8_t* at, int column) const;
    // Decode, a listed text given as the one text made of its entry.
    QVariant DecodeShared(std::uint8_t code, const std::uint8_t* at, int column) const;
    // The one text made of the listed entry a value of a TextRef code refers to.
    const QString& SharedText(std::uint8_t code, const std::uint8_t* at, int column) const;
    // Where the value of `column` of row `row` starts, and its code; null for a value of no bytes.
    const std::uint8_t* Find(int row, int column, std::uint8_t& code) const;
    // Decode, a listed text given as the reader's own text of its entry.
    QVariant DecodeFor(std::uint8_t code, const std::uint8_t* at, int column,
                       RowTexts& texts) const;

    // Rows are packed into chunks that never move. The first chunk is small, for the many short
    // recordsets of the forms; the others are 2 MiB blocks that the kernel can back with one huge
    // page each, since filling a large recordset is mostly first touches of fresh memory. A row
    // longer than a chunk gets a chunk of its own. A row's place takes four bytes: the number of
    // its chunk in the upper 11 bits, where the row starts in it in the lower 21. Every row so
    // starts in the first 2 MiB of its chunk, though one may run on past them.
    struct FreeChunk
    {
        bool Whole; // a chunk of kChunkBytes, kept for another store when let go of
        void operator()(std::uint8_t* chunk) const;
    };
    struct Chunk
    {
        std::unique_ptr<std::uint8_t[], FreeChunk> Data;
        std::size_t Size = 0;
    };
    static constexpr std::size_t kFirstChunkBytes = std::size_t(64) << 10;
    static constexpr int kOffsetBits = 21;
    static constexpr std::size_t kChunkBytes = std::size_t(1) << kOffsetBits;
    static constexpr std::size_t kMostChunks = std::size_t(1) << (32 - kOffsetBits);

    // The rows' places, in blocks that never move, so that a million rows are listed without
    // copying the list as it grows. The first block doubles (a copy) up to the size of the others
    // while it is the only one, so a short recordset takes little.
    static constexpr int kBlockBits = 14;
    static constexpr std::size_t kBlockRows = std::size_t(1) << kBlockBits;
    static constexpr std::size_t kFirstBlockRows = 256;

    int m_columns = 0;
    std::vector<std::unique_ptr<std::uint32_t[]>> m_blocks;
    std::size_t m_rowCount = 0;
    std::size_t m_rowRoom = 0; // the rows the blocks hold
    std::vector<Chunk> m_chunks;
    std::size_t m_mostChunks = kMostChunks;
    std::size_t m_chunk = 0; // the chunk being filled
    std::size_t m_used = 0;  // bytes used of it

    // The shapes: each one's codes (a byte a column) and, for the columns up to its first text
    // kept in the row, where each value starts, so that most reads go straight to their value.
    std::vector<std::uint8_t> m_shapeCodes;
    std::vector<std::uint32_t> m_shapeOffsets;
    std::vector<int> m_shapeFixed; // the columns whose offsets are known
    std::vector<std::uint32_t> m_shapeSlots;
    std::size_t m_lastShape = std::size_t(-1); // the shape of the row last packed

    std::vector<Texts> m_texts; // by column

    std::vector<std::uint8_t> m_codes;   // the row being packed: its codes
    std::vector<std::uint8_t> m_scratch; // and its values

    // Where each value of the row last read starts, for the columns after its shape's fixed ones.
    mutable int m_offsetsRow = -1;
    mutable std::vector<const std::uint8_t*> m_offsets;
};
