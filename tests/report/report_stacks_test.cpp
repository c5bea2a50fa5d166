// Columns that stand under another (a cell of several figures, one below another: a worker card's
// quality, metres and wage), and lines and sum captions that wrap rather than cut what they print.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportRenderer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

LaidOutReport LayStacked(const QByteArray& json, const QString& selection = QString())
{
    const ReportDefinition def = ParseFixtureReport(json);
    const ReportFormulaValues formulas(def);
    return LayOutReport(def, formulas, FixtureRecords(), selection, {"+{SerialNo}"},
                        QDate(2011, 1, 1));
}

std::vector<const LaidOutLine*> LinesOf(const LaidOutReport& r, ReportLineKind kind)
{
    std::vector<const LaidOutLine*> found;
    for (const LaidOutPage& page : r.pages)
        for (const LaidOutLine& line : page.lines)
            if (line.kind == kind && !line.rule)
                found.push_back(&line);
    return found;
}

// The line's first cell wraps `whole` onto more than one line, and the line grows to hold them.
void ExpectWrappedOntoLines(const LaidOutLine& line, const QString& whole, double lineHeight)
{
    const QStringList lines = line.cells[0].text.split(u'\n');
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(u' '), whole);
    EXPECT_DOUBLE_EQ(line.height, lines.size() * lineHeight);
}

// A cell as "text@top+height" in lines of the report's line height ("0" for the line's own).
QStringList Placed(const LaidOutLine& line, double lineHeight)
{
    QStringList placed;
    for (const LaidOutCell& cell : line.cells)
        placed << QStringLiteral("%1@%2+%3")
                      .arg(cell.text)
                      .arg(qRound(cell.top / lineHeight))
                      .arg(qRound(cell.height / lineHeight));
    return placed;
}

// The serial number, then the party, its debit and its credit in one place; the debit and
// credit blank where zero, and the credit's sum blank for a group whose first record has no loom.
const QByteArray kStack = R"({
  "source": "qry_Fixture",
  "groups": [{"field": "Type", "sums": ["Damt", "Camt"], "sumCaption": "Total"}],
  "columns": [
    {"field": "SerialNo", "caption": "No.", "width": 10},
    {"field": "AccName", "caption": "Party", "width": 40},
    {"field": "Damt", "caption": "Debit", "under": "AccName", "format": "#0.00",
     "suppressIfZero": true},
    {"field": "Camt", "caption": "Credit", "under": "Damt", "format": "#0.00",
     "suppressIfZero": true, "suppressIf": "{LoomName} = ''"}
  ]
})";

TEST(ReportStacks, ColumnsUnderAColumnPrintBelowItInItsPlaceABlankOneTakingNoLine)
{
    const LaidOutReport r = LayStacked(kStack, "{SerialNo} <= 2");
    const auto details = LinesOf(r, ReportLineKind::Detail);
    ASSERT_EQ(details.size(), 2u); // the purchase's group first
    const double lh = details[0]->height / 2;
    // BETA's debit is blank: its credit moves up under its name. ALPHA's credit is blank.
    EXPECT_EQ(Placed(*details[0], lh),
              (QStringList{"2@0+0", "BETA MILLS@0+1", "@1+1", "50.50@1+1"}));
    EXPECT_EQ(Placed(*details[1], lh),
              (QStringList{"1@0+0", "ALPHA TEXTILES@0+1", "100.00@1+1", "@2+1"}));
    EXPECT_DOUBLE_EQ(details[1]->height, 2 * lh);
    // One place for the three, right of the serial number.
    for (int c = 1; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(details[0]->cells[c].x, details[0]->cells[0].x + 10);
        EXPECT_DOUBLE_EQ(details[0]->cells[c].width, 40);
        EXPECT_EQ(details[0]->cells[c].column, c);
    }

    // The captions stack as the cells do; the sums a line each, the credit's blank for the sales
    // (their first record has no loom) and printed for the purchase.
    const auto captions = LinesOf(r, ReportLineKind::ColumnCaptions);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(Placed(*captions[0], lh),
              (QStringList{"No.@0+0", "Party@0+1", "Debit@1+1", "Credit@2+1"}));
    EXPECT_DOUBLE_EQ(captions[0]->height, 3 * lh);
    const auto sums = LinesOf(r, ReportLineKind::GroupFooter);
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(Placed(*sums[0], lh), (QStringList{"Total@0+0", "0.00@0+1", "50.50@1+1"}));
    EXPECT_EQ(Placed(*sums[1], lh), (QStringList{"Total@0+0", "100.00@0+1", "@1+1"}));
    EXPECT_DOUBLE_EQ(sums[0]->height, 2 * lh);
}

// A column to stand under that is missing, or is not before it (itself), is refused by name.
TEST(ReportStacks, AColumnMustStandUnderAnEarlierOne)
{
    for (const char* under : {"Nothing", "Camt"}) {
        SCOPED_TRACE(under);
        QByteArray json = kStack;
        json.replace(R"("under": "Damt")", QByteArray(R"("under": ")") + under + '"');
        try {
            LayStacked(json);
            ADD_FAILURE() << "laid out";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(under))) << e.Message().toStdString();
        }
    }
}

// The renderer draws each stacked cell on its own line: ink in each third of a three-line cell.
TEST(ReportStacks, EachCellOfAStackIsDrawnOnItsOwnLine)
{
    LaidOutReport frame;
    frame.fontFamily = QStringLiteral("DejaVu Sans");
    frame.fontSize = 9;
    LaidOutLine line;
    line.fontSize = 9;
    const double lh = 4.5;
    line.height = 3 * lh;
    line.cells = {{QStringLiteral("SATIN"), 0, 30, ReportAlign::Left, 0, 0, lh},
                  {QStringLiteral("110.00"), 0, 30, ReportAlign::Right, 1, lh, lh},
                  {QStringLiteral("302.50"), 0, 30, ReportAlign::Right, 2, 2 * lh, lh}};
    LaidOutPage page;
    page.lines = {line};
    const double s = 10; // pixels to the mm
    QImage image(int(30 * s), int(line.height * s), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintLaidOutPage(painter, frame, page, s);
    painter.end();
    for (int third = 0; third < 3; ++third) {
        int ink = 0;
        for (int y = int(third * lh * s); y < int((third + 1) * lh * s); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(ink, 20) << "line " << third;
    }
}

// A line or a sums caption marked to wrap breaks at its blanks and grows, so that the figure
// after a long name prints whole; one that fits keeps its blanks; unmarked, the line keeps its
// one line's height.
TEST(ReportStacks, LinesAndSumCaptionsThatWrapGrowToHoldTheirFigures)
{
    const QByteArray json = R"({
      "source": "qry_Fixture",
      "page": {"margins": {"left": 10, "right": 140}},
      "groups": [{"field": "AccName",
                  "header": [{"text": "{AccName}  agent {AgentName} : {Damt:#0.00}", "wrap": true},
                             {"text": "{AccName}  agent {AgentName} : {Damt:#0.00}"}],
                  "sums": ["Damt"], "sumCaption": "Total {AccName} agent {AgentName} : ",
                  "wrapSumCaption": true}],
      "columns": [{"field": "SerialNo", "width": 30}, {"field": "Damt", "width": 20, "format": "#0.00"}]
    })";
    const LaidOutReport r = LayStacked(json, "{SerialNo} = 1 or {SerialNo} = 3");
    const auto headers = LinesOf(r, ReportLineKind::GroupHeader);
    ASSERT_EQ(headers.size(), 4u);
    const double lh = LinesOf(r, ReportLineKind::Detail).front()->height;
    // ALPHA TEXTILES's heading is too wide for 60 mm; O'NEIL's, without an agent, fits and keeps
    // its blanks.
    ExpectWrappedOntoLines(*headers[0], QStringLiteral("ALPHA TEXTILES agent RAMESH : 100.00"), lh);
    EXPECT_DOUBLE_EQ(headers[1]->y, headers[0]->y + headers[0]->height);
    EXPECT_DOUBLE_EQ(headers[1]->height, lh); // not marked to wrap
    EXPECT_EQ(headers[2]->cells[0].text, QStringLiteral("O'NEIL & SONS  agent  : 250.00"));
    EXPECT_DOUBLE_EQ(headers[2]->height, lh);

    const auto sums = LinesOf(r, ReportLineKind::GroupFooter);
    ASSERT_EQ(sums.size(), 2u);
    ExpectWrappedOntoLines(*sums[0], QStringLiteral("Total ALPHA TEXTILES agent RAMESH :"), lh);
    EXPECT_EQ(sums[0]->cells[1].text, QStringLiteral("100.00"));

    // In a large type every heading wraps onto several lines and the report runs over pages: the
    // pages break where the wrapped lines end, each line on one page, none past the page's foot.
    QByteArray large = json;
    large.replace(R"("margins": {"left": 10, "right": 140})",
                  R"("margins": {"left": 10, "right": 140}, "fontSize": 20)");
    const LaidOutReport pages = LayStacked(large);
    ASSERT_GT(pages.pages.size(), 1u);
    for (const LaidOutPage& page : pages.pages)
        for (const LaidOutLine& line : page.lines)
            EXPECT_LE(line.y + line.height, 297 - 12 + 1e-6) << line.Text().toStdString();
    EXPECT_EQ(LinesOf(pages, ReportLineKind::Detail).size(), 5u);
    EXPECT_EQ(LinesOf(pages, ReportLineKind::GroupHeader).size(), 8u); // alpha is ALPHA
}

} // namespace

namespace {

// A summary of one line per party, the party's name placed in its column by the group's footer.
const QByteArray kPartySummary = R"({
  "source": "qry_Fixture",
  "page": {"margins": {"left": 10, "right": 140}},
  "summary": true,
  "groups": [{"field": "AccName",
              "footer": [{"columns": {"AccName": "{AccName} of agent {AgentName}",
                                      "Type": "{Type} of agent {AgentName}",
                                      "Damt": "{Sum(Damt)}"}}]}],
  "columns": [{"field": "AccName", "width": 25, "wrap": true},
              {"field": "Type", "width": 15},
              {"field": "Damt", "width": 20, "format": "#0.00"}]
})";

} // namespace

// A line's text placed in a column that wraps breaks there as the column's own texts do, and the
// line grows to hold it; a text in a column that does not wrap keeps to one line; the pages break
// where the grown lines end.
TEST(ReportStacks, ALinesTextInAColumnThatWrapsWrapsThere)
{
    const LaidOutReport r = LayStacked(kPartySummary, "{SerialNo} = 1 or {SerialNo} = 3");
    const auto footers = LinesOf(r, ReportLineKind::GroupFooter);
    ASSERT_EQ(footers.size(), 2u);
    const double lh = LinesOf(r, ReportLineKind::ColumnCaptions).front()->height;
    ExpectWrappedOntoLines(*footers[0], QStringLiteral("ALPHA TEXTILES of agent RAMESH"), lh);
    EXPECT_EQ(footers[0]->cells[1].text, QStringLiteral("SAL of agent RAMESH"));
    EXPECT_EQ(footers[0]->cells[2].text, QStringLiteral("100.00"));
    EXPECT_DOUBLE_EQ(footers[1]->y, footers[0]->y + footers[0]->height);

    // In a large type the report runs over pages: no grown line passes the page's foot.
    QByteArray large = kPartySummary;
    large.replace(R"("margins": {"left": 10, "right": 140})",
                  R"("margins": {"left": 10, "right": 140}, "fontSize": 24)");
    RecordTable records = FixtureRecords();
    for (int i = 0; i < 40; ++i) {
        records.rows.push_back(records.rows[i % 5]);
        records.rows.back()[0] = QStringLiteral("PARTY %1 OF THE RING ROAD MARKET").arg(i);
    }
    const ReportDefinition def = ParseFixtureReport(large);
    const LaidOutReport pages =
        LayOutReport(def, ReportFormulaValues(def), records, QString(), {}, QDate(2011, 1, 1));
    ASSERT_GT(pages.pages.size(), 2u);
    int footersSeen = 0;
    for (const LaidOutPage& page : pages.pages)
        for (const LaidOutLine& line : page.lines) {
            EXPECT_LE(line.y + line.height, 297 - 12 + 1e-6) << line.Text().toStdString();
            footersSeen += line.kind == ReportLineKind::GroupFooter;
        }
    EXPECT_EQ(footersSeen, 44); // 40 parties and the four of the fixture
}

// A heading a group repeats on the pages it goes on to, its party's name placed in a column that
// wraps: the repeated heading grows as the first one does, and the pages are counted with it, so
// that every line prints once and none runs past the page's foot.
TEST(ReportStacks, ARepeatedHeadingGrowsWithTheNameItWraps)
{
    const QByteArray json = R"({
      "source": "qry_Fixture",
      "page": {"margins": {"left": 10, "right": 140}},
      "columnCaptions": false,
      "groups": [{"field": "AccName", "repeatHeader": true,
                  "header": [{"columns": {"AccName": "{AccName} of agent {AgentName}",
                                          "Damt": "Debit"}, "bold": true}]}],
      "columns": [{"field": "AccName", "width": 25, "wrap": true},
                  {"field": "Damt", "width": 20, "format": "#0.00"}]
    })";
    const QString party = QStringLiteral("ALPHA TEXTILES OF THE RING ROAD MARKET");
    RecordTable records = FixtureRecords();
    records.rows.resize(1);
    records.rows[0][0] = party;
    for (int i = 0; i < 150; ++i)
        records.rows.push_back(records.rows[0]);
    const ReportDefinition def = ParseFixtureReport(json);
    const LaidOutReport r =
        LayOutReport(def, ReportFormulaValues(def), records, QString(), {}, QDate(2011, 1, 1));
    ASSERT_GT(r.pages.size(), 2u);
    EXPECT_EQ(LinesOf(r, ReportLineKind::Detail).size(), records.rows.size()); // each once
    double first = 0; // the heading's height where the group starts
    for (std::size_t p = 0; p < r.pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const LaidOutLine* heading = nullptr;
        for (const LaidOutLine& line : r.pages[p].lines) {
            EXPECT_LE(line.y + line.height, 297 - 12 + 1e-6) << line.Text().toStdString();
            if (!heading && line.kind == ReportLineKind::GroupHeader)
                heading = &line;
        }
        ASSERT_NE(heading, nullptr);
        const QStringList lines = heading->cells[0].text.split(u'\n');
        EXPECT_EQ(lines.join(u' '), party + QStringLiteral(" of agent RAMESH"));
        EXPECT_GT(lines.size(), 1);
        if (p == 0)
            first = heading->height;
        EXPECT_DOUBLE_EQ(heading->height, first);
    }
}
