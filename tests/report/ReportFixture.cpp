/*
 * Gives the report tests a small table with a ledger definition to print it, and checks laid-out
 * pages for lines that collide. The definition names the table's source and fields, so a renamed
 * field must change in both.
 */
#include "ReportFixture.h"

#include <algorithm>

RecordTable FixtureRecords()
{
    RecordTable t;
    t.sourceName = QStringLiteral("qry_Fixture");
    t.fields = QStringList{"AccName",  "Date",         "Damt",      "Camt",    "Type",
                           "LoomName", "BalBeamTakas", "AgentName", "SerialNo"};
    const QVariant null;
    // Cells follow the order of t.fields. Two account names differ only in case, one holds an
    // apostrophe, and LoomName is null in some rows but empty in the last. Damt adds up to 360.00
    // and Camt to 125.50.
    t.rows = {
        {"ALPHA TEXTILES", "2010-04-01", 100.0, 0.0, "SAL", null, 5, "RAMESH", 1},
        {"BETA MILLS", "2010-04-15", 0.0, 50.5, "PUR", "L-01", 0, "SURESH", 2},
        {"O'NEIL & SONS", "2010-05-02", 250.0, 0.0, "SAL", "L-02", 12, null, 3},
        {"alpha textiles", "2011-03-31", 10.0, 0.0, "SAL", null, 3, "RAJ", 4},
        {"GAMMA", "2011-04-01", 0.0, 75.0, "RSL", "", 8, "RAMESH", 5},
    };
    return t;
}

QByteArray LedgerReportJson()
{
    // The json delimiter is needed because the text itself holds a bracket followed by a quote, as
    // in "(All Parties)", which would end a plain raw string.
    return R"json({
  "source": "qry_Fixture",
  "formulas": {"Title": "", "SubHeader": "(All Parties)"},
  "page": {"size": "A4", "orientation": "portrait", "margins": 10},
  "pageHeader": [
    {"center": "{@Title}", "bold": true, "size": 12},
    {"left": "{@SubHeader}", "right": "Page {Page} of {Pages}"}
  ],
  "groups": [
    {"field": "AccName", "header": [{"text": "Account : {AccName}", "bold": true}],
     "sums": ["Damt", "Camt"], "sumCaption": "Total {AccName} ({Count})"}
  ],
  "columns": [
    {"field": "Date", "caption": "Date", "width": 22, "format": "date"},
    {"field": "Type", "caption": "Type", "width": 15},
    {"field": "Damt", "caption": "Debit", "width": 28, "format": "#0.00", "total": true, "suppressIfZero": true},
    {"field": "Camt", "caption": "Credit", "width": 28, "format": "#0.00", "total": true, "suppressIfZero": true},
    {"name": "Balance", "caption": "Balance", "width": 28, "format": "#0.00",
     "running": {"add": "Damt", "subtract": "Camt", "reset": "group"}}
  ],
  "totals":
{
    "caption" : "Grand Total"
}
})json";
}

ReportDefinition ParseFixtureReport(const QByteArray& json, const QString& name)
{
    return ParseReportDefinition(json, name);
}

bool InTheBody(const LaidOutLine& line)
{
    // A line kind not named here counts as body.
    return line.kind != ReportLineKind::PageHeader && line.kind != ReportLineKind::PageFooter &&
           line.kind != ReportLineKind::FormText;
}

QStringList LinesRunningOver(const LaidOutReport& report, double bottomMargin)
{
    QStringList out;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        // The limit is the bottom margin, or the highest footer line if that is higher: height 297
        // and margin 10 give 287, and a footer at 280 lowers it to 280. Footers are scanned first
        // so the limit is settled before body lines are tested.
        double footerTop = report.pageHeight - bottomMargin;
        for (const LaidOutLine& line : report.pages[p].lines)
            if (line.kind == ReportLineKind::PageFooter)
                footerTop = std::min(footerTop, line.y);
        double above = 0;
        for (const LaidOutLine& line : report.pages[p].lines) {
            if (!InTheBody(line))
                continue;
            // After a line at 50 of height 5, one at 54 is reported and one at 55 is not; the
            // small tolerance absorbs rounding.
            if (line.y + line.height > footerTop + 1e-6 || line.y < above - 1e-6)
                out << QStringLiteral("page %1 runs over: %2").arg(p + 1).arg(line.Text());
            // Keeps the lowest edge so far, even when a later line ends higher.
            above = std::max(above, line.y + line.height);
        }
    }
    return out;
}
