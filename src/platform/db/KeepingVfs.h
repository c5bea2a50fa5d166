// The file system every data file of the program is opened through: the operating system's own,
// with one addition that lets a copy of a file be taken while other PCs write to it.
//
// Whoever copies a file as it stands at a moment (FileSnapshot) makes a keep file beside it,
// named "<file>-pages.<name of the copy's own>", and then an entry of that name in the file's
// copying folder "<file>-copying", which it holds a lock on (fcntl F_OFD_SETLK) for as long as
// the copy lives; both while it holds a read of the file. From then on, each program that writes
// to the file keeps in the keep file of every entry there what it is about to overwrite or cut
// off, before it does so: an entry of the byte range's offset, length and bytes as they stood. A
// writer looks up the copying folder by its name once under each exclusive lock, and reads no
// other folder: with no copy under way, that one name is all a save looks for. A writer writes
// only under the file's exclusive lock, which no copy's read is held alongside, so a keep file is
// read whole and consistent under any held read; and the first entry kept of a byte is that byte
// as it stood at the copy's moment, since nothing wrote it between the moment and that entry. The
// copy reads the file a slice at a time, each slice under a short read of its own, and puts the
// first kept bytes back over what it read: no save waits for the copy longer than one slice.
//
// A writer that died inside its transaction (killed) may have left pages it never committed in
// the file, written past the keeping by a program that does not keep (a tool of the engine's own);
// the next program to read the file rolls its journal back. That roll-back keeps the bytes it
// writes back, the file as last committed, rather than the dead writer's that stand there.
//
// A copy whose entry's lock is free has ended without removing its files (its process was
// killed, or its PC died and the file server let go of its locks): the writer that finds it so
// removes its keep file and its entry, and keeps nothing for it. The copying folder goes with its
// last entry.
//
// A keep file starts with a header of 16 bytes: "RuvoKeep" and the file's size at the moment
// (little-endian, 8 bytes); bytes past that size are never kept. A writer that cannot keep what it
// overwrites (a full disk) empties the keep file, and the copy, finding its header gone, fails
// instead of writing a copy of no one moment. Programs older than this keeping (schema version
// 19) write past it, and the copy then fails (FileSnapshot checks that every write was kept);
// programs that looked for keep files by reading the file's folder (version 19) make no entries,
// so their copies would go unseen by the writers of this one: both refuse the files a program
// with entries (version 20) has opened. Those still running keep, as they did, for every keep
// file they find in the folder while it is there.
#pragma once

#include <QByteArray>
#include <QString>

namespace KeepingVfs {

// Makes the keeping file system the process's default, once; every file opened afterwards is
// opened through it (Connection installs it before its first open).
void Install();

// "<file>-pages.": what the names of the keep files of `dataFile` begin with.
QString KeepFilePrefix(const QString& dataFile);

// "<file>-copying": the folder of the entries of the copies of `dataFile` under way.
QString CopyingFolder(const QString& dataFile);

// The header a keep file begins with, for a file of `size` bytes at the copy's moment.
QByteArray KeepFileHeader(qint64 size);
constexpr int kHeaderBytes = 16;
constexpr int kEntryHeadBytes = 12; // an entry: offset (8 bytes), length (4), then the bytes

} // namespace KeepingVfs
