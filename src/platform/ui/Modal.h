// Modal dialogs and pop-up menus go through these entry points so that a test can act in them:
// with a handler installed the dialog is shown modeless, the handler acts in it (types, clicks)
// and closes it; otherwise it runs its own event loop as usual.
#pragma once
#include <QPoint>
#include <functional>

class QDialog;
class QMenu;
class QAction;

// Shows the dialog modally; returns its result (QDialog::Accepted or Rejected). Enter on a focused
// button clicks it (EnterOnButton.h); elsewhere it clicks only a button set as default
// (setDefault(true)), or goes to the focused control's handlers.
int ShowModal(QDialog& dialog);

// Shows the pop-up menu at a global position; returns the action chosen or nullptr. The chosen
// action is triggered, as a click on it would.
QAction* ShowPopupMenu(QMenu& menu, const QPoint& globalPos);

using ModalHandler = std::function<void(QDialog&)>;
using PopupHandler = std::function<QAction*(QMenu&)>;

// Install handlers (tests); each returns the previous one. An empty handler restores the screen.
ModalHandler SetModalHandler(ModalHandler handler);
PopupHandler SetPopupHandler(PopupHandler handler);
