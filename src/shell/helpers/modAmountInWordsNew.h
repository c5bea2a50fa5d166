// Amount in words with the Indian grouping (hundred, thousand, lakh, crore), as bills and
// vouchers print it.
#pragma once

#include <QString>
#include <QVariant>

// Spells AmountForWords (a number or a numeric text) into AmountInWordsText.
void ConvertAmountToWords();

// The same spelling as a plain function: "Rupees ... Only", "Minus Rupees ... And ... Paisa Only".
QString AmountToWords(const QVariant& amount);
