/*
 * Sums the text and the room around it, then lets the box's own style add the frame, so the width
 * follows the style in use.
 */
#include "platform/ui/LineEditWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int LineEditWidthFor(const QLineEdit& box, int textWidth)
{
    const QMargins margins = box.textMargins();
    // A 50 pixel text without text margins needs 50 + 4 + 1 = 55 before the frame.
    const int text =
        textWidth + 2 * kLineEditMargin + kLineEditCaret + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.features = QStyleOptionFrame::None;
    return box.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, box.height()), &box)
        .width();
}
