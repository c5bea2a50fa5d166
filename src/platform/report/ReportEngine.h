// The report engine proper: keeps the records that pass the selection formula, sorts them by the
// groups and the sort fields and lays them out on pages. Pure data in, data out: the control, the
// preview and the benchmark all go through here.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportSort.h"

#include <QDate>
#include <memory>

// Reads "+{source.Field}" (ascending) or "-{source.Field}" (descending); an empty text gives
// nullopt. Throws ReportError naming the file and the sort field when it cannot be read or the
// source has no such field.
std::optional<ReportSortField>
ParseSortField(const QString& text, const ReportDefinition& definition, const RecordTable& records);

// The report ready to be drawn page by page (ReportPages.h): the records are kept as they are given
// (packed when read from a data file), selected and sorted, and counted once into pages; each
// page's lines are laid out when it is asked for. Throws ReportError (naming the file and the
// formula, field or place) for an unknown field in the report file or the selection formula, or a
// formula it cannot parse.
std::shared_ptr<const ReportPages> PageReport(const ReportDefinition& definition,
                                              const ReportFormulaValues& formulas,
                                              RecordTable records, const QString& selectionFormula,
                                              const QStringList& sortFields,
                                              const QDate& printDate = QDate::currentDate());

// The same, for a report whose records are still being written: `records` are the first of them,
// `feed` brings in the rest (ReportPages.h). The first pages are counted while the rest comes,
// when the records come in the report's order; what is counted is then final, and "of M" and the
// report's totals follow once every record is in. Otherwise the whole feed is taken first.
std::shared_ptr<const ReportPages>
PageReportAsWritten(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                    RecordTable records, ReportRowFeed feed, const QString& selectionFormula,
                    const QStringList& sortFields, const QDate& printDate = QDate::currentDate());

// Reports of more records than this have the wrapped cells of those after the first `records`
// wrapped ahead of the count on other threads; returns the number it replaces. Tests lower it to
// have short reports wrapped ahead.
int SetWrapAheadRecordsForTests(int records);

// Every page laid out at once: the same pages as PageReport's, as data. Throws as PageReport.
LaidOutReport LayOutReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                           const RecordTable& records, const QString& selectionFormula,
                           const QStringList& sortFields,
                           const QDate& printDate = QDate::currentDate());
