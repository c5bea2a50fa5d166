// A report shown while its work table is still being written: the rows come a part at a time,
// committed, and the report reads on from the last row read. The pages counted meanwhile are the
// pages of a run over the finished table; the page count, the groups that end last and the grand
// total follow. Rows out of the report's order, a part that fails and a report closed early each
// end the count with the reason, never with a report that looks whole.
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/WorkTableSlices.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLines = 700;

class ReportWhileWritten : public ProgramFolderFixture
{
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        m_file = MakeCompanyFile("Co1");
        m_cn = OpenCompanyFile("Co1");
        m_cn->Execute("CREATE TABLE tbl_TempWritten (Party TEXT, LineNo INTEGER, Amount REAL)");
        m_connect = OdbcConnectString("Co1", m_file, AppSettings::DbPassword());
        m_def = ParseReportDefinition(R"({"source": "tbl_TempWritten", "formulas": {"Title": ""},
            "pageHeader": [{"left": "{@Title}", "right": "Page {Page} of {Pages}"}],
            "pageFooter": [{"left": "Carried {Amount}"}],
            "groups": [{"field": "Party", "header": [{"text": "{Party}"}], "sums": ["Amount"],
                        "footer": [{"left": "Closing", "columns": {"Bal": "{Bal}"}}]}],
            "columns": [{"field": "LineNo", "width": 20},
                        {"field": "Amount", "width": 30, "format": "#0.00", "total": true},
                        {"name": "Bal", "width": 30, "format": "#0.00",
                         "running": {"add": "Amount", "reset": "group"}}],
            "totals": {"caption": "Grand Totals : "}})",
                                      "written.rpt");
        m_formulas = std::make_unique<ReportFormulaValues>(m_def);
        m_formulas->Apply("Title='Shree'");
    }

    // Line `i` of the table: parties in the order of their names as the report orders texts
    // (without regard to case, not as the data file would), each with its lines.
    static QVariantList Line(int i)
    {
        static const char* const parties[] = {"alpha", "BETA", "Gamma", "KAPPA", "omega"};
        return {QString::fromLatin1(parties[i * 5 / kLines]), i + 1, (i % 13) * 2.5 - 9};
    }

    void Write(int from, int to, const std::function<QVariantList(int)>& line = Line)
    {
        Transaction part(*m_cn);
        for (int i = from; i < to; ++i) {
            const QVariantList l = line(i);
            m_cn->Execute("INSERT INTO tbl_TempWritten VALUES (?, ?, ?)", {l[0], l[1], l[2]});
        }
        part.Commit();
    }

    // A feed writing `part` lines a call into the table and reading them on.
    struct Feed
    {
        std::shared_ptr<PackedReportSource> rows;
        int written = 0;
        bool dropped = false;
    };
    std::shared_ptr<const ReportPages> Start(int part, std::shared_ptr<Feed> feed,
                                             const std::function<QVariantList(int)>& line = Line,
                                             std::function<void(int written)> before = {})
    {
        feed->rows = std::make_shared<PackedReportSource>(m_connect, m_def, *m_formulas);
        Write(0, part, line);
        feed->written = part;
        feed->rows->ReadOn();
        struct Dropped
        {
            std::shared_ptr<Feed> feed;
            ~Dropped() { feed->dropped = true; }
        };
        auto dropped = std::make_shared<Dropped>();
        dropped->feed = feed;
        ReportRowFeed rows;
        rows.write = [this, feed, part, line, before, dropped] {
            if (before)
                before(feed->written);
            const int to = std::min(kLines, feed->written + part);
            Write(feed->written, to, line);
            feed->written = to;
            return to < kLines;
        };
        rows.read = [feed] { feed->rows->ReadOn(); };
        return PageReportAsWritten(m_def, *m_formulas, feed->rows->Table(), std::move(rows),
                                   QString(), QStringList(), QDate(2011, 1, 1));
    }

    // The pages of a run over the finished table.
    LaidOutReport Whole()
    {
        const RecordTable rows = ReadDbReportSourcePacked(m_connect, m_def, *m_formulas);
        EXPECT_EQ(rows.RowCount(), kLines);
        return LayOutReport(m_def, *m_formulas, rows, QString(), QStringList(), QDate(2011, 1, 1));
    }

    static QStringList Text(const LaidOutPage& page)
    {
        LaidOutReport report;
        report.pages.push_back(page);
        return report.PageText(0);
    }

    QString m_file;
    QString m_connect;
    std::shared_ptr<Connection> m_cn;
    ReportDefinition m_def;
    std::unique_ptr<ReportFormulaValues> m_formulas;
};

// Pages counted while the lines are written, in parts of several sizes, are the pages of the
// finished run but for their "of ...", which follows with the grand total once the last line is in.
TEST_F(ReportWhileWritten, EveryPageCountedMeanwhileIsThePageOfTheFinishedRun)
{
    for (const int part : {9, 37, 250}) {
        SCOPED_TRACE(part);
        m_cn->Execute("DELETE FROM tbl_TempWritten");
        auto feed = std::make_shared<Feed>();
        const std::shared_ptr<const ReportPages> pages = Start(part, feed);
        // Each page as soon as it is counted, which writes only the lines it needs, for as
        // long as lines are still to come.
        std::vector<QStringList> early;
        for (int p = 0;; ++p) {
            pages->WaitForPage(p);
            if (feed->dropped)
                break; // the last line is in: the count may end at any moment
            EXPECT_FALSE(pages->Counted());
            early.push_back(Text(pages->PageSoFar(p)));
            EXPECT_LT(feed->written, kLines);
        }
        while (pages->Feed())
            ;
        EXPECT_TRUE(feed->dropped); // every line in: what the run held goes
        const LaidOutReport whole = Whole();
        ASSERT_GT(whole.pages.size(), 4u);
        ASSERT_GT(early.size(), 2u);
        ASSERT_LT(early.size(), whole.pages.size());
        const QString of = QStringLiteral("of %1").arg(whole.pages.size());
        for (std::size_t p = 0; p < early.size(); ++p) {
            EXPECT_TRUE(early[p][0].endsWith("of ...")) << early[p][0].toStdString();
            EXPECT_EQ(early[p].replaceInStrings("of ...", of), whole.PageText(int(p)))
                << "page " << p;
        }
        EXPECT_EQ(pages->PageCount(), int(whole.pages.size()));
        const LaidOutReport& after = pages->All();
        EXPECT_EQ(after.recordCount, kLines);
        for (int p = 0; p < int(whole.pages.size()); ++p)
            EXPECT_EQ(after.PageText(p), whole.PageText(p)) << "page " << p;
        EXPECT_EQ(whole.PageText(int(whole.pages.size()) - 1).filter("Grand Totals").size(), 1);
    }
}

// The count ends with the reason, and the pages counted before stay as they were, when a line
// comes before those counted, a part cannot be written, or the report is closed first; lines out
// of order from the first part are all taken before the first page is counted.
TEST_F(ReportWhileWritten, AFeedThatCannotGoOnEndsTheCountWithItsReason)
{
    const auto backwards = [](int i) {
        QVariantList l = Line(i);
        if (i >= 300)
            l[0] = QStringLiteral("ALPHA"); // the first party again, after others
        return l;
    };
    {
        SCOPED_TRACE("out of order later");
        m_cn->Execute("DELETE FROM tbl_TempWritten");
        auto feed = std::make_shared<Feed>();
        const auto pages = Start(40, feed, backwards);
        const QStringList first = Text(pages->PageSoFar(0));
        while (pages->Feed())
            ;
        EXPECT_TRUE(feed->dropped);
        EXPECT_LT(feed->written, kLines);
        try {
            pages->PageCount();
            ADD_FAILURE() << "the count ended as if whole";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.Message(), "Report file written.rpt: its lines were not written in the "
                                   "order it prints them. Run the report again.");
        }
        EXPECT_EQ(Text(pages->PageSoFar(0)), first);
    }
    {
        SCOPED_TRACE("a part fails");
        m_cn->Execute("DELETE FROM tbl_TempWritten");
        auto feed = std::make_shared<Feed>();
        const auto pages = Start(40, feed, Line, [](int written) {
            if (written >= 200)
                throw ReportError("Disk full: the lines cannot be written.");
        });
        EXPECT_FALSE(pages->PageSoFar(0).lines.empty());
        while (pages->Feed())
            ;
        EXPECT_TRUE(feed->dropped);
        EXPECT_TRUE(pages->Counted());
        EXPECT_THROW(pages->All(), ReportError);
        try {
            pages->PageCount();
        } catch (const ReportError& e) {
            EXPECT_EQ(e.Message(), "Disk full: the lines cannot be written.");
        }
    }
    {
        SCOPED_TRACE("closed first");
        m_cn->Execute("DELETE FROM tbl_TempWritten");
        auto feed = std::make_shared<Feed>();
        const auto pages = Start(40, feed);
        EXPECT_FALSE(pages->PageSoFar(0).lines.empty());
        pages->StopCounting();
        EXPECT_TRUE(feed->dropped);
        const int written = feed->written;
        EXPECT_FALSE(pages->Feed());
        EXPECT_EQ(feed->written, written);
        try {
            pages->PageCount();
            ADD_FAILURE() << "the count ended as if whole";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.Message(),
                      "Report file written.rpt was closed before all its lines were written.");
        }
    }
    {
        SCOPED_TRACE("out of order from the first part");
        m_cn->Execute("DELETE FROM tbl_TempWritten");
        auto feed = std::make_shared<Feed>();
        const auto reversed = [](int i) { return Line(kLines - 1 - i); };
        const auto pages = Start(kLines - 10, feed, reversed);
        EXPECT_EQ(feed->written, kLines);
        EXPECT_TRUE(feed->dropped);
        const LaidOutReport whole = Whole();
        EXPECT_EQ(pages->All().pages.size(), whole.pages.size());
        EXPECT_EQ(pages->All().PageText(0), whole.PageText(0));
    }
}

// Lines given in the work table's place (the table's first part written, the rest as slices of a
// statement): read through the report's own read of the table they make the pages of the finished
// table; slices of another table are refused, and a slice that names the columns otherwise fails
// aloud rather than set its values under the wrong fields.
class GivenLines : public WorkTableSlices
{
public:
    QString table = QStringLiteral("tbl_TempWritten");
    QString columns = QStringLiteral("Party, LineNo, Amount");
    int next = 0, part = 0, read = 0;
    bool giving = false;

    QString Table() const override { return table; }
    void GiveSlices(const QStringList&) override { giving = true; }
    bool TakeSlice(QString& sql, QVariantMap& params) override
    {
        if (!giving || next >= kLines)
            return false;
        // Line(i) in SQL: five parties of kLines / 5 lines each.
        sql = QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT :From UNION ALL SELECT i + 1 FROM n "
                  "WHERE i + 1 < :To) SELECT CASE i * 5 / %1 WHEN 0 THEN 'alpha' WHEN 1 THEN "
                  "'BETA' WHEN 2 THEN 'Gamma' WHEN 3 THEN 'KAPPA' ELSE 'omega' END AS Party, "
                  "i + 1 AS LineNo, (i % 13) * 2.5 - 9 AS Amount FROM n")
                  .arg(kLines);
        sql = QStringLiteral("SELECT %1 FROM (%2)").arg(columns, sql);
        params = {{QStringLiteral("From"), next}, {QStringLiteral("To"), next + part}};
        next = std::min(kLines, next + part);
        return true;
    }
    void SliceRead(int lines) override { read += lines; }
};

TEST_F(ReportWhileWritten, LinesGivenInTheTablesPlaceMakeThePagesOfTheFinishedTable)
{
    const int first = 100;
    Write(0, first);
    const auto given = std::make_shared<GivenLines>();
    given->next = first;
    given->part = 150;
    PackedReportSource rows(m_connect, m_def, *m_formulas);
    ASSERT_TRUE(rows.ReadSlicesOf(given));
    EXPECT_TRUE(given->giving);
    EXPECT_EQ(rows.ReadOn(), kLines); // every slice ready is read
    EXPECT_EQ(rows.ReadOn(), 0);
    EXPECT_EQ(given->read, kLines - first);
    EXPECT_EQ(m_cn->Scalar(QStringLiteral("SELECT count(*) FROM tbl_TempWritten")).toInt(), first);
    const LaidOutReport read =
        LayOutReport(m_def, *m_formulas, rows.Table(), QString(), QStringList(), QDate(2011, 1, 1));
    Write(first, kLines);
    const LaidOutReport whole = Whole();
    ASSERT_EQ(read.pages.size(), whole.pages.size());
    for (int p = 0; p < int(whole.pages.size()); ++p)
        EXPECT_EQ(read.PageText(p), whole.PageText(p)) << "page " << p;

    const auto other = std::make_shared<GivenLines>();
    other->table = QStringLiteral("tbl_TempOther");
    PackedReportSource refusing(m_connect, m_def, *m_formulas);
    EXPECT_FALSE(refusing.ReadSlicesOf(other));
    EXPECT_FALSE(other->giving);

    const auto swapped = std::make_shared<GivenLines>();
    swapped->columns = QStringLiteral("Party, Amount, LineNo");
    swapped->part = 10;
    PackedReportSource failing(m_connect, m_def, *m_formulas);
    ASSERT_TRUE(failing.ReadSlicesOf(swapped));
    EXPECT_THROW(failing.ReadOn(), ReportError);
}

} // namespace
