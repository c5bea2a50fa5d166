// Wrapping a long text (a narration, an address) into the lines that fit a column.
#pragma once
#include <QStringList>

// The text broken at blanks (a word longer than the width is broken inside) into lines no wider
// than widthMm in the font; line breaks in the text are kept. Measured with the font's metrics
// when the program has a GUI, else with an average character width.
QStringList WrapText(const QString& text, double widthMm, const QString& family, double points);
