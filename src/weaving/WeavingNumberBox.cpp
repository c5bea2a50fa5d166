/*
 * Attaches change, focus and lost-focus handlers to a line edit; the change handler corrects the
 * very box it listens to.
 */
#include "weaving/WeavingNumberBox.h"

#include "platform/ui/Form.h"
#include "shell/helpers/NumberFormat.h"
#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QLineEdit>

void MakeWeavingNumberBox(Form& form, QLineEdit* box, int decimals)
{
    form.On(box)
        .Change([box] {
            const QString text = box->text();
            // Both corrections below change the text and so lead back here: a cleared box stops at
            // this test, and "-12" returns as "12", which needs no correction.
            if (text.isEmpty())
                return;
            if (!IsNumericText(text))
                box->clear();
            else if (text.startsWith(u'-'))
                box->setText(text.mid(1));
        })
        .GotFocus([&form, box] {
            HighlightCurrentControl(form, box->objectName(), 0);
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            if (ValueOfText(box->text()) == 0)
                box->clear();
        })
        .LostFocus([box, decimals] {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
            box->setText(FormatNumberText(box->text(), decimals));
        });
}
