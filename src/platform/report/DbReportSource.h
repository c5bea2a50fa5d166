// Reads a report's record source from the data file named in the report control's connect
// string: a table or view by its name, or a stored query of sys_StoredQueries with its named
// parameters bound from the report's formulas of the same names.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"

// Throws ReportError naming the file and the source when the source is not in the data file, and
// the data layer's DbError when the file cannot be opened.
RecordTable ReadDbReportSource(const QString& connect, const ReportDefinition& definition,
                               const ReportFormulaValues& formulas);
