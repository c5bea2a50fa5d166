// A report file: our own JSON format, kept in RPTFILES under the file name the system uses
// (48.rpt, graphbarmonthlysales.rpt). rptfiles/README.md describes every key.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// One printed line of a band: texts at the left, centre and right of the printable width, each a
// template with {@Formula}, {Field}, {Sum(Field)}, {Count}, {Page}, {Pages} and {PrintDate}.
struct ReportTextLine
{
    QString left, center, right;
    bool bold = false;
    double fontSize = 0; // points; 0 = the report's font size
    bool rule = false;   // a horizontal rule instead of texts
};

enum class ReportAlign
{
    Left,
    Center,
    Right
};

struct ReportRunningTotal
{
    QString add;      // field added on each record
    QString subtract; // field subtracted on each record (may be empty)
    QString start;    // field whose value (from the first record) starts the total (may be empty)
    bool resetPerGroup = true;
};

struct ReportColumn
{
    QString field; // source field; empty for a running total
    QString name;  // the column's own name ({Sum(name)} and group sums use it); defaults to field
    QString caption;
    double width = 25; // millimetres
    ReportAlign align = ReportAlign::Left;
    QString format; // "", "#0", "#0.00", "#0.000", "date", or a date pattern such as "dd-MM-yy"
    bool suppressIfZero = false;
    bool total = false; // summed into the report totals line
    bool hasRunning = false;
    ReportRunningTotal running;
};

struct ReportGroup
{
    QString field;
    std::vector<ReportTextLine> header;
    std::vector<ReportTextLine> footer;
    QStringList sums;     // columns summed on the group's totals line
    QString sumCaption;   // text at the left of that line (a template)
    bool newPage = false; // each group after the first starts a new page
};

struct ReportChart
{
    enum class Kind
    {
        None,
        Bar,
        Pie
    };
    Kind kind = Kind::None;
    QString dateField;  // records are summed by the month of this field
    QString valueField; // the amount summed
    QString title;      // template
};

struct ReportFormulaDecl
{
    QString name;
    QString defaultText;
};

struct ReportDefinition
{
    QString fileName;             // where it was read from, for messages
    QString source;               // table, view or stored query
    QStringList sourceParameters; // named parameters of a stored query, bound from formulas
    std::vector<ReportFormulaDecl> formulas;

    // Page, in millimetres.
    double pageWidth = 210, pageHeight = 297;
    double marginTop = 12, marginBottom = 12, marginLeft = 12, marginRight = 12;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9; // points

    std::vector<ReportTextLine> pageHeader;
    std::vector<ReportTextLine> pageFooter;
    bool columnCaptions = true;
    std::vector<ReportGroup> groups;
    std::vector<ReportColumn> columns;
    QString totalsCaption; // report totals line; shown when a column has "total"
    ReportChart chart;

    // The declared formula of that name (without regard to case), or nullptr.
    const ReportFormulaDecl* Formula(const QString& name) const
    {
        for (const auto& f : formulas) {
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        }
        return nullptr;
    }
    double PrintableWidth() const { return pageWidth - marginLeft - marginRight; }
};

// Reads a report file; throws ReportError naming the file (and the key) when it is missing or
// malformed.
ReportDefinition LoadReportDefinition(const QString& path);
// Parses report-file text (for tests and tools); fileName is used in messages.
ReportDefinition ParseReportDefinition(const QByteArray& json, const QString& fileName);
