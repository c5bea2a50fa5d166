#include "shell/helpers/NameBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// Refuses an edit that leaves the box's text longer than the limit and longer than it was. (While
// an edit is checked the box already holds it: the length before is the one last shown.)
class NameLengthValidator : public QValidator
{
public:
    explicit NameLengthValidator(QLineEdit* box) : QValidator(box), shown_(box->text().size())
    {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
    }

    State validate(QString& input, int&) const override
    {
        if (input.size() <= kNameLength || input.size() < shown_)
            return Acceptable;
        return Invalid;
    }

private:
    qsizetype shown_;
};

// What a line box draws around its text: Qt's own margin each side and one pixel for the caret.
constexpr int kLineEditMargin = 2;
constexpr int kCaret = 1;

int LongestNameWidth(const QLineEdit& box)
{
    QString longest;
    for (int i = 0; i < kNameLength; ++i)
        longest += QChar(u'A' + i % 26);
    const QMargins margins = box.textMargins();
    const int text = box.fontMetrics().horizontalAdvance(longest) + 2 * kLineEditMargin + kCaret +
                     margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.features = QStyleOptionFrame::None;
    return box.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, box.height()), &box)
        .width();
}

} // namespace

void LimitNameLength(QLineEdit* box)
{
    box->setValidator(new NameLengthValidator(box));
}

void ShowWholeNames(QLineEdit* box)
{
    const int width = LongestNameWidth(*box);
    if (box->maximumWidth() < width)
        box->setMaximumWidth(width);
    if (box->minimumWidth() < width)
        box->setMinimumWidth(width);
}

void NarrowToCaption(QPushButton* button)
{
    QString caption = button->text();
    caption.remove(u'&');
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption) + 18);
}
