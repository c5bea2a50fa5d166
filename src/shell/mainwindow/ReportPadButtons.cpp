/*
 * Builds a report pad's buttons from a table, where a null form name marks the button that closes
 * the pad.
 */
#include "shell/mainwindow/ReportPadButtons.h"

#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"
#include "shell/mainwindow/MenuLeaves.h"
#include "shell/mainwindow/PadStyle.h"
#include "shell/mainwindow/SlidingPad.h"

#include <QPushButton>

void MakeReportPadButtons(Form& pad, const ReportPadButton (&buttons)[8], int width,
                          QPushButton* (&commands)[8], SlidingPad& slider)
{
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].caption), &pad);
        button->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        // The geometry is set before StylePadButton, which fits the type size to the button's
        // width.
        button->setGeometry(0, ToPixels(600 * i), ToPixels(width), ToPixels(495));
        button->setFocusPolicy(Qt::TabFocus);
        StylePadButton(*button);
        commands[i] = button;
        const char* form = buttons[i].form;
        // The lambda copies only the pointer, so the form name's characters must outlive the
        // button.
        pad.On(button).Click([form, &slider] {
            if (form)
                ShowFormByName(QString::fromLatin1(form));
            else
                slider.Close();
        });
    }
}
