// The exact money type: amounts that end in exactly half a paisa round as they are read.
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct ProductCase
{
    double quantity;
    double rate;
    const char* paise;  // the product rounded to paise, halves away from zero
    const char* rupees; // the paise amount to whole rupees, halves to even
};

// Binary doubles put each of these products just below its half-way point.
const ProductCase kProducts[] = {
    {165.5, 27.31, "4519.81", "4520"},
    {15, 10.633, "159.50", "160"},
    {1, 2.675, "2.68", "3"},
    {3, 0.335, "1.01", "1"},
    {-165.5, 27.31, "-4519.81", "-4520"},
    {0.5, 1, "0.50", "0"},
    {2.5, 1, "2.50", "2"},
};

TEST(Money, ProductsRoundAsTheDecimalValueReads)
{
    for (const ProductCase& c : kProducts) {
        const Money product = Money::FromDouble(c.quantity) * Money::FromDouble(c.rate);
        EXPECT_EQ(product.Paise().ToText(2), QString::fromLatin1(c.paise))
            << c.quantity << " x " << c.rate;
        EXPECT_EQ(product.Paise().RoundedToEven(0).ToText(0), QString::fromLatin1(c.rupees))
            << c.quantity << " x " << c.rate;
        EXPECT_DOUBLE_EQ(product.Paise().ToDouble(), QString::fromLatin1(c.paise).toDouble());
    }
}

TEST(Money, TextsDoublesAndPercentsAreExact)
{
    EXPECT_EQ(Money::FromText(" -12.5 "), -Money::FromText("12.50"));
    EXPECT_EQ(Money::FromText("abc"), Money());
    EXPECT_EQ(Money::FromText(""), Money());
    EXPECT_EQ(Money::FromText(".5").ToText(2), "0.50");
    EXPECT_EQ(Money::FromText("0.123456789").Units(), 12345679); // ninth decimal rounds up
    EXPECT_EQ(Money::FromDouble(0.1) + Money::FromDouble(0.2), Money::FromDouble(0.3));
    EXPECT_EQ(Money(1000).Percent(Money::FromText("1.25")).ToText(2), "12.50");
    EXPECT_EQ((Money(10) / Money(3)).ToText(8), "3.33333333");
    EXPECT_EQ((Money(20) / Money(3)).ToText(8), "6.66666667");
    EXPECT_EQ(Money(5) / Money(), Money());
    EXPECT_EQ(Money::FromText("-0.004").ToText(2), "0.00");
    EXPECT_EQ(Money::FromText("-0.005").ToText(2), "-0.01");
    EXPECT_EQ(Money::FromDouble(90000000000.25).ToText(2), "90000000000.25");
    EXPECT_EQ(Money::FromDouble(123456789.12).ToDouble(), 123456789.12);
}

TEST(Money, TheBoxRoundingHelpersUseIt)
{
    EXPECT_EQ(RoundToPaise(4519.805), 4519.81);
    EXPECT_EQ(RoundToWholeRupees(159.5), 160);
    EXPECT_EQ(RoundToWholeRupees(158.5), 158);
    EXPECT_EQ(MoneyText(Money::FromText("4519.805")), "4519.81");
    EXPECT_EQ(MoneyOfText("12.5x"), Money());
}

} // namespace
