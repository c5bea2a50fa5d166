/*
 * Fills three list widgets from the file system: the volume roots, the sub-folders of a path, and
 * the files of a path that match a pattern. Both SetPath methods go through ReadableFolder, which
 * throws before the list is touched; Refresh then rebuilds the rows from the stored path. The
 * lists are not connected to each other here: PathChanged reports a move of the folder list.
 */
#include "platform/ui/FileLists.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

namespace {

// Checks that a folder can be listed; the texts are those the user knows from picking folders.
QString ReadableFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir())
        throw FileSystemError("Path not found");
    if (!info.isReadable() || !info.isExecutable())
        throw FileSystemError("Path/File access error");
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

bool IsDriveRoot(const QString& path)
{
    // Both sides are made absolute and cleaned, so "/mnt/usb/" equals a volume root "/mnt/usb".
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (QDir::cleanPath(volume.rootPath()) == clean)
            return true;
    }
    return clean == QDir::rootPath();
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The root path is already in the list and is usually a mounted volume too, so duplicates
        // are skipped.
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
    addItems(roots);
    setCurrentIndex(0);
}

void DriveListBox::SetDrive(const QString& drive)
{
    const QStorageInfo volume(drive);
    // Checked before the list changes, so a throw leaves the current drive selected.
    if (!volume.isValid() || !volume.isReady() || !QFileInfo(drive).isReadable())
        throw FileSystemError("Device unavailable");
    int at = findText(drive);
    if (at < 0) {
        addItem(drive);
        at = count() - 1;
    }
    setCurrentIndex(at);
}

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent), path_(QDir::currentPath())
{
    Refresh();
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Open(item->text()); });
}

void DirListBox::Open(const QString& folder)
{
    try {
        // From "/home/a", ".." gives "/home/a/..", which ReadableFolder cleans to "/home".
        SetPath(QDir(path_).filePath(folder));
    } catch (const FileSystemError&) {
        // The folder vanished or is shut; the list stays where it is.
    }
}

void DirListBox::keyPressEvent(QKeyEvent* event)
{
    // Either Enter key; the number pad's comes with the keypad modifier.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with Shift, Ctrl or Alt, or with no current row, goes to the base class.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && currentItem()) {
        event->accept();
        Open(currentItem()->text());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirListBox::SetPath(const QString& path)
{
    const QString folder = ReadableFolder(path);
    // Both paths are cleaned, so a plain comparison will do; the same folder is neither read again
    // nor signalled.
    if (folder == path_)
        return;
    path_ = folder;
    Refresh();
    // Emitted last, so that a slot reads the new path and rows.
    emit PathChanged();
}

void DirListBox::Refresh()
{
    clear();
    QDir dir(path_);
    if (!dir.isRoot())
        addItem(QStringLiteral(".."));
    addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), path_(QDir::currentPath())
{
    Refresh();
}

void FileListBox::SetPath(const QString& path)
{
    path_ = ReadableFolder(path);
    Refresh();
}

void FileListBox::SetPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileListBox::Refresh()
{
    clear();
    // "*.*" means every file, with or without an extension.
    QStringList filters = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // "*.cpp;*.h" gives two filters; an empty pattern gives none, and QDir then lists every file.
    for (QString& filter : filters) {
        if (filter == QStringLiteral("*.*"))
            filter = QStringLiteral("*");
    }
    QDir dir(path_);
    dir.setNameFilters(filters);
    addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}
