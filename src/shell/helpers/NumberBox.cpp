/*
 * Wires one line box's change, focus and leave events so that it behaves as a number box under the
 * chosen rule, each handler ending with the form's own hook. The handlers write to the box
 * themselves, which runs the change handler again, so Changed also hears those corrections.
 */
#include "shell/helpers/NumberBox.h"

#include "platform/ui/Form.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QLineEdit>

void AmountBox(Form& form, QLineEdit* box, int decimals, AmountRule rule, NumberBoxHooks hooks)
{
    form.On(box)
        .Change([box, rule, changed = hooks.Changed] {
            const QString text = box->text();
            if (rule != AmountRule::ZeroClears && !text.isEmpty()) {
                // Emptying or re-writing the box comes back here with the corrected text.
                if (!IsNumericText(text)) {
                    // Returning here leaves Changed to the nested call, which sees the corrected
                    // text. A lone "-" is no number and is emptied too.
                    box->clear();
                    return;
                }
                if (text.trimmed().startsWith(u'-')) {
                    box->setText(text.trimmed().mid(1));
                    return;
                }
            }
            if (changed)
                changed();
        })
        .GotFocus([&form, box, rule, focused = hooks.Focused] {
            if (rule != AmountRule::TypingOnly) {
                HighlightCurrentControl(form, box->objectName(), 0);
                if (rule == AmountRule::Positive && box->text().isEmpty())
                    box->setText(QStringLiteral("0"));
                // ValueOfText also gives 0 for text that is no number, hence the first test;
                // "0.00" is cleared like "0".
                if (IsNumericText(box->text()) && ValueOfText(box->text()) == 0)
                    box->clear();
            }
            if (focused)
                focused();
        })
        .LostFocus([box, decimals, rule, left = hooks.Left] {
            if (rule != AmountRule::TypingOnly) {
                if (rule == AmountRule::Positive && box->text().isEmpty())
                    box->setText(QStringLiteral("0"));
                // FormatNumberText returns an empty text for anything not a number, which is how
                // ZeroClears empties the box.
                if (decimals >= 0)
                    box->setText(FormatNumberText(box->text(), decimals));
            }
            if (left)
                left();
        });
}
