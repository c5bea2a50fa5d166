// A report laid out on its pages: lines of cells at their places in millimetres. The preview,
// the printer and the PDF export draw it; tests read it as data.
#pragma once
#include "platform/report/ReportDefinition.h"

#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <vector>

// Millimetres in a typographic point: the report's sizes are in millimetres, its fonts in points.
inline constexpr double kMmPerPoint = 25.4 / 72.0;

enum class ReportLineKind
{
    PageHeader,
    ReportHeader,
    ColumnCaptions,
    GroupHeader,
    Detail,
    GroupFooter,
    ReportTotals,
    ReportFooter,
    PageFooter,
    FormText // a text placed at its position on a form-style page
};

struct LaidOutCell
{
    QString text;     // a wrapped text holds its lines separated by "\n"
    double x = 0;     // mm from the page's left edge
    double width = 0; // mm
    ReportAlign align = ReportAlign::Left;
    int column = -1; // the report file's column the cell prints in; -1: a text over the line
    // Cells of columns standing one under another: mm below the line's top, and the height
    // (0: the line's own).
    double top = 0;
    double height = 0;
};

struct LaidOutLine
{
    ReportLineKind kind = ReportLineKind::Detail;
    double y = 0;      // mm from the page's top edge
    double height = 0; // mm
    bool bold = false;
    double fontSize = 0;   // points
    bool rule = false;     // a horizontal rule across the printable width
    bool repeated = false; // a group's heading printed again at the top of a page it goes on to
    std::vector<LaidOutCell> cells;

    // The cells' texts joined by "|", for tests and text search.
    QString Text() const;
};

struct LaidOutChartItem
{
    QString label; // month, "Apr-10"
    double value = 0;
    QRectF bar;                           // bar charts: the bar, mm
    double startAngle = 0, spanAngle = 0; // pie charts: degrees
};

struct LaidOutChart
{
    ReportChart::Kind kind = ReportChart::Kind::None;
    QString title;
    QRectF area; // mm
    double maxValue = 0;
    std::vector<LaidOutChartItem> items;
};

// A box or a straight line of a form-style page, in millimetres.
struct LaidOutShape
{
    bool box = false;
    QRectF rect; // a box
    QLineF line; // a line
};

struct LaidOutPage
{
    std::vector<LaidOutLine> lines;
    std::vector<LaidOutChart> charts;
    std::vector<LaidOutShape> shapes;
};

struct LaidOutReport
{
    QString fileName;
    double pageWidth = 210, pageHeight = 297; // mm
    double marginLeft = 0, marginRight = 0;
    QString fontFamily;
    double fontSize = 9;
    int recordCount = 0; // records that passed the selection
    std::vector<LaidOutPage> pages;

    // Every line of a page as text, in order.
    QStringList PageText(int page) const;
};
