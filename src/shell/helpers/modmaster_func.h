// Field helpers every entry form calls from its key and lost-focus events.
#pragma once

#include <QString>

// Key filter of numeric boxes: control characters (0 to 26) and "0123456789+-." pass. A handler
// sets KeyAscii to 0 when this returns false.
bool NumericKeyOnly(int keyAscii);

// Numeric text to "#0", "#0.00", "#0.000", "#0.0000" (halves away from zero); anything else to "".
QString FormatNoDecimals(const QString& text);
QString FormatTwoDecimals(const QString& text);
QString FormatThreeDecimals(const QString& text);
QString FormatFourDecimals(const QString& text);

// Unloads every loaded form but the splash form (the main window is not a form). Every form is
// asked first (its query-unload); when one refuses, nothing is unloaded and the result is false.
bool UnloadAllFormsButFirst();
