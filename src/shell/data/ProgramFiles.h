// The program's own data files in the program folder: the company list, the template company
// data file and the empty challan transfer file.
#pragma once
#include <QString>

inline constexpr char kCompanyListFileName[] = "dlf.Ruvo";
inline constexpr char kTemplateFileName[] = "DATA.Ruvo";
inline constexpr char kTransferFileName[] = "TT.Ruvo";

// The schema kinds of those files (see platform/db/Schema.h).
inline constexpr char kCompanyListSchema[] = "companylist";
inline constexpr char kCompanySchema[] = "company";
inline constexpr char kTransferSchema[] = "transfer";

// At start-up: makes dlf.Ruvo, DATA.Ruvo and TT.Ruvo from the compiled schema when one is missing
// from the program folder, and brings existing ones up to the schema of this build. Throws
// DbError when a file cannot be made or is not a data file.
void EnsureProgramFiles();

// The real path of a file of the program folder (`ProgramFolderFile("dlf.Ruvo")`).
QString ProgramFolderFile(const QString& name);
