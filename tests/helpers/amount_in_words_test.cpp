#include "shell/globals/Results.h"
#include "shell/helpers/modAmountInWordsNew.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase
{
    QVariant amount;
    const char* words;
};

// The group words keep a blank on both sides, so whole hundreds, thousands and lakhs leave two
// blanks before "Only" or "And"; the printed bills carry exactly these texts.
const WordsCase kCases[] = {
    {0.0, "Rupees Zero Only"},
    {0.05, "Rupees Zero And Five Paisa Only"},
    {0.5, "Rupees Zero And Fifty Paisa Only"},
    {20.0, "Rupees Twenty Only"},
    {21.0, "Rupees Twenty One Only"},
    {40.0, "Rupees Fourty Only"},
    {45.0, "Rupees Fourty Five Only"},
    {100.0, "Rupees One Hundred  Only"},
    {105.0, "Rupees One Hundred Five Only"},
    {110.0, "Rupees One Hundred Ten Only"},
    {1000.0, "Rupees One Thousand  Only"},
    {1500.75, "Rupees One Thousand Five Hundred  And Seventy Five Paisa Only"},
    {10000.0, "Rupees Ten Thousand  Only"},
    {105000.0, "Rupees One Lakh Five Thousand  Only"},
    {200100.0, "Rupees Two Lakh One Hundred  Only"},
    {1234567.0, "Rupees Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven Only"},
    {12345678.0,
     "Rupees One Crore Twenty Three Lakh Fourty Five Thousand Six Hundred Seventy Eight Only"},
    {999999999.99, "Rupees Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred "
                   "Ninety Nine And Ninety Nine Paisa Only"},
    {-12.25, "Minus Rupees Twelve And Twenty Five Paisa Only"},
    {-0.5, "Minus Rupees Zero And Fifty Paisa Only"},
    // Binary doubles that lie just below their paise still give them.
    {0.29, "Rupees Zero And Twenty Nine Paisa Only"},
    {1.15, "Rupees One And Fifteen Paisa Only"},
    // Texts, as the voucher box and the challan pass them.
    {QString("12345"), "Rupees Twelve Thousand Three Hundred Fourty Five Only"},
    {QString("1500.75"), "Rupees One Thousand Five Hundred  And Seventy Five Paisa Only"},
    {QString("-0.00"), "Rupees Zero Only"},
};

TEST(AmountInWords, SpellsTheTableOfAmounts)
{
    for (const auto& c : kCases) {
        AmountForWords = c.amount;
        AmountInWordsText = "stale";
        ConvertAmountToWords();
        EXPECT_EQ(AmountInWordsText, QString::fromLatin1(c.words))
            << c.amount.toString().toStdString();
    }
}

TEST(AmountInWords, NumericTextEqualsTheNumber)
{
    EXPECT_EQ(AmountToWords(QString("12345")), AmountToWords(12345.0));
}

TEST(AmountInWords, BeyondNineDigitsSpellsTheCroresAsANumber)
{
    EXPECT_EQ(AmountToWords(1000000000.0), "Rupees One Hundred Crore  Only");
}

TEST(AmountInWords, FinerThanAPaisaRoundsToTheNearestPaisa)
{
    EXPECT_EQ(AmountToWords(0.999), "Rupees One Only");
    EXPECT_EQ(AmountToWords(2.004), "Rupees Two Only");
}

} // namespace
