// Backing up a company: an online copy of its data file, compacted, packed as the one entry of a
// numbered .Zip archive in a folder the user picks.
#pragma once

#include <QString>

namespace CompanyBackup {

// Backs the company of `folderName` up into `targetFolder` as "<folder>.<backupsTaken + 1>.Zip"
// (replacing an archive of that name) and returns the archive's path. The data file is copied with
// the database's online backup, so the company need not be closed elsewhere. Throws on any failure;
// the archive then is not written at all and the staging folder is removed either way.
QString Run(const QString& folderName, int backupsTaken, const QString& targetFolder);

} // namespace CompanyBackup
