#include "platform/report/ReportEngine.h"

#include "platform/report/RecordSelection.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportCalculated.h"
#include "platform/report/ReportCrossTab.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormat.h"
#include "platform/report/ReportPageIndex.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportThreads.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace ReportRun {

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

// The records ahead of the count past which its wrapped cells are wrapped ahead on other threads.
// Alone, the count reads and wraps some 300,000 records a second: a shorter report is counted
// while its first page is read, and the threads wrapping ahead would only add the work of reading
// each record again for its wrapped cells (a fifth more on a ledger).
std::atomic<int> g_wrapAheadRecords{250000};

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
                if (m_ahead->Passed(chunk))
                    continue; // the count has wrapped it itself
                const int end = std::min(records, (chunk + 1) * WrapAhead::kChunk);
                for (int k = chunk * WrapAhead::kChunk; k < end; ++k) {
                    const int lines = m_counter->WrappedLines(m_order[std::size_t(k)], wrapper);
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
        const int ahead = std::max(4 * WrapAhead::kChunk, g_wrapAheadRecords.load());
        if (helpers <= 0 || !m_counter->CanWrapAhead() ||
            m_order.size() <= std::size_t(position) + std::size_t(ahead))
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

} // namespace ReportRun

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
    return std::make_shared<const ReportPages>(std::make_unique<ReportRun::EnginePages>(
        definition, formulas, nullptr, std::move(records), selectionFormula, sortFields, printDate,
        ReportRun::EnginePages::Counting::InBackground));
}

std::shared_ptr<const ReportPages>
PageReportAsWritten(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                    RecordTable records, ReportRowFeed feed, const QString& selectionFormula,
                    const QStringList& sortFields, const QDate& printDate)
{
    return std::make_shared<const ReportPages>(std::make_unique<ReportRun::EnginePages>(
        definition, formulas, nullptr, std::move(records), selectionFormula, sortFields, printDate,
        ReportRun::EnginePages::Counting::InBackground, std::move(feed)));
}

int SetWrapAheadRecordsForTests(int records)
{
    return ReportRun::g_wrapAheadRecords.exchange(records);
}

LaidOutReport LayOutReport(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                           const RecordTable& source, const QString& selectionFormula,
                           const QStringList& sortFields, const QDate& printDate)
{
    ReportRun::EnginePages pages(definition, formulas, &source, RecordTable(), selectionFormula,
                                 sortFields, printDate, ReportRun::EnginePages::Counting::AtOnce);
    LaidOutReport out = pages.Frame();
    const int count = pages.PageCount();
    out.pages.reserve(std::size_t(count));
    for (int p = 0; p < count; ++p)
        out.pages.push_back(pages.Page(p));
    return out;
}
