#include "platform/report/ReportEngine.h"

#include "platform/report/FieldValue.h"
#include "platform/report/PackedNumbers.h"
#include "platform/report/RecordSelection.h"
#include "platform/report/ReportCalculated.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPageLines.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/ReportWrap.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace {

constexpr double kRuleHeight = 1.6; // mm
// Less room than this left of a sums line's first sum column holds no letter of its caption.
constexpr double kCaptionRoom = 2 * kCellPadding + 2;

double LineHeight(double points)
{
    return points * kMmPerPoint * 1.45;
}

double ToNumber(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (IsNumericValue(v))
        return v.toDouble();
    switch (v.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return 0;
    case QMetaType::QString: {
        // Every cell of a line is taken as a number for the sums: a text that cannot start one (a
        // narration, a party's name) is 0 without being parsed.
        const QStringView text = QStringView(*static_cast<const QString*>(v.constData())).trimmed();
        if (text.isEmpty())
            return 0;
        const char16_t first = text.front().unicode();
        const bool mayBeNumber = (first >= u'0' && first <= u'9') || first == u'+' ||
                                 first == u'-' || first == u'.' || first == u'i' || first == u'I' ||
                                 first == u'n' || first == u'N';
        if (!mayBeNumber)
            return 0;
        // A sign stands first or opens an exponent: a date kept as text ("2011-04-12") is no
        // number, and is known as none without being parsed.
        for (qsizetype i = 1; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if ((c == u'-' || c == u'+') && text[i - 1] != u'e' && text[i - 1] != u'E')
                return 0;
        }
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok ? d : 0;
    }
    default:
        break;
    }
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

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

bool Holds(const Condition& c, const QVariantList* record)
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

std::vector<CompiledLine> CompileLines(const std::vector<ReportTextLine>& lines,
                                       const FieldLookup& fields,
                                       const ReportFormulaValues& formulas,
                                       const Conditions& conditions, const QString& where)
{
    const ReportDefinition& def = fields.Definition();
    std::vector<CompiledLine> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString at = QStringLiteral("%1 line %2").arg(where).arg(i + 1);
        CompiledLine l{lines[i],
                       ReportTemplate::Compile(lines[i].left, fields, formulas, at),
                       ReportTemplate::Compile(lines[i].center, fields, formulas, at),
                       ReportTemplate::Compile(lines[i].right, fields, formulas, at),
                       {},
                       conditions.Compile(lines[i].suppressIf, at)};
        for (const ReportColumnText& cell : lines[i].cells) {
            const int column = ColumnByName(def, cell.column);
            if (column < 0) {
                throw ReportError(QStringLiteral("Report file %1: no column named %2 in %3.")
                                      .arg(def.fileName, cell.column, at));
            }
            l.cells.emplace_back(column, ReportTemplate::Compile(cell.text, fields, formulas, at));
            l.wraps = l.wraps || def.columns[std::size_t(column)].wrap;
        }
        l.wraps = l.wraps || lines[i].wrap;
        std::stable_sort(l.cells.begin(), l.cells.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out.push_back(std::move(l));
    }
    return out;
}

struct CompiledElement
{
    ReportFormElement source;
    ReportTemplate text;
    Condition suppress;
};

std::vector<CompiledElement> CompileElements(const std::vector<ReportFormElement>& elements,
                                             const FieldLookup& fields,
                                             const ReportFormulaValues& formulas,
                                             const Conditions& conditions, const QString& where)
{
    std::vector<CompiledElement> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        const QString at = QStringLiteral("%1 item %2").arg(where).arg(i + 1);
        out.push_back({elements[i],
                       ReportTemplate::Compile(elements[i].text.left, fields, formulas, at),
                       conditions.Compile(elements[i].text.suppressIf, at)});
    }
    return out;
}

struct RunningColumn
{
    int add = -1, subtract = -1, start = -1;
    bool resetPerGroup = true;
    int resetLevel = -1; // the group level whose change (or an outer one's) restarts it; -1: any
};

// What a page's header, footer and form texts see: the page's first and last record, and the
// sums and count (of the report, or of the document on a form-style page) through the page. Kept
// for every page by the first pass.
struct PageState
{
    int first = -1; // records by index; -1 for none
    int last = -1;
    std::vector<double> sums;
    std::vector<double> running;
    int count = 0;
    int groupNumber = 0;
    bool startsNumbering = false; // page numbers restart here
    bool lastOfDocument = false;  // a form's last-page items print here
    int documentFirst = -1;
    int number = 1, numbers = 1; // page N of M
};

// A group of one level as the layout stands in it.
struct GroupRun
{
    std::vector<double> sums;
    int count = 0;
    int number = 0; // groups of this level so far
    int first = -1; // the group's first record
};

// Where the layout stands: all it needs to go on from here and lay out the same lines again,
// with the records it names (the last one laid out, each group's first) read again from them.
struct RunState
{
    std::vector<GroupRun> groups;
    std::vector<double> running;
    std::vector<double> reportSums;
    int reportCount = 0;
    bool firstRecord = true;
    int previous = -1; // the record laid out last
    int page = 0;
    double y = 0;
    bool pageHasBody = false;
    int open = 0; // how many group levels, from the outermost, have printed their header and go on
};

// Where a page's layout starts again: the state before the record (a position in the order;
// -1 before the report header, the order's size for the closing lines) during which the page
// began.
struct Checkpoint
{
    int position = -1;
    RunState state;
};

// The line counts of the wrapped cells of the records ahead of the count, worked out on other
// threads a chunk of records at a time: the count takes a record's count from here when its
// chunk is ready, and wraps the record itself when not.
struct WrapAhead
{
    static constexpr int kChunk = 512; // records

    explicit WrapAhead(int records)
        : lines(std::size_t(records), 0), ready(std::size_t((records + kChunk - 1) / kChunk))
    {
    }

    // The line count of the record at `position` in the order, or 0 when not worked out yet.
    int Lines(int position) const
    {
        return ready[std::size_t(position / kChunk)].load(std::memory_order_acquire)
                   ? lines[std::size_t(position)]
                   : 0;
    }

    std::vector<std::uint8_t> lines;      // per position in the order
    std::vector<std::atomic<bool>> ready; // per chunk
    std::atomic<int> next{1};             // the next chunk to take (the count starts on the first)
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

constexpr int kCaptionLines = 3;
// The records a page line that prints a field is fitted to: a challan's lines, with room to spare.
constexpr int kPageLineRecords = 2000;

// What a report file compiles to for one run (its texts, conditions, columns and measures): made
// once and read, never changed, by the run's builders, the count on its thread and the pages laid
// out on another.
struct CompiledReport
{
    CompiledReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                   const FieldLookup& fields, const QDate& printed, const ReportRecords& records)
        : def(definition)
    {
        const Conditions conditions(fields, formulas);
        printDate = QLocale::c().toString(printed, ReportShortDateFormat());
        auto lines = [&](const std::vector<ReportTextLine>& l, const QString& where) {
            return CompileLines(l, fields, formulas, conditions, where);
        };
        header = lines(def.pageHeader, QStringLiteral("page header"));
        footer = lines(def.pageFooter, QStringLiteral("page footer"));
        FitPageLines(header, records);
        FitPageLines(footer, records);
        reportHeader = lines(def.reportHeader, QStringLiteral("report header"));
        reportFooter = lines(def.reportFooter, QStringLiteral("report footer"));
        const ReportSuppress& sup = def.suppress;
        suppressPageHeader = conditions.Compile(sup.pageHeader, QStringLiteral("page header"));
        suppressPageFooter = conditions.Compile(sup.pageFooter, QStringLiteral("page footer"));
        suppressReportHeader =
            conditions.Compile(sup.reportHeader, QStringLiteral("report header"));
        suppressReportFooter =
            conditions.Compile(sup.reportFooter, QStringLiteral("report footer"));
        suppressCaptions =
            conditions.Compile(sup.columnCaptions, QStringLiteral("column captions"));
        suppressDetail = conditions.Compile(sup.detail, QStringLiteral("detail"));
        suppressTotals = conditions.Compile(sup.totals, QStringLiteral("totals"));
        totalsCaption =
            ReportTemplate::Compile(def.totalsCaption, fields, formulas, QStringLiteral("totals"));
        for (size_t g = 0; g < def.groups.size(); ++g) {
            const ReportGroup& group = def.groups[g];
            const QString where = QStringLiteral("group %1").arg(g + 1);
            GroupLines s;
            s.column = fields.Require(group.field, where);
            s.header = lines(group.header, where + QStringLiteral(" header"));
            s.footer = lines(group.footer, where + QStringLiteral(" footer"));
            s.repeat = lines(group.repeatHeader, where + QStringLiteral(" repeatHeader"));
            s.sumCaption = ReportTemplate::Compile(group.sumCaption, fields, formulas,
                                                   where + QStringLiteral(" sums"));
            for (const QString& name : group.sums)
                s.sumColumns.push_back(ColumnByName(def, name));
            s.suppressHeader =
                conditions.Compile(group.suppressHeaderIf, where + QStringLiteral(" header"));
            s.suppressFooter =
                conditions.Compile(group.suppressFooterIf, where + QStringLiteral(" footer"));
            // On a form-style report each group of the outermost level is one document: it
            // starts a page and numbers its own pages.
            const bool document = def.form.present && g == 0;
            s.newPage = group.newPage || document;
            s.wrapSumCaption = group.wrapSumCaption;
            s.restartPageNumbers = group.restartPageNumbers || document;
            groups.push_back(std::move(s));
        }
        double x = def.marginLeft;
        for (size_t c = 0; c < def.columns.size(); ++c) {
            const ReportColumn& col = def.columns[c];
            const QString where = QStringLiteral("column %1").arg(col.name);
            // A column under another takes its place: the first column of its stack's.
            const int host = col.under.isEmpty() ? -1 : ColumnByName(def, col.under);
            if (!col.under.isEmpty() && (host < 0 || host >= int(c)))
                throw ReportError(QStringLiteral("Report file %1: no column named %2 before %3.")
                                      .arg(def.fileName, col.under, where));
            stackOf.push_back(host >= 0 ? stackOf[std::size_t(host)] : int(c));
            columnX.push_back(host >= 0 ? columnX[std::size_t(host)] : x);
            if (host >= 0)
                stacked = true;
            else
                x += col.width;
            columnField.push_back(col.field.isEmpty() ? -1 : fields.Require(col.field, where));
            captions.push_back(ReportTemplate::Compile(col.caption, fields, formulas,
                                                       where + QStringLiteral(" caption")));
            Condition suppress = conditions.Compile(col.suppressIf, where);
            // A switch that reads no field leaves out the whole column, caption and sums too.
            columnHidden.push_back(suppress && suppress->IsConstant() && Holds(suppress, nullptr));
            columnSuppress.push_back(suppress && !suppress->IsConstant() ? suppress : nullptr);
            RunningColumn r;
            if (col.hasRunning) {
                if (!col.running.add.isEmpty())
                    r.add = fields.Require(col.running.add, where);
                if (!col.running.subtract.isEmpty())
                    r.subtract = fields.Require(col.running.subtract, where);
                if (!col.running.start.isEmpty())
                    r.start = fields.Require(col.running.start, where);
                r.resetPerGroup = col.running.resetPerGroup;
                if (!col.running.resetGroup.isEmpty()) {
                    for (std::size_t g = 0; g < def.groups.size(); ++g)
                        if (def.groups[g].field.compare(col.running.resetGroup,
                                                        Qt::CaseInsensitive) == 0)
                            r.resetLevel = int(g);
                    if (r.resetLevel < 0)
                        throw ReportError(
                            QStringLiteral("Report file %1: no group of %2 to reset %3.")
                                .arg(def.fileName, col.running.resetGroup, where));
                }
            }
            running.push_back(r);
            zeroText.push_back(FormatReportValue(0.0, col.format));
            if (col.total)
                hasTotals = true;
        }
        if (stacked) {
            std::vector<int> members(def.columns.size(), 0);
            for (const int top : stackOf)
                ++members[std::size_t(top)];
            for (const int top : stackOf)
                inStack.push_back(members[std::size_t(top)] > 1);
            for (GroupLines& g : groups)
                g.sumRows = StackRows(g.sumColumns);
            std::vector<int> totals;
            for (size_t i = 0; i < def.columns.size(); ++i)
                if (def.columns[i].total)
                    totals.push_back(int(i));
            totalRows = StackRows(totals);
            std::vector<int> captions(def.columns.size(), 0);
            for (size_t i = 0; i < def.columns.size(); ++i)
                captions[i] = def.columns[i].caption.isEmpty() ? 0 : 1;
            captionRows = StackCells(captions, nullptr);
        }
        elements = CompileElements(def.form.elements, fields, formulas, conditions,
                                   QStringLiteral("form elements"));
        lastPageElements = CompileElements(def.form.lastPage, fields, formulas, conditions,
                                           QStringLiteral("form lastPage"));
        lineHeight = LineHeight(def.fontSize);
        hasCaptions = def.columnCaptions && !def.columns.empty();
        double headerHeight = 0;
        for (const auto& l : header)
            headerHeight += Height(l);
        footerHeight = 0;
        for (const auto& l : footer)
            footerHeight += Height(l);
        const bool band = def.form.present && def.form.detailBottom > 0;
        captionsY = band ? def.form.detailTop : def.marginTop + headerHeight;
        if (hasCaptions && !band)
            WrapCaptions();
        if (hasCaptions)
            captionLines = std::max(captionLines, captionRows);
        bodyTop = captionsY + (hasCaptions ? CaptionsHeight() + kRuleHeight : 0);
        bodyBottom =
            band ? def.form.detailBottom : def.pageHeight - def.marginBottom - footerHeight;
        if (bodyBottom - bodyTop < 2 * lineHeight) {
            throw ReportError(
                QStringLiteral("Report file %1: the page header and footer leave no room "
                               "for the report.")
                    .arg(def.fileName));
        }
        body = !def.columns.empty() || def.form.present;
        if (def.chart.kind != ReportChart::Kind::None) {
            chartDate = fields.Require(def.chart.dateField, QStringLiteral("chart"));
            chartValue = fields.Require(def.chart.valueField, QStringLiteral("chart"));
        }
    }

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
    void FitPageLines(std::vector<CompiledLine>& lines, const ReportRecords& records) const
    {
        for (CompiledLine& l : lines) {
            const ReportTemplate* texts[] = {&l.left, &l.center, &l.right};
            if (l.source.rule || std::all_of(std::begin(texts), std::end(texts),
                                             [](const auto* t) { return t->IsEmpty(); }))
                continue;
            if (!l.cells.empty() || std::any_of(std::begin(texts), std::end(texts),
                                                [](const auto* t) { return t->ReadsTotals(); }))
                continue;
            const bool readsFields = std::any_of(std::begin(texts), std::end(texts),
                                                 [](const auto* t) { return t->ReadsFields(); });
            TemplateContext c;
            c.printDate = printDate;
            c.page = c.pages = kWidestPageNumber;
            std::vector<PageLineTexts> samples;
            QSet<QString> seen;
            auto sample = [&] {
                PageLineTexts made;
                for (std::size_t i = 0; i < made.size(); ++i)
                    made[i] = texts[i]->Render(c);
                const QString key = made[0] + u'\n' + made[1] + u'\n' + made[2];
                if (!seen.contains(key)) {
                    seen.insert(key);
                    samples.push_back(std::move(made));
                }
            };
            if (readsFields) {
                for (int r = 0; r < std::min(records.Count(), kPageLineRecords); ++r) {
                    const QVariantList row = records.Row(r);
                    c.record = &row;
                    sample();
                }
                c.record = nullptr;
            }
            if (samples.empty())
                sample();
            const double points = l.source.fontSize > 0 ? l.source.fontSize : def.fontSize;
            l.rooms =
                FitPageLine(samples, def.PrintableWidth(), def.fontFamily, points, l.source.bold);
        }
    }

    // A caption wider than its column is broken at its blanks onto the lines below it: the
    // captions' band is as many lines high as the longest caption needs (at most
    // kCaptionLines, but for a caption that names a record). Captions are measured as the report's
    // formulas make them; one that changes from page to page ({Page}) is shown on one line.
    void WrapCaptions()
    {
        captionLines = 1;
        captionText.assign(def.columns.size(), QString());
        captionWrapped.assign(def.columns.size(), QString());
        TemplateContext c;
        c.printDate = printDate;
        for (size_t i = 0; i < def.columns.size(); ++i) {
            if (columnHidden[i] || (stacked && inStack[i]))
                continue; // a caption in a stack of columns keeps to its line
            QString text;
            try {
                text = captions[i].Render(c);
            } catch (const std::exception&) {
                continue; // a caption that needs a record or a page is left on its line
            }
            const double room = (def.columns[i].width - 2 * kCellPadding) / kBoldWidth;
            const bool name = def.columns[i].nameCaption;
            if (text.isEmpty() || room <= 0 || (!name && !text.contains(u' ')))
                continue;
            QStringList parts = WrapText(text, room, def.fontFamily, def.fontSize);
            if (parts.size() < 2)
                continue;
            // Broken only at blanks: a caption with a word wider than its column stays on its
            // line, whole. A name takes the lines it needs.
            if (!name && (parts.size() > kCaptionLines || parts.join(u' ') != text.simplified()))
                continue;
            captionText[i] = text;
            captionWrapped[i] = parts.join(u'\n');
            captionLines = std::max(captionLines, int(parts.size()));
        }
    }

    double CaptionsHeight() const { return lineHeight * captionLines; }

    // Columns standing one under another (a stack: a column and those under it). On a line each
    // cell of a stack takes `lines[i]` lines (none when blank) below those above it; returns the
    // lines the tallest stack takes (1 at least) and, given the line's cells (one per column, in
    // their order), places them so.
    int StackCells(const std::vector<int>& lines, std::vector<LaidOutCell>* cells) const
    {
        std::vector<int> taken(def.columns.size(), 0); // per stack
        int most = 1;
        for (size_t i = 0; i < def.columns.size(); ++i) {
            if (!inStack[i])
                continue;
            int& above = taken[std::size_t(stackOf[i])];
            if (cells) {
                (*cells)[i].top = above * lineHeight;
                (*cells)[i].height = std::max(1, lines[i]) * lineHeight;
            }
            above += lines[i];
            most = std::max(most, above);
        }
        return most;
    }
    // The lines a sums line over `columns` takes: the most of them one stack holds (1 at least).
    int StackRows(const std::vector<int>& columns) const
    {
        std::vector<int> count(def.columns.size(), 0);
        int most = 1;
        for (const int c : columns)
            if (inStack[std::size_t(c)])
                most = std::max(most, ++count[std::size_t(stackOf[std::size_t(c)])]);
        return most;
    }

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

// Lays out a report's records on pages. A counting builder makes the first pass, a slice of
// records at a time, and leaves per page what it shows in its header and footer and where its
// layout starts again; a laying-out builder lays out one page again from that. Each builder is
// used by one thread at a time: the count may run in the background while pages are laid out.
class Builder
{
public:
    enum class Pass
    {
        Count,
        LayOut
    };

    Builder(Pass pass, const CompiledReport& compiled, const ReportRecords& records,
            const RecordOrder& order)
        : m_def(compiled.def), m_c(compiled), m_records(records), m_order(order),
          m_counting(pass == Pass::Count)
    {
        for (const ReportColumn& col : m_def.columns)
            m_cellFormats.emplace_back(col.format);
        if (m_c.stacked)
            m_cellLines.assign(m_def.columns.size(), 0);
        m_state.groups.resize(m_c.groups.size());
        m_firstRows.resize(m_c.groups.size());
        m_state.running.assign(m_def.columns.size(), 0);
        m_state.reportSums.assign(m_def.columns.size(), 0);
        m_state.y = m_c.bodyTop;
        if (m_counting) {
            m_states.emplace_back();
            m_checkpoints.push_back({-1, m_state});
            m_pending = m_checkpoints.front();
        }
    }

    // The first pass, where every page starts and what its header and footer show: counts on
    // through up to `records` more records; true once the whole report is counted. No line is
    // kept; a cell's text is made only where its height depends on it (a wrapped column). While
    // records are still to come, the count stops at the last one there is (Starved) and ends
    // nothing: no group closes and no total prints before the records after it are known.
    bool CountOn(int records)
    {
        if (m_counted)
            return true;
        const int n = int(m_order.size());
        if (m_c.body) {
            if (m_next < 0) {
                ReportHeader();
                m_next = 0;
            }
            for (; m_next < n && records > 0; ++m_next, --records) {
                Mark(m_next);
                Step(m_next);
            }
            if (m_next < n || m_more)
                return false;
            Mark(n);
            Closing();
        }
        Chart();
        SnapshotPage();
        m_pending = {};
        m_counted = true;
        return true;
    }

    // Hands over the pages the count has finished (every page once it is done), in order, with
    // where each starts again; page numbers and page counts are left to the taker.
    void TakeCountedPages(std::vector<PageState>* states, std::vector<Checkpoint>* checkpoints)
    {
        const std::size_t done = m_counted ? m_states.size() : m_states.size() - 1;
        for (std::size_t p = 0; p < done; ++p) {
            states->push_back(std::move(m_states[p]));
            checkpoints->push_back(std::move(m_checkpoints[p]));
        }
        m_states.erase(m_states.begin(), m_states.begin() + std::ptrdiff_t(done));
        m_checkpoints.erase(m_checkpoints.begin(), m_checkpoints.begin() + std::ptrdiff_t(done));
    }

    // The chart the count laid out, and its page (null when the report has none).
    std::unique_ptr<LaidOutChart> TakeChart(int* page)
    {
        *page = m_chartPage;
        return std::move(m_chart);
    }

    // Whether records are still to come after those in the order (the count does not end
    // meanwhile), and whether the count has reached the last record there is while they are.
    void RecordsToCome(bool more) { m_more = more; }
    bool Starved() const { return m_more && m_next >= int(m_order.size()); }
    // The first record, by its place in the order, the count has not counted yet.
    int NextRecord() const { return std::max(m_next, 0); }

    // Lets go of the font metrics, on the thread that made them.
    void ReleaseFonts() { m_wrapper.reset(); }
    // Hands the wrapper, with the texts it has wrapped, to a builder on the same thread.
    void HandWrapperTo(Builder& other) { other.m_wrapper = std::move(m_wrapper); }
    // The wrapper this builder makes keeps the wrapped texts in `memo`, shared with another
    // builder of the run (on another thread, each with its own wrapper).
    void ShareWrapMemo(std::shared_ptr<WrapMemo> memo) { m_wrapMemo = std::move(memo); }

    // Whether the wrapped cells' line counts can be worked out ahead of the count: some column
    // wraps, and none that wraps is a running total (its value depends on the records before).
    bool CanWrapAhead() const
    {
        if (m_c.stacked)
            return false; // a stack's height needs the texts of all its columns
        bool wraps = false;
        for (const ReportColumn& col : m_def.columns) {
            if (col.wrap && col.hasRunning)
                return false;
            wraps = wraps || col.wrap;
        }
        return wraps && m_c.body && !m_def.summaryOnly;
    }
    void UseWrapAhead(const WrapAhead* ahead) { m_ahead = ahead; }

    // The lines the tallest wrapped cell of a record takes, as the count works it out: read only
    // from what the run was made with, so other threads may call it while the count runs, each
    // with its own wrapper.
    int WrappedLines(const QVariantList& record, TextWrapper& wrapper) const
    {
        if (Holds(m_c.suppressDetail, &record))
            return 1;
        int lines = 1;
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn& col = m_def.columns[i];
            if (!col.wrap)
                continue;
            const QString text = CellText(i, FieldAt(record, m_c.columnField[i]), record);
            if (!text.isEmpty())
                lines =
                    std::max(lines, int(wrapper.Wrap(text, col.width - 2 * kCellPadding).size()));
        }
        return lines;
    }

    // Lays out page `p` again from where it began, keeping only its own lines: `checkpoint` and
    // `state` are what the count left for it, `chart` the chart when it stands on this page.
    LaidOutPage Page(int p, const Checkpoint& checkpoint, const PageState& state,
                     const LaidOutChart* chart)
    {
        m_state = checkpoint.state;
        m_previousRow = Record(m_state.previous);
        for (std::size_t g = 0; g < m_c.groups.size(); ++g)
            m_firstRows[g] = Record(m_state.groups[g].first);
        m_target = p;
        m_stop = false;
        m_lines.clear();
        RunFrom(checkpoint.position);

        LaidOutPage page;
        const QVariantList firstRow = Record(state.first);
        const QVariantList lastRow = state.last == state.first ? firstRow : Record(state.last);
        const QVariantList* first = state.first >= 0 ? &firstRow : nullptr;
        const QVariantList* last = state.last >= 0 ? &lastRow : nullptr;
        std::vector<LaidOutLine>& lines = page.lines;
        lines.reserve(m_lines.size() + m_c.header.size() + m_c.footer.size() + 2);
        TemplateContext c;
        c.page = state.number;
        c.pages = state.numbers;
        c.printDate = m_c.printDate;
        c.sums = &state.sums;
        c.running = &state.running;
        c.count = state.count;
        c.groupNumber = state.groupNumber;
        c.record = first;
        double y = m_def.marginTop;
        const bool header = !Holds(m_c.suppressPageHeader, first);
        for (const auto& l : m_c.header) {
            LaidOutLine line = TextLine(ReportLineKind::PageHeader, l, c, &y);
            if (header && !Holds(l.suppress, first))
                lines.push_back(std::move(line));
        }
        if (m_c.hasCaptions && !Holds(m_c.suppressCaptions, first))
            Captions(c, &lines);
        for (const CompiledElement& e : m_c.elements)
            Element(e, c, page, &lines);
        if (state.lastOfDocument) {
            for (const CompiledElement& e : m_c.lastPageElements)
                Element(e, c, page, &lines);
        }
        for (auto& l : m_lines)
            lines.push_back(std::move(l));
        m_lines.clear();
        c.record = last;
        double fy = m_def.pageHeight - m_def.marginBottom - m_c.footerHeight;
        const bool footer = !Holds(m_c.suppressPageFooter, last);
        for (const auto& l : m_c.footer) {
            LaidOutLine line = TextLine(ReportLineKind::PageFooter, l, c, &fy);
            if (footer && !Holds(l.suppress, last))
                lines.push_back(std::move(line));
        }
        if (chart)
            page.charts.push_back(*chart);
        return page;
    }

    LaidOutReport Frame(int recordCount) const
    {
        LaidOutReport out;
        out.fileName = m_def.fileName;
        out.pageWidth = m_def.pageWidth;
        out.pageHeight = m_def.pageHeight;
        out.marginLeft = m_def.marginLeft;
        out.marginRight = m_def.marginRight;
        out.fontFamily = m_def.fontFamily;
        out.fontSize = m_def.fontSize;
        out.recordCount = recordCount;
        return out;
    }

private:
    QVariantList Record(int index) const
    {
        return index >= 0 ? m_records.Row(index) : QVariantList();
    }

    void RunFrom(int position)
    {
        const int n = int(m_order.size());
        if (m_c.body) {
            if (position < 0) {
                ReportHeader();
                position = 0;
            }
            for (int k = position; k < n && !m_stop; ++k) {
                Mark(k);
                Step(k);
            }
            if (!m_stop) {
                Mark(n);
                Closing();
            }
        }
        if (!m_stop)
            Chart();
    }

    // The state a page that begins from here on starts again from.
    void Mark(int position)
    {
        if (!m_counting)
            return;
        m_pending.position = position;
        m_pending.state = m_state;
    }

    void ReportHeader()
    {
        const QVariantList firstRow = m_order.empty() ? QVariantList() : Record(m_order.front());
        const QVariantList* first = m_order.empty() ? nullptr : &firstRow;
        if (!Holds(m_c.suppressReportHeader, first)) {
            TemplateContext c = ReportContext(first);
            AddLines(ReportLineKind::ReportHeader, m_c.reportHeader, c);
        }
    }

    void Step(int position)
    {
        const int levels = int(m_c.groups.size());
        const int index = m_order[std::size_t(position)];
        m_position = position;
        QVariantList record = m_records.Row(index);
        const bool hasPrevious = m_state.previous >= 0;
        int changed = levels; // first level whose value changed
        if (!hasPrevious) {
            changed = 0;
        } else {
            for (int g = 0; g < levels; ++g) {
                if (CompareForSort(FieldAt(record, m_c.groups[g].column),
                                   FieldAt(m_previousRow, m_c.groups[g].column)) != 0) {
                    changed = g;
                    break;
                }
            }
        }
        // A group that starts a new page takes the headers of the outer groups opening with it
        // onto that page: a ledger's account name and balance brought forward print above its
        // first date's lines, not at the foot of the page before.
        bool newPage = false;
        if (hasPrevious) {
            for (int g = levels - 1; g >= changed; --g)
                CloseGroup(g);
            for (int g = changed; g < levels; ++g)
                newPage = newPage || m_c.groups[g].newPage;
            if (newPage && m_state.pageHasBody)
                NewPage();
        }
        for (int g = changed; g < levels; ++g)
            OpenGroup(g, index, record, hasPrevious);
        KeepHeadersTogether(changed);
        for (int g = changed; g < levels; ++g)
            GroupHeader(g, index, record);
        if (!hasPrevious || changed < levels)
            ResetRunning(record, levels > 0, changed);
        Detail(index, record);
        m_state.previous = index;
        m_previousRow = std::move(record);
    }

    void Closing()
    {
        const int levels = int(m_c.groups.size());
        const QVariantList* previous = m_state.previous >= 0 ? &m_previousRow : nullptr;
        if (previous) {
            for (int g = levels - 1; g >= 0; --g)
                CloseGroup(g);
        }
        if (m_c.hasTotals && !Holds(m_c.suppressTotals, previous))
            Totals(previous);
        if (!Holds(m_c.suppressReportFooter, previous)) {
            TemplateContext c = ReportContext(previous);
            AddLines(ReportLineKind::ReportFooter, m_c.reportFooter, c);
        }
        if (m_def.form.present && levels == 0)
            EndDocument(m_state.reportSums, m_state.reportCount,
                        m_order.empty() ? -1 : m_order.front());
    }

    void Chart()
    {
        const ReportChart& chart = m_def.chart;
        if (chart.kind == ReportChart::Kind::None)
            return;
        if (!m_def.columns.empty() && m_state.pageHasBody)
            NewPage();
        if (!m_counting)
            return; // laid out by the first pass
        std::map<QDate, double> months;
        for (std::size_t position = 0; position < m_order.size(); ++position) {
            const int index = m_order[position];
            const auto date = ValueAsDate(m_records.Value(index, m_c.chartDate));
            if (!date)
                continue;
            months[QDate(date->year(), date->month(), 1)] +=
                ToNumber(m_records.Value(index, m_c.chartValue));
        }
        LaidOutChart laid;
        laid.kind = chart.kind;
        laid.title = chart.title;
        const double height = std::min(140.0, m_c.bodyBottom - m_state.y - m_c.lineHeight);
        laid.area =
            QRectF(m_def.marginLeft, m_state.y + m_c.lineHeight, m_def.PrintableWidth(), height);
        double total = 0;
        for (const auto& [month, value] : months) {
            laid.maxValue = std::max(laid.maxValue, value);
            total += std::max(0.0, value);
        }
        const int n = int(months.size());
        const double slot = n ? laid.area.width() / n : 0;
        const double plotTop = laid.area.top() + m_c.lineHeight;
        const double plotBottom = laid.area.bottom() - 2 * m_c.lineHeight; // room for the labels
        double angle = 90;
        int i = 0;
        for (const auto& [month, value] : months) {
            LaidOutChartItem item;
            item.label = QLocale::c().toString(month, QStringLiteral("MMM-yy"));
            item.value = value;
            if (chart.kind == ReportChart::Kind::Bar) {
                const double h = laid.maxValue > 0
                                     ? (plotBottom - plotTop) * std::max(0.0, value) / laid.maxValue
                                     : 0;
                item.bar = QRectF(laid.area.left() + slot * i + slot * 0.15, plotBottom - h,
                                  slot * 0.7, h);
            } else {
                item.startAngle = angle;
                item.spanAngle = total > 0 ? -360.0 * std::max(0.0, value) / total : 0;
                angle += item.spanAngle;
            }
            laid.items.push_back(item);
            ++i;
        }
        m_chart = std::make_unique<LaidOutChart>(std::move(laid));
        m_chartPage = m_state.page;
        m_state.y = m_chart->area.bottom();
        m_state.pageHasBody = true;
    }

    LaidOutLine Line(ReportLineKind kind, double height) const
    {
        LaidOutLine l;
        l.kind = kind;
        l.height = height;
        l.fontSize = m_def.fontSize;
        return l;
    }

    // True while the lines made are kept: on a replay, on the page asked for.
    bool Keeping() const { return !m_counting && m_state.page == m_target; }

    TemplateContext ReportContext(const QVariantList* record) const
    {
        TemplateContext c;
        c.record = record;
        c.sums = &m_state.reportSums;
        c.running = &m_state.running;
        c.count = m_state.reportCount;
        c.printDate = m_c.printDate;
        c.groupNumber = m_state.groups.empty() ? 0 : m_state.groups.front().number;
        return c;
    }

    // A line of texts; one that wraps (`wrap`, and the line's own "wrap") breaks each text at
    // its blanks onto more lines in its width and grows to hold them. With `wrap` a text placed
    // in a column that wraps breaks there too, as the column's own texts do.
    LaidOutLine TextLine(ReportLineKind kind, const CompiledLine& l, const TemplateContext& c,
                         double* y, bool render = true, bool wrap = false) const
    {
        LaidOutLine out = Line(kind, m_c.Height(l.source));
        out.bold = l.source.bold;
        out.rule = l.source.rule;
        if (l.source.fontSize > 0)
            out.fontSize = l.source.fontSize;
        out.y = *y;
        if (!out.rule && render) {
            const double x = m_def.marginLeft;
            const double w = m_def.PrintableWidth();
            if (l.rooms) {
                PageLine(l, c, &out);
                *y += out.height;
                return out;
            }
            if (!l.left.IsEmpty())
                out.cells.push_back({l.left.Render(c), x, w, ReportAlign::Left});
            if (!l.center.IsEmpty())
                out.cells.push_back({l.center.Render(c), x, w, ReportAlign::Center});
            if (!l.right.IsEmpty())
                out.cells.push_back({l.right.Render(c), x, w, ReportAlign::Right});
            for (const auto& [column, text] : l.cells) {
                const ReportColumn& col = m_def.columns[column];
                out.cells.push_back({m_c.columnHidden[column] ? QString() : text.Render(c),
                                     m_c.columnX[column], col.width, col.align, column});
            }
            if (wrap && l.wraps) {
                int lines = 1;
                for (LaidOutCell& cell : out.cells)
                    if (l.source.wrap ||
                        (cell.column >= 0 && m_def.columns[std::size_t(cell.column)].wrap))
                        lines = std::max(lines, WrapCell(cell, out.fontSize, out.bold));
                out.height *= lines;
            }
        }
        *y += out.height;
        return out;
    }

    // A line of the page header or footer: each text in its room, broken at its blanks onto the
    // lines the line has; what goes past them stays on its last line.
    void PageLine(const CompiledLine& l, const TemplateContext& c, LaidOutLine* out) const
    {
        const PageLineRooms& rooms = *l.rooms;
        const ReportTemplate* texts[] = {&l.left, &l.center, &l.right};
        const ReportAlign aligns[] = {ReportAlign::Left, ReportAlign::Center, ReportAlign::Right};
        const double x = m_def.marginLeft;
        const double w = m_def.PrintableWidth();
        for (int i = 0; i < 3; ++i) {
            if (texts[i]->IsEmpty())
                continue;
            LaidOutCell cell{texts[i]->Render(c), rooms.Left(i, x, w), rooms.width[std::size_t(i)],
                             aligns[i]};
            // On a line of one line there is nothing to break onto.
            if (rooms.lines > 1 && WrapCell(cell, out->fontSize, out->bold) > rooms.lines) {
                QStringList parts = cell.text.split(u'\n');
                const QStringList rest = parts.mid(rooms.lines);
                parts = parts.mid(0, rooms.lines);
                parts.back() += u' ' + rest.join(u' ');
                cell.text = parts.join(u'\n');
            }
            out->cells.push_back(std::move(cell));
        }
        out->height *= rooms.lines;
    }

    // Breaks a cell's text at its blanks into the lines that fit its width; returns how many.
    int WrapCell(LaidOutCell& cell, double points, bool bold) const
    {
        const double room = (cell.width - 2 * kCellPadding) / (bold ? kBoldWidth : 1);
        if (cell.text.isEmpty() || room <= 0)
            return 1;
        const QStringList parts = WrapText(cell.text, room, m_def.fontFamily, points);
        if (parts.size() > 1) // one that fits keeps its blanks as they are
            cell.text = parts.join(u'\n');
        return int(parts.size());
    }

    void Captions(const TemplateContext& c, std::vector<LaidOutLine>* lines) const
    {
        LaidOutLine captions = Line(ReportLineKind::ColumnCaptions, m_c.CaptionsHeight());
        captions.bold = true;
        captions.y = m_c.captionsY;
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn& col = m_def.columns[i];
            QString text = m_c.columnHidden[i] ? QString() : m_c.captions[i].Render(c);
            if (i < m_c.captionText.size() && !text.isEmpty() && text == m_c.captionText[i])
                text = m_c.captionWrapped[i];
            captions.cells.push_back({text, m_c.columnX[i], col.width, col.align, int(i)});
        }
        if (m_c.stacked) {
            std::vector<int> rows(m_def.columns.size(), 0);
            for (size_t i = 0; i < m_def.columns.size(); ++i)
                rows[i] = m_def.columns[i].caption.isEmpty() ? 0 : 1;
            m_c.StackCells(rows, &captions.cells);
        }
        lines->push_back(std::move(captions));
        LaidOutLine rule = Line(ReportLineKind::ColumnCaptions, kRuleHeight);
        rule.rule = true;
        rule.y = m_c.captionsY + m_c.CaptionsHeight();
        lines->push_back(std::move(rule));
    }

    void Element(const CompiledElement& e, const TemplateContext& c, LaidOutPage& page,
                 std::vector<LaidOutLine>* lines) const
    {
        if (Holds(e.suppress, c.record))
            return;
        const ReportFormElement& s = e.source;
        switch (s.kind) {
        case ReportFormElement::Kind::Box:
            page.shapes.push_back({true, QRectF(s.x, s.y, s.width, s.height), {}});
            return;
        case ReportFormElement::Kind::Line:
            page.shapes.push_back({false, {}, QLineF(s.x, s.y, s.x2, s.y2)});
            return;
        case ReportFormElement::Kind::Text: {
            const double points = s.text.fontSize > 0 ? s.text.fontSize : m_def.fontSize;
            LaidOutLine line = Line(ReportLineKind::FormText, LineHeight(points));
            line.fontSize = points;
            line.bold = s.text.bold;
            line.y = s.y;
            const double width = s.width > 0 ? s.width : m_def.pageWidth - m_def.marginRight - s.x;
            line.cells.push_back({e.text.Render(c), s.x, width, s.align});
            // A text that wraps takes the lines below its place: the form leaves them free.
            if (s.text.wrap)
                line.height *= WrapCell(line.cells.back(), points, s.text.bold);
            lines->push_back(std::move(line));
            return;
        }
        }
    }

    // What the page's header and footer see, taken when the page is left.
    void SnapshotPage()
    {
        PageState& state = m_states.back();
        if (state.lastOfDocument)
            return; // the document's own sums, kept by EndDocument
        const bool document = m_def.form.present && !m_c.groups.empty();
        state.sums = document ? m_state.groups.front().sums : m_state.reportSums;
        state.count = document ? m_state.groups.front().count : m_state.reportCount;
        state.running = m_state.running;
        state.groupNumber = m_state.groups.empty() ? 0 : m_state.groups.front().number;
    }

    // A new page; `pending` is the height of what starts it (0: a new group).
    void NewPage(double pending = 0)
    {
        if (m_counting) {
            SnapshotPage();
            m_states.emplace_back();
            m_checkpoints.push_back(m_pending);
        }
        ++m_state.page;
        if (!m_counting && m_state.page > m_target)
            m_stop = true; // the page asked for is done
        m_state.y = m_c.bodyTop;
        m_state.pageHasBody = false;
        if (!m_stop)
            RepeatHeaders(pending);
    }

    void Touch(int record)
    {
        if (!m_counting)
            return;
        PageState& state = m_states.back();
        if (state.first < 0)
            state.first = record;
        state.last = record;
    }

    // Starts a new page unless the line fits on this one.
    void Reserve(double height)
    {
        if (m_state.y + height > m_c.bodyBottom + 1e-6 && m_state.pageHasBody)
            NewPage(height);
    }

    void Add(LaidOutLine line)
    {
        Reserve(line.height);
        line.y = m_state.y;
        m_state.y += line.height;
        m_state.pageHasBody = true;
        if (Keeping())
            m_lines.push_back(std::move(line));
    }

    void AddLines(ReportLineKind kind, const std::vector<CompiledLine>& lines,
                  const TemplateContext& c)
    {
        for (const auto& l : lines) {
            if (Holds(l.suppress, c.record))
                continue;
            double y = 0;
            // A line's height does not depend on its text, but for a line that wraps; the text
            // is made for a kept line.
            Add(TextLine(kind, l, c, &y, !m_counting || l.wraps, true));
        }
    }

    // Starts a group's sums and count on its first record. The step that opens it starts the new
    // page a group asks for, and prints the headers once every group opening with it has started
    // (GroupHeader).
    void OpenGroup(int g, int index, const QVariantList& record, bool notFirst)
    {
        const GroupLines& lines = m_c.groups[g];
        GroupRun& s = m_state.groups[g];
        if (lines.restartPageNumbers && notFirst && m_counting)
            m_states.back().startsNumbering = true;
        s.first = index;
        m_firstRows[std::size_t(g)] = record;
        s.sums.assign(m_def.columns.size(), 0);
        s.count = 0;
        ++s.number;
        for (size_t inner = g + 1; inner < m_c.groups.size(); ++inner)
            m_state.groups[inner].number = 0;
    }

    // The headers of the groups opening from level `from` inward, when one of them is printed
    // again on the pages its group goes on to, are kept together with room for a line under
    // them, rather than begun at the foot of a page.
    void KeepHeadersTogether(int from)
    {
        double height = 0;
        bool repeated = false;
        for (std::size_t g = std::size_t(from); g < m_c.groups.size(); ++g) {
            const GroupLines& lines = m_c.groups[g];
            if (Holds(lines.suppressHeader, &m_firstRows[g]))
                continue;
            height += LinesHeight(lines.header, GroupContext(int(g)));
            repeated = repeated || !lines.repeat.empty();
        }
        if (repeated)
            Reserve(height + m_c.lineHeight);
    }

    void GroupHeader(int g, int index, const QVariantList& record)
    {
        const GroupLines& lines = m_c.groups[g];
        Touch(index);
        if (!Holds(lines.suppressHeader, &record))
            AddLines(ReportLineKind::GroupHeader, lines.header, GroupContext(g));
        m_state.open = g + 1;
    }

    // The height of the lines a band prints in a context.
    double LinesHeight(const std::vector<CompiledLine>& lines, const TemplateContext& c) const
    {
        double height = 0;
        for (const auto& l : lines) {
            if (Holds(l.suppress, c.record))
                continue;
            double y = 0;
            height += TextLine(ReportLineKind::GroupHeader, l, c, &y, l.wraps, true).height;
        }
        return height;
    }

    // At the top of a page that goes on with groups begun before it: the lines each of them
    // repeats, outermost first, unless they and the `pending` height that started the page do
    // not fit on it together.
    void RepeatHeaders(double pending)
    {
        std::vector<LaidOutLine> heading;
        double height = 0;
        for (int g = 0; g < m_state.open; ++g) {
            const GroupLines& group = m_c.groups[std::size_t(g)];
            if (group.repeat.empty())
                continue;
            const TemplateContext c = GroupContext(g);
            if (Holds(group.suppressHeader, c.record))
                continue;
            for (const auto& l : group.repeat) {
                if (Holds(l.suppress, c.record))
                    continue;
                double y = 0;
                heading.push_back(
                    TextLine(ReportLineKind::GroupHeader, l, c, &y, Keeping() || l.wraps, true));
                height += heading.back().height;
            }
        }
        if (heading.empty() || m_state.y + height + pending > m_c.bodyBottom + 1e-6)
            return;
        // The heading leaves the page without a body: the line that started the page follows
        // it here whatever its height.
        for (LaidOutLine& line : heading) {
            line.repeated = true;
            line.y = m_state.y;
            m_state.y += line.height;
            if (Keeping())
                m_lines.push_back(std::move(line));
        }
    }

    TemplateContext GroupContext(int g) const
    {
        const GroupRun& s = m_state.groups[g];
        TemplateContext c;
        c.record = s.first >= 0 ? &m_firstRows[std::size_t(g)] : nullptr;
        c.sums = &s.sums;
        c.running = &m_state.running;
        c.count = s.count;
        c.groupNumber = s.number;
        c.printDate = m_c.printDate;
        return c;
    }

    void CloseGroup(int g)
    {
        const GroupLines& lines = m_c.groups[g];
        const GroupRun& s = m_state.groups[g];
        const TemplateContext c = GroupContext(g);
        if (!Holds(lines.suppressFooter, c.record)) {
            if (!lines.sumColumns.empty() || !lines.sumCaption.IsEmpty()) {
                double captionEnd = m_def.marginLeft + m_def.PrintableWidth();
                for (int col : lines.sumColumns)
                    captionEnd = std::min(captionEnd, m_c.columnX[col]);
                SumsLine(
                    ReportLineKind::GroupFooter, lines.sumCaption, c, captionEnd, lines.sumRows,
                    [&](std::vector<LaidOutCell>& cells) {
                        for (int col : lines.sumColumns) {
                            const ReportColumn& column = m_def.columns[col];
                            // A column its condition leaves blank for the group's first
                            // record (a loom column a worker has no loom for) has no sum.
                            const bool blank =
                                m_c.columnHidden[col] || Holds(m_c.columnSuppress[col], c.record);
                            cells.push_back(
                                {blank ? QString() : FormatReportValue(s.sums[col], column.format),
                                 m_c.columnX[col], column.width, column.align, col});
                        }
                    },
                    lines.wrapSumCaption);
            }
            AddLines(ReportLineKind::GroupFooter, lines.footer, c);
        }
        m_state.open = g;
        if (m_def.form.present && g == 0)
            EndDocument(s.sums, s.count, s.first);
    }

    // The last page of a form-style document: its last-page items print with the document's sums.
    void EndDocument(const std::vector<double>& sums, int count, int first)
    {
        if (!m_counting)
            return;
        PageState& state = m_states.back();
        state.sums = sums;
        state.count = count;
        state.running = m_state.running;
        state.groupNumber = m_state.groups.empty() ? 0 : m_state.groups.front().number;
        state.documentFirst = first;
        state.lastOfDocument = true;
    }

    void ResetRunning(const QVariantList& record, bool groupChanged, int changedLevel)
    {
        for (size_t i = 0; i < m_c.running.size(); ++i) {
            const RunningColumn& r = m_c.running[i];
            if (m_state.firstRecord || (r.resetPerGroup && groupChanged &&
                                        (r.resetLevel < 0 || changedLevel <= r.resetLevel)))
                m_state.running[i] = r.start >= 0 ? ToNumber(FieldAt(record, r.start)) : 0;
        }
        m_state.firstRecord = false;
    }

    void Detail(int index, const QVariantList& record)
    {
        const bool shown =
            !m_def.summaryOnly && !m_def.columns.empty() && !Holds(m_c.suppressDetail, &record);
        // The first pass makes a cell's text only where the line's height depends on it.
        const bool render = !m_counting && shown;
        LaidOutLine line = Line(ReportLineKind::Detail, m_c.lineHeight);
        if (render)
            line.cells.reserve(m_def.columns.size());
        m_numbers.assign(m_def.columns.size(), 0);
        // Worked out ahead on another thread: the wrapped cells need not be wrapped here.
        const int ahead = m_counting && m_ahead ? m_ahead->Lines(m_position) : 0;
        int lineCount = 1;
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn& col = m_def.columns[i];
            QVariant value;
            if (col.hasRunning) {
                const RunningColumn& r = m_c.running[i];
                if (r.add >= 0)
                    m_state.running[i] += ToNumber(FieldAt(record, r.add));
                if (r.subtract >= 0)
                    m_state.running[i] -= ToNumber(FieldAt(record, r.subtract));
                value = m_state.running[i];
            } else {
                value = FieldAt(record, m_c.columnField[i]);
            }
            m_numbers[i] = m_cellFormats[i].AsPrinted(ToNumber(value));
            const bool stacked = m_c.stacked && m_c.inStack[i];
            if (!render && !(shown && (col.wrap || stacked) && ahead == 0))
                continue;
            QString text = CellText(i, value, record, &m_cellFormats[i]);
            int lines = text.isEmpty() ? 0 : 1;
            if (col.wrap && !text.isEmpty()) {
                if (!m_wrapper)
                    m_wrapper =
                        std::make_unique<TextWrapper>(m_def.fontFamily, m_def.fontSize, m_wrapMemo);
                const QStringList parts = m_wrapper->Wrap(text, col.width - 2 * kCellPadding);
                lines = int(parts.size());
                lineCount = std::max(lineCount, lines);
                if (lines > 1) // one that fits keeps its blanks as they are
                    text = parts.join(u'\n');
            }
            if (stacked)
                m_cellLines[i] = lines;
            if (render)
                line.cells.push_back(
                    {std::move(text), m_c.columnX[i], col.width, col.align, int(i)});
        }
        if (m_c.stacked && shown)
            lineCount =
                std::max(lineCount, m_c.StackCells(m_cellLines, render ? &line.cells : nullptr));
        if (ahead > 0)
            lineCount = ahead;
        line.height = m_c.lineHeight * lineCount;
        if (shown)
            Reserve(line.height); // a new page before the record is counted on this one
        for (size_t i = 0; i < m_numbers.size(); ++i) {
            for (GroupRun& s : m_state.groups)
                s.sums[i] += m_numbers[i];
            m_state.reportSums[i] += m_numbers[i];
        }
        for (GroupRun& s : m_state.groups)
            ++s.count;
        ++m_state.reportCount;
        Touch(index);
        if (shown)
            Add(std::move(line));
    }

    // The sums of one stack's columns, a line each, in their order.
    void StackSums(std::vector<LaidOutCell>& cells) const
    {
        std::vector<int> taken(m_def.columns.size(), 0);
        for (LaidOutCell& cell : cells) {
            if (cell.column < 0 || !m_c.inStack[std::size_t(cell.column)])
                continue;
            int& above = taken[std::size_t(m_c.stackOf[std::size_t(cell.column)])];
            cell.top = above++ * m_c.lineHeight;
            cell.height = m_c.lineHeight;
        }
    }

    // The text of column `i`'s cell on a record, before it is wrapped; written through `format`
    // where the caller keeps one for the column.
    QString CellText(std::size_t i, const QVariant& value, const QVariantList& record,
                     ColumnValueFormat* format = nullptr) const
    {
        if (m_c.columnHidden[i] || Holds(m_c.columnSuppress[i], &record))
            return QString();
        const ReportColumn& col = m_def.columns[i];
        QString text = format ? format->Text(value) : FormatReportValue(value, col.format);
        // Only a number is blanked for being zero; a text or a date prints as it is.
        if (col.suppressIfZero && IsNumericValue(value) && text == m_c.zeroText[i])
            text.clear();
        return text;
    }

    void Totals(const QVariantList* last)
    {
        LaidOutLine rule = Line(ReportLineKind::ReportTotals, kRuleHeight);
        rule.rule = true;
        Add(std::move(rule));
        double captionEnd = m_def.marginLeft + m_def.PrintableWidth();
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            if (m_def.columns[i].total)
                captionEnd = std::min(captionEnd, m_c.columnX[i]);
        }
        SumsLine(ReportLineKind::ReportTotals, m_c.totalsCaption, ReportContext(last), captionEnd,
                 m_c.totalRows, [&](std::vector<LaidOutCell>& cells) {
                     for (size_t i = 0; i < m_def.columns.size(); ++i) {
                         const ReportColumn& col = m_def.columns[i];
                         if (col.total)
                             cells.push_back(
                                 {m_c.columnHidden[i]
                                      ? QString()
                                      : FormatReportValue(m_state.reportSums[i], col.format),
                                  m_c.columnX[i], col.width, col.align, int(i)});
                     }
                 });
    }

    // A line of sums, its caption left of the first sum column (at `captionEnd`). A caption that
    // the first sum column leaves no room (sums from the margin, as on a summary of figures
    // alone) is given a line of its own above the sums, kept on the same page.
    template <typename SumCells>
    void SumsLine(ReportLineKind kind, const ReportTemplate& caption, const TemplateContext& c,
                  double captionEnd, int rows, SumCells sumCells, bool wrapCaption = false)
    {
        const double room = captionEnd - m_def.marginLeft;
        const bool ownLine = !caption.IsEmpty() && room < kCaptionRoom;
        // A caption that wraps breaks at its blanks onto more lines in its room.
        LaidOutCell captionCell{QString(), m_def.marginLeft, room, ReportAlign::Left};
        if (!ownLine && (!m_counting || wrapCaption))
            captionCell.text = caption.Render(c);
        if (!ownLine && wrapCaption)
            rows = std::max(rows, WrapCell(captionCell, m_def.fontSize, true));
        const double height = rows * m_c.lineHeight;
        if (ownLine) {
            Reserve(m_c.lineHeight + height);
            LaidOutLine above = Line(kind, m_c.lineHeight);
            above.bold = true;
            if (!m_counting)
                above.cells.push_back({caption.Render(c), m_def.marginLeft, m_def.PrintableWidth(),
                                       ReportAlign::Left});
            Add(std::move(above));
        }
        LaidOutLine line = Line(kind, height);
        line.bold = true;
        if (!m_counting) {
            if (!ownLine)
                line.cells.push_back(std::move(captionCell));
            sumCells(line.cells);
            if (m_c.stacked)
                StackSums(line.cells);
        }
        Add(std::move(line));
    }

    const ReportDefinition& m_def;
    const CompiledReport& m_c;
    const ReportRecords& m_records;
    const RecordOrder& m_order;
    std::vector<ColumnValueFormat> m_cellFormats; // per column: writes a detail line's cells
    std::vector<int> m_cellLines;                 // a detail line's lines per stacked cell
    std::unique_ptr<TextWrapper> m_wrapper;       // made on the thread that lays out
    std::shared_ptr<WrapMemo> m_wrapMemo;         // null: the wrapper keeps a memo of its own
    const WrapAhead* m_ahead = nullptr;           // the count: line counts worked out ahead
    int m_position = 0;                           // the record being laid out, in the order

    // The layout as it runs.
    RunState m_state;
    QVariantList m_previousRow;            // the record m_state.previous
    std::vector<QVariantList> m_firstRows; // per group level: its first record
    std::vector<double> m_numbers;         // a detail line's values as numbers
    const bool m_counting;
    int m_next = -1;        // the first pass: the record it goes on from (-1: the report header)
    bool m_counted = false; // the first pass is done
    bool m_more = false;    // the first pass: records are still to come
    Checkpoint m_pending;   // the first pass: the state a page that begins now starts again from
    int m_target = -1;      // a replay: the page asked for
    bool m_stop = false;    // a replay: that page is done
    std::vector<LaidOutLine> m_lines; // a replay: that page's lines

    // What the first pass leaves, per page, until it is taken.
    std::vector<PageState> m_states;
    std::vector<Checkpoint> m_checkpoints;
    std::unique_ptr<LaidOutChart> m_chart;
    int m_chartPage = -1;
};

// What the count keeps of one page until the report goes: where its layout starts again and
// what its header and footer show, packed. A long report has tens of thousands of pages; most of
// their sums are 0 (the columns of text) or whole paise, and the records they name lie near the
// record the page starts again from.
void PackPage(const Checkpoint& checkpoint, const PageState& state, PackedNumbers::Writer* out)
{
    const RunState& run = checkpoint.state;
    const std::int64_t at = checkpoint.position;
    out->Clear();
    out->Int(at);
    out->Int(state.first - at);
    out->Int(state.last - at);
    out->Int(state.count);
    out->Int(state.groupNumber);
    out->Int(state.documentFirst - at);
    out->Int(run.reportCount);
    out->Int(run.previous - at);
    out->Int(run.page);
    out->Real(run.y);
    out->Int(int(state.startsNumbering) | int(state.lastOfDocument) << 1 |
             int(run.firstRecord) << 2 | int(run.pageHasBody) << 3);
    out->Int(run.open);
    out->Reals(state.sums);
    out->Reals(state.running);
    out->Reals(run.running);
    out->Reals(run.reportSums);
    out->Int(std::int64_t(run.groups.size()));
    for (const GroupRun& g : run.groups) {
        out->Int(g.count);
        out->Int(g.number);
        out->Int(g.first - at);
        out->Reals(g.sums);
    }
}

void UnpackPage(PackedNumbers::Reader in, Checkpoint* checkpoint, PageState* state)
{
    RunState& run = checkpoint->state;
    const auto at = std::int64_t(in.Int());
    checkpoint->position = int(at);
    state->first = int(at + in.Int());
    state->last = int(at + in.Int());
    state->count = int(in.Int());
    state->groupNumber = int(in.Int());
    state->documentFirst = int(at + in.Int());
    run.reportCount = int(in.Int());
    run.previous = int(at + in.Int());
    run.page = int(in.Int());
    run.y = in.Real();
    const auto flags = in.Int();
    state->startsNumbering = flags & 1;
    state->lastOfDocument = flags & 2;
    run.firstRecord = flags & 4;
    run.pageHasBody = flags & 8;
    run.open = int(in.Int());
    in.Reals(&state->sums);
    in.Reals(&state->running);
    in.Reals(&run.running);
    in.Reals(&run.reportSums);
    run.groups.resize(std::size_t(in.Int()));
    for (GroupRun& g : run.groups) {
        g.count = int(in.Int());
        g.number = int(in.Int());
        g.first = int(at + in.Int());
        in.Reals(&g.sums);
    }
}

// What the count has found so far, shared by the thread that counts and the threads that lay out
// pages: per page, where its layout starts again and what its header and footer show.
class PageIndex
{
public:
    // Adds the pages the count has finished, in order, and numbers them; `done` when the count
    // has ended (with the chart and its page, when the report has one).
    void Add(std::vector<PageState> states, std::vector<Checkpoint> checkpoints, bool done,
             std::unique_ptr<LaidOutChart> chart, int chartPage)
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            for (std::size_t i = 0; i < states.size(); ++i) {
                PageState& state = states[i];
                const int p = int(m_marks.Size());
                // Page numbers run from each page that starts a numbering (the first page, or a
                // group that restarts them) to the next.
                if (p == 0 || state.startsNumbering) {
                    Number(p);
                    m_run = p;
                }
                state.number = p - m_run + 1;
                state.numbers = -1; // known when the numbering ends
                if (state.first < 0)
                    state.first = state.documentFirst >= 0 ? state.documentFirst : m_seen;
                if (state.last < 0)
                    state.last = state.first;
                m_seen = state.last;
                PackPage(checkpoints[i], state, &m_writer);
                m_marks.Add(m_writer);
                m_numbers.push_back({state.number, state.numbers});
            }
            if (done) {
                Number(int(m_marks.Size()));
                m_chart = std::move(chart);
                m_chartPage = chartPage;
                m_done = true;
            }
        }
        m_changed.notify_all();
    }

    // The count stopped on an error: what waits for pages not counted gets it.
    void Fail(std::exception_ptr error)
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_error = std::move(error);
            m_done = true;
        }
        m_changed.notify_all();
    }

    struct Entry
    {
        Checkpoint checkpoint;
        PageState state;
        std::unique_ptr<LaidOutChart> chart; // when the chart stands on this page
    };

    // The count has counted every record there is while more are to come: it stopped, and
    // waits for the records to be added and the count started again.
    void Starve()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_starved = true;
        }
        m_changed.notify_all();
    }
    void Fed()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_starved = false;
    }

    enum class Reached
    {
        Page,
        PastTheLast,
        Starved // the count waits for records still to come
    };

    // Waits until page `page` is counted and, when `numbered`, its "of M" is known. Throws the
    // count's error when it failed before the page.
    Reached Wait(int page, bool numbered, Entry* entry) const
    {
        std::unique_lock<std::mutex> lock(m_lock);
        const auto ready = [&] { return page < (numbered ? m_numbered : int(m_marks.Size())); };
        m_changed.wait(lock, [&] { return m_done || m_starved || ready(); });
        if (!ready()) {
            if (m_error)
                std::rethrow_exception(m_error);
            return m_done ? Reached::PastTheLast : Reached::Starved;
        }
        UnpackPage(m_marks.Record(std::size_t(page)), &entry->checkpoint, &entry->state);
        entry->state.number = m_numbers[std::size_t(page)].number;
        entry->state.numbers = m_numbers[std::size_t(page)].numbers;
        if (m_chart && m_chartPage == page)
            entry->chart = std::make_unique<LaidOutChart>(*m_chart);
        return Reached::Page;
    }

    // Waits until page `page` is counted or the count has ended; false when the count waits for
    // records still to come instead.
    bool WaitFor(int page) const
    {
        std::unique_lock<std::mutex> lock(m_lock);
        const auto ready = [&] { return m_done || page < int(m_marks.Size()); };
        m_changed.wait(lock, [&] { return m_starved || ready(); });
        return ready();
    }

    // Waits for the whole count: the number of pages, or -1 when the count waits for records
    // still to come. Throws the count's error.
    int Total() const
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [&] { return m_done || m_starved; });
        if (m_error)
            std::rethrow_exception(m_error);
        return m_done ? int(m_marks.Size()) : -1;
    }

    int Counted() const
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return int(m_marks.Size());
    }
    bool Done() const
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        return m_done;
    }

private:
    // The pages of the numbering that runs from m_run learn their count: it ends before `end`.
    void Number(int end)
    {
        for (int p = m_run; p < end; ++p)
            m_numbers[std::size_t(p)].numbers = end - m_run;
        m_numbered = end;
    }

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    PackedNumbers m_marks;          // per page, what PackPage keeps
    PackedNumbers::Writer m_writer; // the page being packed
    struct Numbers
    {
        int number = 1, numbers = 1; // page N of M, set as the count goes on
    };
    std::vector<Numbers> m_numbers; // per page
    int m_numbered = 0;             // pages whose "of M" is known
    int m_run = 0;                  // the first page of the numbering the count is in
    int m_seen = -1;                // the last record of the pages counted
    bool m_done = false;
    bool m_starved = false;
    std::exception_ptr m_error;
    std::unique_ptr<LaidOutChart> m_chart;
    int m_chartPage = -1;
};

// Threads kept for the work a report does in the background (its count, the wrapping ahead of
// it) from one run to the next. A thread measures text with fonts it loads for itself: a thread
// made for each run loaded the report's font again, measured its first texts with empty caches
// and freed it all at the end, for every run. A job goes to an idle kept thread, or to a new one
// when none is idle, so jobs never wait for each other. The threads end, with the fonts they
// hold, before the application goes (BackgroundCounts).
class KeptThreads
{
public:
    // A job given to a kept thread; Wait is to a job what join is to a thread.
    class Job
    {
    public:
        explicit Job(std::function<void()> work) : m_work(std::move(work)) {}
        void Wait()
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_ran.wait(lock, [this] { return m_done; });
        }

    private:
        friend class KeptThreads;
        void Run()
        {
            m_work();
            m_work = {};
            {
                const std::lock_guard<std::mutex> hold(m_lock);
                m_done = true;
            }
            m_ran.notify_all();
        }

        std::function<void()> m_work; // catches what it throws
        std::mutex m_lock;
        std::condition_variable m_ran;
        bool m_done = false;
    };

    static std::shared_ptr<Job> Start(std::function<void()> work)
    {
        auto job = std::make_shared<Job>(std::move(work));
        KeptThreads& kept = Instance();
        {
            const std::lock_guard<std::mutex> hold(kept.m_lock);
            kept.m_jobs.push_back(job);
            if (kept.m_idle < int(kept.m_jobs.size()))
                kept.m_threads.emplace_back([&kept] { kept.Serve(); });
        }
        kept.m_wake.notify_one();
        return job;
    }

    // Ends every kept thread once its job, if any, is done.
    static void EndAll()
    {
        KeptThreads& kept = Instance();
        std::vector<std::thread> threads;
        {
            const std::lock_guard<std::mutex> hold(kept.m_lock);
            kept.m_ending = true;
            threads.swap(kept.m_threads);
        }
        kept.m_wake.notify_all();
        for (std::thread& t : threads)
            t.join();
        const std::lock_guard<std::mutex> hold(kept.m_lock);
        kept.m_ending = false;
    }

private:
    static KeptThreads& Instance()
    {
        static KeptThreads* kept = new KeptThreads; // never destroyed: its threads may outlive main
        return *kept;
    }

    void Serve()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
            --m_idle;
            if (m_jobs.empty())
                return; // ending
            const std::shared_ptr<Job> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job->Run();
            lock.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0; // threads waiting for a job
    bool m_ending = false;
};

class EnginePages;

// The counts running in the background, stopped before the application goes (the count
// measures text with the application's fonts).
class BackgroundCounts
{
public:
    static void Add(EnginePages* pages);
    static void Remove(EnginePages* pages);

private:
    static void StopAll();
    static std::mutex& Lock();
    static std::set<EnginePages*>& Running();
};

constexpr int kCountSlice = 256; // records counted between looks at the stop flag

// The pages of one run: the definition, formulas and records it was laid out from, the order of
// the selected records, the count of its pages (in the background, or at once) and the builder
// that lays out a page when it is asked for.
//
// Records still being written when the run starts (a feed) join the order as they come, in the
// order they come: the run can show its first pages meanwhile only when they come in the
// report's order, so every counted page is final. The count stops at the last record there is;
// whatever waits for a page not counted yet has the feed bring more records (on the thread that
// made the run), and so does ReportPages::Feed. A report that needs every record before its first
// page (a cross-tab, groups ordered by their totals, a chart), or whose first records do not stand
// in its order, takes the whole feed at once and is counted as any other.
class EnginePages : public ReportPages::Source
{
public:
    enum class Counting
    {
        AtOnce,
        InBackground
    };

    EnginePages(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                const RecordTable* borrowed, RecordTable owned, const QString& selectionFormula,
                const QStringList& sortFields, const QDate& printDate, Counting counting,
                ReportRowFeed feed = {})
        : m_def(definition), m_formulas(formulas), m_owned(std::move(owned)),
          m_table(borrowed ? borrowed : &m_owned), m_feed(std::move(feed))
    {
        ReadReportShortDateFormat();
        // A form without a record source prints once, from its formulas alone.
        if (m_def.source.isEmpty() && m_table->RowCount() == 0) {
            m_owned = RecordTable();
            m_owned.rows.push_back({});
            m_table = &m_owned;
        }
        if (!m_def.calculated.empty())
            m_calculated = std::make_unique<CalculatedFields>(m_def, m_formulas, *m_table);
        m_records = std::make_unique<ReportRecords>(*m_table, m_calculated.get());
        m_fields = std::make_unique<FieldLookup>(m_def, m_records->Names());
        m_conditions = std::make_unique<Conditions>(*m_fields, m_formulas);
        const ReportExpression::Resolvers resolvers = m_conditions->Resolvers();
        m_selection = std::make_unique<RecordSelection>(selectionFormula, resolvers.fields,
                                                        resolvers.formulas, resolvers.calculated);

        std::vector<ReportSortField>& keys = m_keys;
        std::vector<int> groupColumns;
        for (const ReportGroup& g : m_def.groups) {
            groupColumns.push_back(m_fields->Require(g.field, QStringLiteral("group")));
            // A group ordered by its total is first sorted ascending by its field, then moved.
            keys.push_back({groupColumns.back(), g.orderBySum.isEmpty() && g.descending});
        }
        for (const QString& s : sortFields) {
            if (const auto key = ParseSortField(s, m_def, m_records->Names()))
                keys.push_back(*key);
        }

        m_compiled =
            std::make_unique<CompiledReport>(m_def, m_formulas, *m_fields, printDate, *m_records);
        m_builder =
            std::make_unique<Builder>(Builder::Pass::LayOut, *m_compiled, *m_records, m_order);
        m_counter =
            std::make_unique<Builder>(Builder::Pass::Count, *m_compiled, *m_records, m_order);
        // A page laid out while the count runs finds the cells the count wrapped already wrapped.
        m_wrapMemo = std::make_shared<WrapMemo>();
        m_builder->ShareWrapMemo(m_wrapMemo);
        m_counter->ShareWrapMemo(m_wrapMemo);

        if (m_feed && !CanCountAsWritten(counting))
            TakeWholeFeed();
        SelectNewRecords();
        if (m_feed && !keys.empty() && !InSortOrder(*m_records, keys, m_order)) {
            TakeWholeFeed();
            SelectNewRecords();
        }
        if (!keys.empty() && !m_feed && !InSortOrder(*m_records, keys, m_order))
            SortRecords(*m_records, keys, m_order.List());
        for (size_t g = 0; g < m_def.groups.size(); ++g) {
            const ReportGroup& group = m_def.groups[g];
            if (group.orderBySum.isEmpty())
                continue;
            const ReportColumn& column = m_def.columns[ColumnByName(m_def, group.orderBySum)];
            if (column.hasRunning) {
                throw ReportError(QStringLiteral("Report file %1: groups cannot be ordered by the "
                                                 "running total %2.")
                                      .arg(m_def.fileName, column.name));
            }
            const int field = m_fields->Require(column.field, QStringLiteral("group order"));
            const ReportRecords& records = *m_records;
            OrderGroupsByTotal(
                records, groupColumns, int(g),
                [&records, field](int record) { return ToNumber(records.Value(record, field)); },
                group.descending, m_order.List());
        }
        m_recordCount = int(m_order.size());
        if (m_def.crossTab.present) {
            CrossTabReport pivot = PivotCrossTab(m_def, *m_records, m_order.List());
            m_pivot = std::make_unique<EnginePages>(pivot.definition, m_formulas, nullptr,
                                                    std::move(pivot.records), QString(),
                                                    QStringList(), printDate, counting);
            return;
        }
        m_counter->RecordsToCome(bool(m_feed));
        if (counting == Counting::InBackground) {
            if (!m_feed)
                WrapAheadFrom(0);
            BackgroundCounts::Add(this);
            try {
                Resume();
            } catch (...) {
                BackgroundCounts::Remove(this);
                throw;
            }
        } else {
            m_atOnce = true;
            Count();
            // Counted on this thread, which lays the pages out too: the layout finds the cells
            // the count wrapped already wrapped.
            m_counter->HandWrapperTo(*m_builder);
        }
    }

    ~EnginePages() override
    {
        if (!m_pivot)
            BackgroundCounts::Remove(this);
        Stop();
    }

    LaidOutReport Frame() const override
    {
        LaidOutReport frame = m_pivot ? m_pivot->Frame() : m_builder->Frame(m_recordCount);
        frame.recordCount = m_recordCount;
        return frame;
    }
    int PageCount() const override
    {
        if (m_pivot)
            return m_pivot->PageCount();
        for (;;) {
            Resume();
            const int total = m_index.Total();
            if (total >= 0)
                return total;
            if (m_inFeed)
                return m_index.Counted(); // asked from inside the feed: what is counted so far
            const_cast<EnginePages*>(this)->FeedRecords();
        }
    }
    LaidOutPage Page(int page) override
    {
        return m_pivot ? m_pivot->Page(page) : LayOut(page, true);
    }
    LaidOutPage PageSoFar(int page) override
    {
        return m_pivot ? m_pivot->PageSoFar(page) : LayOut(page, false);
    }
    int PagesCounted() const override
    {
        return m_pivot ? m_pivot->PagesCounted() : m_index.Counted();
    }
    bool Counted() const override { return m_pivot ? m_pivot->Counted() : m_index.Done(); }
    void WaitForPage(int page) const override
    {
        if (m_pivot)
            return m_pivot->WaitForPage(page);
        for (;;) {
            Resume();
            if (m_index.WaitFor(page) || m_inFeed)
                return;
            const_cast<EnginePages*>(this)->FeedRecords();
        }
    }
    // Stops the count; records still to come will not be taken any more, so what was not counted
    // is not counted (its window is closed before they were all written).
    void StopCounting() override
    {
        if (m_pivot)
            return m_pivot->StopCounting();
        Stop();
        if (m_feed) {
            EndFeed();
            Fail(ReportError(QStringLiteral("Report file %1 was closed before all its lines "
                                            "were written.")
                                 .arg(m_def.fileName)));
        }
    }
    bool Feed() override { return m_pivot ? m_pivot->Feed() : FeedRecords(); }

    // Stops a count running in the background where it stands; anything that needs the pages
    // later starts it again from there.
    void Stop() const
    {
        const std::lock_guard<std::mutex> hold(m_control);
        m_stop = true;
        WaitForJobs();
    }

private:
    LaidOutPage LayOut(int page, bool numbered)
    {
        if (page < 0)
            return {};
        PageIndex::Entry entry;
        for (;;) {
            Resume();
            const PageIndex::Reached reached = m_index.Wait(page, numbered, &entry);
            if (reached == PageIndex::Reached::PastTheLast)
                return {};
            if (reached == PageIndex::Reached::Page)
                break;
            if (m_inFeed)
                return {}; // asked from inside the feed: not there yet
            FeedRecords();
        }
        const std::lock_guard<std::mutex> hold(m_layingOut);
        return m_builder->Page(page, entry.checkpoint, entry.state, entry.chart.get());
    }

    // Counts on, a slice of records at a time, handing each slice's pages to the index, until
    // the report is counted or the count is told to stop.
    void Count() const
    {
        try {
            for (;;) {
                if (m_stop.load())
                    break;
                const bool done = m_counter->CountOn(kCountSlice);
                std::vector<PageState> states;
                std::vector<Checkpoint> checkpoints;
                m_counter->TakeCountedPages(&states, &checkpoints);
                int chartPage = -1;
                std::unique_ptr<LaidOutChart> chart;
                if (done)
                    chart = m_counter->TakeChart(&chartPage);
                m_index.Add(std::move(states), std::move(checkpoints), done, std::move(chart),
                            chartPage);
                if (done) {
                    m_counted = true;
                    break;
                }
                if (m_counter->Starved()) {
                    m_index.Starve();
                    break;
                }
            }
        } catch (...) {
            m_counted = true;
            m_index.Fail(std::current_exception());
        }
        if (!m_atOnce)
            m_counter->ReleaseFonts();
    }

    // Wraps the cells of the chunks of records no one has taken yet, until the count has ended
    // or is told to stop.
    void WrapAheadOfTheCount() const
    {
        try {
            // One memo for the whole run: texts met once are many, and a memo each would hold
            // as many of them again per thread.
            TextWrapper wrapper(m_def.fontFamily, m_def.fontSize, m_wrapMemo);
            const int chunks = int(m_ahead->ready.size());
            const int records = int(m_order.size());
            while (!m_stop.load() && !m_counted.load()) {
                const int chunk = m_ahead->next.fetch_add(1);
                if (chunk >= chunks)
                    break;
                const int end = std::min(records, (chunk + 1) * WrapAhead::kChunk);
                for (int k = chunk * WrapAhead::kChunk; k < end; ++k) {
                    const int lines =
                        m_counter->WrappedLines(m_records->Row(m_order[std::size_t(k)]), wrapper);
                    m_ahead->lines[std::size_t(k)] = lines <= 255 ? std::uint8_t(lines) : 0;
                }
                m_ahead->ready[std::size_t(chunk)].store(true, std::memory_order_release);
            }
        } catch (...) {
            // The count wraps what is left itself.
        }
    }

    // Long reports with wrapped columns have their cells wrapped ahead of the count on other
    // threads, from the record at `position` in the order on (where the count stands).
    void WrapAheadFrom(int position)
    {
        const int helpers = std::min(3, int(std::thread::hardware_concurrency()) / 2 - 1);
        if (helpers <= 0 || !m_counter->CanWrapAhead() ||
            m_order.size() <= std::size_t(position + 4 * WrapAhead::kChunk))
            return;
        m_ahead = std::make_unique<WrapAhead>(int(m_order.size()));
        m_ahead->next = position / WrapAhead::kChunk + 1;
        m_counter->UseWrapAhead(m_ahead.get());
        m_helperCount = helpers;
    }

    // Whether the first pages can be counted before every record is there: nothing on them
    // depends on records after them.
    bool CanCountAsWritten(Counting counting) const
    {
        if (counting != Counting::InBackground || m_def.crossTab.present || m_def.summaryOnly ||
            m_def.chart.kind != ReportChart::Kind::None ||
            (m_def.columns.empty() && !m_def.form.present))
            return false;
        for (const ReportGroup& g : m_def.groups) {
            if (!g.orderBySum.isEmpty())
                return false;
        }
        return true;
    }

    // The records of the source not looked at yet that pass the selection join the order.
    void SelectNewRecords()
    {
        const int count = m_records->Count();
        m_order.reserve(std::size_t(count));
        for (int i = m_looked; i < count; ++i) {
            if (m_selection->SelectsAll() || m_selection->Matches(m_records->Row(i)))
                m_order.push_back(i);
        }
        m_looked = count;
        m_recordCount = int(m_order.size());
    }

    // Every record still to come, brought in now.
    void TakeWholeFeed()
    {
        bool more = true;
        while (more) {
            more = m_feed.write();
            m_feed.read();
        }
        EndFeed();
    }

    // The feed is done with: what it holds (the work table's flag among them) goes now.
    void EndFeed() { std::exchange(m_feed, {}); }

    void Fail(const ReportError& error)
    {
        m_counted = true;
        m_index.Fail(std::make_exception_ptr(error));
    }

    // Has the next records written (while the count goes on) and read (while it is stopped), on
    // this thread, and lets the count go on over them; false once none is to come. A feed that
    // fails, or records that would come before those counted, end the count with the error.
    bool FeedRecords()
    {
        if (!m_feed)
            return false;
        if (m_inFeed)
            return true; // asked again from the events the feed lets through: it goes on
        bool more = false;
        try {
            const Feeding feeding(m_inFeed);
            more = m_feed.write();
            Stop();
            m_feed.read();
            const std::size_t from = m_order.size();
            SelectNewRecords();
            if (!m_keys.empty() && !InSortOrder(*m_records, m_keys, m_order, from)) {
                throw ReportError(QStringLiteral("Report file %1: its lines were not written in "
                                                 "the order it prints them. Run the report "
                                                 "again.")
                                      .arg(m_def.fileName));
            }
        } catch (const ReportError& e) {
            EndFeed();
            Fail(e);
            return false;
        } catch (const std::exception& e) {
            EndFeed();
            Fail(ReportError(QString::fromLocal8Bit(e.what())));
            return false;
        }
        if (!more) {
            EndFeed();
            m_counter->RecordsToCome(false);
            WrapAheadFrom(m_counter->NextRecord());
        }
        m_index.Fed();
        Resume();
        return more;
    }

    // Marks the feed at work, however it ends.
    struct Feeding
    {
        explicit Feeding(bool& on) : m_on(on) { m_on = true; }
        ~Feeding() { m_on = false; }
        Feeding(const Feeding&) = delete;
        Feeding& operator=(const Feeding&) = delete;
        bool& m_on;
    };

    // Starts the background count again where it stopped, unless it runs or has ended.
    void Resume() const
    {
        const std::lock_guard<std::mutex> hold(m_control);
        if (m_index.Done() || (m_count && !m_stop.load()))
            return;
        WaitForJobs();
        m_stop = false;
        m_count = KeptThreads::Start([this] { Count(); });
        for (int h = 0; h < m_helperCount; ++h)
            m_helpers.push_back(KeptThreads::Start([this] { WrapAheadOfTheCount(); }));
    }

    // Waits for the count and its helpers to stop (under m_control).
    void WaitForJobs() const
    {
        if (m_count)
            m_count->Wait();
        m_count.reset();
        for (const auto& helper : m_helpers)
            helper->Wait();
        m_helpers.clear();
    }

    ReportDefinition m_def;
    ReportFormulaValues m_formulas;
    RecordTable m_owned;
    const RecordTable* m_table;
    std::unique_ptr<CalculatedFields> m_calculated;
    std::unique_ptr<ReportRecords> m_records;
    std::unique_ptr<FieldLookup> m_fields;
    RecordOrder m_order;
    std::unique_ptr<CompiledReport> m_compiled; // read by both builders
    std::unique_ptr<Builder> m_builder;         // lays out the pages asked for
    std::mutex m_layingOut;
    std::unique_ptr<Builder> m_counter; // counts; used by one thread at a time
    bool m_atOnce = false;              // counted on the thread that made the pages
    mutable PageIndex m_index;
    mutable std::mutex m_control;                      // starting and stopping the count
    mutable std::shared_ptr<KeptThreads::Job> m_count; // the count, while it runs
    mutable std::atomic<bool> m_stop{false};
    mutable std::atomic<bool> m_counted{false}; // the count has ended (or failed)
    std::shared_ptr<WrapMemo> m_wrapMemo;       // the texts wrapped lately, by every thread
    std::unique_ptr<WrapAhead> m_ahead;         // null when nothing is wrapped ahead
    int m_helperCount = 0;
    mutable std::vector<std::shared_ptr<KeptThreads::Job>> m_helpers; // wrapping ahead
    std::unique_ptr<EnginePages> m_pivot;
    int m_recordCount = 0;
    std::unique_ptr<Conditions> m_conditions;
    std::unique_ptr<RecordSelection> m_selection;
    std::vector<ReportSortField> m_keys;
    ReportRowFeed m_feed;  // records still to come; empty once all are in
    bool m_inFeed = false; // the feed is at work (it may let events through meanwhile)
    int m_looked = 0;      // records of the source looked at by the selection
};

void BackgroundCounts::Add(EnginePages* pages)
{
    const std::lock_guard<std::mutex> hold(Lock());
    static const bool hooked = [] {
        qAddPostRoutine(&BackgroundCounts::StopAll);
        return true;
    }();
    Q_UNUSED(hooked);
    Running().insert(pages);
}

void BackgroundCounts::Remove(EnginePages* pages)
{
    const std::lock_guard<std::mutex> hold(Lock());
    Running().erase(pages);
}

void BackgroundCounts::StopAll()
{
    {
        const std::lock_guard<std::mutex> hold(Lock());
        for (EnginePages* pages : Running())
            pages->Stop();
    }
    KeptThreads::EndAll();
}

std::mutex& BackgroundCounts::Lock()
{
    static std::mutex lock;
    return lock;
}

std::set<EnginePages*>& BackgroundCounts::Running()
{
    static std::set<EnginePages*> running;
    return running;
}

} // namespace

std::optional<ReportSortField>
ParseSortField(const QString& text, const ReportDefinition& definition, const RecordTable& records)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const bool valid = (t.startsWith(u'+') || t.startsWith(u'-')) && t.size() > 3 && t[1] == u'{' &&
                       t.endsWith(u'}');
    if (!valid) {
        throw ReportError(
            QStringLiteral("Report file %1: the sort field \"%2\" cannot be read (it is "
                           "written +{source.Field} or -{source.Field}).")
                .arg(definition.fileName, text));
    }
    const QString inner = t.mid(2, t.size() - 3).trimmed();
    ReportSortField s;
    s.descending = t.startsWith(u'-');
    s.column = FieldLookup(definition, records).Require(inner, QStringLiteral("sort field"));
    return s;
}

std::shared_ptr<const ReportPages> PageReport(const ReportDefinition& definition,
                                              const ReportFormulaValues& formulas,
                                              RecordTable records, const QString& selectionFormula,
                                              const QStringList& sortFields, const QDate& printDate)
{
    return std::make_shared<const ReportPages>(std::make_unique<EnginePages>(
        definition, formulas, nullptr, std::move(records), selectionFormula, sortFields, printDate,
        EnginePages::Counting::InBackground));
}

std::shared_ptr<const ReportPages>
PageReportAsWritten(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                    RecordTable records, ReportRowFeed feed, const QString& selectionFormula,
                    const QStringList& sortFields, const QDate& printDate)
{
    return std::make_shared<const ReportPages>(std::make_unique<EnginePages>(
        definition, formulas, nullptr, std::move(records), selectionFormula, sortFields, printDate,
        EnginePages::Counting::InBackground, std::move(feed)));
}

LaidOutReport LayOutReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                           const RecordTable& source, const QString& selectionFormula,
                           const QStringList& sortFields, const QDate& printDate)
{
    EnginePages pages(definition, formulas, &source, RecordTable(), selectionFormula, sortFields,
                      printDate, EnginePages::Counting::AtOnce);
    LaidOutReport out = pages.Frame();
    const int count = pages.PageCount();
    out.pages.reserve(std::size_t(count));
    for (int p = 0; p < count; ++p)
        out.pages.push_back(pages.Page(p));
    return out;
}
