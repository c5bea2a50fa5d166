// How values travel between the program and the data file.
//
// Bound values: a null QVariant is NULL; whole numbers and bools are integers; floating numbers
// (money, weights, metres) are doubles; QDate is written as ISO text "yyyy-MM-dd", QDateTime as
// "yyyy-MM-dd hh:mm:ss" and QTime as "hh:mm:ss", so that dates compare and sort correctly; text is
// text. Read values: NULL is a null QVariant (distinct from 0 and ""), integers are qlonglong,
// reals double, text QString. Dates are read back as their ISO text; ToDate() turns one into a
// QDate.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// "yyyy-MM-dd", the stored form of a date (empty for an invalid date).
QString DbDate(const QDate& date);
// "yyyy-MM-dd hh:mm:ss", the stored form of a date and time.
QString DbDateTime(const QDateTime& dateTime);
// A stored date (ISO text, or a date-time whose date part is taken) as a QDate; invalid for NULL
// or text that is no date.
QDate ToDate(const QVariant& value);
// A stored date's text as a QDate (ToDate of a text); invalid for text that is no date.
QDate DateOfText(const QString& text);
// A stored date-time as a QDateTime; invalid for NULL or text that is no date-time.
QDateTime ToDateTime(const QVariant& value);

// An identifier (table, column, view name of the program) quoted for SQL text.
QString QuoteIdentifier(const QString& name);
