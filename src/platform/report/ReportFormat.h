// How the report engine writes a value in a column: "#0", "#0.00", "#0.000" for numbers, "date"
// for the user's short date format, or a date pattern of its own such as "dd-MM-yy".
#pragma once
#include <QString>
#include <QVariant>

QString FormatReportValue(const QVariant& value, const QString& format);

// The short date format of report dates ("dd-MMM-yy" until the regional settings say otherwise).
QString ReportShortDateFormat();
void SetReportShortDateFormat(const QString& format);

// A number as the "#0", "#0.00" and "#0.000" formats write it: fixed decimals, no grouping, halves
// rounded away from zero.
QString FormatFixed(double value, int decimals);
