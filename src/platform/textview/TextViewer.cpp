/*
 * Holds a file as a list of page texts and shows one of them at a time. Open fills the list and
 * asks for page 1; the buttons and keys ask for a page beside the current one. All of them go
 * through ShowPage, which alone sets the current page and keeps the text, the label and the
 * buttons in step with it.
 */
#include "platform/textview/TextViewer.h"

#include "platform/textview/PrinterText.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TextViewer::TextViewer(QWidget* parent)
    : QWidget(parent), text_(new QPlainTextEdit(this)), status_(new QLabel(this)),
      previous_(new QPushButton(QStringLiteral("&Previous Page"), this)),
      next_(new QPushButton(QStringLiteral("&Next Page"), this))
{
    text_->setObjectName(QStringLiteral("txtPage"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    status_->setObjectName(QStringLiteral("lblPage"));
    previous_->setObjectName(QStringLiteral("cmdPrevious"));
    next_->setObjectName(QStringLiteral("cmdNext"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(status_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    connect(previous_, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
    text_->installEventFilter(this);
    // Focus given to the viewer lands in the text.
    text_->setFocusProxy(this);
    setFocusPolicy(Qt::StrongFocus);
}

bool TextViewer::Open(const QString& path)
{
    QFile file(path);
    setWindowTitle(QFileInfo(path).fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        // The error takes the place of the earlier file's pages and shows as page 1 of 1.
        pages_ = QStringList{QStringLiteral("Cannot open %1: %2").arg(path, file.errorString())};
        ShowPage(1);
        return false;
    }
    pages_ = PrinterPages(file.readAll());
    ShowPage(1);
    return true;
}

void TextViewer::ShowPage(int page)
{
    // Before Open there are no pages: the current page stays 0, and the clamp below never gets an
    // upper bound under its lower one.
    if (pages_.isEmpty())
        return;
    // Callers may ask one page too far: of 3 pages, 4 gives 3 and 0 gives 1.
    page_ = std::clamp(page, 1, PageCount());
    text_->setPlainText(pages_[page_ - 1]);
    status_->setText(QStringLiteral("Page %1 of %2").arg(page_).arg(PageCount()));
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < PageCount());
}

QString TextViewer::PageText() const
{
    return text_->toPlainText();
}

void TextViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        ShowPage(page_ + 1);
        break;
    case Qt::Key_PageUp:
        ShowPage(page_ - 1);
        break;
    case Qt::Key_Home:
        // Without Ctrl the key ends here and the page stays.
        if (event->modifiers() & Qt::ControlModifier)
            ShowPage(1);
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier)
            ShowPage(PageCount());
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
