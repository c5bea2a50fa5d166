/*
 * Keeps a packed record of each counted page and hands it to threads that wait for it. The
 * counting thread brings pages through Add, which packs them and numbers them; Wait unpacks one
 * page and puts its numbers back in. One mutex guards all the shared state, and the condition
 * variable wakes the waiters when pages arrive or the count ends, fails or runs out of records.
 * Page indexes count from 0, while the printed numbers start at 1.
 */
#include "platform/report/ReportPageIndex.h"

namespace ReportRun {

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
    // Record numbers are kept as distances from the checkpoint: with the position at 5000, a first
    // record of 4998 is written as -2. UnpackPage must read the fields in exactly this order and
    // add the position back.
    out->Int(state.first - at);
    out->Int(state.last - at);
    out->Int(state.count);
    out->Int(state.groupNumber);
    out->Int(state.documentFirst - at);
    out->Int(run.reportCount);
    out->Int(run.previous - at);
    out->Int(run.page);
    out->Real(run.y);
    // Four flags share one number: startsNumbering with firstRecord gives 1 + 4 = 5. The page's
    // number and count are not packed, because the count is still unknown here; m_numbers holds
    // both.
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
    // The group count comes before the groups, so the vector has its size before they are read
    // into it.
    run.groups.resize(std::size_t(in.Int()));
    for (GroupRun& g : run.groups) {
        g.count = int(in.Int());
        g.number = int(in.Int());
        g.first = int(at + in.Int());
        in.Reals(&g.sums);
    }
}

void PageIndex::Add(std::vector<PageState> states, std::vector<Checkpoint> checkpoints, bool done,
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
                // A new numbering closes the one before it: if page 3 starts one and m_run is 0,
                // pages 0 to 2 learn that they are "of 3", and page 3 becomes number 1. m_run may
                // move only after Number has used it.
                Number(p);
                m_run = p;
            }
            state.number = p - m_run + 1;
            state.numbers = -1; // known when the numbering ends
            // A page without a record of its own takes its document's first record, or else the
            // last record of the page before, so its header and footer still have one to name.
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
            // No later page will close the last numbering, so the end of the count does.
            Number(int(m_marks.Size()));
            m_chart = std::move(chart);
            m_chartPage = chartPage;
            m_done = true;
        }
    }
    m_changed.notify_all();
}

void PageIndex::Fail(std::exception_ptr error)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // m_numbered stays as it is, so pages of the unfinished numbering can still be had without
        // their "of M", while a numbered Wait for them gets the error.
        m_error = std::move(error);
        m_done = true;
    }
    m_changed.notify_all();
}

void PageIndex::Starve()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_starved = true;
    }
    m_changed.notify_all();
}

void PageIndex::Fed()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    // Nobody is notified, since clearing this flag cannot end any wait.
    m_starved = false;
}

PageIndex::Reached PageIndex::Wait(int page, bool numbered, Entry* entry) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    const auto ready = [&] { return page < (numbered ? m_numbered : int(m_marks.Size())); };
    m_changed.wait(lock, [&] { return m_done || m_starved || ready(); });
    // Readiness is tested before the error, so pages counted before a failure are still handed
    // out.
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

bool PageIndex::WaitFor(int page) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    const auto ready = [&] { return m_done || page < int(m_marks.Size()); };
    m_changed.wait(lock, [&] { return m_starved || ready(); });
    // True also when the count ended or failed before the page; the error is not thrown here, but
    // Wait throws it.
    return ready();
}

int PageIndex::Total() const
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_changed.wait(lock, [&] { return m_done || m_starved; });
    if (m_error)
        std::rethrow_exception(m_error);
    return m_done ? int(m_marks.Size()) : -1;
}

int PageIndex::Counted() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return int(m_marks.Size());
}

bool PageIndex::Done() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_done;
}

void PageIndex::Number(int end)
{
    for (int p = m_run; p < end; ++p)
        m_numbers[std::size_t(p)].numbers = end - m_run;
    // Pages below `end` now have their final count, which is what a numbered Wait tests for.
    m_numbered = end;
}

} // namespace ReportRun
