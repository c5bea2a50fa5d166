/*
 * Gives the report's readers one interface over a Source that makes the pages. FixedPages is the
 * source for a report already laid out; it hands out copies of its stored pages. ReportPages keeps
 * the frame from the start, turns negative page numbers into empty pages before they reach the
 * source, and passes nearly everything else on. All gathers every page once and keeps them.
 */
#include "platform/report/ReportPages.h"

namespace {

class FixedPages : public ReportPages::Source
{
public:
    explicit FixedPages(LaidOutReport report) : m_report(std::move(report)) {}

    LaidOutReport Frame() const override
    {
        LaidOutReport frame = m_report;
        frame.pages.clear();
        return frame;
    }
    int PageCount() const override { return int(m_report.pages.size()); }
    LaidOutPage Page(int page) override
    {
        // Checks the upper end alone; ReportPages::Page has turned negative numbers away.
        return page < PageCount() ? m_report.pages[std::size_t(page)] : LaidOutPage();
    }

private:
    LaidOutReport m_report;
};

} // namespace

ReportPages::ReportPages(std::unique_ptr<Source> source)
    : m_source(std::move(source)), m_frame(m_source->Frame())
{
}

ReportPages::~ReportPages() = default;

std::shared_ptr<const ReportPages> ReportPages::Of(LaidOutReport report)
{
    return std::make_shared<const ReportPages>(std::make_unique<FixedPages>(std::move(report)));
}

int ReportPages::PageCount() const
{
    return m_source->PageCount();
}

LaidOutPage ReportPages::Page(int page) const
{
    return page < 0 ? LaidOutPage() : m_source->Page(page);
}

bool ReportPages::Counted() const
{
    return m_source->Counted();
}

int ReportPages::PagesCounted() const
{
    return m_source->PagesCounted();
}

LaidOutPage ReportPages::PageSoFar(int page) const
{
    return page < 0 ? LaidOutPage() : m_source->PageSoFar(page);
}

void ReportPages::WaitForPage(int page) const
{
    m_source->WaitForPage(page);
}

void ReportPages::StopCounting() const
{
    m_source->StopCounting();
}

bool ReportPages::Feed() const
{
    return m_source->Feed();
}

const LaidOutReport& ReportPages::All() const
{
    if (!m_all) {
        const int pages = PageCount();
        // Made after the count: the records of a report still being written are all in then.
        auto all = std::make_unique<LaidOutReport>(m_source->Frame());
        all->pages.reserve(std::size_t(pages));
        for (int p = 0; p < pages; ++p)
            all->pages.push_back(m_source->Page(p));
        // Kept only when complete: if laying out a page throws, m_all stays empty and the next
        // call starts again.
        m_all = std::move(all);
    }
    return *m_all;
}
