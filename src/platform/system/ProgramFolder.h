// The program folder: where the data files, RPTFILES and the helper programs live. It is the
// executable's folder unless `--home DIR` or the environment variable RUVO_HOME names another;
// report files and helper programs that such a folder lacks are taken from beside the program.
#pragma once
#include <QString>
#include <QStringList>

namespace ProgramFolder {

// Decides the program folder from the command line (`--home DIR` or `--home=DIR`), then
// RUVO_HOME, then the executable's folder. Call once at start-up, before anything reads Path().
void Init(const QStringList& args);

// The program folder, absolute, without a trailing slash. Before Init it is the executable's
// folder.
QString Path();

// Points the program at another folder (tests give each case a fresh one).
void SetPath(const QString& folder);

// The folder the program was installed in (the executable's), where the build puts RPTFILES and
// Browse.com beside it.
QString InstalledPath();
// Points the installed folder elsewhere (tests).
void SetInstalledPath(const QString& folder);

// A real path inside the program folder as it stands when something is there; when nothing is and
// the installed folder holds the same file (matched without regard to case), that file.
QString OrInstalled(const QString& realPath);

} // namespace ProgramFolder
