// Backing up a company: an online copy of its data file, compacted, packed as the one entry of a
// numbered .Zip archive in a folder the user picks.
#pragma once

#include <QString>

namespace CompanyBackup {

// Backs the company of `folderName` up into `targetFolder` as "<folder>.<backupsTaken + 1>.Zip"
// (replacing an archive of that name) and returns the archive's path. The data file is copied with
// the database's online backup, so the company need not be closed elsewhere. The archive is written
// under a temporary name beside it, flushed to disk and renamed over the old one, so a failure or a
// crash part-way never costs the earlier archive. Throws on any failure; the archive then is not
// written at all, and what the run made (the temporary archive, the staging folder) is removed.
QString Run(const QString& folderName, int backupsTaken, const QString& targetFolder);

} // namespace CompanyBackup
