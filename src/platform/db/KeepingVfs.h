// The file system every data file of the program is opened through: the operating system's own,
// with one addition that lets a copy of a file be taken while other PCs write to it.
//
// Whoever copies a file as it stands at a moment (FileSnapshot) makes a keep file beside it,
// named "<file>-pages.<name of the copy's own>", while it holds a read of the file. From then on,
// each program that writes to the file keeps in every keep file beside it what it is about to
// overwrite or cut off, before it does so: an entry of the byte range's offset, length and bytes
// as they stood. A writer writes only under the file's exclusive lock, which no copy's read is
// held alongside, so a keep file is read whole and consistent under any held read; and the first
// entry kept of a byte is that byte as it stood at the copy's moment, since nothing wrote it
// between the moment and that entry. The copy reads the file a slice at a time, each slice under a
// short read of its own, and puts the first kept bytes back over what it read: no save waits
// for the copy longer than one slice.
//
// A keep file starts with a header of 16 bytes: "RuvoKeep" and the file's size at the moment
// (little-endian, 8 bytes); bytes past that size are never kept. A writer that cannot keep what it
// overwrites (a full disk) empties the keep file, and the copy, finding its header gone, fails
// instead of writing a copy of no one moment. Programs older than this keeping (schema version
// 19) write past it: they refuse the files a program with it has opened.
#pragma once

#include <QByteArray>
#include <QString>

namespace KeepingVfs {

// Makes the keeping file system the process's default, once; every file opened afterwards is
// opened through it (Connection installs it before its first open).
void Install();

// "<file>-pages.": what the names of the keep files of `dataFile` begin with.
QString KeepFilePrefix(const QString& dataFile);

// The header a keep file begins with, for a file of `size` bytes at the copy's moment.
QByteArray KeepFileHeader(qint64 size);
constexpr int kHeaderBytes = 16;
constexpr int kEntryHeadBytes = 12; // an entry: offset (8 bytes), length (4), then the bytes

} // namespace KeepingVfs
