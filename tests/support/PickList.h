// Picking a row of the pick-list dialog as the user does: type the beginning of the name into its
// search box, go down into the list and press Enter.
#pragma once

#include <QString>

// Picks the first row whose name begins with `typed`; the dialog must be open.
void PickFromHelp(const QString& typed);
// Enter on the dialog's empty search box.
void SkipInHelp();

class QWidget;

// The Select button `button` of `form` clicked, as the user chooses picked names in place of
// "all", and the multiple-selection dialog it shows left by Escape, which keeps the picks as they
// stood before.
void ChooseSelectiveKeepingPicks(QWidget& form, const QString& button);
