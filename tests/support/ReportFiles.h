// The report files as the build installs them, copied into a test's program folder.
#pragma once

#include <QString>

// Copies every shipped .rpt file into `home`/RPTFILES.
void InstallReportFiles(const QString& home);
// The report files installed into `home`, the reports reading the company of the program folder's
// `folder`, and the main window shown with SHREE TEXTILES as the open company's name: a company
// ready to print its reports.
void ReadyToPrint(const QString& home, const QString& folder);
