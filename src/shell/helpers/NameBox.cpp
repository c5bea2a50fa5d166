#include "shell/helpers/NameBox.h"

#include "platform/ui/LineEditWidth.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QValidator>

namespace {

// Keeps what was typed or pasted to the length a name may have: the characters that would run
// past it, the last of what was just put in before the caret, are dropped, and the box says so
// once the change is made. A longer name stored before may be shortened, never lengthened. (While
// an edit is checked the box already holds it: the length before is the one last shown.) A text
// the program puts into the box (a record shown) is kept as it is: only the user's edits have an
// undo step while they are checked.
class NameLengthValidator : public QValidator
{
public:
    NameLengthValidator(QLineEdit* box, QString title)
        : QValidator(box), box_(box), shown_(box->text().size())
    {
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text.size(); });
        // Said after the box has taken what fits, outside the edit itself.
        connect(box, &QLineEdit::textEdited, this, [this, title = std::move(title)] {
            if (!dropped_)
                return;
            dropped_ = false;
            MsgBox(NameTooLongMessage(), vbInformation, title);
        });
    }

    State validate(QString& input, int& pos) const override
    {
        const qsizetype longest = std::max<qsizetype>(kNameLength, shown_);
        if (input.size() <= longest)
            return Acceptable;
        if (!box_->isUndoAvailable())
            return Invalid;
        const qsizetype excess = input.size() - longest;
        if (pos >= excess) {
            input.remove(pos - excess, excess);
            pos -= int(excess);
        } else {
            input.truncate(longest);
            pos = int(std::min<qsizetype>(pos, longest));
        }
        dropped_ = true;
        return Acceptable;
    }

private:
    const QLineEdit* box_;
    qsizetype shown_;
    mutable bool dropped_ = false;
};

// kNameLength capitals of the font's average width: the alphabet written out, without the
// narrower blanks of a real name.
QString LongestName()
{
    QString longest;
    for (int i = 0; i < kNameLength; ++i)
        longest += QChar(u'A' + i % 26);
    return longest;
}

int LongestNameWidth(const QLineEdit& box)
{
    return LineEditWidthFor(box, box.fontMetrics().horizontalAdvance(LongestName()));
}

// The width an item view needs for a row showing the longest name: the item's own margins each
// side, the view's frame and its vertical scroll bar.
int LongestNameListWidth(const QAbstractItemView& view)
{
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    return view.fontMetrics().horizontalAdvance(LongestName()) + 2 * margin + bar +
           2 * view.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &view) + 2;
}

void AtLeast(QWidget& widget, int width)
{
    if (widget.maximumWidth() < width)
        widget.setMaximumWidth(width);
    if (widget.minimumWidth() < width)
        widget.setMinimumWidth(width);
}

} // namespace

QString NameTooLongMessage()
{
    return QStringLiteral("Name Cannot Be Longer Than %1 Characters...").arg(kNameLength);
}

void LimitNameLength(QLineEdit* box, const QString& title)
{
    box->setValidator(new NameLengthValidator(box, title));
}

void ShowWholeNames(QLineEdit* box)
{
    AtLeast(*box, LongestNameWidth(*box));
}

void ShowWholeNames(QComboBox* box)
{
    // The box: the text of its line box beside the arrow, as the style draws a combo around it.
    int text =
        box->fontMetrics().horizontalAdvance(LongestName()) + 2 * kLineEditMargin + kLineEditCaret;
    if (const QLineEdit* line = box->lineEdit()) {
        const QMargins margins = line->textMargins();
        text += margins.left() + margins.right();
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const int width = box->style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                             QSize(text, box->fontMetrics().height()), box)
                          .width();
    AtLeast(*box, width);
    // The box asks for that width whatever its list holds, so that its form keeps its size.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The list drops down at least as wide as the box, and as wide as a whole name beside its
    // scroll bar.
    box->view()->setMinimumWidth(LongestNameListWidth(*box->view()));
    box->view()->setTextElideMode(Qt::ElideNone);
}

void ShowWholeNames(QListWidget* list)
{
    list->setMinimumWidth(LongestNameListWidth(*list));
    list->setTextElideMode(Qt::ElideNone);
}

void NarrowToCaption(QPushButton* button)
{
    QString caption = button->text();
    caption.remove(u'&');
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption) + 18);
}
