// How the report engine writes a value in a column: "#0", "#0.00", "#0.000" for numbers, "date"
// for the user's short date format, or a date pattern as the system writes them ("dd-mm-yy").
#pragma once
#include <QString>
#include <QVariant>
#include <utility>

QString FormatReportValue(const QVariant& value, const QString& format);

// Writes the values of one column as FormatReportValue does, remembering the last text or date
// it wrote: down a day book the date repeats, and its text is made once.
class ColumnValueFormat
{
public:
    explicit ColumnValueFormat(QString format) : m_format(std::move(format)) {}
    QString Text(const QVariant& value);

private:
    QString m_format;
    QVariant m_value; // null: nothing remembered
    QString m_text;
};

// The Qt format of the user's short date format, read from the regional settings when a report is
// laid out (not once per value).
QString ReportShortDateFormat();
void ReadReportShortDateFormat();

// A number as the "#0", "#0.00" and "#0.000" formats write it: fixed decimals, no grouping, halves
// rounded away from zero.
QString FormatFixed(double value, int decimals);
