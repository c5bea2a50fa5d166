// The list of a data combo read from a query of the open company: the rows of `sql`, showing and
// keeping its column `column` (found whatever its case; its first column when `column` is empty),
// the text typed kept. A query without
// rows, one that names no such column, or one the company's file cannot answer leaves the combo
// without a list, so that only an empty text (all names) passes its check.
#pragma once

#include <QString>

class DataCombo;

// Reads the list now.
void ReadComboList(DataCombo& combo, const QString& sql, const QString& column);
// Reads the list when it is first wanted (the user opens it or types into it, a check asks for
// it), not when the form opens: a list over a year's bills or takas costs its reading only to
// the user who looks at it.
void ComboListWhenWanted(DataCombo& combo, const QString& sql, const QString& column);
