#include "platform/report/ReportEngine.h"

#include "platform/report/FieldValue.h"
#include "platform/report/RecordSelection.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormat.h"

#include <QLocale>
#include <algorithm>
#include <map>

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kRuleHeight = 1.6; // mm

double LineHeight(double points)
{
    return points * kMmPerPoint * 1.45;
}

// Finds the fields of the record source for one report file, and names the file when one is
// missing.
class FieldLookup
{
public:
    FieldLookup(const ReportDefinition& def, const RecordTable& records)
        : m_def(def), m_records(records)
    {
    }

    // A {table.Field} reference: the table must be the report's record source.
    int Resolve(const QString& table, const QString& field) const
    {
        if (!table.isEmpty() && table.compare(m_def.source, Qt::CaseInsensitive) != 0 &&
            table.compare(m_records.sourceName, Qt::CaseInsensitive) != 0)
            return -1;
        return m_records.FieldIndex(field);
    }

    int Require(const QString& field, const QString& where) const
    {
        const int dot = field.indexOf(u'.');
        const int index =
            dot < 0 ? Resolve(QString(), field) : Resolve(field.left(dot), field.mid(dot + 1));
        if (index < 0) {
            throw ReportError(
                QStringLiteral("Report file %1: the field %2 (%3) is not in the record "
                               "source %4.")
                    .arg(m_def.fileName, field, where, m_def.source));
        }
        return index;
    }

    const ReportDefinition& Definition() const { return m_def; }

private:
    const ReportDefinition& m_def;
    const RecordTable& m_records;
};

int ColumnByName(const ReportDefinition& def, const QString& name)
{
    for (size_t i = 0; i < def.columns.size(); ++i) {
        if (def.columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// A line template compiled once: literal text and the values it shows.
class Template
{
public:
    struct Context
    {
        const QVariantList* record = nullptr;
        const std::vector<double>* sums = nullptr;
        int count = 0;
        int page = 0;
        int pages = 0;
        QString printDate;
    };

    static Template Compile(const QString& text, const FieldLookup& fields,
                            const ReportFormulaValues& formulas, const QString& where)
    {
        const ReportDefinition& def = fields.Definition();
        Template t;
        int i = 0;
        QString literal;
        while (i < text.size()) {
            const int open = text.indexOf(u'{', i);
            const int close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
            if (open < 0 || close < 0) {
                literal += text.mid(i);
                break;
            }
            literal += text.mid(i, open - i);
            const QString inner = text.mid(open + 1, close - open - 1).trimmed();
            i = close + 1;
            Part part;
            const QString lower = inner.toLower();
            if (inner.startsWith(u'@')) {
                const auto value = formulas.Value(inner.mid(1).trimmed());
                if (!value) {
                    throw ReportError(QStringLiteral("Report file %1: unknown formula {%2} in %3.")
                                          .arg(def.fileName, inner, where));
                }
                literal += *value;
                continue;
            } else if (lower == u"page") {
                part.kind = Part::Page;
            } else if (lower == u"pages") {
                part.kind = Part::Pages;
            } else if (lower == u"printdate") {
                part.kind = Part::PrintDate;
            } else if (lower == u"count") {
                part.kind = Part::Count;
            } else if (lower.startsWith(u"sum(") && lower.endsWith(u')')) {
                const QString name = inner.mid(4, inner.size() - 5).trimmed();
                part.kind = Part::Sum;
                part.index = ColumnByName(def, name);
                if (part.index < 0) {
                    throw ReportError(
                        QStringLiteral("Report file %1: no column named %2 for {%3} in "
                                       "%4.")
                            .arg(def.fileName, name, inner, where));
                }
                part.format = def.columns[part.index].format;
            } else {
                const int colon = inner.indexOf(u':');
                const QString field = colon < 0 ? inner : inner.left(colon).trimmed();
                part.kind = Part::Field;
                part.index = fields.Require(field, where);
                if (colon >= 0) {
                    part.format = inner.mid(colon + 1).trimmed();
                } else {
                    const QString bare = field.mid(field.indexOf(u'.') + 1);
                    for (const auto& c : def.columns) {
                        if (c.field.compare(bare, Qt::CaseInsensitive) == 0) {
                            part.format = c.format;
                            break;
                        }
                    }
                }
            }
            if (!literal.isEmpty()) {
                t.m_parts.push_back({Part::Literal, literal, -1, {}});
                literal.clear();
            }
            if (part.kind == Part::Page || part.kind == Part::Pages)
                t.m_pageDependent = true;
            t.m_parts.push_back(part);
        }
        if (!literal.isEmpty())
            t.m_parts.push_back({Part::Literal, literal, -1, {}});
        return t;
    }

    QString Render(const Context& c) const
    {
        QString out;
        for (const Part& p : m_parts) {
            switch (p.kind) {
            case Part::Literal:
                out += p.text;
                break;
            case Part::Field:
                if (c.record && p.index < c.record->size())
                    out += FormatReportValue(c.record->at(p.index), p.format);
                break;
            case Part::Sum:
                if (c.sums)
                    out += FormatReportValue((*c.sums)[p.index], p.format);
                break;
            case Part::Count:
                out += QString::number(c.count);
                break;
            case Part::Page:
                out += QString::number(c.page);
                break;
            case Part::Pages:
                out += QString::number(c.pages);
                break;
            case Part::PrintDate:
                out += c.printDate;
                break;
            }
        }
        return out;
    }

    bool IsEmpty() const { return m_parts.empty(); }

private:
    struct Part
    {
        enum Kind
        {
            Literal,
            Field,
            Sum,
            Count,
            Page,
            Pages,
            PrintDate
        };
        Kind kind = Literal;
        QString text;
        int index = -1;
        QString format;
    };
    std::vector<Part> m_parts;
    bool m_pageDependent = false;
};

struct CompiledLine
{
    ReportTextLine source;
    Template left, center, right;
};

std::vector<CompiledLine> CompileLines(const std::vector<ReportTextLine>& lines,
                                       const FieldLookup& fields,
                                       const ReportFormulaValues& formulas, const QString& where)
{
    std::vector<CompiledLine> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString at = QStringLiteral("%1 line %2").arg(where).arg(i + 1);
        out.push_back({lines[i], Template::Compile(lines[i].left, fields, formulas, at),
                       Template::Compile(lines[i].center, fields, formulas, at),
                       Template::Compile(lines[i].right, fields, formulas, at)});
    }
    return out;
}

double ToNumber(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (IsNumericValue(v))
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

struct RunningColumn
{
    int add = -1, subtract = -1, start = -1;
    bool resetPerGroup = true;
    double value = 0;
};

class Builder
{
public:
    Builder(const ReportDefinition& def, const ReportFormulaValues& formulas,
            const FieldLookup& fields, const QDate& printDate)
        : m_def(def), m_fields(fields)
    {
        m_printDate = QLocale::c().toString(printDate, ReportShortDateFormat());
        m_header = CompileLines(def.pageHeader, fields, formulas, QStringLiteral("page header"));
        m_footer = CompileLines(def.pageFooter, fields, formulas, QStringLiteral("page footer"));
        for (size_t g = 0; g < def.groups.size(); ++g) {
            const QString where = QStringLiteral("group %1").arg(g + 1);
            GroupState s;
            s.column = fields.Require(def.groups[g].field, where);
            s.header = CompileLines(def.groups[g].header, fields, formulas,
                                    where + QStringLiteral(" header"));
            s.footer = CompileLines(def.groups[g].footer, fields, formulas,
                                    where + QStringLiteral(" footer"));
            s.sumCaption = Template::Compile(def.groups[g].sumCaption, fields, formulas,
                                             where + QStringLiteral(" sums"));
            for (const QString& name : def.groups[g].sums)
                s.sumColumns.push_back(ColumnByName(def, name));
            m_groups.push_back(std::move(s));
        }
        double x = def.marginLeft;
        for (size_t c = 0; c < def.columns.size(); ++c) {
            const ReportColumn& col = def.columns[c];
            const QString where = QStringLiteral("column %1").arg(col.name);
            m_columnX.push_back(x);
            x += col.width;
            m_columnField.push_back(col.field.isEmpty() ? -1 : fields.Require(col.field, where));
            RunningColumn r;
            if (col.hasRunning) {
                if (!col.running.add.isEmpty())
                    r.add = fields.Require(col.running.add, where);
                if (!col.running.subtract.isEmpty())
                    r.subtract = fields.Require(col.running.subtract, where);
                if (!col.running.start.isEmpty())
                    r.start = fields.Require(col.running.start, where);
                r.resetPerGroup = col.running.resetPerGroup;
            }
            m_running.push_back(r);
            if (col.total)
                m_hasTotals = true;
        }
        m_lineHeight = LineHeight(def.fontSize);
        double headerHeight = 0;
        for (const auto& l : m_header)
            headerHeight += Height(l.source);
        if (def.columnCaptions && !def.columns.empty())
            headerHeight += m_lineHeight + kRuleHeight;
        double footerHeight = 0;
        for (const auto& l : m_footer)
            footerHeight += Height(l.source);
        m_bodyTop = def.marginTop + headerHeight;
        m_bodyBottom = def.pageHeight - def.marginBottom - footerHeight;
        if (m_bodyBottom - m_bodyTop < 2 * m_lineHeight) {
            throw ReportError(
                QStringLiteral("Report file %1: the page header and footer leave no room "
                               "for the report.")
                    .arg(def.fileName));
        }
        m_reportSums.assign(def.columns.size(), 0);
        NewPage();
    }

    void Run(const RecordTable& records, const std::vector<int>& order)
    {
        const int levels = int(m_groups.size());
        const QVariantList* previous = nullptr;
        for (int index : order) {
            const QVariantList& record = records.rows[index];
            int changed = levels; // first level whose value changed
            if (!previous) {
                changed = 0;
            } else {
                for (int g = 0; g < levels; ++g) {
                    if (CompareForSort(FieldAt(record, m_groups[g].column),
                                       FieldAt(*previous, m_groups[g].column)) != 0) {
                        changed = g;
                        break;
                    }
                }
            }
            if (previous) {
                for (int g = levels - 1; g >= changed; --g)
                    CloseGroup(g);
            }
            for (int g = changed; g < levels; ++g)
                OpenGroup(g, record, previous != nullptr);
            if (previous == nullptr || changed < levels)
                ResetRunning(record, levels > 0);
            Detail(record);
            previous = &record;
        }
        if (previous) {
            for (int g = levels - 1; g >= 0; --g)
                CloseGroup(g);
        }
        if (m_hasTotals)
            Totals();
    }

    void Chart(const RecordTable& records, const std::vector<int>& order)
    {
        const ReportChart& chart = m_def.chart;
        if (chart.kind == ReportChart::Kind::None)
            return;
        const int dateColumn = m_fields.Require(chart.dateField, QStringLiteral("chart"));
        const int valueColumn = m_fields.Require(chart.valueField, QStringLiteral("chart"));
        std::map<QDate, double> months;
        for (int index : order) {
            const QVariantList& record = records.rows[index];
            const auto date = ValueAsDate(FieldAt(record, dateColumn));
            if (!date)
                continue;
            months[QDate(date->year(), date->month(), 1)] += ToNumber(FieldAt(record, valueColumn));
        }
        if (!m_def.columns.empty() && m_pageHasBody)
            NewPage();
        LaidOutChart laid;
        laid.kind = chart.kind;
        laid.title = chart.title;
        const double height = std::min(140.0, m_bodyBottom - m_y - m_lineHeight);
        laid.area = QRectF(m_def.marginLeft, m_y + m_lineHeight, m_def.PrintableWidth(), height);
        double total = 0;
        for (const auto& [month, value] : months) {
            laid.maxValue = std::max(laid.maxValue, value);
            total += std::max(0.0, value);
        }
        const int n = int(months.size());
        const double slot = n ? laid.area.width() / n : 0;
        const double plotTop = laid.area.top() + m_lineHeight;
        const double plotBottom = laid.area.bottom() - 2 * m_lineHeight; // room for the labels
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
        m_page->charts.push_back(laid);
        m_y = laid.area.bottom();
        m_pageHasBody = true;
    }

    LaidOutReport Finish(int recordCount)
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
        const int pages = int(m_pages.size());
        for (int p = 0; p < pages; ++p) {
            LaidOutPage& page = m_pages[p];
            std::vector<LaidOutLine> lines;
            lines.reserve(page.lines.size() + m_header.size() + m_footer.size() + 2);
            Template::Context c;
            c.page = p + 1;
            c.pages = pages;
            c.printDate = m_printDate;
            double y = m_def.marginTop;
            for (const auto& l : m_header)
                lines.push_back(TextLine(ReportLineKind::PageHeader, l, c, &y));
            if (m_def.columnCaptions && !m_def.columns.empty()) {
                LaidOutLine captions = Line(ReportLineKind::ColumnCaptions, m_lineHeight);
                captions.bold = true;
                captions.y = y;
                for (size_t i = 0; i < m_def.columns.size(); ++i) {
                    const ReportColumn& col = m_def.columns[i];
                    captions.cells.push_back({col.caption, m_columnX[i], col.width, col.align});
                }
                y += m_lineHeight;
                lines.push_back(std::move(captions));
                LaidOutLine rule = Line(ReportLineKind::ColumnCaptions, kRuleHeight);
                rule.rule = true;
                rule.y = y;
                lines.push_back(std::move(rule));
            }
            for (auto& l : page.lines)
                lines.push_back(std::move(l));
            double footerHeight = 0;
            for (const auto& l : m_footer)
                footerHeight += Height(l.source);
            double fy = m_def.pageHeight - m_def.marginBottom - footerHeight;
            for (const auto& l : m_footer)
                lines.push_back(TextLine(ReportLineKind::PageFooter, l, c, &fy));
            page.lines = std::move(lines);
        }
        out.pages = std::move(m_pages);
        return out;
    }

private:
    struct GroupState
    {
        int column = -1;
        std::vector<CompiledLine> header, footer;
        Template sumCaption;
        std::vector<int> sumColumns;
        std::vector<double> sums;
        int count = 0;
        QVariantList first; // the group's first record, for its header and footer texts
    };

    double Height(const ReportTextLine& l) const
    {
        return l.rule ? kRuleHeight : LineHeight(l.fontSize > 0 ? l.fontSize : m_def.fontSize);
    }

    LaidOutLine Line(ReportLineKind kind, double height) const
    {
        LaidOutLine l;
        l.kind = kind;
        l.height = height;
        l.fontSize = m_def.fontSize;
        return l;
    }

    LaidOutLine TextLine(ReportLineKind kind, const CompiledLine& l, const Template::Context& c,
                         double* y) const
    {
        LaidOutLine out = Line(kind, Height(l.source));
        out.bold = l.source.bold;
        out.rule = l.source.rule;
        if (l.source.fontSize > 0)
            out.fontSize = l.source.fontSize;
        out.y = *y;
        *y += out.height;
        if (!out.rule) {
            const double x = m_def.marginLeft;
            const double w = m_def.PrintableWidth();
            if (!l.left.IsEmpty())
                out.cells.push_back({l.left.Render(c), x, w, ReportAlign::Left});
            if (!l.center.IsEmpty())
                out.cells.push_back({l.center.Render(c), x, w, ReportAlign::Center});
            if (!l.right.IsEmpty())
                out.cells.push_back({l.right.Render(c), x, w, ReportAlign::Right});
        }
        return out;
    }

    void NewPage()
    {
        m_pages.emplace_back();
        m_page = &m_pages.back();
        m_page->lines.reserve(64);
        m_y = m_bodyTop;
        m_pageHasBody = false;
    }

    void Add(LaidOutLine line)
    {
        if (m_y + line.height > m_bodyBottom + 1e-6 && m_pageHasBody)
            NewPage();
        line.y = m_y;
        m_y += line.height;
        m_page->lines.push_back(std::move(line));
        m_pageHasBody = true;
    }

    void AddLines(ReportLineKind kind, const std::vector<CompiledLine>& lines,
                  const Template::Context& c)
    {
        for (const auto& l : lines) {
            double y = 0;
            Add(TextLine(kind, l, c, &y));
        }
    }

    void OpenGroup(int g, const QVariantList& record, bool notFirst)
    {
        GroupState& s = m_groups[g];
        if (m_def.groups[g].newPage && notFirst && m_pageHasBody)
            NewPage();
        s.first = record;
        s.sums.assign(m_def.columns.size(), 0);
        s.count = 0;
        Template::Context c;
        c.record = &s.first;
        c.printDate = m_printDate;
        AddLines(ReportLineKind::GroupHeader, s.header, c);
    }

    void CloseGroup(int g)
    {
        GroupState& s = m_groups[g];
        Template::Context c;
        c.record = &s.first;
        c.sums = &s.sums;
        c.count = s.count;
        c.printDate = m_printDate;
        if (!s.sumColumns.empty() || !s.sumCaption.IsEmpty()) {
            LaidOutLine line = Line(ReportLineKind::GroupFooter, m_lineHeight);
            line.bold = true;
            double captionEnd = m_def.marginLeft + m_def.PrintableWidth();
            for (int col : s.sumColumns)
                captionEnd = std::min(captionEnd, m_columnX[col]);
            line.cells.push_back({s.sumCaption.Render(c), m_def.marginLeft,
                                  captionEnd - m_def.marginLeft, ReportAlign::Left});
            for (int col : s.sumColumns) {
                const ReportColumn& column = m_def.columns[col];
                line.cells.push_back({FormatReportValue(s.sums[col], column.format), m_columnX[col],
                                      column.width, column.align});
            }
            Add(std::move(line));
        }
        AddLines(ReportLineKind::GroupFooter, s.footer, c);
    }

    void ResetRunning(const QVariantList& record, bool groupChanged)
    {
        for (RunningColumn& r : m_running) {
            if (m_firstRecord || (r.resetPerGroup && groupChanged))
                r.value = r.start >= 0 ? ToNumber(FieldAt(record, r.start)) : 0;
        }
        m_firstRecord = false;
    }

    void Detail(const QVariantList& record)
    {
        LaidOutLine line = Line(ReportLineKind::Detail, m_lineHeight);
        line.cells.reserve(m_def.columns.size());
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn& col = m_def.columns[i];
            QVariant value;
            if (col.hasRunning) {
                RunningColumn& r = m_running[i];
                if (r.add >= 0)
                    r.value += ToNumber(FieldAt(record, r.add));
                if (r.subtract >= 0)
                    r.value -= ToNumber(FieldAt(record, r.subtract));
                value = r.value;
            } else {
                value = FieldAt(record, m_columnField[i]);
            }
            const double number = ToNumber(value);
            for (GroupState& s : m_groups)
                s.sums[i] += number;
            m_reportSums[i] += number;
            QString text = FormatReportValue(value, col.format);
            if (col.suppressIfZero && !value.isNull() && ToNumber(text) == 0 &&
                (IsNumericValue(value) || !text.isEmpty()))
                text.clear();
            line.cells.push_back({std::move(text), m_columnX[i], col.width, col.align});
        }
        for (GroupState& s : m_groups)
            ++s.count;
        Add(std::move(line));
    }

    void Totals()
    {
        LaidOutLine rule = Line(ReportLineKind::ReportTotals, kRuleHeight);
        rule.rule = true;
        Add(std::move(rule));
        LaidOutLine line = Line(ReportLineKind::ReportTotals, m_lineHeight);
        line.bold = true;
        double captionEnd = m_def.marginLeft + m_def.PrintableWidth();
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            if (m_def.columns[i].total)
                captionEnd = std::min(captionEnd, m_columnX[i]);
        }
        line.cells.push_back({m_def.totalsCaption, m_def.marginLeft, captionEnd - m_def.marginLeft,
                              ReportAlign::Left});
        for (size_t i = 0; i < m_def.columns.size(); ++i) {
            const ReportColumn& col = m_def.columns[i];
            if (col.total)
                line.cells.push_back({FormatReportValue(m_reportSums[i], col.format), m_columnX[i],
                                      col.width, col.align});
        }
        Add(std::move(line));
    }

    const ReportDefinition& m_def;
    const FieldLookup& m_fields;
    QString m_printDate;
    std::vector<CompiledLine> m_header, m_footer;
    std::vector<GroupState> m_groups;
    std::vector<double> m_columnX;
    std::vector<int> m_columnField;
    std::vector<RunningColumn> m_running;
    std::vector<double> m_reportSums;
    bool m_hasTotals = false;
    bool m_firstRecord = true;
    double m_lineHeight = 4;
    double m_bodyTop = 0, m_bodyBottom = 0;
    std::vector<LaidOutPage> m_pages;
    LaidOutPage* m_page = nullptr;
    double m_y = 0;
    bool m_pageHasBody = false;
};

// A sort key of one record, made once so that the sort compares plain numbers and case-folded
// texts: the same order as CompareForSort.
struct SortCell
{
    int kind = 0; // 0 null, 1 number, 2 text
    double number = 0;
    QString folded;
};

SortCell MakeSortCell(const QVariant& v)
{
    SortCell c;
    if (v.isNull())
        return c;
    if (IsNumericValue(v)) {
        c.kind = 1;
        c.number = v.toDouble();
        return c;
    }
    c.kind = 2;
    c.folded = v.toString().toCaseFolded();
    return c;
}

int CompareSortCells(const SortCell& x, const SortCell& y)
{
    if (x.kind == 0 || y.kind == 0)
        return x.kind == y.kind ? 0 : (x.kind == 0 ? -1 : 1);
    if (x.kind == 1 && y.kind == 1)
        return x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
    const QString a = x.kind == 1 ? QString::number(x.number, 'g', 15) : x.folded;
    const QString b = y.kind == 1 ? QString::number(y.number, 'g', 15) : y.folded;
    return a.compare(b);
}

void SortRecords(const RecordTable& records, const std::vector<ReportSortField>& keys,
                 std::vector<int>& order)
{
    const size_t n = order.size();
    std::vector<std::vector<SortCell>> cells(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        cells[k].reserve(n);
        for (int index : order)
            cells[k].push_back(MakeSortCell(FieldAt(records.rows[index], keys[k].column)));
    }
    std::vector<int> positions(n);
    for (size_t i = 0; i < n; ++i)
        positions[i] = int(i);
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const int c = CompareSortCells(cells[k][a], cells[k][b]);
            if (c != 0)
                return keys[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<int> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = order[positions[i]];
    order = std::move(sorted);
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

LaidOutReport LayOutReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                           const RecordTable& records, const QString& selectionFormula,
                           const QStringList& sortFields, const QDate& printDate)
{
    ReadReportShortDateFormat();
    const FieldLookup fields(definition, records);
    const RecordSelection selection(
        selectionFormula,
        [&](const QString& table, const QString& field) { return fields.Resolve(table, field); },
        [&](const QString& name) { return formulas.Value(name); });

    std::vector<ReportSortField> keys;
    for (const ReportGroup& g : definition.groups)
        keys.push_back({fields.Require(g.field, QStringLiteral("group")), false});
    for (const QString& s : sortFields) {
        if (const auto key = ParseSortField(s, definition, records))
            keys.push_back(*key);
    }

    Builder builder(definition, formulas, fields, printDate);

    std::vector<int> order;
    order.reserve(records.rows.size());
    for (int i = 0; i < int(records.rows.size()); ++i) {
        if (selection.Matches(records.rows[i]))
            order.push_back(i);
    }
    if (!keys.empty())
        SortRecords(records, keys, order);
    if (!definition.columns.empty())
        builder.Run(records, order);
    builder.Chart(records, order);
    return builder.Finish(int(order.size()));
}
