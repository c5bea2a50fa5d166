// The user's short date and time formats, kept in regional.ini of the user's configuration folder
// (Windows-style pictures: "dd-MMM-yy", "h:mm:ss tt"). Start-up sets them; every date shown as
// text and every date picker reads them through the helpers here. The file is read once and again
// after each write through this module.
#pragma once
#include <QDate>
#include <QString>
#include <QTime>

QString ShortDateFormat();
QString TimeFormat();
// Write the program's formats ("dd-MMM-yy", "h:mm:ss tt") into the settings file.
void SetShortDateFormat();
void SetTimeFormat();

// A date as text: in the short date format, or in a format pattern as the forms write them
// ("dd-mm-yy", "yyyy,mm,dd", "mm-dd-yyyy"; m is the month, and the minute after an hour).
QString FormatDate(const QDate& date, const QString& pattern = {});
QString FormatDateTime(const QDateTime& dateTime, const QString& pattern);
// A time as text in the time format.
QString FormatTime(const QTime& time);

// A date typed or shown in the short date format (two-digit years 00-29 are 2000-2029); an
// invalid date when the text is not one.
QDate ParseDate(const QString& text);

// The year a two-digit year (0-99) is typed for: 00-29 are 2000-2029, 30-99 are 1930-1999.
int YearOfTwoDigits(int twoDigits);

// Qt display formats of the regional formats, for date and time editors.
QString QtShortDateFormat();
QString QtTimeFormat();

// The folder of the settings file; tests point it at a folder of their own.
QString RegionalSettingsFolder();
void SetRegionalSettingsFolder(const QString& folder);
