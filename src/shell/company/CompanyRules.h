// The small rules of the company list: folder names, the proposed financial year and the names of
// backup archives.
#pragma once

#include <QDate>
#include <QString>

namespace CompanyRules {

// Longest folder name a company may have.
inline constexpr int MaxFolderNameLength = 15;

// Keys the folder box lets through: letters A-Z and a-z, digits, blank, Backspace and Enter.
bool IsFolderNameKey(int keyAscii);

// A folder name that may be saved: 1 to 15 characters, each a letter A-Z/a-z, a digit or a blank,
// and not blanks only. Checked again at save, so a pasted path can never leave the program folder.
bool IsValidFolderName(const QString& name);

// First day of the financial year proposed for a new company: 1 April of this year, or of the
// previous year from January to March.
QDate DefaultYearStart(const QDate& today);

// Last day of the year that starts on the given day: one year later, less one day.
QDate YearEndFor(const QDate& yearStart);

// The archive a backup delivers: "<folder>.<n>.Zip" with n the backup number it took.
QString BackupArchiveName(const QString& folderName, int backupNo);

} // namespace CompanyRules
