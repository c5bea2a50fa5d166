// The report engine proper: keeps the records that pass the selection formula, sorts them by the
// groups and the sort fields and lays them out on pages. Pure data in, data out: the control, the
// preview and the benchmark all go through here.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportSort.h"

#include <QDate>

// Reads "+{source.Field}" (ascending) or "-{source.Field}" (descending); an empty text gives
// nullopt. Throws ReportError naming the file and the sort field when it cannot be read or the
// source has no such field.
std::optional<ReportSortField>
ParseSortField(const QString& text, const ReportDefinition& definition, const RecordTable& records);

// Throws ReportError (naming the file and the formula, field or place) for an unknown field in the
// report file or the selection formula, or a formula it cannot parse.
LaidOutReport LayOutReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                           const RecordTable& records, const QString& selectionFormula,
                           const QStringList& sortFields,
                           const QDate& printDate = QDate::currentDate());
