// Backing up a company: an online copy of its data file, compacted, packed as the one entry of a
// numbered .Zip archive in a folder the user picks.
#pragma once

#include <QString>
#include <functional>

namespace CompanyBackup {

// Backs the company of `folderName` up into `targetFolder` as "<folder>.<n>.Zip" and returns the
// archive's path. n is a backup number of the run's own, claimed from the company list together
// with the run's hold on the company's data as it stands (the copy is of that), so that two
// backups at once (on two PCs) have two numbers and a higher number holds the later data. The
// archive never takes the place of a file already in the target folder: a number whose name a
// file has (an archive of an earlier year, or of a counter set back) is passed over. The data file
// is copied as it stood at the claim while others go on saving to it (FileSnapshot: no save waits
// for more than a slice of the copy), so the company need not be closed elsewhere; a save on a PC
// whose program does not keep for the copy makes the run fail, saying so, before anything is
// packed. The archive is written under a name of the run's own beside it, flushed to disk and only
// then given its name, so a failure or a crash part-way leaves no archive of a backup's name half
// written.
// Throws on any failure (a target folder that is not there before anything is done); the archive
// then is not written at all, what the run made (the temporary archive, its staging folder) is
// removed, and the number it took is given back to the next backup, unless another backup took one
// after it meanwhile (CompanyList::GiveBackBackupNo). `progress` gets a percentage as the run goes: 5
// before the number is claimed, 10 with it claimed, as the copy starts, 11 to 39 as the copy goes
// (no read of the company held then), 40 its compaction, 50 and then 51 to 90 as the archive is
// written, 100 before it is given its name.
//
// Each run stages its copies in a folder of its own under the company's "BackupTemp", held under
// a lock for its whole life (RunLock) with the names of its temporary archive and of its copy's
// keep file beside the data file recorded: what a killed run left, there, beside the data file and
// in its target folder, is removed by the company's next backup or at start-up, never what the
// run of another PC still at work is using. The next save on any PC stops keeping for the copy of
// a killed run at once (KeepingVfs.h).
QString Run(const QString& folderName, const QString& targetFolder,
            const std::function<void(int)>& progress = {});

// Removes what killed backups of the company left (their staging folders and unfinished archives)
// and its "BackupTemp" when nothing is left in it; a backup at work keeps its own.
void RemoveLeftRuns(const QString& folderName);

} // namespace CompanyBackup
