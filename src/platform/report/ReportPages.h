// A report ready to be drawn page by page. The engine keeps the selected records in their order
// (packed when they came from a data file) and, from a first pass that only counts, where each
// page starts and what its header and footer show (page numbers, page and running totals); a
// page's lines and cells are laid out when the page is asked for, so that the memory a report
// takes does not grow with its laid-out lines. The preview, the printer and the PDF export read
// it a page at a time; tests read every page at once through All().
//
// The count may still run in the background when the report is handed over: the preview shows
// the first pages as soon as they are counted (PageSoFar) and fills in the page count when it is
// known. PageCount, Page and All wait for the count where they need it, so what they give is
// always the finished report.
#pragma once
#include "platform/report/ReportLayout.h"

#include <functional>
#include <memory>

// Brings in the next records of a report whose source is still being written when it runs (a
// work table filled in slices), on the thread that made the report. `write` writes the next part
// and returns false once nothing is left; the count goes on meanwhile. `read` then adds the rows
// committed since its last call to the report's records; the count is stopped while it does.
// Either throws ReportError (or another exception) when the rows cannot be written or read.
// Dropping the feed lets go of what it holds: a feed that ended early leaves the report short,
// never complete.
struct ReportRowFeed
{
    std::function<bool()> write;
    std::function<void()> read;

    explicit operator bool() const { return bool(write); }
};

class ReportPages
{
public:
    class Source; // how the pages are made
    explicit ReportPages(std::unique_ptr<Source> source);
    ~ReportPages();

    // Pages laid out already, kept as they are.
    static std::shared_ptr<const ReportPages> Of(LaidOutReport report);

    // The report's paper, margins, font and record count, without its pages.
    const LaidOutReport& Frame() const { return m_frame; }
    // The number of pages (waits for the count).
    int PageCount() const;
    // Page `page` (0-based) laid out now (waits until its "page N of M" is known); an empty page
    // out of range.
    LaidOutPage Page(int page) const;
    // Every page, laid out at the first call and kept: for tests and callers that read the whole
    // report as data.
    const LaidOutReport& All() const;

    // While the count goes on: whether it has ended, and the pages counted so far.
    bool Counted() const;
    int PagesCounted() const;
    // Page `page` as soon as the count has reached it: the lines, sums and page number Page gives,
    // with the number of pages ("of M") shown as "..." until the count has ended. Waits for the
    // count to reach the page; an empty page out of range.
    LaidOutPage PageSoFar(int page) const;
    // Waits until the count has reached page `page` or ended.
    void WaitForPage(int page) const;
    // Stops a count running in the background (its window is closed); what needs the pages later
    // counts the rest. Records still to come are not taken any more: the count then ends short,
    // with an error, and the pages counted stay as they are.
    void StopCounting() const;
    // Records still to come (ReportRowFeed): brings in the next ones and lets the count go on over
    // them; false once none is to come. Whatever waits for pages not counted yet brings them in
    // itself, so this only keeps them coming meanwhile (from a timer).
    bool Feed() const;

    class Source
    {
    public:
        virtual ~Source() = default;
        virtual LaidOutReport Frame() const = 0;
        virtual int PageCount() const = 0;
        virtual LaidOutPage Page(int page) = 0; // an empty page past the last
        virtual bool Counted() const { return true; }
        virtual int PagesCounted() const { return PageCount(); }
        virtual LaidOutPage PageSoFar(int page) { return Page(page); }
        virtual void WaitForPage(int) const {}
        virtual void StopCounting() {}
        virtual bool Feed() { return false; }
    };

private:
    std::unique_ptr<Source> m_source;
    LaidOutReport m_frame;
    mutable std::unique_ptr<LaidOutReport> m_all;
};
