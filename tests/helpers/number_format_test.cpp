#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modmaster_func.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct FormatCase
{
    const char* text;
    int decimals;
    const char* expected;
};

// Fixed-decimal formats: halves away from zero on the decimal value shown; anything that is not a
// plain signed decimal number gives the empty text.
const FormatCase kFormatCases[] = {
    {"12", 2, "12.00"},
    {"-5", 2, "-5.00"},
    {"0.005", 2, "0.01"},
    {"2.675", 2, "2.68"},
    {"-2.675", 2, "-2.68"},
    {"1.2.3", 2, ""},
    {"", 2, ""},
    {"   ", 2, ""},
    {"abc", 2, ""},
    {"1,000", 2, ""},
    {"12-", 2, ""},
    {"007", 0, "7"},
    {"7.5", 0, "8"},
    {"-7.5", 0, "-8"},
    {"-0.5", 0, "-1"},
    {"-0.004", 2, "0.00"},
    {" 3.14159 ", 3, "3.142"},
    {"+4", 3, "4.000"},
    {".5", 2, "0.50"},
    {"5.", 2, "5.00"},
    {"9.9995", 3, "10.000"},
    {"99.99995", 4, "100.0000"},
    {"1.23456", 4, "1.2346"},
    {"123456789012.345", 2, "123456789012.35"},
};

TEST(NumberFormat, FormatsTextsByTheTable)
{
    for (const auto& c : kFormatCases)
        EXPECT_EQ(FormatNumberText(c.text, c.decimals), QString(c.expected))
            << c.text << " with " << c.decimals << " decimals";
}

TEST(NumberFormat, TheFourFieldFormattersUseTheirPatterns)
{
    EXPECT_EQ(FormatNoDecimals("12.5"), "13");
    EXPECT_EQ(FormatTwoDecimals("12.5"), "12.50");
    EXPECT_EQ(FormatThreeDecimals("12.5"), "12.500");
    EXPECT_EQ(FormatFourDecimals("12.5"), "12.5000");
    EXPECT_EQ(FormatTwoDecimals("x"), "");
}

struct DoubleCase
{
    double value;
    int decimals;
    const char* expected;
};

// Doubles are rounded on their shortest decimal text, so 2.675 (stored as 2.67499999...) still
// gives 2.68 and 1.005 gives 1.01, as the user who typed them expects.
const DoubleCase kDoubleCases[] = {
    {2.675, 2, "2.68"},
    {1.005, 2, "1.01"},
    {-1.005, 2, "-1.01"},
    {0.1 + 0.2, 2, "0.30"},
    {1e15, 2, "1000000000000000.00"},
    {0.0, 2, "0.00"},
    {-0.0, 0, "0"},
    {12.345, 3, "12.345"},
    {12.3456, 3, "12.346"},
};

TEST(NumberFormat, FormatsDoublesOnTheirDecimalValue)
{
    for (const auto& c : kDoubleCases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals), QString(c.expected)) << c.value;
}

// The quick formatting of a double reads as the decimal text's own rounding does, at every count
// of decimals: halves (exact in binary and not), carries through nines into a new digit, negatives
// that round to zero, the largest and smallest magnitudes, and amounts of paise and thousandths
// over lakhs and crores.
TEST(NumberFormat, FormatsADoubleAsItsDecimalTextRounds)
{
    std::vector<double> values = {
        0.0,          -0.0,        0.5,    -0.5,  0.125,    -0.125,           2.675,   1.005,
        -0.005,       0.004999,    -0.004, 9.995, 99.995,   -999.995,         9.999,   999999.9999,
        0.999,        1e-7,        -1e-7,  1e15,  1e15 + 1, 123456789012.345, 1e22,    1e300,
        -1e300,       5e-324,      0.1,    0.7,   1.15,     2750000.5,        4500000, -4455.005,
        12345678.905, 99999999.995};
    std::mt19937_64 random(1937);
    for (int i = 0; i < 4000; ++i) {
        const long long paise = (long long)(random() % 2000000000001ULL) - 1000000000000LL;
        values.push_back(double(paise) / 100.0);
        values.push_back(double(paise) / 1000.0);
        values.push_back(double(paise % 100000) / 8.0); // halves exact in binary
        // The doubles next to a half of the last place, on either side, at each place.
        for (const double place : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
            const double half = (double(paise % 10000000000LL) + 0.5) / place;
            values.push_back(std::nextafter(half, 0.0));
            values.push_back(std::nextafter(half, half * 2));
            values.push_back(std::nextafter(std::nextafter(half, 0.0), 0.0));
        }
    }
    // Around the largest numbers written from their digits straight.
    for (const double large : {1e11, 1e10, 1e9, 1e8, 1e7})
        for (const double step : {-0.5, -0.005, -0.00005, 0.0, 0.00005, 0.005})
            values.push_back(large + step);
    for (const double value : values)
        for (int decimals = 0; decimals <= 4; ++decimals)
            ASSERT_EQ(FormatNumber(value, decimals), DecimalToText(DecimalOf(value), decimals))
                << value << " to " << decimals;
}

struct RoundCase
{
    double amount;
    double rupees;
};

// Whole-rupee rounding as a step of its own: halves to the even neighbour.
const RoundCase kRoundCases[] = {
    {12.5, 12}, {13.5, 14}, {-12.5, -12}, {-13.5, -14},    {12.49, 12}, {12.51, 13},
    {0.5, 0},   {1.5, 2},   {2.5, 2},     {12.500001, 13}, {-0.4, 0},   {99.99, 100},
};

TEST(NumberFormat, WholeRupeesRoundHalvesToEven)
{
    for (const auto& c : kRoundCases)
        EXPECT_EQ(RoundToWholeRupees(c.amount), c.rupees) << c.amount;
    EXPECT_FALSE(std::signbit(RoundToWholeRupees(-0.4)));
    EXPECT_EQ(FormatNumber(RoundToWholeRupees(12.5), 2), "12.00");
}

TEST(NumberFormat, BoxTextsReadAsNumbersWithEmptyAndJunkAsZero)
{
    EXPECT_EQ(ValueOfText("12.50"), 12.5);
    EXPECT_EQ(ValueOfText(" -3 "), -3.0);
    EXPECT_EQ(ValueOfText(""), 0.0);
    EXPECT_EQ(ValueOfText("1.2.3"), 0.0);
    EXPECT_EQ(ValueOfText("abc"), 0.0);
}

TEST(NumericKeyOnly, LetsControlKeysDigitsSignsAndThePointThrough)
{
    for (int code : {0, 3, 8, 13, 22, 24, 26})
        EXPECT_TRUE(NumericKeyOnly(code)) << code;
    for (char c : QByteArray("0123456789+-."))
        EXPECT_TRUE(NumericKeyOnly(c)) << c;
    for (int code :
         {27, int(' '), int('a'), int('Z'), int(','), int('/'), int('*'), int('e'), 127, 0x20AC})
        EXPECT_FALSE(NumericKeyOnly(code)) << code;
}

} // namespace
