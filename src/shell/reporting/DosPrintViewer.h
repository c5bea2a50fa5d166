// Shows a character-printer file in the text viewer Browse.com, as the text prints do: the viewer
// is copied from the program folder into the company folder when it is missing there, the company
// folder becomes the current directory, and the viewer is started with the file's name.
#pragma once
#include <QString>
#include <functional>

// False (after the message "(Browse.com) which is required is not present...", error icon, title
// "Reports") when the program folder has no viewer; the file stays written.
bool ShowDosPrintFile(const QString& companyFolder, const QString& fileName);

// Seams until the program's own services are wired in: the program folder (default: the
// executable's folder), the message shown to the user (default: a critical message box) and the
// start of the viewer (default: a detached process). Each setter returns the one in force before.
using ProgramFolderSource = std::function<QString()>;
ProgramFolderSource SetDosPrintProgramFolder(ProgramFolderSource source);
using ReportingMessage = std::function<void(const QString& text, const QString& title)>;
ReportingMessage SetReportingMessage(ReportingMessage message);
using ViewerStarter = std::function<bool(const QString& program, const QString& fileName,
                                         const QString& workingFolder)>;
ViewerStarter SetDosPrintViewerStarter(ViewerStarter starter);
