// Drive, folder and file lists for picking a folder. Pointing a list at a drive or folder that
// cannot be read throws FileSystemError with the text the user is shown ("Device unavailable",
// "Path not found", "Path/File access error"); the list then stays where it was.
#pragma once
#include <QComboBox>
#include <QListWidget>
#include <stdexcept>

class FileSystemError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The mounted volumes' root folders, as the drives of the machine.
class DriveListBox : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    QString Drive() const { return currentText(); }
    void SetDrive(const QString& drive); // throws FileSystemError when it cannot be read
};

// The folders of Path: ".." to go up, then its sub-folders; a double click, or Enter on the folder
// the user stands on, opens one.
class DirListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void SetPath(const QString& path); // throws FileSystemError
    void Refresh();

signals:
    void PathChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Opens a folder of the list; one that vanished or is shut leaves the list where it is.
    void Open(const QString& folder);

    QString path_;
};

// The files of Path that match Pattern ("*.*" by default), sorted by name.
class FileListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void SetPath(const QString& path); // throws FileSystemError
    QString Pattern() const { return pattern_; }
    void SetPattern(const QString& pattern);
    QString FileName() const;
    void Refresh();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

// True when path is the root folder of a drive (a mounted volume).
bool IsDriveRoot(const QString& path);
