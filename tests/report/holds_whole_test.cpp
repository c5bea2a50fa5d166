// A printed figure is found only whole: the check the report tests make of a page must not take a
// figure with a sign or a further digit before or after it for the figure itself.
#include "support/PrintedPage.h"

namespace {

TEST(HoldsWhole, AFigureIsFoundOnlyWholeSignIncluded)
{
    const struct
    {
        const char* text;
        const char* piece;
        bool holds;
    } cases[] = {
        {"Gross Profit : 22000.00  (35.48 %)", "35.48 %", true},
        {"Gross Profit : 22000.00  (-35.48 %)", "35.48 %", false},
        {"Gross Profit : 22000.00  (135.48 %)", "35.48 %", false},
        {"Gross Profit : 22000.00  (-35.48 %)", "-35.48 %", true},
        {"Balance as per Bank / Party  780.00", "780.00", true},
        {"Balance as per Bank / Party  1780.00", "780.00", false},
        {"Balance as per Bank / Party  -780.00", "780.00", false},
        {"Balance as per Bank / Party  780.005", "780.00", false},
        {"Total|7800.00|", "Total|780", false},
        {"Total|780.00|", "Total|780", false},
        {"RAMU|3.50|1050.00|1300.00\nSHYAM", "RAMU|3.50|1050.00|1300.00", true},
        {"RAMU|3.50|1050.00|1300.00.", "RAMU|3.50|1050.00|1300.00", true},
        {"Accounts : 12", "Accounts : 1", false},
        // A second place where the figure stands whole is enough.
        {"-25.00|125.00|25.00", "25.00", true},
        {"Rs. 1250.50", "Rs. 1250.50", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bool(HoldsWhole(QString::fromLatin1(c.text), QString::fromLatin1(c.piece))),
                  c.holds)
            << c.text << " / " << c.piece;
}

TEST(HoldsWhole, TheLineHoldingEveryPieceWhole)
{
    const QStringList lines{"OpB2|1271.50", "OpB21|271.50", "OpB2|271.50|10"};
    EXPECT_EQ(LineHoldingAll(lines, {"OpB2", "271.50"}), "OpB2|271.50|10");
    EXPECT_EQ(LineHoldingAll(lines, {"OpB2", "71.50"}), QString());
}

} // namespace
