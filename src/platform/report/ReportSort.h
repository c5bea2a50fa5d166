// The order of a report's records: the group fields and the sort fields, then groups ordered by
// a total where the report file asks for it.
#pragma once
#include "platform/report/ReportCalculated.h"

#include <functional>
#include <vector>

// The records of a report in the order it prints them, by their index in the source. A long
// report mostly prints its records as the source gives them (a work table written in the report's
// order): the order then keeps no list of them until it first differs from that.
class RecordOrder
{
public:
    std::size_t size() const { return m_listed ? m_list.size() : m_size; }
    bool empty() const { return size() == 0; }
    int operator[](std::size_t position) const
    {
        return m_listed ? m_list[position] : int(position);
    }
    int front() const { return (*this)[0]; }
    void push_back(int record)
    {
        if (!m_listed && std::size_t(record) == m_size) {
            ++m_size;
            return;
        }
        List().push_back(record);
    }
    // Room for `records` in all, when the order keeps a list.
    void reserve(std::size_t records);
    // The order as a list of its own, for what moves records about.
    std::vector<int>& List();

private:
    bool m_listed = false;
    std::size_t m_size = 0; // while not listed: the records 0, 1 ... m_size - 1
    std::vector<int> m_list;
};

struct ReportSortField
{
    int column = -1;
    bool descending = false;
};

// A stable sort of `order` (indexes of records) by the keys: nulls first, then numbers by value,
// then texts without regard to case. Equal keys keep the source's order.
void SortRecords(const ReportRecords& records, const std::vector<ReportSortField>& keys,
                 std::vector<int>& order);

// True when the records of `order` from position `from` on stand in the keys' order, each after
// the one before it (SortRecords would leave them where they are).
bool InSortOrder(const ReportRecords& records, const std::vector<ReportSortField>& keys,
                 const RecordOrder& order, std::size_t from = 0);

// Reorders the groups of level `level` (records already sorted by the group columns) inside each
// group of the levels above it, by the total of `value` over each group's records, ascending or
// descending; groups of equal total keep their order.
void OrderGroupsByTotal(const ReportRecords& records, const std::vector<int>& groupColumns,
                        int level, const std::function<double(int record)>& value, bool descending,
                        std::vector<int>& order);
