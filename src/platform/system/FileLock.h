// Whole-file locks of one open file (open-file-description locks, fcntl F_OFD_SETLK): held for as
// long as the file stays open in the process that took it, let go of when that process ends in
// any way (over a share, the file server holds and frees them). Run locks and name claims are
// told live or left by them.
#pragma once

#include <QString>

enum class FileLock
{
    Taken,  // this open file now holds it
    Held,   // another open file holds it
    Untried // the file system has no such locks
};

// The whole file, however long it grows, locked for writing by this open file, without waiting.
FileLock LockWholeFile(int fd);

// The open file is still the one of that name: not one removed meanwhile by whoever held it, its
// name then given to another file.
bool StillNamed(int fd, const QString& path);
