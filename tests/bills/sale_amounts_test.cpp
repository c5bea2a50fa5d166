// The arithmetic of a sale bill: line amounts, discount, taxes and the rounded total.
#include "bills/purchase/PurchaseBill.h"
#include "bills/sale/SaleAmounts.h"

#include <gtest/gtest.h>

namespace {

constexpr qlonglong kVat = 150;

SaleBill WithSubTotal(double subTotal)
{
    SaleBill bill;
    SaleLine line;
    line.ItemCode = 1;
    line.Amount = subTotal;
    bill.Lines.push_back(line);
    return bill;
}

SaleSettings Settings(const char* byRates, const char* vatWithFreight)
{
    SaleSettings s;
    s.SaleExcSTDisOnPer = QString::fromLatin1(byRates);
    s.VatCountWithFreight = QString::fromLatin1(vatWithFreight);
    return s;
}

TEST(SaleAmounts, LineAmountIsQuantityTimesRateLessTheLineDiscountInPaise)
{
    EXPECT_DOUBLE_EQ(SaleLineAmount(2.5, 10, 10), 22.50);
    EXPECT_DOUBLE_EQ(SaleLineAmount(10, 25.5, 2), 249.90);
    EXPECT_DOUBLE_EQ(SaleLineAmount(3, 0.335, 0), 1.01); // 1.005 goes up, not to even
    EXPECT_DOUBLE_EQ(SaleLineAmount(0, 10, 0), 0);
}

// Products that end in exactly half a paisa lie just below it in binary; the bill still reads
// them as typed: the line goes up to the next paisa and the total to its rupee.
TEST(SaleAmounts, HalfPaisaProductsRoundUpThroughLineAndTotal)
{
    struct Case
    {
        double quantity, rate, line, total;
    };
    for (const Case& c : {Case{165.5, 27.31, 4519.81, 4520}, Case{15, 10.633, 159.50, 160},
                          Case{1, 2.675, 2.68, 3}}) {
        SaleBill bill;
        SaleLine line;
        line.ItemCode = 1;
        line.Amount = SaleLineAmount(c.quantity, c.rate, 0);
        bill.Lines.push_back(line);
        RecomputeSaleBill(bill, Settings("YES", "NO"));
        EXPECT_DOUBLE_EQ(line.Amount, c.line) << c.quantity << " x " << c.rate;
        EXPECT_DOUBLE_EQ(bill.InvoiceAmt, c.total) << c.quantity << " x " << c.rate;
        EXPECT_DOUBLE_EQ(PurchaseLineAmount(c.quantity, c.rate), c.line);
    }
}

struct RecomputeCase
{
    const char* name;
    const char* byRates;
    const char* vatWithFreight;
    double subTotal, freight, disPer, disAmt, addLess, vatPer, vatAmt, avatPer, avatAmt, stPer;
    double wantDis, wantVat, wantAVat, wantSt, wantTotal;
};

class SaleRecompute : public ::testing::TestWithParam<RecomputeCase>
{
};

TEST_P(SaleRecompute, AmountsAndTotal)
{
    const RecomputeCase& c = GetParam();
    SaleBill bill = WithSubTotal(c.subTotal);
    bill.FreightAmt = c.freight;
    bill.DisPer = c.disPer;
    bill.DisAmt = c.disAmt;
    bill.AddLess = c.addLess;
    bill.VAT = {kVat, c.vatPer, c.vatAmt};
    bill.VATADD = {kVat + 1, c.avatPer, c.avatAmt};
    bill.SalesTax = {kVat + 2, c.stPer, 0};
    RecomputeSaleBill(bill, Settings(c.byRates, c.vatWithFreight));
    EXPECT_DOUBLE_EQ(bill.BasicAmt, c.subTotal);
    EXPECT_DOUBLE_EQ(bill.DisAmt, c.wantDis);
    EXPECT_DOUBLE_EQ(bill.VAT.Amt, c.wantVat);
    EXPECT_DOUBLE_EQ(bill.VATADD.Amt, c.wantAVat);
    EXPECT_DOUBLE_EQ(bill.SalesTax.Amt, c.wantSt);
    EXPECT_DOUBLE_EQ(bill.InvoiceAmt, c.wantTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaleRecompute,
    ::testing::Values(
        // 12.50 of discount goes to the even 12; 13.50 to 14.
        RecomputeCase{"DiscountHalfToEven", "YES", "NO", 1000, 0, 1.25, 0, 0, 0, 0, 0, 0, 0, 12, 0,
                      0, 0, 988},
        RecomputeCase{"DiscountHalfUp", "YES", "NO", 1000, 0, 1.35, 0, 0, 0, 0, 0, 0, 0, 14, 0, 0,
                      0, 986},
        // Typed taxes (rates 0) stay; 1057.50 and 1058.50 both give 1058.
        RecomputeCase{"TotalMinusHalf", "YES", "NO", 1000, 20, 0, 12, -0.5, 0, 40, 0, 10, 0, 12, 40,
                      10, 0, 1058},
        RecomputeCase{"TotalPlusHalf", "YES", "NO", 1000, 20, 0, 12, 0.5, 0, 40, 0, 10, 0, 12, 40,
                      10, 0, 1058},
        // Sales tax on sub-total + VAT; not part of the total.
        RecomputeCase{"SalesTax", "YES", "NO", 1000, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 40, 0, 42, 1040},
        // VAT on sub-total - discount + freight when the company counts freight.
        RecomputeCase{"VatWithFreight", "YES", "YES", 1000, 100, 0, 50, 0, 4, 0, 0, 0, 0, 50, 42, 0,
                      0, 1092},
        RecomputeCase{"VatWithoutFreight", "YES", "NO", 1000, 100, 0, 50, 0, 4, 0, 0, 0, 0, 50, 38,
                      0, 0, 1088},
        // Neither YES nor NO: the VAT amount is only rounded.
        RecomputeCase{"VatOnlyRounded", "YES", "", 1000, 0, 0, 0, 0, 4, 12.5, 0, 0, 0, 0, 12, 0, 0,
                      1012},
        // Amount mode: discount, VAT and sales tax as typed; additional VAT keeps its rate.
        RecomputeCase{"AmountMode", "NO", "NO", 1000, 0, 5, 7, 0, 4, 33, 1, 0, 0, 7, 33, 10, 0,
                      1036}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaleAmounts, EveryLineChangeRecomputesTheRateBoundTaxes)
{
    SaleBill bill = WithSubTotal(1000);
    bill.DisPer = 2;
    bill.VAT = {150, 4, 0};
    RecomputeSaleBill(bill, SaleSettings());
    EXPECT_DOUBLE_EQ(bill.DisAmt, 20);
    EXPECT_DOUBLE_EQ(bill.VAT.Amt, 39); // 39.20
    EXPECT_DOUBLE_EQ(bill.InvoiceAmt, 1019);

    SaleLine more;
    more.ItemCode = 2;
    more.Amount = 500;
    bill.Lines.push_back(more);
    RecomputeSaleBill(bill, SaleSettings());
    EXPECT_DOUBLE_EQ(bill.BasicAmt, 1500);
    EXPECT_DOUBLE_EQ(bill.DisAmt, 30);
    EXPECT_DOUBLE_EQ(bill.VAT.Amt, 59); // 58.80
    EXPECT_DOUBLE_EQ(bill.InvoiceAmt, 1529);
}

TEST(SaleAmounts, PiecesTotalIsAWholeNumber)
{
    SaleBill bill;
    for (double pieces : {40.0, 2.0, 0.0})
        bill.Lines.push_back(SaleLine{.ItemCode = 1, .Pieces = pieces});
    EXPECT_EQ(bill.PiecesTotal(), 42);
}

} // namespace
