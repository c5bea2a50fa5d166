// A combo's text set by the program (a record shown, a value proposed) together with its list's
// current entry, so that the arrows and the drop-down step on from what the box shows rather than
// from an entry chosen earlier, and a later read of the entry agrees with the text.
#pragma once

#include <QString>
#include <Qt>

class QComboBox;

// Shows `text` in the combo: the entry of that text (found by `match`) becomes the current one,
// none when the text is no entry of the list; an editable combo shows the text as given. The
// combo's Change fires once when the text changes; no Click fires, as the user chose nothing.
void ShowComboText(QComboBox& combo, const QString& text,
                   Qt::MatchFlags match = Qt::MatchExactly | Qt::MatchCaseSensitive);
