// What a long report keeps of each counted page, packed: every value reads back bit for bit,
// however it was kept, and records stay readable past the blocks they are kept in.
#include "platform/report/PackedNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(PackedNumbers, EveryRealAndWholeNumberReadsBackBitForBit)
{
    const double reals[] = {0.0,
                            -0.0,
                            0.01,
                            -0.01,
                            1.005, // not a whole number of hundredths as a double
                            0.1 + 0.2,
                            123456.75,
                            -98765432.1,
                            99999999999.99,
                            1e13, // past the hundredths' range
                            5e-324,
                            1.0 / 3,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::max()};
    const std::int64_t wholes[] = {0,       1,        -1,        63,        -64,       64,
                                   1000000, -1000000, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
    PackedNumbers store;
    PackedNumbers::Writer out;
    for (const double r : reals)
        out.Real(r);
    for (const std::int64_t w : wholes)
        out.Int(w);
    store.Add(out);
    PackedNumbers::Reader in = store.Record(0);
    for (const double r : reals)
        EXPECT_EQ(Bits(in.Real()), Bits(r)) << r;
    for (const std::int64_t w : wholes)
        EXPECT_EQ(in.Int(), w);
}

TEST(PackedNumbers, ListsKeepTheirLengthTheirZerosAndTheirOtherEntries)
{
    const std::vector<std::vector<double>> lists = {
        {},
        {0.0},
        {-0.0, 0.0, 12.5},
        std::vector<double>(9, 0.0),
        {0, 0, 0, 0, 0, 0, 0, 0, 250.25, 0, -0.0, 0.30000000000000004, 7},
        std::vector<double>(70, 1.25)};
    PackedNumbers store;
    PackedNumbers::Writer out;
    for (const auto& list : lists)
        out.Reals(list);
    out.Int(42); // what follows the lists is still found
    store.Add(out);
    PackedNumbers::Reader in = store.Record(0);
    for (const auto& list : lists) {
        std::vector<double> back{99.0}; // a list read into is replaced, not added to
        in.Reals(&back);
        ASSERT_EQ(back.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(Bits(back[i]), Bits(list[i])) << i;
    }
    EXPECT_EQ(in.Int(), 42);
}

// Records of a few bytes to a few hundred, a record longer than a block between them: each is
// read back by its number after all are kept.
TEST(PackedNumbers, RecordsAreFoundAgainAcrossBlocksAndALongRecord)
{
    PackedNumbers store;
    PackedNumbers::Writer out;
    const int records = 40000;
    const int longOne = 17000;
    for (int r = 0; r < records; ++r) {
        out.Clear();
        out.Int(r);
        const int reals = r == longOne ? 40000 : r % 50;
        out.Int(reals);
        for (int k = 0; k < reals; ++k)
            out.Real(r * 0.25 + k / 3.0);
        store.Add(out);
    }
    ASSERT_EQ(store.Size(), std::size_t(records));
    for (int r = records - 1; r >= 0; --r) {
        PackedNumbers::Reader in = store.Record(std::size_t(r));
        ASSERT_EQ(in.Int(), r);
        const auto reals = int(in.Int());
        ASSERT_EQ(reals, r == longOne ? 40000 : r % 50);
        for (int k = 0; k < reals; ++k)
            ASSERT_EQ(Bits(in.Real()), Bits(r * 0.25 + k / 3.0)) << r << " " << k;
    }
}

} // namespace
