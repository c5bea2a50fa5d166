// Comparison of record values as the report engine's formula language sees them: numbers as
// numbers, dates as dates (a date field is stored as ISO text "YYYY-MM-DD"), texts without regard
// to case. Shared by the selection-formula evaluator and the sort.
#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// A date read from a stored value: a QDate/QDateTime, or ISO text whose first ten characters are
// "YYYY-MM-DD". Anything else is no date.
std::optional<QDate> ValueAsDate(const QVariant& value);

// The value of a column of a record without copying it; a null for a column out of range.
const QVariant& FieldAt(const QVariantList& record, int column);

// True for the QVariant types that hold a number.
bool IsNumericValue(const QVariant& value);

// Order of two stored values for the sort fields: nulls first, then numbers by value, then dates
// and texts as text without regard to case (ISO dates order correctly as text). Texts that differ
// only in case are equal: they sort together and make one group. Returns <0, 0 or >0.
int CompareForSort(const QVariant& a, const QVariant& b);
