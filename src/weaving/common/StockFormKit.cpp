/*
 * Helpers for read-only boxes, key handling and opening reports; EnterMovesTo() is OnEnter() with
 * a focus move as its step.
 */
#include "weaving/common/StockFormKit.h"

#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include "platform/ui/Form.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QLineEdit>
#include <QPalette>

QLineEdit* Tinted(QLineEdit* box)
{
    box->setReadOnly(true);
    // Through the program's one shading helper, so that a disabled box's text still reads.
    SetBackColor(*box, QColor(0xFF, 0xE0, 0xC0));
    return box;
}

void OnEnter(Form& form, QWidget* control, std::function<void()> next, bool numericOnly)
{
    form.On(control).KeyPress([next = std::move(next), numericOnly](int& KeyAscii) {
        if (KeyAscii == 13) {
            // Zero swallows the key, here before `next` moves the focus. Enter is handled ahead of
            // the numeric test, so that filter never sees it.
            KeyAscii = 0;
            next();
            return;
        }
        if (numericOnly && !NumericKeyOnly(KeyAscii))
            KeyAscii = 0;
    });
}

void EnterMovesTo(Form& form, QWidget* control, QWidget* target, bool numericOnly)
{
    // The handler keeps the bare pointer, so `target` must live as long as `control` can receive
    // keys.
    OnEnter(
        form, control, [target] { RecordEntryForm::FocusIfUsable(target); }, numericOnly);
}

void ShowReportForm(const QString& name)
{
    ShowFormByName(name);
}
