// The builder's drawing: a page laid out again with its header, captions, form items and
// footer, the text lines and their wrapping, and the chart.
#include "platform/report/ReportBuilder.h"

#include "platform/report/FieldValue.h"

#include <QLocale>
#include <algorithm>
#include <map>

namespace ReportRun {

// Replays the layout to collect the body lines of page `p`, then builds the page around them:
// header, captions, form items, body, footer and chart, in that order. It overwrites the builder's
// running state, so each call has to start from its own checkpoint.
LaidOutPage Builder::Page(int p, const Checkpoint& checkpoint, const PageState& state,
                          const LaidOutChart* chart)
{
    m_state = checkpoint.state;
    // The checkpoint names records by index, so the rows behind it are read again before the
    // replay compares groups or closes them; an index of -1 gives an empty row.
    m_previousRow = Record(m_state.previous);
    for (std::size_t g = 0; g < m_c.groups.size(); ++g)
        m_firstRows[g] = Record(m_state.groups[g].first);
    m_target = p;
    m_stop = false;
    m_lines.clear();
    // The checkpoint lies before the record that broke the page, so the replay may begin on an
    // earlier page; Keeping drops what lands there.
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
        // Made even when it is suppressed, because TextLine moves y on: with three lines of 12
        // points and the second hidden, the third still stands 24 below the first.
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
    // The header and the form items see the page's first record, the footer its last.
    c.record = last;
    // The footer is placed up from the page's bottom, however full the body is: a height of 792, a
    // margin of 36 and a footer of 24 start it at 732.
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

LaidOutReport Builder::Frame(int recordCount) const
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

// Sums the chart's values by month and lays them out as bars or slices. Only the count does so; a
// replay gets the finished chart handed to Page.
void Builder::Chart()
{
    const ReportChart& chart = m_def.chart;
    if (chart.kind == ReportChart::Kind::None)
        return;
    // Has to run in the replay as well: it ends the page before, or reaches the chart's own page.
    if (!m_def.columns.empty() && m_state.pageHasBody)
        NewPage();
    if (!m_counting)
        return; // laid out by the first pass
    // The map keeps the months in calendar order. Records of the 3rd and the 20th of March add up
    // under 1 March; a month without records has no entry and so no gap.
    std::map<QDate, double> months;
    for (std::size_t position = 0; position < m_order.size(); ++position) {
        const int index = m_order[position];
        const auto date = ValueAsDate(m_records.Value(index, m_c.chartDate));
        // A record whose field gives no date is left out of the chart.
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
        // Negative months count as nothing in the total, as they get no slice: 30, -10 and 10 make
        // 40, with spans of -270, 0 and -90 degrees.
        total += std::max(0.0, value);
    }
    const int n = int(months.size());
    // Zero when no month was found, which avoids a division by zero. A width of 480 over 12 months
    // gives slots of 40, each with a bar of 28 and 6 free on either side.
    const double slot = n ? laid.area.width() / n : 0;
    const double plotTop = laid.area.top() + m_c.lineHeight;
    const double plotBottom = laid.area.bottom() - 2 * m_c.lineHeight; // room for the labels
    // In Qt's angles 90 is the top of the circle, and the negative spans run clockwise from there.
    double angle = 90;
    int i = 0;
    for (const auto& [month, value] : months) {
        LaidOutChartItem item;
        // The C locale keeps the month names English whatever the user's locale.
        item.label = QLocale::c().toString(month, QStringLiteral("MMM-yy"));
        item.value = value;
        if (chart.kind == ReportChart::Kind::Bar) {
            // Scaled so that the largest value fills the plot; a negative value, or a chart with
            // no value above zero, gives a bar of no height.
            const double h = laid.maxValue > 0
                                 ? (plotBottom - plotTop) * std::max(0.0, value) / laid.maxValue
                                 : 0;
            item.bar =
                QRectF(laid.area.left() + slot * i + slot * 0.15, plotBottom - h, slot * 0.7, h);
        } else {
            item.startAngle = angle;
            item.spanAngle = total > 0 ? -360.0 * std::max(0.0, value) / total : 0;
            angle += item.spanAngle;
        }
        laid.items.push_back(item);
        ++i;
    }
    m_chart = std::make_unique<LaidOutChart>(std::move(laid));
    // Read after the possible NewPage above, so it is the page the chart really stands on.
    m_chartPage = m_state.page;
    m_state.y = m_chart->area.bottom();
    m_state.pageHasBody = true;
}

TemplateContext Builder::ReportContext(const QVariantList* record) const
{
    TemplateContext c;
    c.record = record;
    // Points into the live state rather than copying it, so a text shows the sums as they are when
    // it is rendered. The context must not outlive the builder.
    c.sums = &m_state.reportSums;
    c.running = &m_state.running;
    c.count = m_state.reportCount;
    c.printDate = m_c.printDate;
    c.groupNumber = m_state.groups.empty() ? 0 : m_state.groups.front().number;
    return c;
}

// Makes the line at `*y` and moves `*y` past it. A line that is a rule or is not rendered gets no
// cells but still its height, which is what the count needs.
LaidOutLine Builder::TextLine(ReportLineKind kind, const CompiledLine& l, const TemplateContext& c,
                              double* y, bool render, bool wrap) const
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
        // Such a line breaks its texts and sets its height in PageLine, so the wrapping below is
        // skipped.
        if (l.rooms) {
            PageLine(l, c, &out);
            *y += out.height;
            return out;
        }
        // Left, center and right texts each get the whole printable width and are told apart by
        // alignment alone, so long ones can overlap.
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
            // The cell with the most lines sets the height for all: cells of 1, 3 and 2 lines make
            // a line three times as high.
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

void Builder::PageLine(const CompiledLine& l, const TemplateContext& c, LaidOutLine* out) const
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
            // What goes past the room is put back on the last line: with room for two lines, parts
            // a, b, c and d become a, then "b c d".
            QStringList parts = cell.text.split(u'\n');
            const QStringList rest = parts.mid(rooms.lines);
            parts = parts.mid(0, rooms.lines);
            parts.back() += u' ' + rest.join(u' ');
            cell.text = parts.join(u'\n');
        }
        out->cells.push_back(std::move(cell));
    }
    // Grows by the lines reserved and not by those used, so the lines under it stand at the same
    // place on every page.
    out->height *= rooms.lines;
}

int Builder::WrapCell(LaidOutCell& cell, double points, bool bold) const
{
    // WrapText is not told that the text is bold, so the room is divided by kBoldWidth instead.
    const double room = (cell.width - 2 * kCellPadding) / (bold ? kBoldWidth : 1);
    // One line even with no text or no room, since callers multiply a height by the result.
    if (cell.text.isEmpty() || room <= 0)
        return 1;
    const QStringList parts = WrapText(cell.text, room, m_def.fontFamily, points);
    if (parts.size() > 1) // one that fits keeps its blanks as they are
        cell.text = parts.join(u'\n');
    return int(parts.size());
}

void Builder::Captions(const TemplateContext& c, std::vector<LaidOutLine>* lines) const
{
    LaidOutLine captions = Line(ReportLineKind::ColumnCaptions, m_c.CaptionsHeight());
    captions.bold = true;
    captions.y = m_c.captionsY;
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const ReportColumn& col = m_def.columns[i];
        QString text = m_c.columnHidden[i] ? QString() : m_c.captions[i].Render(c);
        // The wrapped form was made for one text, so it is used only while the caption renders to
        // exactly that text; otherwise the caption is printed as rendered.
        if (i < m_c.captionText.size() && !text.isEmpty() && text == m_c.captionText[i])
            text = m_c.captionWrapped[i];
        captions.cells.push_back({text, m_c.columnX[i], col.width, col.align, int(i)});
    }
    if (m_c.stacked) {
        std::vector<int> rows(m_def.columns.size(), 0);
        // Counted from the caption as defined, so a hidden column's caption, or one that renders
        // empty, still counts as a row.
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

// Form items stand at fixed places on the page and do not move the body's position. Shapes go to
// the page, texts to its lines.
void Builder::Element(const CompiledElement& e, const TemplateContext& c, LaidOutPage& page,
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
        // Without a width of its own the text reaches to the right margin: on a page 612 wide with
        // a margin of 36, one at 100 gets 476.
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

} // namespace ReportRun
