// Giving a finished file its name in a folder others write to as well (a backup archive in a
// folder several PCs back up into), never taking the name from a file that already has it.
#pragma once

#include <QString>
#include <functional>

enum class Placing
{
    Placed,    // the file has the name, and both are on disk
    NameTaken, // a file of that name was there: it is untouched, and so is ours
    Failed     // ours could not be given the name (the reason in `error`); it keeps its own
};

// Flushes the file at `from` to the disk and gives it the name `to` in one step, in the same
// folder, only while no file has that name: two writers placing under one name at once cannot
// both succeed, and neither replaces the other. Where the file system can neither rename nor
// link without replacing, the name is first claimed by making an empty file of it exclusively,
// held under a whole-file lock (FileLock.h) until ours has taken its place; `beforeClaim` is
// called with the name just before, so that the caller records it (false: not claimed, Failed).
// A process killed between that claim and the rename (a moment) leaves that empty file, for
// RemoveDeadClaim.
Placing PlaceUnderNewName(const QString& from, const QString& to, QString* error = nullptr,
                          const std::function<bool(const QString&)>& beforeClaim = {});

// Removes the empty file a claim of PlaceUnderNewName left at `path` when no live claim holds it
// (its claimant was killed). A file with anything in it, or one whose lock is held or cannot be
// tried, stays. True when it was removed.
bool RemoveDeadClaim(const QString& path);

// What a test changes of PlaceUnderNewName: the file system taken to offer only the claim (as
// one with neither rename-without-replace nor hard links), and a call made once a name is
// claimed, before the file takes it (where a test stops or kills the run).
struct PlacingSeam
{
    bool claimOnly = false;
    std::function<void(const QString& claimed)> claimed;
};
PlacingSeam& PlacingSeamOfTests();
