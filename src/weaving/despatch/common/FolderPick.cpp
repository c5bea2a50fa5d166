/*
 * Builds a group box whose lists are chained by change handlers: a new drive re-points the folder
 * list, and a change of folder re-points the file list and then runs the caller's callback. Each
 * handler catches its own read failure and shows it in a box, so the error does not leave the
 * handler.
 */
#include "weaving/despatch/common/FolderPick.h"

#include "platform/ui/FileLists.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NamedWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

bool FolderPick::Open(const QString& folder)
{
    try {
        // Sets the folder list alone; a failure comes back as false with no box, leaving the
        // caller to decide what to say.
        Dir1->SetPath(folder);
        return true;
    } catch (const FileSystemError&) {
        return false;
    }
}

FolderPick MakeFolderPick(Form& form, QLayout* into, const QString& caption, bool withFiles,
                          const QString& pathBoxName, std::function<void()> folderChanged)
{
    FolderPick pick;
    pick.Frame = new QGroupBox(caption, &form);
    auto* grid = new QGridLayout(pick.Frame);
    pick.Drive1 = Named<DriveListBox>(pick.Frame, QStringLiteral("Drive1"));
    pick.Dir1 = Named<DirListBox>(pick.Frame, QStringLiteral("Dir1"));
    pick.Dir1->setMinimumHeight(140);
    pick.PathBox = Named<QLineEdit>(pick.Frame, pathBoxName);
    grid->addWidget(new QLabel(QStringLiteral("Drive :"), pick.Frame), 0, 0);
    grid->addWidget(pick.Drive1, 0, 1);
    grid->addWidget(pick.Dir1, 1, 0, 1, 2);
    if (withFiles) {
        pick.File1 = Named<FileListBox>(pick.Frame, QStringLiteral("File1"));
        grid->addWidget(pick.File1, 0, 2, 2, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Path :"), pick.Frame), 2, 0);
    grid->addWidget(pick.PathBox, 2, 1, 1, withFiles ? 2 : 1);
    into->addWidget(pick.Frame);

    // The handlers outlive this call, so they capture the widget pointers by value; a reference to
    // the local pick would dangle.
    DirListBox* dir = pick.Dir1;
    DriveListBox* drive = pick.Drive1;
    FileListBox* files = pick.File1;
    form.On(drive).Change([dir, drive] {
        try {
            dir->SetPath(drive->Drive());
        } catch (const FileSystemError& e) {
            MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        }
    });
    form.On(dir).Change([dir, files, changed = std::move(folderChanged)] {
        if (files) {
            try {
                files->SetPath(dir->Path());
            } catch (const FileSystemError& e) {
                MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
            }
        }
        // Runs even when the file list could not follow; an empty callback is skipped because
        // calling it would throw.
        if (changed)
            changed();
    });
    return pick;
}
