// The company list dlf.Ruvo, table CompanyMaster, read and written on CompanyListConnection. Every
// statement the company forms run on it lives here, with the folder name always a bound value.
#pragma once

#include "shell/company/CompanyRow.h"
#include "shell/forms/RecordEntryOptions.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace CompanyList {

// Folder names of the listed companies (folder present), newest financial year first, then by
// company name and folder name.
QStringList ListedFolders();

// The row of a folder, listed or not.
std::optional<CompanyRow> Read(const QString& folderName);

// True when CompanyMaster has a row of that folder name, listed or not.
bool HasRow(const QString& folderName);

// Adds the row of a new company (FolderExists is set by RefreshFolderExists).
void Insert(const CompanyRow& row);
// The columns of that row, the folder name aside (the company list form writes them through the
// record-entry protocol, keyed by folder).
ColumnValues NewRowColumns(const CompanyRow& row);

// The correction the company list allows: name, year and type (ProfileType back to "(NONE)").
ColumnValues NameYearTypeColumns(const CompanyRow& row);

// The columns the settings form edits, passwords aside.
void UpdateSettings(const CompanyRow& row);

// One password column ("PasswordRead", "PasswordWrite" or "PasswordAdministrator") of one row.
void SetPassword(const QString& folderName, const QString& column, const QString& hash);

// Takes the company's next backup number for one backup: the row's BackupNo (none counts as 0)
// raised by 1, or past it to the first number `free` accepts, written in one transaction, so two
// backups at once, on this PC or two, never take the same number. `alongside` runs inside that
// transaction, before it is committed: what it takes (the backup's hold on the company's data as
// it stands) is ordered as the numbers are, since a second claim waits until the first is
// committed. A throw from either takes no number. A backup that then fails gives its number back
// (GiveBackBackupNo).
int ClaimBackupNo(const QString& folderName, const std::function<bool(int)>& free = {},
                  const std::function<void()>& alongside = {});

// A backup that failed with `backupNo` gives it back to the next one: the row's BackupNo goes
// back by one while it is still that number. Once another backup has claimed a number after it,
// the number stays unused, so that no two backups ever hold one number.
void GiveBackBackupNo(const QString& folderName, int backupNo);

// Marks each row "YES" while the program folder holds an entry of its folder name, "NO" otherwise,
// so a company whose folder was removed by hand drops out of the list and comes back with it.
void RefreshFolderExists();

// The company's folder and its data file, made real for the file system.
QString FolderPath(const QString& folderName);
QString DataFilePath(const QString& folderName);
// The data file in the system's own spelling, as the connect strings carry it.
QString DataFileSystemPath(const QString& folderName);

} // namespace CompanyList
