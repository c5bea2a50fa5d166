#include "platform/ui/ComboText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

void ShowComboText(QComboBox& combo, const QString& text, Qt::MatchFlags match)
{
    const int at = combo.findText(text, match);
    if (!combo.isEditable()) {
        if (combo.currentIndex() != at) {
            const QSignalBlocker quiet(combo);
            combo.setCurrentIndex(at);
        }
        return;
    }
    combo.setEditText(text);
    if (combo.currentIndex() == at)
        return;
    // Choosing the entry rewrites the box with the entry's own text (or empties it for none):
    // the text as given is put back, and neither step is heard as the user's.
    const QSignalBlocker quiet(combo);
    const QSignalBlocker quietBox(combo.lineEdit());
    combo.setCurrentIndex(at);
    combo.setEditText(text);
}
