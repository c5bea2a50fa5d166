// The order of a report's records: the group fields and the sort fields, then groups ordered by
// a total where the report file asks for it.
#pragma once
#include "platform/report/ReportCalculated.h"

#include <functional>
#include <vector>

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
                 const std::vector<int>& order, std::size_t from = 0);

// Reorders the groups of level `level` (records already sorted by the group columns) inside each
// group of the levels above it, by the total of `value` over each group's records, ascending or
// descending; groups of equal total keep their order.
void OrderGroupsByTotal(const ReportRecords& records, const std::vector<int>& groupColumns,
                        int level, const std::function<double(int record)>& value, bool descending,
                        std::vector<int>& order);
