// A worker card that runs onto more pages, printed from its form by the keys, in each of the four
// layouts and with the worker picked or not: every page begins with the name of the worker whose
// card it holds and his loom headings, whether the page goes on with his days or with his totals
// alone; each day prints once and the totals are the whole card's.
#include "WorkerCardFixture.h"
#include "support/PrintedPage.h"

#include "platform/report/ReportLayout.h"

#include <QRegularExpression>
#include <tuple>

namespace {

class WorkerCardPages : public WorkerCardFixture
{
protected:
    // RAMU weaves GREY 60 on L-1 and L-2 every day from 1 May 2010 for `days` days, 100 metres on
    // L-1 and 50 on L-2; SOMU on L-2 for the first three days, 80 metres. Every taka is folded on
    // the day after the last.
    void Weave(int days)
    {
        const QDate first(2010, 5, 1);
        const QString folded = first.addDays(days).toString(Qt::ISODate);
        int srNo = 0;
        for (int d = 0; d < days; ++d) {
            const QString produced = first.addDays(d).toString(Qt::ISODate);
            for (const auto& [loom, worker, mtrs] :
                 {std::tuple{1, 1, 100.0}, std::tuple{2, 1, 50.0}, std::tuple{2, 2, 80.0}}) {
                if (worker == 2 && d >= 3)
                    continue;
                ++srNo;
                Taka(srNo, QStringLiteral("T%1").arg(srNo), loom, 10, folded);
                Line(srNo, produced, worker, mtrs);
            }
        }
        m_to = first.addDays(days);
    }

    const LaidOutReport* Print(const char* style, const char* newPage, const QString& worker)
    {
        return PrintCard(m_to, style, newPage, worker);
    }

    // What page `p` prints under its page header, the headings repeated at its top first.
    static QStringList PageRows(const PrintedPage& page, int p, const QStringList& columns)
    {
        QStringList rows = page.Heading(p, columns);
        const QStringList all = page.Rows(columns);
        for (int i = 0; i < all.size(); ++i)
            if (page.Lines()[std::size_t(i)].page == p)
                rows << all[i];
        return rows;
    }

    QDate m_to;
};

TEST_F(WorkerCardPages, EveryPageOfACardNamesTheWorkerAndHisLooms)
{
    const int days = 45;
    Weave(days);
    const QStringList columns{"Date", "Q1", "M1", "A1", "Q2", "M2", "A2", "Q3"};
    const QString ramuLooms = "Date|L-1|||L-2|||";
    // The caption reads as the date's; each loom's sums stand under its quality.
    const QString ramuTotal = QStringLiteral("Total : ||%1|%2||%3|%4|")
                                  .arg(PrintedFigure(100.0 * days), PrintedFigure(250.0 * days),
                                       PrintedFigure(50.0 * days), PrintedFigure(125.0 * days));
    for (const CardLayout& layout : kCardLayouts)
        for (const QString& worker : {QString(), QStringLiteral("RAMU")}) {
            SCOPED_TRACE(std::string(layout.file) + " " + worker.toStdString());
            const LaidOutReport* report = Print(layout.style, layout.newPage, worker);
            ASSERT_NE(report, nullptr);
            ASSERT_TRUE(report->fileName.endsWith(QLatin1String(layout.file)));
            const PrintedPage page(*report);
            // RAMU's card takes more than one page in every layout.
            int ramuPages = 0, printedDays = 0, named = 0;
            for (int p = 0; p < int(report->pages.size()); ++p) {
                const QStringList body = PageRows(page, p, columns);
                ASSERT_GE(body.size(), 3) << "page " << p + 1;
                named += int(body.filter("Worker : RAMU").size());
                if (body[0] == "Worker : RAMU") {
                    ++ramuPages;
                    EXPECT_EQ(body[1], ramuLooms) << "page " << p + 1;
                } else {
                    EXPECT_EQ(body.mid(0, 2), QStringList({"Worker : SOMU", "Date|L-2||||||"}))
                        << "page " << p + 1;
                }
                printedDays +=
                    int(body.filter(QRegularExpression("^\\d\\d-\\w\\w\\w-10\\|")).size());
            }
            EXPECT_GE(ramuPages, 2);
            EXPECT_EQ(printedDays, worker.isEmpty() ? days + 3 : days);
            EXPECT_EQ(named, ramuPages) << "his name once on each of his pages";
            // Read on, the card names him once, where it starts.
            const QStringList rows = page.Rows(columns);
            EXPECT_EQ(rows.filter("Worker : RAMU").size(), 1);
            EXPECT_EQ(rows.filter(ramuTotal).size(), 1) << rows.join('\n').toStdString();
        }
}

// The card's totals alone on the page after his last day: the page still says whose they are.
TEST_F(WorkerCardPages, TotalsAloneOnAPageStandUnderTheWorkerAndHisLooms)
{
    // The portrait card of RAMU alone: days grow until his last day ends a page and his totals
    // begin the next (some 32 days on A4 as the report file stands).
    for (int days = 27; days <= 40; ++days) {
        Exec("delete from tbl_LoomsProductionTrn");
        Exec("delete from tbl_LoomsProductionMan");
        Weave(days);
        const LaidOutReport* report = Print("optPrintStylePortrait", "optNewPageYes", "RAMU");
        ASSERT_NE(report, nullptr);
        if (report->pages.size() < 2)
            continue;
        const QStringList last =
            PageRows(PrintedPage(*report), int(report->pages.size()) - 1, {"Date", "Q1", "M1"});
        if (last.size() != 3)
            continue; // the page holds some of his days too
        EXPECT_EQ(last.value(0), "Worker : RAMU");
        EXPECT_EQ(last.value(1), "Date|L-1|");
        EXPECT_TRUE(last.value(2).startsWith("Total : ||" + PrintedFigure(100.0 * days)))
            << last.value(2).toStdString();
        return;
    }
    FAIL() << "no card left its totals alone on a page";
}

} // namespace
