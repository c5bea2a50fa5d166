// Paths as the system builds them (`ProgramFolder & "\RPTFILES\48.rpt"`) made real: backslashes
// become slashes and every part is matched to the entry on disk without regard to case, as the
// file system the system was written for did. Every such path goes through here.
#pragma once
#include <QString>

// The real path for a Windows-style path. Parts that exist on disk take the spelling they have
// there; the first part that exists in no spelling, and everything after it, stay as given (a
// file about to be made).
QString SystemPath(const QString& path);
