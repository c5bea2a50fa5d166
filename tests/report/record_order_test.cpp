// A report's order of records keeps no list while it is the source's own order, and reads the same
// as the list of what was put in, however it first differs from that order.
#include "platform/report/ReportSort.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordOrder, ReadsAsTheRecordsPutInWhetherOrNotItKeepsAList)
{
    const std::vector<std::vector<int>> cases = {
        {},           {0}, {0, 1, 2, 3, 4}, {0, 1, 3, 4, 5}, // a record left out by the selection
        {1, 2, 3},                                           // the first left out
        {0, 1, 2, 2},                                        // the same record again
        {2, 0, 1},
    };
    for (const std::vector<int>& records : cases) {
        RecordOrder order;
        order.reserve(records.size());
        for (const int r : records)
            order.push_back(r);
        ASSERT_EQ(order.size(), records.size());
        EXPECT_EQ(order.empty(), records.empty());
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(order[i], records[i]) << i;
        if (!records.empty())
            EXPECT_EQ(order.front(), records.front());
        EXPECT_EQ(order.List(), records);
        // Records added after the list was written out join it.
        order.push_back(7);
        EXPECT_EQ(order.size(), records.size() + 1);
        EXPECT_EQ(order[records.size()], 7);
    }
}

} // namespace
