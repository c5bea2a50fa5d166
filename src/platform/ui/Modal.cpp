/*
 * Runs dialogs and pop-up menus in Qt's own event loop, or through an installed handler, held in
 * one function-local slot for each kind.
 */
#include "platform/ui/Modal.h"

#include "platform/ui/EnterOnButton.h"
#include "platform/ui/SelectOnEntry.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>

namespace {

ModalHandler& ModalHook()
{
    static ModalHandler handler;
    return handler;
}

PopupHandler& PopupHook()
{
    static PopupHandler handler;
    return handler;
}

} // namespace

ModalHandler SetModalHandler(ModalHandler handler)
{
    // After the swap the parameter holds the previous handler, so a caller can put it back later.
    std::swap(ModalHook(), handler);
    return handler;
}

PopupHandler SetPopupHandler(PopupHandler handler)
{
    std::swap(PopupHook(), handler);
    return handler;
}

int ShowModal(QDialog& dialog)
{
    ClickFocusedButtonOnEnter();
    SelectTextOnKeyboardEntry();
    // Enter belongs to the dialog's key handlers; only a button marked default takes it, not
    // whichever button Qt would pick by itself.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    if (!ModalHook())
        return dialog.exec();
    // This path bypasses exec(), so a result left by an earlier showing is cleared by hand.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    ModalHook()(dialog);
    // A handler may return with the dialog still open; rejecting it hides it and gives Rejected.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

QAction* ShowPopupMenu(QMenu& menu, const QPoint& globalPos)
{
    if (!PopupHook())
        return menu.exec(globalPos);
    QAction* chosen = PopupHook()(menu);
    // exec() triggers the chosen action itself; with a handler that has to be done here.
    if (chosen)
        chosen->trigger();
    return chosen;
}
