// Shows a character-printer file in the text viewer Browse.com, as the text prints do: the viewer
// is copied from the program folder into the company folder when it is missing there, the company
// folder becomes the current directory, and the viewer is started maximized with the file's name.
#pragma once
#include <QString>

// False (after the message "(Browse.com) which is required is not present...", critical icon,
// title "Reports") when the program folder has no viewer; the file stays written.
bool ShowDosPrintFile(const QString& companyFolder, const QString& fileName);
