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
    for (const Case& c : {Case{12.5, "#0", "13"}, Case{2.675, "#0.00", "2.68"},
                          Case{1.0005, "#0.000", "1.001"}, Case{12.5, "#0.0000", "12.5000"},
                          Case{0.00005, "#0.0000", "0.0001"}, Case{-3.25, "#0.0000", "-3.2500"}}) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatReportValue(c.value, QString::fromLatin1(c.format)).toStdString(),
                  std::string(c.shown));
    }
}
