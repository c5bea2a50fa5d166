// Giving a finished file its name in a folder others write to as well (a backup archive in a
// folder several PCs back up into), never taking the name from a file that already has it.
#pragma once

#include <QString>

enum class Placing
{
    Placed,    // the file has the name, and both are on disk
    NameTaken, // a file of that name was there: it is untouched, and so is ours
    Failed     // ours could not be given the name (the reason in `error`); it keeps its own
};

// Flushes the file at `from` to the disk and gives it the name `to` in one step, in the same
// folder, only while no file has that name: two writers placing under one name at once cannot
// both succeed, and neither replaces the other. Where the file system cannot rename or link
// without replacing, the name is first claimed by making an empty file of it exclusively; a
// process killed between that claim and the rename (a moment) leaves that empty file.
Placing PlaceUnderNewName(const QString& from, const QString& to, QString* error = nullptr);
