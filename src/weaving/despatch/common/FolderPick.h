// The drive, folder and (optionally) file lists of the despatch forms that pick a folder or a file
// (the transfer file's copy and restore, the other company's folder of a bill transfer), with the
// path box under them. A drive or folder that cannot be read says so in a plain box and the lists
// stay where they were.
#pragma once

#include <QString>
#include <functional>

class DirListBox;
class DriveListBox;
class FileListBox;
class Form;
class QGroupBox;
class QLayout;
class QLineEdit;

struct FolderPick
{
    QGroupBox* Frame = nullptr;
    DriveListBox* Drive1 = nullptr;
    DirListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr; // nullptr without a file list
    QLineEdit* PathBox = nullptr;

    // Points the lists at a folder (the start folder of the form); false when it cannot be read.
    bool Open(const QString& folder);
};

// The frame `caption` with the lists and the path box `pathBoxName` ("Path :"). `folderChanged`
// runs after every change of folder (the file list already follows it).
FolderPick MakeFolderPick(Form& form, QLayout* into, const QString& caption, bool withFiles,
                          const QString& pathBoxName, std::function<void()> folderChanged);
