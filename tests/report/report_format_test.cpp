// Fixed-decimal formats of the report columns, up to the four decimals of the party rates.
#include "platform/report/ReportFormat.h"

#include <gtest/gtest.h>

TEST(ReportFormat, FixedDecimalsRoundHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        const char* format;
        const char* shown;
    };
    for (const Case& c :
         {Case{12.5, "#0", "13"}, Case{2.675, "#0.00", "2.68"}, Case{1.0005, "#0.000", "1.001"},
          Case{12.5, "#0.0000", "12.5000"}, Case{0.00005, "#0.0000", "0.0001"},
          Case{-3.25, "#0.0000", "-3.2500"}, Case{-2.675, "#0.00", "-2.68"},
          Case{-12.5, "#0", "-13"}, Case{-0.004, "#0.00", "0.00"}, Case{0.0, "#0.000", "0.000"},
          Case{0.05, "#0.00", "0.05"}, Case{1234567.891, "#0.00", "1234567.89"},
          Case{99999.9999, "#0.000", "100000.000"}, Case{7.0, "#0", "7"},
          Case{1e16, "#0.00", "10000000000000000.00"}}) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatReportValue(c.value, QString::fromLatin1(c.format)).toStdString(),
                  std::string(c.shown));
    }
}

// A balance with its side: the size, then the debit word for zero and above, the credit word below.
TEST(ReportFormat, ABalanceFormatPrintsTheSizeAndTheSide)
{
    struct Case
    {
        QVariant value;
        const char* format;
        const char* shown;
    };
    for (const Case& c :
         {Case{9382.0, "#0.00 Dr/Cr", "9382.00 Dr"}, Case{-9382.0, "#0.00 Dr/Cr", "9382.00 Cr"},
          Case{-2.675, "#0.00 Dr/Cr", "2.68 Cr"}, Case{0.0, "#0.00 Dr/Cr", "0.00 Dr"},
          // A credit that rounds to nothing is no credit.
          Case{-0.004, "#0.00 Dr/Cr", "0.00 Dr"}, Case{-12.5, "#0 Db/Cr", "13 Cr"},
          Case{"-50000", "#0.00 Dr/Cr", "50000.00 Cr"}, Case{"ABC", "#0.00 Dr/Cr", "ABC"},
          Case{QVariant(), "#0.00 Dr/Cr", ""}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(FormatReportValue(c.value, QString::fromLatin1(c.format)).toStdString(),
                  std::string(c.shown));
    }
}
