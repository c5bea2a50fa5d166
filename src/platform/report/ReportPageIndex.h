// Where each page of a report run starts again and what its header and footer show, as the count
// finds it: shared by the thread that counts and the threads that lay out pages.
#pragma once
#include "platform/report/PackedNumbers.h"
#include "platform/report/ReportBuilder.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace ReportRun {

// What the count has found so far, shared by the thread that counts and the threads that lay out
// pages: per page, where its layout starts again and what its header and footer show.
class PageIndex
{
public:
    // Adds the pages the count has finished, in order, and numbers them; `done` when the count
    // has ended (with the chart and its page, when the report has one).
    void Add(std::vector<PageState> states, std::vector<Checkpoint> checkpoints, bool done,
             std::unique_ptr<LaidOutChart> chart, int chartPage);

    // The count stopped on an error: what waits for pages not counted gets it.
    void Fail(std::exception_ptr error);

    struct Entry
    {
        Checkpoint checkpoint;
        PageState state;
        std::unique_ptr<LaidOutChart> chart; // when the chart stands on this page
    };

    // The count has counted every record there is while more are to come: it stopped, and
    // waits for the records to be added and the count started again.
    void Starve();
    void Fed();

    enum class Reached
    {
        Page,
        PastTheLast,
        Starved // the count waits for records still to come
    };

    // Waits until page `page` is counted and, when `numbered`, its "of M" is known. Throws the
    // count's error when it failed before the page.
    Reached Wait(int page, bool numbered, Entry* entry) const;

    // Waits until page `page` is counted or the count has ended; false when the count waits for
    // records still to come instead.
    bool WaitFor(int page) const;

    // Waits for the whole count: the number of pages, or -1 when the count waits for records
    // still to come. Throws the count's error.
    int Total() const;

    int Counted() const;
    bool Done() const;

private:
    // The pages of the numbering that runs from m_run learn their count: it ends before `end`.
    void Number(int end);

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

} // namespace ReportRun
