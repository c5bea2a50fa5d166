// How the report engine writes a value in a column: "#0", "#0.00", "#0.000" for numbers, "date"
// for the user's short date format, or a date pattern as the system writes them ("dd-mm-yy").
#pragma once
#include <QString>
#include <QVariant>
#include <utility>

QString FormatReportValue(const QVariant& value, const QString& format);

// A number as a column of `format` prints it: rounded to the format's decimals ("#0.000",
// "#0.00 Dr/Cr", ...) as FormatReportValue rounds it; as it is for a format without decimals. A
// column's sums add its lines' numbers so, so that every printed total adds the lines printed
// above it (three should-be weights of 8.7869, 6.6965 and 2.9214 kg print 8.787, 6.696 and 2.921
// under a total of 18.404, not 18.405).
double AsPrinted(double number, const QString& format);

// Writes the values of one column as FormatReportValue does, remembering the last text or date
// it wrote: down a day book the date repeats, and its text is made once.
class ColumnValueFormat
{
public:
    explicit ColumnValueFormat(QString format);
    QString Text(const QVariant& value);
    // A number of the column as it prints (AsPrinted), the format read once.
    double AsPrinted(double number) const;

private:
    QString m_format;
    int m_decimals = -1; // the decimals a number prints with; -1: as it is
    QVariant m_value;    // null: nothing remembered
    QString m_text;
};

// The Qt format of the user's short date format, read from the regional settings when a report is
// laid out (not once per value).
QString ReportShortDateFormat();
void ReadReportShortDateFormat();

// A number as the "#0", "#0.00" and "#0.000" formats write it: fixed decimals, no grouping, halves
// rounded away from zero.
QString FormatFixed(double value, int decimals);
