// The exact money type: amounts that end in exactly half a paisa round as they are read.
#include "shell/helpers/Money.h"
#include "shell/helpers/NumberFormat.h"

#include "payroll/common/PayrollAmounts.h"
#include "platform/db/Connection.h"
#include "weaving/despatch/common/TakaAmounts.h"
#include "weaving/production/WorkerWage.h"

#include <QTemporaryDir>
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

// A quantity at a rate, to the paisa: the cases where the exact product ends in half a paisa (or
// just beside it), as metres, days and takas are priced.
struct AtRateCase
{
    const char* quantity;
    const char* rate;
    const char* amount;
};

const AtRateCase kAtRate[] = {
    {"25.47", "1.50", "38.21"},   // 38.205
    {"33.33", "2.35", "78.33"},   // 78.3255
    {"100.25", "2.35", "235.59"}, // 235.5875
    {"100.25", "0.333", "33.38"}, // 33.38325
    {"76.45", "0.10", "7.65"},    // 7.645
    {"133.33", "1.5", "200.00"},  // 199.995
    {"0.5", "2.35", "1.18"},      // 1.175
    {"25.47", "0.3333", "8.49"},  // 8.489151
    {"-25.47", "1.50", "-38.21"}, // halves away from zero below zero too
    {"25.47", "-1.50", "-38.21"},
    {"-0.5", "0.01", "-0.01"},            // -0.005
    {"7654321.09", "0.50", "3827160.55"}, // 3827160.545
    {"-7654321.09", "0.50", "-3827160.55"},
    {"1234567.891", "0.333", "411111.11"}, // 411111.107703
    {"1234567.89", "4.55", "5617283.90"},  // 5617283.8995
    {"9999999.99", "2.35", "23499999.98"}, // 23499999.9765
    {"0.33333333", "0.015", "0.00"},       // 0.00499999995: rounded once, not via 0.00500000
    {"0", "2.35", "0.00"},
};

TEST(Money, AQuantityAtARateIsOneRuleUnderEveryName)
{
    QTemporaryDir dir;
    Connection cn;
    cn.OpenFile(dir.filePath("rule.Ruvo"), true);
    for (const AtRateCase& c : kAtRate) {
        const QString quantity = QString::fromLatin1(c.quantity);
        const QString rate = QString::fromLatin1(c.rate);
        const QString amount = QString::fromLatin1(c.amount);
        SCOPED_TRACE(c.quantity + std::string(" x ") + c.rate);
        const Money q = Money::FromText(quantity);
        const Money r = Money::FromText(rate);
        EXPECT_EQ(AmountAtRate(q, r).ToText(2), amount);
        EXPECT_EQ(AmountAtRate(r, q).ToText(2), amount);
        EXPECT_EQ(AmountAtRate(q.ToDouble(), r.ToDouble()).ToText(2), amount);
        EXPECT_EQ(AmountAtRate(quantity, rate).ToText(2), amount);
        // The names other code calls.
        EXPECT_EQ(WorkerWage(q.ToDouble(), r.ToDouble()).ToText(2), amount);
        EXPECT_EQ(Money::FromDouble(AmountToPaise(q.ToDouble(), r.ToDouble())).ToText(2), amount);
        EXPECT_EQ(Money::FromDouble(AttendanceLineAmount(q.ToDouble(), r.ToDouble())).ToText(2),
                  amount);
        EXPECT_EQ(TakaAmount(quantity, rate).ToText(2), amount);
        // The stored queries, on reals as the data file keeps them and on texts.
        for (const char* sql : {"select AmountAtRate(?, ?)", "select WorkerWage(?, ?)"}) {
            SCOPED_TRACE(sql);
            const QVariant real = cn.Scalar(QString::fromLatin1(sql), {q.ToDouble(), r.ToDouble()});
            EXPECT_EQ(Money::FromDouble(real.toDouble()).ToText(2), amount);
            const QVariant text = cn.Scalar(QString::fromLatin1(sql), {quantity, rate});
            EXPECT_EQ(Money::FromDouble(text.toDouble()).ToText(2), amount);
        }
    }
    EXPECT_TRUE(cn.Scalar("select AmountAtRate(null, 2.35)").isNull());
    EXPECT_TRUE(cn.Scalar("select WorkerWage(25.47, null)").isNull());
    EXPECT_EQ(cn.Scalar("select AmountAtRate(3, 2.35)").toDouble(), 7.05);
}

} // namespace
