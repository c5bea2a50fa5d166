/*
 * Turns a line edit into a number box by hooking its change, focus and leave events, with
 * AmountRule choosing how much correction each one makes.
 */
#include "masters/MasterFields.h"

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "shell/forms/RecordQueries.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QLineEdit>

void AmountBox(Form& form, QLineEdit* box, int decimals, AmountRule rule,
               AmountBoxFollowUp followUp)
{
    form.On(box)
        .Change([box, rule, changed = followUp.Changed] {
            // Under ZeroClears the text is left as typed; otherwise " -12" becomes "12".
            // Correcting the text raises another change event, so the follow-up can run more than
            // once for one keystroke and must tolerate that.
            const QString text = box->text();
            if (rule != AmountRule::ZeroClears && !text.isEmpty()) {
                if (!IsNumericText(text))
                    box->clear(); // its own change event follows
                else if (text.trimmed().startsWith(u'-'))
                    box->setText(text.trimmed().mid(1));
            }
            if (changed)
                changed();
        })
        .GotFocus([&form, box, rule] {
            if (rule == AmountRule::TypingOnly)
                return;
            HighlightCurrentControl(form, box->objectName(), 0);
            if (rule == AmountRule::Positive && box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            // A zero is emptied on entry, so typing 5 gives "5" and not "05".
            if (IsNumericText(box->text()) && ValueOfText(box->text()) == 0)
                box->clear();
        })
        .LostFocus([box, decimals, rule, left = followUp.Left] {
            if (rule != AmountRule::TypingOnly) {
                if (rule == AmountRule::Positive && box->text().isEmpty())
                    box->setText(QStringLiteral("0"));
                // Negative decimals mean the text is left unformatted. The follow-up runs after
                // this step and so reads the final text.
                if (decimals >= 0)
                    box->setText(FormatNumberText(box->text(), decimals));
            }
            if (left)
                left();
        });
}
