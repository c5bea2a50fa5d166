// A copy of an open data file as it stood at one moment, taken while other PCs go on saving to
// it: the file is read a slice at a time, each slice under a short read of its own, and what
// they overwrite meanwhile is kept for the copy by their writes (KeepingVfs.h). No save waits
// for the copy longer than one slice takes to read, whatever the file's size.
#pragma once

#include <QString>
#include <functional>

class Connection;

class FileSnapshot
{
public:
    // The keep file a snapshot of the connection's file named `tag` uses; its name holds `tag`
    // (so that a run which records the files it makes can record it before it is made).
    static QString KeepFileOf(Connection& connection, const QString& tag);

    // Marks the moment: made while `connection` holds a read of its file (HoldRead), which the
    // caller then lets go of. Makes the keep file KeepFileOf(connection, tag) and the copy's entry
    // in the file's copying folder, whose lock it holds while it lives (KeepingVfs.h). Throws
    // DbError when either cannot be made.
    FileSnapshot(Connection& connection, const QString& tag);
    // Removes the entry and the keep file: writers stop keeping for this copy.
    ~FileSnapshot();
    FileSnapshot(const FileSnapshot&) = delete;
    FileSnapshot& operator=(const FileSnapshot&) = delete;

    // Writes the file as it stood at the moment into `targetFile` (replaced), not inside a read
    // held by the caller. `progress` gets the share done (0 to 1) after each slice, with no read
    // held. Throws DbError when the file stays busy past the busy timeout, when a writer could not
    // keep what it overwrote, when the file was written without keeping (by a program that does
    // not keep: its change counter moved by more than the kept writes), or when the copy cannot be
    // written. Once only.
    void CopyTo(const QString& targetFile, const std::function<void(double)>& progress = {});

    // The bytes read under one held read.
    static qint64 SliceBytes();
    // Tests make the slices small, to come between them with a file of a few pages.
    static void SetSliceBytesForTests(qint64 bytes);

private:
    void EndKeeping();

    Connection& connection_;
    QString keepFile_;
    QString copyingFolder_;
    QString entryFile_;
    int keepFd_ = -1;
    int entryFd_ = -1;
    bool keepFileRemoved_ = false;
    qint64 size_ = 0;
    QByteArray header_; // the file's first 100 bytes at the moment
};
