// The worker card as it prints, run from its form by the keys: each loom's cell holds the quality,
// the day's metres on the loom and their wage, whole, under the loom's name, in each of the four
// layouts and in every loom column of each; a day with two qualities on a loom takes a line each;
// the worker's totals stand under his looms and nowhere else; the heading names the worker after
// "Worker Card".
#include "WorkerCardFixture.h"
#include "support/PrintedPage.h"

#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"

#include <QRegularExpression>
#include <array>
#include <vector>

namespace {

class PrintedWorkerCard : public WorkerCardFixture
{
protected:
    void SetUp() override
    {
        WorkerCardFixture::SetUp();
        Exec("insert into tbl_ItemMaster (Code, Name) values (20, 'SATIN'), (21, 'TWILL')");
        Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (5, 'CHANDU PATIL')");
        // CHANDU PATIL: takas of 100 and 110 metres on L-1, a day of 9999.99 metres on L-2 (two
        // takas), and SATIN and TWILL on L-1 on the 4th. RAMU: TWILL on L-2 on the 4th. All the
        // takas are folded on the 4th.
        const struct
        {
            int loom, grey;
            const char* produced;
            int worker;
            double mtrs, rate;
        } lines[] = {
            {1, 20, "2010-05-01", 5, 100, 2.75},  {1, 20, "2010-05-02", 5, 110, 2.75},
            {2, 20, "2010-05-03", 5, 5000, 2.75}, {2, 20, "2010-05-03", 5, 4999.99, 2.75},
            {1, 20, "2010-05-04", 5, 40, 2.75},   {1, 21, "2010-05-04", 5, 60.5, 3.10},
            {2, 21, "2010-05-04", 1, 100, 3.10},
        };
        int srNo = 0;
        for (const auto& l : lines) {
            ++srNo;
            Taka(srNo, QStringLiteral("T%1").arg(srNo), l.loom, l.grey, "2010-05-04");
            Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                 "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt) values "
                 "(?, 1, ?, ?, 1, ?, ?, round(? * ?, 2))",
                 {srNo, QString::fromLatin1(l.produced), l.worker, l.mtrs, l.rate, l.mtrs, l.rate});
        }
    }

    // The card of the four days printed from the form (WorkerCardFixture::PrintCard).
    const LaidOutReport* Print(const char* style, const char* newPage, const QString& worker)
    {
        return PrintCard(QDate(2010, 5, 4), style, newPage, worker);
    }

    // Loom columns 1 to 3 of the card: the third has no loom for either worker.
    const QStringList columns{"Date", "Q1", "M1", "A1", "Q2", "M2", "A2", "Q3", "M3", "A3"};
};

TEST_F(PrintedWorkerCard, EveryLayoutPrintsEachCellsQualityMetresAndWageWhole)
{
    const QStringList expected{
        "Worker : CHANDU PATIL",
        "Date|L-1|||L-2|||||",
        "01-May-10|SATIN|100.00|275.00||||||",
        "02-May-10|SATIN|110.00|302.50||||||",
        "03-May-10||||SATIN|9999.99|27499.97|||",
        "04-May-10|SATIN|40.00|110.00||||||",
        "04-May-10|TWILL|60.50|187.55||||||",
        "Total : ||310.50|875.05||9999.99|27499.97|||",
        "Worker : RAMU",
        "Date|L-2||||||||",
        "04-May-10|TWILL|100.00|310.00||||||",
        "Total : ||100.00|310.00||||||",
    };
    for (const CardLayout& layout : kCardLayouts) {
        SCOPED_TRACE(layout.file);
        const LaidOutReport* report = Print(layout.style, layout.newPage, QString());
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(layout.file)));
        const PrintedPage page(*report);
        QStringList rows = page.Rows(columns);
        EXPECT_TRUE(SameRows(rows, expected));
        // Nothing of a cell cut, at the preview's 100 % nor in the PDF.
        for (std::size_t p = 0; p < report->pages.size(); ++p)
            for (const double pixelsPerMm : {96 / 25.4, 300 / 25.4})
                EXPECT_EQ(CutCells(*report, report->pages[p], pixelsPerMm), QStringList())
                    << "page " << p + 1;
        const auto ramu = page.LinesWith(QStringLiteral("Worker : RAMU"));
        ASSERT_EQ(ramu.size(), 1u);
        EXPECT_EQ(ramu.front()->page, layout.workerOnANewPage ? 1 : 0);
        EXPECT_EQ(report->pages.size(), layout.workerOnANewPage ? 2u : 1u);
    }
}

// Every loom column of every layout prints its own loom: a worker on eighteen looms numbered as
// the mill's widest (LOOM-10001 to LOOM-10018, columns in that order, each number on one line),
// each loom with a quality, metres and wage of its own on each of two days. Under each loom's name
// stand that loom's figures of each day and their total, in each of the twelve portrait columns and
// the eighteen landscape ones.
TEST_F(PrintedWorkerCard, EachLoomColumnPrintsItsOwnLoomsFiguresAndTotal)
{
    Exec("insert into tbl_LoomsEmployeeMaster (Code, Name) values (6, 'MOHAN')");
    struct Cell
    {
        QString quality;
        double mtrs, amt;
    };
    // Loom k: on the 1st 10k + 0.25 m at 4.00, on the 2nd 100 + k m at 2 + k/2; the odd looms
    // weave SATIN then TWILL, the even ones TWILL then SATIN.
    std::vector<std::array<Cell, 2>> looms;
    int srNo = 100;
    for (int k = 1; k <= 18; ++k) {
        Exec("insert into tbl_LoomsMaster (Code, Name, FirmCode) values (?, ?, 1)",
             {10 + k, QStringLiteral("LOOM-100%1").arg(k, 2, 10, QLatin1Char('0'))});
        const bool odd = k % 2 == 1;
        const std::array<Cell, 2> days{
            Cell{odd ? "SATIN" : "TWILL", 10 * k + 0.25, 40.0 * k + 1},
            Cell{odd ? "TWILL" : "SATIN", 100.0 + k, (100.0 + k) * (2 + k / 2.0)}};
        for (int d = 0; d < 2; ++d) {
            ++srNo;
            Taka(srNo, QStringLiteral("M%1").arg(srNo), 10 + k, odd == (d == 0) ? 20 : 21,
                 "2010-05-04");
            Exec("insert into tbl_LoomsProductionTrn (SrNo, RowNo, ProductionDate, "
                 "EmployeeCodeForWorker, WorkerShift, WorkerMtrs, WorkerRate, WorkerAmt) values "
                 "(?, 1, ?, 6, 1, ?, ?, ?)",
                 {srNo, d == 0 ? "2010-05-01" : "2010-05-02", days[d].mtrs,
                  d == 0 ? 4.0 : 2 + k / 2.0, days[d].amt});
        }
        looms.push_back(days);
    }

    for (const CardLayout& layout : kCardLayouts) {
        SCOPED_TRACE(layout.file);
        QStringList columns{"Date"};
        QStringList heading{"Date"}, first{"01-May-10"}, second{"02-May-10"}, total{"Total : "};
        // Twelve loom columns in portrait, eighteen in landscape.
        for (int k = 1; k <= (layout.landscape ? 18 : 12); ++k) {
            columns << QStringLiteral("Q%1").arg(k) << QStringLiteral("M%1").arg(k)
                    << QStringLiteral("A%1").arg(k);
            const std::array<Cell, 2>& loom = looms[std::size_t(k - 1)];
            heading << QStringLiteral("LOOM-100%1").arg(k, 2, 10, QLatin1Char('0')) << QString()
                    << QString();
            first << loom[0].quality << PrintedFigure(loom[0].mtrs) << PrintedFigure(loom[0].amt);
            second << loom[1].quality << PrintedFigure(loom[1].mtrs) << PrintedFigure(loom[1].amt);
            total << QString() << PrintedFigure(loom[0].mtrs + loom[1].mtrs)
                  << PrintedFigure(loom[0].amt + loom[1].amt);
        }
        const LaidOutReport* report = Print(layout.style, layout.newPage, QStringLiteral("MOHAN"));
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->fileName.endsWith(QLatin1String(layout.file)));
        const QStringList rows = PrintedPage(*report).Rows(columns);
        // Each printed line read by what it begins with, wherever it stands on the card; the
        // loom names head the card on every page that shows them.
        const auto beginning = [&rows](const QString& start) {
            return rows.filter(QRegularExpression(
                QStringLiteral("^") + QRegularExpression::escape(start) + QStringLiteral("\\|")));
        };
        const QStringList headings = beginning(QStringLiteral("Date"));
        ASSERT_FALSE(headings.isEmpty()) << rows.join(u'\n').toStdString();
        for (const QString& printed : headings)
            EXPECT_EQ(printed, heading.join(u'|'));
        EXPECT_EQ(beginning(QStringLiteral("01-May-10")), QStringList{first.join(u'|')});
        EXPECT_EQ(beginning(QStringLiteral("02-May-10")), QStringList{second.join(u'|')});
        EXPECT_EQ(beginning(QStringLiteral("Total : ")), QStringList{total.join(u'|')});
        for (std::size_t p = 0; p < report->pages.size(); ++p)
            for (const double pixelsPerMm : {96 / 25.4, 300 / 25.4})
                EXPECT_EQ(CutCells(*report, report->pages[p], pixelsPerMm), QStringList())
                    << "page " << p + 1;
    }
}

TEST_F(PrintedWorkerCard, TheHeadingNamesTheWorkerAfterWorkerCard)
{
    const struct
    {
        const char* worker;
        const char* heading;
    } cases[] = {
        {"CHANDU PATIL", "Worker Card : CHANDU PATIL (Folding Date  From 01-May-10 to 04-May-10)"},
        {"", "Worker Card :  (Folding Date  From 01-May-10 to 04-May-10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worker);
        const LaidOutReport* report =
            Print("optPrintStylePortrait", "optNewPageNo", QString::fromLatin1(c.worker));
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(PrintedPage(*report).Header(0).contains(QString::fromLatin1(c.heading)))
            << PrintedPage(*report).Header(0).join(u'\n').toStdString();
    }
}

} // namespace
