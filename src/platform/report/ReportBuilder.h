// The builder that lays out a report's records on pages (ReportCompiled.h says what with): one
// counts the pages in a first pass and keeps where each starts again, another lays out a page
// again from there. Its work is split by concern: ReportBuilder.cpp runs over the records and
// breaks the pages, ReportBuilderGroups.cpp opens and closes the groups and prints the sums,
// ReportBuilderDraw.cpp makes the lines, captions, form items and chart a page draws.
#pragma once
#include "platform/db/RowStore.h"
#include "platform/report/ReportCompiled.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportSort.h"
#include "platform/report/ReportWrap.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ReportRun {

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

    // The line count of the record at `position` in the order, or 0 when not worked out yet
    // (the count then wraps the record itself). The count asks for each record in turn: a chunk
    // it has gone past is not wrapped any more.
    int Lines(int position)
    {
        reached.store(position, std::memory_order_relaxed);
        return ready[std::size_t(position / kChunk)].load(std::memory_order_acquire)
                   ? lines[std::size_t(position)]
                   : 0;
    }

    // Whether the count has gone past the last record of chunk `chunk`.
    bool Passed(int chunk) const
    {
        return (chunk + 1) * kChunk <= reached.load(std::memory_order_relaxed);
    }

    std::vector<std::uint8_t> lines;      // per position in the order
    std::vector<std::atomic<bool>> ready; // per chunk
    std::atomic<int> next{1};             // the next chunk to take (the count starts on the first)
    std::atomic<int> reached{0};          // the record the count has reached
};

class Builder
{
public:
    enum class Pass
    {
        Count,
        LayOut
    };

    Builder(Pass pass, const CompiledReport& compiled, const ReportRecords& records,
            const RecordOrder& order);

    // The first pass, where every page starts and what its header and footer show: counts on
    // through up to `records` more records; true once the whole report is counted. No line is
    // kept; a cell's text is made only where its height depends on it (a wrapped column). While
    // records are still to come, the count stops at the last one there is (Starved) and ends
    // nothing: no group closes and no total prints before the records after it are known.
    bool CountOn(int records);

    // Hands over the pages the count has finished (every page once it is done), in order, with
    // where each starts again; page numbers and page counts are left to the taker.
    void TakeCountedPages(std::vector<PageState>* states, std::vector<Checkpoint>* checkpoints);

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
    bool CanWrapAhead() const;
    void UseWrapAhead(WrapAhead* ahead) { m_ahead = ahead; }

    // The lines the tallest wrapped cell of record `index` takes, as the count works it out: read
    // only from what the run was made with, so other threads may call it while the count runs,
    // each with its own wrapper.
    int WrappedLines(int index, TextWrapper& wrapper) const;

    // Lays out page `p` again from where it began, keeping only its own lines: `checkpoint` and
    // `state` are what the count left for it, `chart` the chart when it stands on this page.
    LaidOutPage Page(int p, const Checkpoint& checkpoint, const PageState& state,
                     const LaidOutChart* chart);

    LaidOutReport Frame(int recordCount) const;

private:
    QVariantList Record(int index) const
    {
        return index >= 0 ? m_records.Row(index) : QVariantList();
    }

    void RunFrom(int position);

    // The state a page that begins from here on starts again from.
    void Mark(int position);

    void ReportHeader();

    void Step(int position);

    void Closing();

    void Chart();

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

    TemplateContext ReportContext(const QVariantList* record) const;

    // A line of texts; one that wraps (`wrap`, and the line's own "wrap") breaks each text at
    // its blanks onto more lines in its width and grows to hold them. With `wrap` a text placed
    // in a column that wraps breaks there too, as the column's own texts do.
    LaidOutLine TextLine(ReportLineKind kind, const CompiledLine& l, const TemplateContext& c,
                         double* y, bool render = true, bool wrap = false) const;

    // A line of the page header or footer: each text in its room, broken at its blanks onto the
    // lines the line has; what goes past them stays on its last line.
    void PageLine(const CompiledLine& l, const TemplateContext& c, LaidOutLine* out) const;

    // Breaks a cell's text at its blanks into the lines that fit its width; returns how many.
    int WrapCell(LaidOutCell& cell, double points, bool bold) const;

    void Captions(const TemplateContext& c, std::vector<LaidOutLine>* lines) const;

    void Element(const CompiledElement& e, const TemplateContext& c, LaidOutPage& page,
                 std::vector<LaidOutLine>* lines) const;

    // What the page's header and footer see, taken when the page is left.
    void SnapshotPage();

    // A new page; `pending` is the height of what starts it (0: a new group).
    void NewPage(double pending = 0);

    void Touch(int record);

    // Starts a new page unless the line fits on this one.
    void Reserve(double height);

    void Add(LaidOutLine line);

    void AddLines(ReportLineKind kind, const std::vector<CompiledLine>& lines,
                  const TemplateContext& c);

    // Starts a group's sums and count on its first record. The step that opens it starts the new
    // page a group asks for, and prints the headers once every group opening with it has started
    // (GroupHeader).
    void OpenGroup(int g, int index, const QVariantList& record, bool notFirst);

    // The headers of the groups opening from level `from` inward, when one of them is printed
    // again on the pages its group goes on to, are kept together with room for a line under
    // them, rather than begun at the foot of a page.
    void KeepHeadersTogether(int from);

    void GroupHeader(int g, int index, const QVariantList& record);

    // The height of the lines a band prints in a context.
    double LinesHeight(const std::vector<CompiledLine>& lines, const TemplateContext& c) const;

    // At the top of a page that goes on with groups begun before it: the lines each of them
    // repeats, outermost first, unless they and the `pending` height that started the page do
    // not fit on it together.
    void RepeatHeaders(double pending);

    TemplateContext GroupContext(int g) const;

    void CloseGroup(int g);

    // The last page of a form-style document: its last-page items print with the document's sums.
    void EndDocument(const std::vector<double>& sums, int count, int first);

    void ResetRunning(const QVariantList& record, bool groupChanged, int changedLevel);

    void Detail(int index, const QVariantList& record);

    // The sums of one stack's columns, a line each, in their order.
    void StackSums(std::vector<LaidOutCell>& cells) const;

    // The text of column `i`'s cell on a record, before it is wrapped; written through `format`
    // where the caller keeps one for the column.
    QString CellText(std::size_t i, const QVariant& value, const QVariantList& record,
                     ColumnValueFormat* format = nullptr) const;

    void Totals(const QVariantList* last);

    // A line of sums, its caption left of the first sum column (at `captionEnd`). A caption that
    // the first sum column leaves no room (sums from the margin, as on a summary of figures
    // alone) is given a line of its own above the sums, kept on the same page.
    template <typename SumCells>
    void SumsLine(ReportLineKind kind, const ReportTemplate& caption, const TemplateContext& c,
                  double captionEnd, int rows, SumCells sumCells, bool wrapCaption = false);

    const ReportDefinition& m_def;
    const CompiledReport& m_c;
    const ReportRecords& m_records;
    const RecordOrder& m_order;
    // The fields the wrapped cells' texts are made from (a calculated one with the fields it is
    // worked out from), when no condition reads the record for them; else the whole record is
    // read for them.
    std::optional<FieldsRead> m_wrapReads;
    std::vector<ColumnValueFormat> m_cellFormats; // per column: writes a detail line's cells
    std::vector<int> m_cellLines;                 // a detail line's lines per stacked cell
    std::unique_ptr<TextWrapper> m_wrapper;       // made on the thread that lays out
    std::shared_ptr<WrapMemo> m_wrapMemo;         // null: the wrapper keeps a memo of its own
    WrapAhead* m_ahead = nullptr;                 // the count: line counts worked out ahead
    int m_position = 0;                           // the record being laid out, in the order

    // The layout as it runs.
    RunState m_state;
    QVariantList m_previousRow;            // the record m_state.previous
    QVariantList m_spareRow;               // the record before it: room for the next
    RowTexts m_rowTexts;                   // the texts of the records as this builder read them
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

} // namespace ReportRun
