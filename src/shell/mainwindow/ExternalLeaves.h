// The leaves that reach outside the forms: the graph reports on the main window's report control
// and the programs of the program folder (Utilities > Calculator, Conversion).
#pragma once

#include <QString>

// Runs a graph report file of the program folder ("\RPTFILES\16.rpt") with the company name as
// its title and no filter.
void RunGraphReport(const QString& reportFile);

// Starts a program of the program folder ("\calc.exe"), or the desktop program that stands in for
// it (DesktopPrograms.h), and returns at once; says so when there is neither.
void StartProgramOfProgramFolder(const QString& program);
