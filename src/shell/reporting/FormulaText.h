// Texts a report form hands to its report control, built in one place: formula settings, dates
// and ranges in the formula language, and names spliced into a selection formula.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// A text to splice between single quotes in a selection formula: each quote is doubled, so that
// the formula reads it back as one quote and a typed name can never change what is selected.
QString FormulaQuote(const QString& text);

// "Name='value'" for Formulas(i). The control takes everything between the first and the last
// quote, so the value stands as it is, quotes included.
QString FormulaSetting(const QString& name, const QString& value);

// The placeholder selection that compares a formula with itself: "{@Name}={@Name}".
QString FormulaPlaceholder(const QString& name);

// A number for a formula in plain decimals, as the formula language reads it: "1000000",
// "-2.5", "0.125"; never an exponent ("1e+06"), never "-0". Up to nine decimals, trailing zeros
// dropped; a value that is not a finite number gives "0".
QString FormulaNumber(double value);

// "Date (2010,04,01)".
QString FormulaDate(const QDate& date);

// "(" + field + " in Date (from) to Date (to))", both ends included.
QString FormulaDateRange(const QString& field, const QDate& from, const QDate& to);

// field + " = '" + quoted text + "'".
QString FormulaEquals(const QString& field, const QString& text);

// The selective condition of the multiple-selection dialog: for each name the field text (which
// ends with a blank), " = " and the quoted name, joined by " or " when selected is true; " <> "
// joined by " and " otherwise. Empty for no names.
QString SelectiveCondition(const QString& fieldText, const QStringList& names, bool selected);
