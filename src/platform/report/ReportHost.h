// The seams between the report engine and the rest of the program: where a preview window is
// shown, how an error reaches the user, and how a report's record source is read from the data
// file named in the connect string. Each has a default; the program (or a test) replaces it.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"

#include <functional>

class ReportPreview;

// Shows an engine error to the user (a missing report file, an unknown formula or field, a
// selection formula that does not parse). The default is a critical message box titled "Report".
void ShowReportError(const QString& text);
using ReportErrorSink = std::function<void(const QString& text)>;
// Returns the sink in force before, so that a test can put it back.
ReportErrorSink SetReportErrorSink(ReportErrorSink sink);

// Shows a new preview window (WindowState 2: maximised). The default shows it as a window of its
// own; the main window installs one that makes it an MDI child.
void HostReportPreview(ReportPreview* preview, int windowState);
using ReportPreviewHost = std::function<void(ReportPreview* preview, int windowState)>;
ReportPreviewHost SetReportPreviewHost(ReportPreviewHost host);

// Reads the rows of a report's record source (table, view or stored query) from the data file the
// connect string names; stored-query parameters are bound from the formulas of the same names.
// Throws ReportError (or the data layer's error) when the file or the source cannot be read.
RecordTable ReadReportSource(const QString& connect, const ReportDefinition& definition,
                             const ReportFormulaValues& formulas);
using ReportSourceReader =
    std::function<RecordTable(const QString& connect, const ReportDefinition& definition,
                              const ReportFormulaValues& formulas)>;
ReportSourceReader SetReportSourceReader(ReportSourceReader reader);
