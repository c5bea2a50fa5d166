// The steps every menu leaf and pad button runs: the company-type test, the selector globals, the
// unload first, showing the form, the focus and the placement.
#pragma once

#include "shell/mainwindow/MenuCatalogue.h"

#include <QString>

class Form;
class QWidget;
class QDate;
class QTime;

// Runs a leaf (menu item or pad button).
void RunLeaf(const LeafDefinition& leaf);

// Shows a form of this build by name, focuses it by the leaf's rule and places it; nullptr (after
// telling the user) when the form is not in this build.
Form* ShowFormByName(const QString& form, const LeafDefinition& leaf = {});

// True when a control of the form is visible and enabled, so that it can take the focus.
bool Usable(const QWidget* control, const QWidget* form);

// The message of a leaf whose form is not in this build.
void NotAvailableInThisBuild();

// The date and time as the status bar shows them, in the user's formats.
QString ShortDateText(const QDate& date);
QString TimeText(const QTime& time);
