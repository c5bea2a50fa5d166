// A report ready to be drawn page by page. The engine keeps the selected records in their order
// (packed when they came from a data file) and, from a first pass that only counts, where each
// page starts and what its header and footer show (page numbers, page and running totals); a
// page's lines and cells are laid out when the page is asked for, so that the memory a report
// takes does not grow with its laid-out lines. The preview, the printer and the PDF export read
// it a page at a time; tests read every page at once through All().
#pragma once
#include "platform/report/ReportLayout.h"

#include <memory>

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
    int PageCount() const;
    // Page `page` (0-based) laid out now; an empty page out of range.
    LaidOutPage Page(int page) const;
    // Every page, laid out at the first call and kept: for tests and callers that read the whole
    // report as data.
    const LaidOutReport& All() const;

    class Source
    {
    public:
        virtual ~Source() = default;
        virtual LaidOutReport Frame() const = 0;
        virtual int PageCount() const = 0;
        virtual LaidOutPage Page(int page) = 0;
    };

private:
    std::unique_ptr<Source> m_source;
    LaidOutReport m_frame;
    mutable std::unique_ptr<LaidOutReport> m_all;
};
