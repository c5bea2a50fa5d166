/*
 * Prepares a report definition for layout and reads cell values as numbers. The CompiledReport
 * constructor turns field and column names into numbers, compiles texts and conditions, and then
 * measures the page, throwing ReportError if no room is left for a body. Its steps build on each
 * other: groups and columns come first, then the stacks of columns that share a place, then the
 * choice of columns to sum, and last the heights that give the body its top and bottom. ToNumber
 * stands apart and gives 0 for a value that isn't a number.
 */
#include "platform/report/ReportCompiled.h"

#include "platform/report/FieldValue.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportWrap.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <optional>

namespace ReportRun {

namespace {

// Whether a letter may stand in a text that reads as a number: digits, a point, an exponent, a
// sign, or a letter of "inf" or "nan".
bool MayStandInNumber(char16_t c)
{
    if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+')
        return true;
    // Setting bit 0x20 turns 'E' (0x45) into 'e' (0x65); letters beyond ASCII keep their higher
    // bits and match no case.
    switch (c | 0x20) { // either case
    case u'e':
    case u'i':
    case u'n':
    case u'f':
    case u'a':
        return true;
    default:
        return false;
    }
}

// A plain decimal ("1234", "-12.50"), read as the full parse reads it: its digits make one whole
// number and its decimals one power of ten, both exact in a double while there are at most 15
// digits, and the one division rounds to the nearest double as the parse does. nullopt for any
// other text (the full parse then reads it).
std::optional<double> PlainDecimal(QStringView text)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;
    qsizetype i = 0;
    // front() needs a text that isn't empty; ToNumber has already returned for an empty one.
    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+')
        ++i;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = -1; // -1: no point yet
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            // Leading zeros count too, so a text of 16 digits goes to the full parse even if its
            // value is small.
            if (++digits > kMostDigits)
                return std::nullopt;
            whole = whole * 10 + (c - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // A sign or a point alone has no digits and is left to the full parse.
    if (digits == 0)
        return std::nullopt;
    // For "-12.50" whole is 1250 and decimals is 2, so 1250 / 100 gives 12.5 and the sign makes it
    // -12.5.
    double value = double(whole);
    if (decimals > 0)
        value /= kTens[decimals];
    return negative ? -value : value;
}

} // namespace

// Gives the number a cell counts for in sums; null, dates, times and texts that are no number are
// 0. The tests run from cheap to costly, so the common types are settled before any text is
// parsed.
double ToNumber(const QVariant& v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    // The numbers a record holds, read where they stand (every cell of every line is read so).
    case QMetaType::Double:
        // The cast is valid only because typeId has just matched this type; each case below must
        // keep to its own pair.
        return *static_cast<const double*>(v.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    default:
        break;
    }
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
        // The letters i and n let "inf" and "nan" through to the parse.
        const bool mayBeNumber = (first >= u'0' && first <= u'9') || first == u'+' ||
                                 first == u'-' || first == u'.' || first == u'i' || first == u'I' ||
                                 first == u'n' || first == u'N';
        if (!mayBeNumber)
            return 0;
        // A sign stands first or opens an exponent: a date kept as text ("2011-04-12") is no
        // number, and is known as none without being parsed. So is a text with a letter no
        // number is written with (a bill's details after its number: "12 Being goods sold").
        for (qsizetype i = 1; i < text.size(); ++i) {
            // "1e-5" passes, as its minus follows the e; in "2011-04-12" the minus at index 4
            // follows a digit and ends the check.
            const char16_t c = text[i].unicode();
            if ((c == u'-' || c == u'+') && text[i - 1] != u'e' && text[i - 1] != u'E')
                return 0;
            if (!MayStandInNumber(c))
                return 0;
        }
        if (const std::optional<double> plain = PlainDecimal(text))
            return *plain;
        // Left for the full parse are exponents, more than 15 digits, inf and nan, and malformed
        // texts such as "1.2.3", for which ok is false and the result 0.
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
        // Cells go in column order; the stable sort keeps two texts of the same column as they
        // were written.
        std::stable_sort(l.cells.begin(), l.cells.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        out.push_back(std::move(l));
    }
    return out;
}

// Of an element's text only the left part and the condition are compiled.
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

// The most lines a caption that isn't a name may wrap to; beyond that it stays on one line.
constexpr int kCaptionLines = 3;
// The records a page line that prints a field is fitted to: a challan's lines, with room to spare.
constexpr int kPageLineRecords = 2000;

// The records are used only to fit the page header and footer lines; no row is laid out here.
CompiledReport::CompiledReport(const ReportDefinition& definition,
                               const ReportFormulaValues& formulas, const FieldLookup& fields,
                               const QDate& printed, const ReportRecords& records)
    : def(definition)
{
    const Conditions conditions(fields, formulas);
    // The C locale keeps any month or day names in English whatever the machine's language. The
    // date must be set before FitPageLines, which renders with it.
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
    suppressReportHeader = conditions.Compile(sup.reportHeader, QStringLiteral("report header"));
    suppressReportFooter = conditions.Compile(sup.reportFooter, QStringLiteral("report footer"));
    suppressCaptions = conditions.Compile(sup.columnCaptions, QStringLiteral("column captions"));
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
    // x moves on only for columns with a place of their own. With a margin of 20, widths 50, 60
    // and 40 and the third column under the second, columnX becomes 20, 70, 70 and stackOf 0, 1,
    // 1.
    double x = def.marginLeft;
    for (size_t c = 0; c < def.columns.size(); ++c) {
        const ReportColumn& col = def.columns[c];
        const QString where = QStringLiteral("column %1").arg(col.name);
        // A column under another takes its place: the first column of its stack's.
        const int host = col.under.isEmpty() ? -1 : ColumnByName(def, col.under);
        // The host must come earlier, because its stackOf and columnX are read just below.
        if (!col.under.isEmpty() && (host < 0 || host >= int(c)))
            throw ReportError(QStringLiteral("Report file %1: no column named %2 before %3.")
                                  .arg(def.fileName, col.under, where));
        // Taking the host's own stack, not the host itself, makes a chain of columns under one
        // another a single stack.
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
        // A condition that reads fields is kept to be judged on each record; a constant one is
        // settled above and leaves null here.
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
            // The loop doesn't stop at a match, so if several groups are on this field the
            // innermost one is taken.
            if (!col.running.resetGroup.isEmpty()) {
                for (std::size_t g = 0; g < def.groups.size(); ++g)
                    if (def.groups[g].field.compare(col.running.resetGroup, Qt::CaseInsensitive) ==
                        0)
                        r.resetLevel = int(g);
                if (r.resetLevel < 0)
                    throw ReportError(QStringLiteral("Report file %1: no group of %2 to reset %3.")
                                          .arg(def.fileName, col.running.resetGroup, where));
            }
        }
        running.push_back(r);
        zeroText.push_back(FormatReportValue(0.0, col.format));
        if (col.total)
            hasTotals = true;
    }
    // inStack is filled only for a report with stacks, so code that reads it must test stacked
    // first, as WrapCaptions does.
    if (stacked) {
        // Counts the columns of each stack under its first column. For stackOf 0, 1, 1 the counts
        // are 1, 2, 0, so column 0 is not in a stack and columns 1 and 2 are.
        std::vector<int> members(def.columns.size(), 0);
        for (const int top : stackOf)
            ++members[std::size_t(top)];
        for (const int top : stackOf)
            inStack.push_back(members[std::size_t(top)] > 1);
        // The groups were compiled before the columns, so their rows of sums can be counted only
        // now.
        for (GroupLines& g : groups)
            g.sumRows = StackRows(g.sumColumns);
        std::vector<int> totals;
        for (size_t i = 0; i < def.columns.size(); ++i)
            if (def.columns[i].total)
                totals.push_back(int(i));
        totalRows = StackRows(totals);
        // This local hides the member of the same name: 0 for an empty caption, 1 for any other.
        // No cells are passed to StackCells, as lineHeight isn't set yet and only the count of
        // rows is wanted.
        std::vector<int> captions(def.columns.size(), 0);
        for (size_t i = 0; i < def.columns.size(); ++i)
            captions[i] = def.columns[i].caption.isEmpty() ? 0 : 1;
        captionRows = StackCells(captions, nullptr);
    }
    // A report not read from a file, a form, or any {Sum()} or {Avg()} in its texts sums every
    // column; else the columns of the totals line and of the groups' sums are summed.
    const bool everySum = def.texts.isEmpty() || def.form.present ||
                          def.texts.contains(QLatin1String("sum(")) ||
                          def.texts.contains(QLatin1String("avg("));
    // The flag for all columns goes in first and the loops below only add to it. The searches
    // above are for lower-case letters, so def.texts has to hold the texts in lower case.
    columnSummed.assign(def.columns.size(), everySum);
    for (std::size_t c = 0; c < def.columns.size(); ++c)
        columnSummed[c] = columnSummed[c] || def.columns[c].total;
    for (const GroupLines& g : groups)
        for (const int c : g.sumColumns)
            if (c >= 0)
                columnSummed[std::size_t(c)] = true;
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
    // A form with a detailBottom has a fixed band for its body; otherwise the body is what the
    // margins, page header and footer leave.
    const bool band = def.form.present && def.form.detailBottom > 0;
    captionsY = band ? def.form.detailTop : def.marginTop + headerHeight;
    if (hasCaptions && !band)
        WrapCaptions();
    // The captions need room for both the wrapped ones and the tallest stack: 2 wrapped lines
    // beside a stack of 3 make 3.
    if (hasCaptions)
        captionLines = std::max(captionLines, captionRows);
    bodyTop = captionsY + (hasCaptions ? CaptionsHeight() + kRuleHeight : 0);
    bodyBottom = band ? def.form.detailBottom : def.pageHeight - def.marginBottom - footerHeight;
    // At least two lines must fit: with a line height of 12, a body from 100 to 120 is refused, as
    // 20 is less than 24.
    if (bodyBottom - bodyTop < 2 * lineHeight) {
        throw ReportError(QStringLiteral("Report file %1: the page header and footer leave no room "
                                         "for the report.")
                              .arg(def.fileName));
    }
    body = !def.columns.empty() || def.form.present;
    if (def.chart.kind != ReportChart::Kind::None) {
        chartDate = fields.Require(def.chart.dateField, QStringLiteral("chart"));
        chartValue = fields.Require(def.chart.valueField, QStringLiteral("chart"));
    }
}

// Collects the texts each page line may print and has FitPageLine share the printable width among
// left, center and right. Rules, empty lines, lines with cells and lines that read totals are
// passed over, and their rooms stay as they were.
void CompiledReport::FitPageLines(std::vector<CompiledLine>& lines,
                                  const ReportRecords& records) const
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
        // The widest page number stands in for the real ones, so the rooms don't depend on which
        // page is printed.
        c.page = c.pages = kWidestPageNumber;
        std::vector<PageLineTexts> samples;
        QSet<QString> seen;
        auto sample = [&] {
            PageLineTexts made;
            for (std::size_t i = 0; i < made.size(); ++i)
                made[i] = texts[i]->Render(c);
            // Joined with line breaks, so that the same letters split differently over the three
            // texts stay different samples; equal ones are kept once.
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
            // row is gone once its turn of the loop ends, so the pointer to it must not be left
            // behind.
            c.record = nullptr;
        }
        // Without fields to read, or without records, one sample is rendered with no record.
        if (samples.empty())
            sample();
        const double points = l.source.fontSize > 0 ? l.source.fontSize : def.fontSize;
        l.rooms = FitPageLine(samples, def.PrintableWidth(), def.fontFamily, points, l.source.bold);
    }
}

// Breaks captions over lines and raises captionLines to the most that one takes. A column whose
// caption isn't wrapped keeps empty entries in captionText and captionWrapped.
void CompiledReport::WrapCaptions()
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
        // WrapText isn't told that the text is bold, so the room less the padding is divided by
        // kBoldWidth first.
        const double room = (def.columns[i].width - 2 * kCellPadding) / kBoldWidth;
        const bool name = def.columns[i].nameCaption;
        if (text.isEmpty() || room <= 0 || (!name && !text.contains(u' ')))
            continue;
        // "Opening" and "Balance" join back to the caption "Opening Balance" and are taken;
        // "Descrip" and "tion" would join to "Descrip tion", which differs from the caption, and
        // are dropped unless it is a name.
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

// Returns the lines of the tallest stack, at least 1, and places the cells if they are given, one
// per column. For a stack with 1, 0 and 2 lines the tops are at 0, 1 and 1 lines and the result is
// 3: an empty cell is still one line high but pushes nothing down.
int CompiledReport::StackCells(const std::vector<int>& lines, std::vector<LaidOutCell>* cells) const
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

// Counts the rows a line of sums needs: the most of the given columns that fall in one stack.
// Columns 1 and 2 in one stack, with column 0 alone, give 2; if none is in a stack it stays 1.
int CompiledReport::StackRows(const std::vector<int>& columns) const
{
    std::vector<int> count(def.columns.size(), 0);
    int most = 1;
    for (const int c : columns)
        if (inStack[std::size_t(c)])
            most = std::max(most, ++count[std::size_t(stackOf[std::size_t(c)])]);
    return most;
}

} // namespace ReportRun
