// How the report engine writes a value in a column: "#0", "#0.00", "#0.000" for numbers, "date"
// for the user's short date format, or a date pattern as the system writes them ("dd-mm-yy").
#pragma once
#include <QString>
#include <QVariant>

QString FormatReportValue(const QVariant& value, const QString& format);

// The Qt format of the user's short date format, read from the regional settings when a report is
// laid out (not once per value).
QString ReportShortDateFormat();
void ReadReportShortDateFormat();

// A number as the "#0", "#0.00" and "#0.000" formats write it: fixed decimals, no grouping, halves
// rounded away from zero.
QString FormatFixed(double value, int decimals);
