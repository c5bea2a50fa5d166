// A number shown unformatted reads as the figure: plain digits, never an exponent, never cut.
#include "platform/system/PlainNumber.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

TEST(PlainNumber, ShowsEveryFigureInPlainDigits)
{
    // Formatting with six significant digits would fail here: 1234567.5 would read as 1.23457e+06.
    // The -0.0 row pins that a zero loses its sign, and 0.000001 that a small fraction stays in
    // plain digits too.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {100000.0, "100000"},      {200000.0, "200000"},       {1000000.0, "1000000"},
        {-118770.0, "-118770"},    {1234567.5, "1234567.5"},   {12345678.9, "12345678.9"},
        {100000000.0, "100000000"}, {-25000000.0, "-25000000"}, {0.125, "0.125"},
        {0.000001, "0.000001"},    {86.45, "86.45"},           {0.0, "0"},
        {-0.0, "0"},               {1.0e15, "1000000000000000"},
    };
    // The expected text is streamed as the message, so a failure names the row of the table it
    // came from.
    for (const auto& c : cases)
        EXPECT_EQ(PlainNumber(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(PlainNumber, TextOfAValueKeepsWholeNumbersTextsAndNulls)
{
    EXPECT_EQ(PlainText(QVariant(100000.0)), "100000");
    EXPECT_EQ(PlainText(QVariant(-1234567.25)), "-1234567.25");
    EXPECT_EQ(PlainText(QVariant(qlonglong(105))), "105");
    EXPECT_EQ(PlainText(QVariant(QStringLiteral("OWNER CAPITAL"))), "OWNER CAPITAL");
    EXPECT_EQ(PlainText(QVariant(QStringLiteral("1e+05"))), "1e+05"); // a text stays as typed
    // A null value gives an empty text, not "0", so a missing figure stays distinct from a zero
    // one.
    EXPECT_TRUE(PlainText(QVariant()).isEmpty());
}

} // namespace
