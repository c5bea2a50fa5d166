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
