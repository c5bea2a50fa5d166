// Data sources: the named entries that the connect strings' "DSN=" refers to, kept in the program
// folder's odbc.ini with the values the system writes for each.
#pragma once

#include <QString>

// Writes the data source of that name (trimmed). While DsnCreatingName is "DAVAVORADID" its file
// path is left empty; otherwise it names ProgramFolder\<name>\DATA.Ruvo. Failures are shown.
void CreateCompanyDsn(const QString& name);
