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
// selection formula that does not parse): a message box with the critical icon, titled "Report".
void ShowReportError(const QString& text);

// Shows a new preview window (WindowState 2: maximised): a child window of the main window's MDI
// area, or a window of its own when there is none. A test may install another host.
void HostReportPreview(ReportPreview* preview, int windowState);
using ReportPreviewHost = std::function<void(ReportPreview* preview, int windowState)>;
ReportPreviewHost SetReportPreviewHost(ReportPreviewHost host);
// Brings a preview shown before, now refilled by a new run, back to the front as the host showed
// it; the control that ran the report is the one its closing gives the focus back to. A preview
// its host did not show stays as it is.
void RaiseReportPreview(ReportPreview* preview, int windowState);

// Reads the rows of a report's record source (table, view or stored query) from the data file the
// connect string names (ReadDbReportSource unless a test installs another reader); the selection
// formula lets the reader leave out rows that cannot pass it, and the selection formula with the
// run's sort fields the columns the report does not use. Throws ReportError or DbError when the
// file or the source cannot be read.
RecordTable ReadReportSource(const QString& connect, const ReportDefinition& definition,
                             const ReportFormulaValues& formulas, const QString& selection,
                             const QStringList& sortFields);
using ReportSourceReader = std::function<RecordTable(
    const QString& connect, const ReportDefinition& definition, const ReportFormulaValues& formulas,
    const QString& selection, const QStringList& sortFields)>;
// A reader that takes no selection (it reads every row; the engine selects).
using PlainReportSourceReader =
    std::function<RecordTable(const QString& connect, const ReportDefinition& definition,
                              const ReportFormulaValues& formulas)>;
ReportSourceReader SetReportSourceReader(ReportSourceReader reader);
ReportSourceReader SetReportSourceReader(PlainReportSourceReader reader);
