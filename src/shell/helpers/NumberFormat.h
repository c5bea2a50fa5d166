// Number formatting and rounding used by every form, in one place so that all amounts agree:
// - fixed-decimal formats ("#0", "#0.00", "#0.000", "#0.0000") round halves away from zero, on the
//   decimal value the user sees (2.675 gives 2.68 although the binary double lies just below it);
// - rounding an amount to whole rupees as a step of its own sends halves to the even neighbour
//   (12.5 gives 12, 13.5 gives 14).
#pragma once

#include "shell/helpers/Money.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <string>

// A number as decimal digits, so that rounding works on what was typed or shown.
struct DecimalNumber
{
    bool negative = false;
    std::string intDigits = "0"; // no leading zeros, at least one digit
    std::string fracDigits;      // as many as known

    bool IsZero() const;
};

enum class HalfRule
{
    AwayFromZero,
    ToEven
};

// Parses an optionally signed decimal number ("-12.5", " +7 ", ".5", "5."), blanks allowed around
// it; nullopt for anything else, the empty text and blanks included.
std::optional<DecimalNumber> ParseDecimalText(const QString& text);
// The shortest decimal text that reads back as the same double.
DecimalNumber DecimalOf(double value);
// Rounds to the given number of decimals by the rule.
DecimalNumber RoundDecimal(const DecimalNumber& number, int decimals, HalfRule rule);
// "#0" style text with exactly the given decimals; no minus sign on a zero result.
QString DecimalToText(const DecimalNumber& number, int decimals);
double DecimalToDouble(const DecimalNumber& number);

// The number formatted "#0" (0 decimals), "#0.00" (2), ... with halves away from zero.
QString FormatNumber(double value, int decimals);
// The numeric text formatted likewise; any other text gives the empty text.
QString FormatNumberText(const QString& text, int decimals);
// True when the text is an optionally signed decimal number.
bool IsNumericText(const QString& text);
// The value of a box's text; an empty or non-numeric text counts as 0.
double ValueOfText(const QString& text);
// Whole rupees, halves to the even neighbour.
double RoundToWholeRupees(double amount);
// The value a fixed-decimal format shows: rounded to the decimals, halves away from zero.
double RoundAsFormatted(double value, int decimals);
// Paise: the "#0.00" of the boxes, so that the rows of a bill add up exactly.
double RoundToPaise(double amount);
// The number a text begins with, as a box's value is read where letters may follow ("12A" gives
// 12, "A12" and "" give 0).
double LeadingValue(const QString& text);

// The decimals a rate keeps wherever it is typed, stored, shown and printed: a bill line's rate,
// a carton's rate per kilogram, a taka's rate per metre. A rate box is formatted to them when left
// and a grid, a register or an invoice prints the rate to as many, so that the printed quantity
// times the printed rate gives the printed amount (0.333 is not cut to 0.33).
inline constexpr int kRateDecimals = 3;
// A rate as the boxes, grids and prints show it, "#0.000".
QString RateText(double rate);

// An amount as the boxes show it, "#0.00".
QString MoneyText(double value);
QString MoneyText(Money value);
// A stored amount as the boxes show it; a null (no amount at all) shows nothing.
QString StoredMoneyText(const QVariant& value);
// A box's value as an exact amount: empty or non-numeric text counts as 0.
Money MoneyOfText(const QString& text);
