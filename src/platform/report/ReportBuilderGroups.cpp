// The builder's groups and totals: a group opened and closed on its records, its headers kept
// together and repeated on the pages it goes on to, and the lines of sums.
#include "platform/report/ReportBuilder.h"

#include "platform/report/FieldValue.h"

#include <algorithm>

namespace ReportRun {

// Starts group g on its first record. The record is copied into m_firstRows because GroupContext
// points the group's templates and conditions at that copy. The sums get one slot per column of
// the report, so they are indexed by column number.
void Builder::OpenGroup(int g, int index, const QVariantList& record, bool notFirst)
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
    // Inner groups number from 1 again inside this one: the 0 set here becomes 1 when the next
    // inner group opens.
    for (size_t inner = g + 1; inner < m_c.groups.size(); ++inner)
        m_state.groups[inner].number = 0;
}

// Adds up the headers from this level inward and reserves their height plus one line in one go:
// two headers of 2 and 1 lines ask for room for 4. OpenGroup must have run for these levels, as
// their first records are read. Nothing is reserved unless a header that prints also has repeat
// lines.
void Builder::KeepHeadersTogether(int from)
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

void Builder::GroupHeader(int g, int index, const QVariantList& record)
{
    const GroupLines& lines = m_c.groups[g];
    Touch(index);
    if (!Holds(lines.suppressHeader, &record))
        AddLines(ReportLineKind::GroupHeader, lines.header, GroupContext(g));
    // Set after the lines are added: RepeatHeaders goes through the groups below m_state.open, so
    // a page begun while this header prints would repeat the outer headings only.
    m_state.open = g + 1;
}

// Measures by laying out each line that prints, without adding it to the page; the y passed is a
// local one, not the page's.
double Builder::LinesHeight(const std::vector<CompiledLine>& lines, const TemplateContext& c) const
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

// Lays out the repeat lines of the open groups first and places them only if all of them fit with
// the pending height, so a heading is not repeated in part.
void Builder::RepeatHeaders(double pending)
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
    // The 1e-6 allows for rounding in the added heights, so a heading that fills the page exactly
    // still fits.
    if (heading.empty() || m_state.y + height + pending > m_c.bodyBottom + 1e-6)
        return;
    // The heading leaves the page without a body: the line that started the page follows
    // it here whatever its height.
    for (LaidOutLine& line : heading) {
        line.repeated = true;
        // The position moves on even when lines aren't kept, so what follows lands at the same
        // place either way.
        line.y = m_state.y;
        m_state.y += line.height;
        if (Keeping())
            m_lines.push_back(std::move(line));
    }
}

// The context points into m_firstRows and m_state instead of copying them, so it is good only
// until the group is opened again. A group without a first record gives a null record.
TemplateContext Builder::GroupContext(int g) const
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

// Prints the sums and the footer while the group still counts as open, then closes it with the
// groups inside it. Conditions and fields are read on the group's first record.
void Builder::CloseGroup(int g)
{
    const GroupLines& lines = m_c.groups[g];
    const GroupRun& s = m_state.groups[g];
    const TemplateContext c = GroupContext(g);
    if (!Holds(lines.suppressFooter, c.record)) {
        if (!lines.sumColumns.empty() || !lines.sumCaption.IsEmpty()) {
            // The caption may run up to the leftmost sum: with sums at 300 and 220 it ends at 220.
            // Without sum columns it has the whole printable width.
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
                        // A blank sum still gets its cell, as StackSums counts it as a line of its
                        // stack.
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

// Puts the sums of columns that share a place one under another, in the order of the cells: two of
// one stack get tops of 0 and one line height.
void Builder::StackSums(std::vector<LaidOutCell>& cells) const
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

void Builder::Totals(const QVariantList* last)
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

// Adds a line of sums with its caption in the room left of the first sum, or on a line of its own
// above when that room is below kCaptionRoom. Counting goes through the same steps and heights but
// leaves the cells out.
template <typename SumCells>
void Builder::SumsLine(ReportLineKind kind, const ReportTemplate& caption, const TemplateContext& c,
                       double captionEnd, int rows, SumCells sumCells, bool wrapCaption)
{
    const double room = captionEnd - m_def.marginLeft;
    const bool ownLine = !caption.IsEmpty() && room < kCaptionRoom;
    // A caption that wraps breaks at its blanks onto more lines in its room.
    LaidOutCell captionCell{QString(), m_def.marginLeft, room, ReportAlign::Left};
    // A wrapping caption is rendered even while counting, because its text decides how many rows
    // the line takes.
    if (!ownLine && (!m_counting || wrapCaption))
        captionCell.text = caption.Render(c);
    if (!ownLine && wrapCaption)
        rows = std::max(rows, WrapCell(captionCell, m_def.fontSize, true));
    const double height = rows * m_c.lineHeight;
    if (ownLine) {
        // Room for both lines is asked for at once, so that the caption isn't parted from its
        // sums.
        Reserve(m_c.lineHeight + height);
        LaidOutLine above = Line(kind, m_c.lineHeight);
        above.bold = true;
        if (!m_counting)
            above.cells.push_back(
                {caption.Render(c), m_def.marginLeft, m_def.PrintableWidth(), ReportAlign::Left});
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

} // namespace ReportRun
