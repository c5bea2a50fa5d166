// A long report counts its pages in the background: the pages laid out while the count runs are
// the pages of the plain run (only "of M" waits for the end; the count's wrapped cells are wrapped
// ahead on other threads, the plain run wraps them itself), a stopped count goes on when the
// pages are needed, a report dropped while counting stops cleanly, and the preview shows its
// first page at once and fills in the page count when it is known.
#include "ReportFixture.h"
#include "platform/db/Connection.h"
#include "platform/report/DbReportSource.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPages.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"
#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <thread>

namespace {

// While a test runs, the count's wrapped cells are wrapped ahead on other threads from the first
// records on, as a long report's are.
class WrappedAhead
{
public:
    WrappedAhead() : m_was(SetWrapAheadRecordsForTests(0)) {}
    ~WrappedAhead() { SetWrapAheadRecordsForTests(m_was); }
    WrappedAhead(const WrappedAhead&) = delete;
    WrappedAhead& operator=(const WrappedAhead&) = delete;

private:
    int m_was;
};

// A ledger book: parties of 300 lines each, a narration that wraps, page sums and "page N of M".
const char* kBook = R"json({
  "source": "qry_Fixture",
  "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
  "pageFooter": [{"left": "c/f {Sum(Damt)} ({Count})"}],
  "groups": [{"field": "AccName", "header": [{"text": "Account : {AccName}"}],
              "sums": ["Damt"], "sumCaption": "Total {AccName} ({Count})"}],
  "columns": [{"field": "SerialNo", "width": 16},
              {"field": "AgentName", "width": 40, "wrap": true},
              {"field": "Damt", "width": 26, "format": "#0.00", "total": true},
              {"name": "Balance", "width": 26, "format": "#0.00",
               "running": {"add": "Damt", "reset": "group"}}],
  "totals": {"caption": "Grand Total"}
})json";

constexpr int kBookRows = 30000;

RecordTable BookRows()
{
    RecordTable t = FixtureRecords();
    t.rows.clear();
    t.rows.reserve(kBookRows);
    const QVariant null;
    for (int i = 0; i < kBookRows; ++i) {
        // Every seventh narration runs on to a second line; the rest repeat.
        const QString narration =
            i % 7 ? QStringLiteral("BEING GOODS SOLD")
                  : QStringLiteral("BEING GOODS SOLD AGAINST BILL %1 SENT BY ROAD TO SURAT").arg(i);
        t.rows.push_back({QStringLiteral("PARTY %1").arg(i / 300, 3, 10, QLatin1Char('0')),
                          "2010-04-01", double(i % 97), 0.0, "SAL", null, 0, narration, i + 1});
    }
    return t;
}

struct Book
{
    ReportDefinition def;
    ReportFormulaValues formulas;
    RecordTable rows;
    LaidOutReport all;

    static Book Make()
    {
        Book b{ParseFixtureReport(kBook), ReportFormulaValues(ReportDefinition()), BookRows(), {}};
        b.formulas = ReportFormulaValues(b.def);
        b.all = LayOutReport(b.def, b.formulas, b.rows, "", {}, QDate(2011, 1, 1));
        return b;
    }

    std::shared_ptr<const ReportPages> Pages() const
    {
        return PageReport(def, formulas, rows, "", {}, QDate(2011, 1, 1));
    }
};

const Book& TheBook()
{
    static const Book book = Book::Make();
    return book;
}

// The page as the plain run lays it out; while the count runs "of M" reads "of ...".
void ExpectPage(const LaidOutPage& page, const LaidOutReport& all, int p, bool soFar)
{
    const LaidOutPage& expected = all.pages[std::size_t(p)];
    ASSERT_EQ(page.lines.size(), expected.lines.size()) << "page " << p;
    const QString total = QStringLiteral(" of %1").arg(all.pages.size());
    for (size_t i = 0; i < page.lines.size(); ++i) {
        const QString text = page.lines[i].Text();
        const QString want = expected.lines[i].Text();
        if (soFar && text.endsWith(QStringLiteral(" of ...")))
            EXPECT_EQ(text, QString(want).replace(total, QStringLiteral(" of ..."))) << p;
        else
            EXPECT_EQ(text, want) << "page " << p;
        EXPECT_DOUBLE_EQ(page.lines[i].y, expected.lines[i].y);
        EXPECT_DOUBLE_EQ(page.lines[i].height, expected.lines[i].height);
    }
}

// The book with its narration through a calculated field, blanked on the first 2,000 lines: the
// cells wrapped ahead read the whole record for it.
const char* kBookCalculated = R"json({
  "source": "qry_Fixture",
  "calculated": {"Narration": "{AgentName}"},
  "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
  "groups": [{"field": "AccName", "sums": ["Damt"], "sumCaption": "Total {AccName}"}],
  "columns": [{"field": "SerialNo", "width": 16},
              {"field": "Narration", "width": 40, "wrap": true, "suppressIf": "{SerialNo} < 2000"},
              {"field": "Damt", "width": 26, "format": "#0.00", "total": true}]
})json";

// The book with its narration worked out from a field and another calculated field: the cells
// wrapped ahead read those fields alone, and work out both.
const char* kBookWorkedOut = R"json({
  "source": "qry_Fixture",
  "calculated": {"Sent": "'AGAINST BILL ' & {SerialNo} & ' SENT BY ROAD TO SURAT'",
                 "Narration": "{AgentName} & ' ' & {@Sent}",
                 "Unused": "{Damt} * 2"},
  "pageHeader": [{"left": "{AccName}", "right": "Page {Page} of {Pages}"}],
  "groups": [{"field": "AccName", "sums": ["Damt"], "sumCaption": "Total {AccName}"}],
  "columns": [{"field": "SerialNo", "width": 16},
              {"field": "Narration", "width": 40, "wrap": true},
              {"field": "Damt", "width": 26, "format": "#0.00", "total": true}]
})json";

class ReportBackgroundCountDb : public ProgramFolderFixture,
                                public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ReportBackgroundCountDb, PagesLaidOutWhileTheCountRunsAreThePagesOfThePlainRun)
{
    const WrappedAhead ahead;
    // The book's rows in a data file, read packed as a report reads them.
    const QString file = MakeCompanyFile("Co1");
    {
        auto cn = OpenCompanyFile("Co1");
        cn->Execute("CREATE TABLE tbl_Book (AccName TEXT, Damt REAL, AgentName TEXT, "
                    "SerialNo INTEGER)");
        cn->Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i "
                           "< %1 - 1) INSERT INTO tbl_Book SELECT printf('PARTY %03d', i / 300), "
                           "i % 97, CASE WHEN i % 7 THEN 'BEING GOODS SOLD' ELSE 'BEING GOODS SOLD "
                           "AGAINST BILL ' || i || ' SENT BY ROAD TO SURAT' END, i + 1 FROM n")
                .arg(kBookRows));
    }
    const ReportDefinition def =
        ParseFixtureReport(QByteArray(GetParam()).replace("qry_Fixture", "tbl_Book"));
    const ReportFormulaValues formulas(def);
    const QString connect = OdbcConnectString("Co1", file, AppSettings::DbPassword());
    const LaidOutReport all = LayOutReport(
        def, formulas, ReadDbReportSource(connect, def, formulas), "", {}, QDate(2011, 1, 1));
    const int count = int(all.pages.size());
    ASSERT_GT(count, 500);
    const RecordTable packed = ReadDbReportSourcePacked(connect, def, formulas);
    ASSERT_TRUE(packed.packed);
    const auto pages = PageReport(def, formulas, packed, "", {}, QDate(2011, 1, 1));
    // The first pages are shown while the count goes on: the same lines, "of ..." for "of M".
    // (On a loaded machine the count may end before them: the pages must be the same either way,
    // so how many were laid out while it ran is not asserted.)
    for (int p = 0; p < 40; ++p)
        ExpectPage(pages->PageSoFar(p), all, p, !pages->Counted());
    // A page asked for whole waits for its "of M"; pages far ahead wait for the count.
    for (int p : {count - 1, 3, count / 2, 0})
        ExpectPage(pages->Page(p), all, p, false);
    EXPECT_TRUE(pages->Counted());
    EXPECT_EQ(pages->PageCount(), count);
    EXPECT_EQ(pages->PagesCounted(), count);
    ExpectPage(pages->PageSoFar(1), all, 1, false);
    EXPECT_TRUE(pages->PageSoFar(count).lines.empty());
    EXPECT_TRUE(pages->Page(count).lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Books, ReportBackgroundCountDb,
                         ::testing::Values(kBook, kBookCalculated, kBookWorkedOut));

TEST(ReportBackgroundCount, AStoppedCountGoesOnWhenNeededAndADroppedReportStopsIt)
{
    const WrappedAhead ahead;
    const Book& book = TheBook();
    const int count = int(book.all.pages.size());
    const auto pages = book.Pages();
    ExpectPage(pages->PageSoFar(0), book.all, 0, true);
    pages->StopCounting();
    const int reached = pages->PagesCounted();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(pages->PagesCounted(), reached) << "the count went on after it was stopped";
    if (reached < count)
        EXPECT_FALSE(pages->Counted());
    // Asked for the pages, it counts on from where it stopped.
    EXPECT_EQ(pages->PageCount(), count);
    for (int p : {count - 1, reached, 0})
        ExpectPage(pages->Page(p), book.all, p, false);

    // Dropped while it counts: the count stops and nothing is left running (a count that did
    // not stop would keep the test from ending).
    for (int i = 0; i < 3; ++i) {
        auto dropped = book.Pages();
        ExpectPage(dropped->PageSoFar(0), book.all, 0, true);
        dropped.reset();
    }
}

// Processes events until `done` or a minute has passed.
template <typename Done> bool WaitUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

TEST(ReportBackgroundCount, PreviewShowsThePageAtOnceAndFillsInThePageCount)
{
    const WrappedAhead ahead;
    const Book& book = TheBook();
    const int count = int(book.all.pages.size());
    const auto pages = book.Pages();
    {
        ReportPreview preview(pages);
        auto* box = preview.findChild<QSpinBox*>(QStringLiteral("txtPage"));
        auto* label = preview.findChild<QLabel*>(QStringLiteral("lblPageCount"));
        ASSERT_TRUE(box && label);
        if (!pages->Counted()) {
            EXPECT_TRUE(label->text().endsWith(QStringLiteral("...")))
                << label->text().toStdString();
            EXPECT_GT(box->maximum(), count);
        }
        // A page beyond the count waits for it.
        preview.ShowPage(count - 2);
        EXPECT_EQ(preview.CurrentPage(), count - 2);
        ASSERT_TRUE(WaitUntil([&] { return label->text() == QStringLiteral("of %1").arg(count); }))
            << label->text().toStdString();
        EXPECT_EQ(box->maximum(), count);
        EXPECT_EQ(box->value(), count - 1);
        preview.ShowPage(count + 10);
        EXPECT_EQ(preview.CurrentPage(), count - 1);
        EXPECT_EQ(preview.PageCount(), count);
    }
    // A preview closed while its report counts stops the count; the report counts on when
    // its pages are needed.
    const auto other = book.Pages();
    {
        ReportPreview preview(other);
        EXPECT_EQ(preview.CurrentPage(), 0);
    }
    const int reached = other->PagesCounted();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(other->PagesCounted(), reached);
    EXPECT_EQ(other->PageCount(), count);
}

} // namespace
