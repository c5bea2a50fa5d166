#include "platform/ui/ShownTextStart.h"

#include <QLineEdit>
#include <QWidget>

namespace {

const char* const kApplied = "ruvoShowsTextFromItsStart";

// A box the user cannot be typing into: read-only or disabled, and without the focus.
void ShowStart(QLineEdit* box)
{
    if ((box->isReadOnly() || !box->isEnabled()) && !box->hasFocus() && box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

} // namespace

void ShowTextFromItsStart(QWidget& form)
{
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
        if (box->property(kApplied).toBool())
            continue;
        box->setProperty(kApplied, true);
        // setText puts the caret after the text, which scrolls a text longer than its box to its
        // tail; it does so even when the text stays the same. A box made by the load may hold its
        // text already.
        ShowStart(box);
        QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] { ShowStart(box); });
    }
}
