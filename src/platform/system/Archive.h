// ZIP archives (the backup archive): each file deflated with libdeflate a slice at a time into the
// one stream of its entry, the archive written by libzip. What the packing holds in memory does
// not grow with the files' size.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct ZipEntry
{
    QString sourcePath; // the file packed
    QString name;       // its name inside the archive
};

// Writes a new archive at zipPath, replacing one of that name, holding the entries. False with
// the reason in error when any file cannot be read or the archive cannot be written; a failed
// write leaves no partial archive behind. `progress` gets the part written (0 to 1) as the archive
// is written; what it throws gives the archive up and is thrown on.
bool WriteZip(const QString& zipPath, const std::vector<ZipEntry>& entries,
              QString* error = nullptr, const std::function<void(double)>& progress = {});

// Packs every file of folder (not its sub-folders) into zipPath under its own name, except the
// files named in excluded (compared without regard to case) and the archive itself.
bool ZipFolder(const QString& folder, const QString& zipPath, const QStringList& excluded = {},
               QString* error = nullptr);

// The names of the entries of an archive (empty when it cannot be read).
QStringList ZipEntryNames(const QString& zipPath);

// The bytes of a file deflated at once (4 MB); tests make them few, to pack a small file in many
// slices.
void SetArchiveSliceBytesForTests(size_t bytes);
