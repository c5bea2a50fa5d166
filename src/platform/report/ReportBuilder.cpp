/*
 * Runs the records through the layout and decides where pages break, in two passes that share the
 * same steps. The count goes on in batches through CountOn: before each record Mark copies the
 * layout state, and NewPage stores that copy as the new page's checkpoint after snapshotting the
 * page it leaves. A replay enters through RunFrom at such a checkpoint, repeats the same steps and
 * stops once the wanted page is past. Lines move down the page in Add, and Reserve breaks it, so a
 * height that came out differently in the two passes would put lines on other pages than the count
 * promised.
 */
#include "platform/report/ReportBuilder.h"

#include "platform/report/FieldValue.h"

#include <algorithm>
#include <utility>

namespace ReportRun {

Builder::Builder(Pass pass, const CompiledReport& compiled, const ReportRecords& records,
                 const RecordOrder& order)
    : m_def(compiled.def), m_c(compiled), m_records(records), m_order(order),
      m_counting(pass == Pass::Count)
{
    for (const ReportColumn& col : m_def.columns)
        m_cellFormats.emplace_back(col.format);
    // Reading only the wrapped columns' fields is enough as long as no condition has to see the
    // record, so one suppress condition on the detail line or on a wrapped column brings back
    // whole-record reads.
    bool fieldsAlone = !m_c.suppressDetail;
    std::vector<int> wrapped;
    for (std::size_t i = 0; i < m_def.columns.size(); ++i) {
        if (!m_def.columns[i].wrap)
            continue;
        fieldsAlone = fieldsAlone && !m_c.columnSuppress[i];
        wrapped.push_back(m_c.columnField[i]);
    }
    if (fieldsAlone)
        m_wrapReads = m_records.Reads(wrapped);
    if (m_c.stacked)
        m_cellLines.assign(m_def.columns.size(), 0);
    m_state.groups.resize(m_c.groups.size());
    m_firstRows.resize(m_c.groups.size());
    m_state.running.assign(m_def.columns.size(), 0);
    m_state.reportSums.assign(m_def.columns.size(), 0);
    m_state.y = m_c.bodyTop;
    // The count opens its first page here, with a checkpoint at -1 so that a replay of it starts
    // with the report header. m_pending gets the same state because the report header can break a
    // page before the first Mark.
    if (m_counting) {
        m_states.emplace_back();
        m_checkpoints.push_back({-1, m_state});
        m_pending = m_checkpoints.front();
    }
}

// Can be called again and again: m_next keeps the place between calls. With 250 records and
// batches of 100, the calls stop at 100 and 200, and the third reaches 250 and goes on to the
// closing in the same call.
bool Builder::CountOn(int records)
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
        // A page that begins during the closing gets position n, so its replay lays out no record
        // and goes straight to Closing.
        Mark(n);
        Closing();
    }
    // The chart may start a page, which snapshots the one it leaves; the snapshot after it is for
    // the last page, which no NewPage leaves.
    Chart();
    SnapshotPage();
    m_pending = {};
    m_counted = true;
    return true;
}

void Builder::TakeCountedPages(std::vector<PageState>* states, std::vector<Checkpoint>* checkpoints)
{
    // Until the count is done the last page is still being filled and stays behind: of four pages
    // three are handed over, and the fourth moves to the front, where back() still finds it.
    const std::size_t done = m_counted ? m_states.size() : m_states.size() - 1;
    for (std::size_t p = 0; p < done; ++p) {
        states->push_back(std::move(m_states[p]));
        checkpoints->push_back(std::move(m_checkpoints[p]));
    }
    m_states.erase(m_states.begin(), m_states.begin() + std::ptrdiff_t(done));
    m_checkpoints.erase(m_checkpoints.begin(), m_checkpoints.begin() + std::ptrdiff_t(done));
}

bool Builder::CanWrapAhead() const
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

// Must agree with Detail on the text and the room of a cell, or the counted height would differ
// from the replayed one. CellText gets no format here, which keeps other threads off
// m_cellFormats, used by the count at the same time.
int Builder::WrappedLines(int index, TextWrapper& wrapper) const
{
    // A record of many fields is not read whole for the one or two that wrap.
    const QVariantList record =
        m_wrapReads ? m_records.Read(index, *m_wrapReads) : m_records.Row(index);
    // One line and not 0, since 0 from WrapAhead means that the record is not worked out yet.
    if (Holds(m_c.suppressDetail, &record))
        return 1;
    int lines = 1;
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const ReportColumn& col = m_def.columns[i];
        if (!col.wrap)
            continue;
        const QString text = CellText(i, FieldAt(record, m_c.columnField[i]), record);
        if (!text.isEmpty())
            lines = std::max(lines, wrapper.LineCount(text, col.width - 2 * kCellPadding));
    }
    return lines;
}

void Builder::RunFrom(int position)
{
    const int n = int(m_order.size());
    if (m_c.body) {
        if (position < 0) {
            ReportHeader();
            position = 0;
        }
        // m_stop is looked at between records, so the step that leaves the wanted page runs to its
        // end; Keeping drops the lines it still makes.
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

void Builder::Mark(int position)
{
    if (!m_counting)
        return;
    // Taken before the record changes anything. If one record breaks two pages, both get this same
    // checkpoint, and the replay tells them apart by the page number.
    m_pending.position = position;
    m_pending.state = m_state;
}

void Builder::ReportHeader()
{
    const QVariantList firstRow = m_order.empty() ? QVariantList() : Record(m_order.front());
    const QVariantList* first = m_order.empty() ? nullptr : &firstRow;
    if (!Holds(m_c.suppressReportHeader, first)) {
        TemplateContext c = ReportContext(first);
        AddLines(ReportLineKind::ReportHeader, m_c.reportHeader, c);
    }
}

// Closes the groups that end, opens the ones that begin, prints their headers and then the detail.
// With three levels and a change at level 1, levels 2 and 1 close in that order, 1 and 2 open
// again, and level 0 goes on.
void Builder::Step(int position)
{
    const int levels = int(m_c.groups.size());
    const int index = m_order[std::size_t(position)];
    m_position = position;
    // Read into the room of the record before the last, which no one holds any more.
    QVariantList record = std::exchange(m_spareRow, {});
    m_records.ReadRow(index, &record, &m_rowTexts);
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
        // Done after the closings, which still belong to the page before; a page without body
        // lines is used as it is, so no blank page comes out.
        if (newPage && m_state.pageHasBody)
            NewPage();
    }
    for (int g = changed; g < levels; ++g)
        OpenGroup(g, index, record, hasPrevious);
    KeepHeadersTogether(changed);
    for (int g = changed; g < levels; ++g)
        GroupHeader(g, index, record);
    // Has to come before Detail, which adds this record's amounts: a reset after it would lose
    // them.
    if (!hasPrevious || changed < levels)
        ResetRunning(record, levels > 0, changed);
    Detail(index, record);
    m_state.previous = index;
    // Kept in step with m_state.previous: a checkpoint holds the index alone, and Page reads the
    // row again from it.
    m_spareRow = std::exchange(m_previousRow, std::move(record));
}

void Builder::Closing()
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
    // Comes last because it marks the page the count stands on by then, after the totals and the
    // footer may have started another.
    if (m_def.form.present && levels == 0)
        EndDocument(m_state.reportSums, m_state.reportCount,
                    m_order.empty() ? -1 : m_order.front());
}

void Builder::SnapshotPage()
{
    PageState& state = m_states.back();
    if (state.lastOfDocument)
        return; // the document's own sums, kept by EndDocument
    // On a form with groups each outermost group is a document, so the page shows that group's
    // sums; otherwise it shows the report's.
    const bool document = m_def.form.present && !m_c.groups.empty();
    state.sums = document ? m_state.groups.front().sums : m_state.reportSums;
    state.count = document ? m_state.groups.front().count : m_state.reportCount;
    state.running = m_state.running;
    state.groupNumber = m_state.groups.empty() ? 0 : m_state.groups.front().number;
}

void Builder::NewPage(double pending)
{
    if (m_counting) {
        // Before the new entry is added, as SnapshotPage writes to the last one. States and
        // checkpoints grow together, so that one index serves both.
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

void Builder::Touch(int record)
{
    if (!m_counting)
        return;
    PageState& state = m_states.back();
    if (state.first < 0)
        state.first = record;
    state.last = record;
}

void Builder::Reserve(double height)
{
    // The small tolerance absorbs rounding in the added heights: a line that ends exactly at the
    // bottom still fits. A line taller than a whole page is placed on an empty page, as another
    // new page would not help it.
    if (m_state.y + height > m_c.bodyBottom + 1e-6 && m_state.pageHasBody)
        NewPage(height);
}

void Builder::Add(LaidOutLine line)
{
    Reserve(line.height);
    // Read after Reserve, which may have moved to the top of a new page. The position advances for
    // lines that are not kept too, since the later breaks depend on it.
    line.y = m_state.y;
    m_state.y += line.height;
    m_state.pageHasBody = true;
    if (Keeping())
        m_lines.push_back(std::move(line));
}

void Builder::AddLines(ReportLineKind kind, const std::vector<CompiledLine>& lines,
                       const TemplateContext& c)
{
    for (const auto& l : lines) {
        if (Holds(l.suppress, c.record))
            continue;
        // Satisfies TextLine, which advances a position; Add sets the real one.
        double y = 0;
        // A line's height does not depend on its text, but for a line that wraps; the text
        // is made for a kept line.
        Add(TextLine(kind, l, c, &y, !m_counting || l.wraps, true));
    }
}

void Builder::EndDocument(const std::vector<double>& sums, int count, int first)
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

void Builder::ResetRunning(const QVariantList& record, bool groupChanged, int changedLevel)
{
    for (size_t i = 0; i < m_c.running.size(); ++i) {
        const RunningColumn& r = m_c.running[i];
        // With resetLevel 1 a change at level 0 or 1 resets the total and one at level 2 lets it
        // go on; a negative level resets on any change. firstRecord travels in the checkpoint, so
        // a replay from the middle does not reset again.
        if (m_state.firstRecord ||
            (r.resetPerGroup && groupChanged && (r.resetLevel < 0 || changedLevel <= r.resetLevel)))
            m_state.running[i] = r.start >= 0 ? ToNumber(FieldAt(record, r.start)) : 0;
    }
    m_state.firstRecord = false;
}

// Works out the values and the height, makes room, and only then adds to the sums. A record whose
// line is suppressed still counts in the sums, the running totals and the page's records.
void Builder::Detail(int index, const QVariantList& record)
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
        // The record's own value read where it stands; a running total's made here.
        QVariant running;
        const QVariant* at = &running;
        if (col.hasRunning) {
            // Reset and movement meet here: a start of 100 with 30 to add and 10 to subtract
            // prints 120 on the first record.
            const RunningColumn& r = m_c.running[i];
            if (r.add >= 0)
                m_state.running[i] += ToNumber(FieldAt(record, r.add));
            if (r.subtract >= 0)
                m_state.running[i] -= ToNumber(FieldAt(record, r.subtract));
            running = m_state.running[i];
        } else {
            at = &FieldAt(record, m_c.columnField[i]);
        }
        const QVariant& value = *at;
        if (m_c.columnSummed[i])
            m_numbers[i] = m_cellFormats[i].AsPrinted(ToNumber(value));
        const bool stacked = m_c.stacked && m_c.inStack[i];
        // Stands below the running totals and the sums' numbers, which both passes need even for a
        // cell whose text is not made.
        if (!render && !(shown && (col.wrap || stacked) && ahead == 0))
            continue;
        QString text = CellText(i, value, record, &m_cellFormats[i]);
        int lines = text.isEmpty() ? 0 : 1;
        if (col.wrap && !text.isEmpty()) {
            if (!m_wrapper)
                m_wrapper =
                    std::make_unique<TextWrapper>(m_def.fontFamily, m_def.fontSize, m_wrapMemo);
            const double room = col.width - 2 * kCellPadding;
            if (!render) {
                lines = m_wrapper->LineCount(text, room); // the count needs the height alone
            } else {
                const QStringList parts = m_wrapper->Wrap(text, room);
                lines = int(parts.size());
                if (lines > 1) // one that fits keeps its blanks as they are
                    text = parts.join(u'\n');
            }
            lineCount = std::max(lineCount, lines);
        }
        if (stacked)
            m_cellLines[i] = lines;
        if (render)
            line.cells.push_back({std::move(text), m_c.columnX[i], col.width, col.align, int(i)});
    }
    if (m_c.stacked && shown)
        lineCount =
            std::max(lineCount, m_c.StackCells(m_cellLines, render ? &line.cells : nullptr));
    if (ahead > 0)
        lineCount = ahead;
    line.height = m_c.lineHeight * lineCount;
    if (shown)
        Reserve(line.height); // a new page before the record is counted on this one
    // Added after Reserve, so a page left because this line did not fit keeps the sums and count
    // of the records before it: if the 41st record breaks the page, the page left shows 40.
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

QString Builder::CellText(std::size_t i, const QVariant& value, const QVariantList& record,
                          ColumnValueFormat* format) const
{
    if (m_c.columnHidden[i] || Holds(m_c.columnSuppress[i], &record))
        return QString();
    const ReportColumn& col = m_def.columns[i];
    // Both ways have to give the same text, as WrappedLines uses the second and Detail the first.
    QString text = format ? format->Text(value) : FormatReportValue(value, col.format);
    // Only a number is blanked for being zero; a text or a date prints as it is.
    if (col.suppressIfZero && IsNumericValue(value) && text == m_c.zeroText[i])
        text.clear();
    return text;
}

} // namespace ReportRun
