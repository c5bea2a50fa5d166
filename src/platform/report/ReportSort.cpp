#include "platform/report/ReportSort.h"

#include "platform/report/FieldValue.h"

#include <algorithm>

namespace {

// A sort key of one record, made once so that the sort compares plain numbers and case-folded
// texts: the same order as CompareForSort.
struct SortCell
{
    int kind = 0; // 0 null, 1 number, 2 text
    double number = 0;
    QString folded;
};

SortCell MakeSortCell(const QVariant& v)
{
    SortCell c;
    if (v.isNull())
        return c;
    if (IsNumericValue(v)) {
        c.kind = 1;
        c.number = v.toDouble();
        return c;
    }
    c.kind = 2;
    c.folded = v.toString().toCaseFolded();
    return c;
}

// Numbers before texts: comparing a number with a text by its digits would give no consistent
// order in a column that mixes them.
int CompareSortCells(const SortCell& x, const SortCell& y)
{
    if (x.kind != y.kind)
        return x.kind < y.kind ? -1 : 1;
    if (x.kind == 1)
        return x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
    return x.folded.compare(y.folded);
}

bool SameGroup(const ReportRecords& records, int a, int b, const std::vector<int>& columns,
               int levels)
{
    for (int g = 0; g < levels; ++g) {
        if (CompareForSort(records.Value(a, columns[g]), records.Value(b, columns[g])) != 0)
            return false;
    }
    return true;
}

} // namespace

void RecordOrder::reserve(std::size_t records)
{
    if (m_listed && m_list.capacity() < records)
        m_list.reserve(std::max(records, 2 * m_list.capacity()));
}

std::vector<int>& RecordOrder::List()
{
    if (!m_listed) {
        m_list.resize(m_size);
        for (std::size_t i = 0; i < m_size; ++i)
            m_list[i] = int(i);
        m_listed = true;
    }
    return m_list;
}

namespace {

template <typename Order>
bool InOrder(const ReportRecords& records, const std::vector<ReportSortField>& keys,
             const Order& order, std::size_t from)
{
    // A key's cell is made again only where its value changes from the record before: the
    // records of a group (a ledger's account) hold one name.
    std::vector<SortCell> previous(keys.size()), current(keys.size());
    std::vector<QVariant> before(keys.size()), value(keys.size());
    std::vector<bool> same(keys.size(), false);
    const size_t start = from > 0 ? from - 1 : 0;
    for (size_t i = start; i < order.size(); ++i) {
        for (size_t k = 0; k < keys.size(); ++k) {
            value[k] = records.Value(order[i], keys[k].column);
            same[k] = i > start && value[k].typeId() == before[k].typeId() && value[k] == before[k];
            current[k] = same[k] ? previous[k] : MakeSortCell(value[k]);
        }
        if (i > 0 && i >= from) {
            for (size_t k = 0; k < keys.size(); ++k) {
                const int c = same[k] ? 0 : CompareSortCells(previous[k], current[k]);
                if (c == 0)
                    continue;
                if (keys[k].descending ? c < 0 : c > 0)
                    return false;
                break;
            }
        }
        std::swap(previous, current);
        std::swap(before, value);
    }
    return true;
}

} // namespace

bool InSortOrder(const ReportRecords& records, const std::vector<ReportSortField>& keys,
                 const RecordOrder& order, std::size_t from)
{
    return InOrder(records, keys, order, from);
}

void SortRecords(const ReportRecords& records, const std::vector<ReportSortField>& keys,
                 std::vector<int>& order)
{
    // Records that stand in the keys' order already (a source ordered like its report) are not
    // sorted, and no key per record is held at once.
    if (InOrder(records, keys, order, 0))
        return;
    const size_t n = order.size();
    std::vector<std::vector<SortCell>> cells(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        cells[k].reserve(n);
        for (int index : order)
            cells[k].push_back(MakeSortCell(records.Value(index, keys[k].column)));
    }
    std::vector<int> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = int(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const int c = CompareSortCells(cells[k][a], cells[k][b]);
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<int> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = order[positions[i]];
    order = std::move(sorted);
}

void OrderGroupsByTotal(const ReportRecords& records, const std::vector<int>& groupColumns,
                        int level, const std::function<double(int record)>& value, bool descending,
                        std::vector<int>& order)
{
    struct Block
    {
        size_t from, to;
        double total;
    };
    std::vector<int> out;
    out.reserve(order.size());
    size_t parent = 0;
    while (parent < order.size()) {
        // One group of the levels above: its groups of this level are reordered.
        size_t parentEnd = parent + 1;
        while (parentEnd < order.size() &&
               SameGroup(records, order[parentEnd], order[parent], groupColumns, level))
            ++parentEnd;
        std::vector<Block> blocks;
        for (size_t i = parent; i < parentEnd;) {
            Block b{i, i, 0};
            while (b.to < parentEnd &&
                   SameGroup(records, order[b.to], order[i], groupColumns, level + 1)) {
                b.total += value(order[b.to]);
                ++b.to;
            }
            i = b.to;
            blocks.push_back(b);
        }
        std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) {
            return descending ? a.total > b.total : a.total < b.total;
        });
        for (const Block& b : blocks)
            out.insert(out.end(), order.begin() + b.from, order.begin() + b.to);
        parent = parentEnd;
    }
    order = std::move(out);
}
