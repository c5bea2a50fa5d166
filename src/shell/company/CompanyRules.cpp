/*
 * Pure functions without shared state; typed keys and whole folder names go through the same
 * character test, so the two cannot drift apart.
 */
#include "shell/company/CompanyRules.h"

namespace CompanyRules {
namespace {

bool IsFolderNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u' ';
}

} // namespace

bool IsFolderNameKey(int keyAscii)
{
    constexpr int Backspace = 8;
    constexpr int Enter = 13;
    if (keyAscii == Backspace || keyAscii == Enter)
        return true;
    // The range is tested before the code is narrowed to a 16-bit QChar; otherwise 65601 could
    // pass as "A" (65).
    return keyAscii > 0 && keyAscii < 128 && IsFolderNameChar(QChar(keyAscii));
}

bool IsValidFolderName(const QString& name)
{
    if (name.isEmpty() || name.size() > MaxFolderNameLength || name.trimmed().isEmpty())
        return false;
    for (const QChar c : name) {
        if (!IsFolderNameChar(c))
            return false;
    }
    return true;
}

QDate DefaultYearStart(const QDate& today)
{
    // 14 February 2024 gives 1 April 2023, while 1 April 2024 gives that same day.
    const int year = today.month() <= 3 ? today.year() - 1 : today.year();
    return QDate(year, 4, 1);
}

QDate YearEndFor(const QDate& yearStart)
{
    return yearStart.addYears(1).addDays(-1);
}

QString BackupArchiveName(const QString& folderName, int backupNo)
{
    return QStringLiteral("%1.%2.Zip").arg(folderName).arg(backupNo);
}

} // namespace CompanyRules
