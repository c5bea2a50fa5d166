// What a report file compiles to for one run of the engine: its texts, conditions, columns and
// measures, read by the builders that count and lay out its pages (ReportBuilder.h).
#pragma once
#include "platform/report/ReportCalculated.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPageLines.h"
#include "platform/report/ReportTemplate.h"

#include <QDate>
#include <memory>
#include <optional>
#include <vector>

namespace ReportRun {

constexpr double kRuleHeight = 1.6; // mm
// Less room than this left of a sums line's first sum column holds no letter of its caption.
constexpr double kCaptionRoom = 2 * kCellPadding + 2;

inline double LineHeight(double points)
{
    return points * kMmPerPoint * 1.45;
}

double ToNumber(const QVariant& v);

// The formula language over one report's records: fields, formulas and calculated fields.
class Conditions
{
public:
    Conditions(const FieldLookup& fields, const ReportFormulaValues& formulas)
        : m_fields(fields), m_formulas(formulas)
    {
    }

    ReportExpression::Resolvers Resolvers() const
    {
        ReportExpression::Resolvers r;
        r.fields = [this](const QString& table, const QString& field) {
            return m_fields.Resolve(table, field);
        };
        r.formulas = [this](const QString& name) { return m_formulas.Value(name); };
        r.calculated = [this](const QString& name) {
            const ReportDefinition& def = m_fields.Definition();
            for (const auto& c : def.calculated) {
                if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                    return m_fields.Records().FieldIndex(name);
            }
            return -1;
        };
        return r;
    }

    // A suppress condition of the report file; empty text gives an empty (never true) condition.
    std::shared_ptr<const ReportExpression> Compile(const QString& text, const QString& where) const
    {
        if (text.trimmed().isEmpty())
            return nullptr;
        return std::make_shared<const ReportExpression>(
            text, Resolvers(),
            QStringLiteral("Report file %1: %2 suppress formula")
                .arg(m_fields.Definition().fileName, where));
    }

private:
    const FieldLookup& m_fields;
    const ReportFormulaValues& m_formulas;
};

using Condition = std::shared_ptr<const ReportExpression>;

inline bool Holds(const Condition& c, const QVariantList* record)
{
    static const QVariantList none;
    return c && c->Test(record ? *record : none);
}

struct CompiledLine
{
    ReportTextLine source;
    ReportTemplate left, center, right;
    std::vector<std::pair<int, ReportTemplate>> cells; // column, text
    Condition suppress;
    // Some text of it wraps: the whole line's (its own "wrap"), or one placed in a column that
    // wraps.
    bool wraps = false;
    // A line of the page header or footer: its texts' rooms side by side, and its lines (unset
    // for a line that prints totals or texts in the columns' places, which keeps the whole width
    // for each).
    std::optional<PageLineRooms> rooms;
};

struct CompiledElement
{
    ReportFormElement source;
    ReportTemplate text;
    Condition suppress;
};

struct RunningColumn
{
    int add = -1, subtract = -1, start = -1;
    bool resetPerGroup = true;
    int resetLevel = -1; // the group level whose change (or an outer one's) restarts it; -1: any
};

struct GroupLines
{
    int column = -1;
    std::vector<CompiledLine> header, footer;
    std::vector<CompiledLine> repeat; // printed again on each page the group goes on to
    ReportTemplate sumCaption;
    std::vector<int> sumColumns;
    Condition suppressHeader, suppressFooter;
    bool newPage = false, restartPageNumbers = false;
    int sumRows = 1; // lines of the sums line: the most sums one stack of columns holds
    bool wrapSumCaption = false;
};

struct CompiledReport
{
    CompiledReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                   const FieldLookup& fields, const QDate& printed, const ReportRecords& records);

    double Height(const ReportTextLine& l) const
    {
        return l.rule ? kRuleHeight : LineHeight(l.fontSize > 0 ? l.fontSize : def.fontSize);
    }
    // A page line's height: as many lines as its longest text needs in its room.
    double Height(const CompiledLine& l) const
    {
        return Height(l.source) * (l.rooms ? l.rooms->lines : 1);
    }

    // Gives each text line of the page header or footer its room beside the others and the lines
    // its longest text takes there, as the run prints it: from the formulas, with the widest page
    // numbers, and on the source's records read by now for a line that prints a field (a
    // challan's party and address), up to kPageLineRecords of them: the cost does not grow with
    // the records, and records still being written are not waited for. A line that prints totals,
    // or texts in the columns' places, keeps the whole width for each text, on one line.
    void FitPageLines(std::vector<CompiledLine>& lines, const ReportRecords& records) const;

    // A caption wider than its column is broken at its blanks onto the lines below it: the
    // captions' band is as many lines high as the longest caption needs (at most
    // kCaptionLines, but for a caption that names a record). Captions are measured as the report's
    // formulas make them; one that changes from page to page ({Page}) is shown on one line.
    void WrapCaptions();

    double CaptionsHeight() const { return lineHeight * captionLines; }

    // Columns standing one under another (a stack: a column and those under it). On a line each
    // cell of a stack takes `lines[i]` lines (none when blank) below those above it; returns the
    // lines the tallest stack takes (1 at least) and, given the line's cells (one per column, in
    // their order), places them so.
    int StackCells(const std::vector<int>& lines, std::vector<LaidOutCell>* cells) const;
    // The lines a sums line over `columns` takes: the most of them one stack holds (1 at least).
    int StackRows(const std::vector<int>& columns) const;

    const ReportDefinition& def;
    QString printDate;
    std::vector<CompiledLine> header, footer, reportHeader, reportFooter;
    Condition suppressPageHeader, suppressPageFooter, suppressReportHeader, suppressReportFooter,
        suppressCaptions, suppressDetail, suppressTotals;
    ReportTemplate totalsCaption;
    std::vector<GroupLines> groups;
    std::vector<double> columnX;
    std::vector<int> stackOf;  // per column: the first column of its stack (itself alone)
    std::vector<bool> inStack; // per column: in a stack of two or more (when stacked)
    bool stacked = false;      // some column stands under another
    int totalRows = 1, captionRows = 1;
    std::vector<int> columnField;
    std::vector<ReportTemplate> captions;
    std::vector<bool> columnHidden;
    std::vector<Condition> columnSuppress;
    std::vector<RunningColumn> running;
    std::vector<QString> zeroText; // how a zero prints in each column
    std::vector<CompiledElement> elements, lastPageElements;
    bool hasTotals = false;
    // Per column: its sums are printed somewhere (the totals line, a group's sums, a {Sum()} or
    // {Avg()} of it, a form's document); a line adds its value only to the sums of these.
    std::vector<bool> columnSummed;
    bool hasCaptions = false;
    int captionLines = 1;
    std::vector<QString> captionText;    // per column: a caption wrapped onto more lines,
    std::vector<QString> captionWrapped; // and its lines joined by "\n"
    double lineHeight = 4;
    double captionsY = 0;
    double bodyTop = 0, bodyBottom = 0;
    double footerHeight = 0;
    bool body = false; // the report has lines (columns or a form), not only a chart
    int chartDate = -1, chartValue = -1; // the chart's fields
};

} // namespace ReportRun
