// Calculated fields of a report file: formulas in the report engine's language, evaluated once per
// record into columns added to the record table, so that columns, sums, group fields, sort fields,
// conditions and templates use them as they use the source's own fields.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"

// The records with one column per calculated field after the source's columns. A calculated field
// may use fields and formulas and other calculated fields ({@Name}); throws ReportError naming
// the file and the field for a formula that cannot be read, a name the source already has, or
// fields that use each other in a circle.
RecordTable WithCalculatedFields(const ReportDefinition& definition,
                                 const ReportFormulaValues& formulas, const RecordTable& records);
