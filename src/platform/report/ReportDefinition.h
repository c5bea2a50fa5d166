// A report file: our own JSON format, kept in RPTFILES under the file name the system uses
// (48.rpt, graphbarmonthlysales.rpt). rptfiles/README.md describes every key.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// A text placed in the cell of a column: lined up with the column it stands under.
struct ReportColumnText
{
    QString column; // the column's name
    QString text;   // template
};

// One printed line of a band: texts at the left, centre and right of the printable width, and
// texts under columns, each a template with {@Formula}, {Field}, {Sum(Column)}, {Count},
// {Page}, {Pages} and {PrintDate} (rptfiles/README.md lists them all).
struct ReportTextLine
{
    QString left, center, right;
    std::vector<ReportColumnText> cells;
    bool bold = false;
    double fontSize = 0; // points; 0 = the report's font size
    bool rule = false;   // a horizontal rule instead of texts
    QString suppressIf;  // a condition; the line is left out where it holds
    bool wrap = false;   // its texts break at blanks onto more lines (a page line always may)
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
    QString resetGroup; // the field of the group whose change restarts it; empty: the innermost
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
    QString suppressIf; // a condition: the cell is blank where it holds (the whole column when
                        // it reads no field)
    bool wrap = false;  // long texts wrap onto more lines inside the column
    QString under;      // an earlier column: this one prints in its place, below its text
    // The caption is a record's name (a cross-tab's column): it breaks onto as many lines as it
    // needs, inside a word wider than the column.
    bool nameCaption = false;
};

struct ReportGroup
{
    QString field;
    std::vector<ReportTextLine> header;
    std::vector<ReportTextLine> footer;
    QStringList sums;                // columns summed on the group's totals line
    QString sumCaption;              // text at the left of that line (a template)
    bool wrapSumCaption = false;     // the caption breaks at blanks onto more lines in its room
    bool newPage = false;            // each group after the first starts a new page
    bool restartPageNumbers = false; // {Page} and {Pages} count the group's own pages
    bool descending = false;         // groups in descending order of the field (or the total)
    QString orderBySum;              // a column: groups ordered by their sum of it
    QString suppressHeaderIf, suppressFooterIf; // conditions on the group's first record
    // Printed again at the top of each page the group goes on to, under the headers of the
    // groups outside it: who the page is of and the column titles its header holds. Lines of
    // the header, or lines of their own; none: the group is named only where it starts.
    std::vector<ReportTextLine> repeatHeader;
};

// A piece of a form-style document placed on the page, millimetres from its top-left corner.
struct ReportFormElement
{
    enum class Kind
    {
        Text,
        Box,
        Line
    };
    Kind kind = Kind::Text;
    double x = 0, y = 0;
    double width = 0, height = 0; // a box; a text's width (0: to the right margin)
    double x2 = 0, y2 = 0;        // the end of a line
    ReportTextLine text;          // a text: `left` is its template; `wrap`: it breaks at blanks
                                  // onto the lines below it, in its width
    ReportAlign align = ReportAlign::Left;
};

struct ReportFormLayout
{
    bool present = false;
    std::vector<ReportFormElement> elements; // on every page
    std::vector<ReportFormElement> lastPage; // on the last page of each document (totals)
    double detailTop = 0, detailBottom = 0;  // the band the detail lines fill (0: none)
};

// Conditions that leave out a whole section.
struct ReportSuppress
{
    QString pageHeader, pageFooter, reportHeader, reportFooter, columnCaptions, detail, totals;
};

struct ReportCalculatedField
{
    QString name;
    QString formula;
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

// A cross-tab: one line per value of a row field, one column per value of a column field (in
// text order, at most maxColumns of them), each cell the sum of a value field over the records of
// its line and column; a total at the end of each line and under each column.
struct ReportCrossTab
{
    bool present = false;
    QString rowField, rowCaption, rowFormat;
    double rowWidth = 22;
    QString columnField;
    QString valueField, format;
    double width = 16;
    int maxColumns = 0; // 0: every value; values past it count in the line's total only
    QString totalCaption = QStringLiteral("Total");
    double totalWidth = 20;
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
    std::vector<ReportCalculatedField> calculated;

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
    QString totalsCaption; // report totals line (a template); shown when a column has "total"
    ReportChart chart;
    std::vector<ReportTextLine> reportHeader; // once, before the first record
    std::vector<ReportTextLine> reportFooter; // once, after the totals
    bool summaryOnly = false;                 // no detail lines: the group lines only
    ReportSuppress suppress;
    ReportFormLayout form;
    ReportCrossTab crossTab;
    // Every key and text of the file as read, one a line, lower-cased; empty for a definition
    // built in code. A source's column the report may use is named somewhere in it, so a reader
    // that finds a column named nowhere in it leaves that column out.
    QString texts;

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
