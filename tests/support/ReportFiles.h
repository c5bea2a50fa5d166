// The report files as the build installs them, copied into a test's program folder.
#pragma once

#include <QString>

// Copies every shipped .rpt file into `home`/RPTFILES.
void InstallReportFiles(const QString& home);
