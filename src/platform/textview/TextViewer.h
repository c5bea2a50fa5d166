// The text viewer window: a character-printer file shown read-only in a fixed-pitch font, one
// page at a time. Page Down / Page Up (or the buttons) turn the pages, Escape closes.
#pragma once
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TextViewer : public QWidget
{
    Q_OBJECT
public:
    explicit TextViewer(QWidget* parent = nullptr);

    // Loads the file; false (with the reason shown in the window) when it cannot be read.
    bool Open(const QString& path);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return page_; } // 1-based
    void ShowPage(int page);
    QString PageText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* text_;
    QLabel* status_;
    QPushButton* previous_;
    QPushButton* next_;
    QStringList pages_;
    int page_ = 0;
};
