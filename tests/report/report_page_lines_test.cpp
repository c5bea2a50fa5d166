// The texts of a page header's line side by side: each keeps a room of its own, and a text longer
// than its room wraps there, the header growing to hold it and the column captions moving down.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFormulas.h"

#include <gtest/gtest.h>

namespace {

const LaidOutLine* PageLineOf(const LaidOutPage& page, ReportLineKind kind, int nth = 0)
{
    for (const LaidOutLine& line : page.lines)
        if (line.kind == kind && !line.rule && nth-- == 0)
            return &line;
    return nullptr;
}

// A report over the fixture whose page header's second line holds `left` and `right`.
LaidOutReport WithHeadingLine(const QString& left, const QString& right,
                              const RecordTable& records = FixtureRecords())
{
    const QByteArray json = QStringLiteral(R"({"source": "qry_Fixture",
        "formulas": {"Title": "", "Left": "", "Right": ""},
        "pageHeader": [{"center": "{@Title}", "bold": true, "size": 12},
                       {"left": "%1", "right": "%2"}],
        "columns": [{"field": "SerialNo", "caption": "No.", "width": 20},
                    {"field": "Damt", "caption": "Debit", "width": 30, "format": "#0.00"}]})")
                                .arg(left, right)
                                .toUtf8();
    const ReportDefinition def = ParseFixtureReport(json);
    ReportFormulaValues formulas(def);
    formulas.Apply(QStringLiteral("Title='Shree Textiles'"));
    return LayOutReport(def, formulas, records, QString(), {}, QDate(2011, 1, 1));
}

const QString kPageLineName = QStringLiteral("SANJAY RAMCHANDRA PAWAR OF BHESTAN AWAS COLONY 102");
const QString kPageLineHeading =
    QStringLiteral("Type = SKILLED LOOM OPERATORS OF THE NIGHT SHIFT 101 ") + kPageLineName +
    QStringLiteral(" (From 01-Apr-26 to 31-Mar-27)  (Upar Only Between 01-Apr-26 And 31-Mar-27)");

TEST(ReportPageLines, EachTextKeepsItsRoomAndWrapsThere)
{
    const struct
    {
        const char* what;
        QString left, right;
        bool leftWraps, rightWraps;
    } cases[] = {
        {"both short", QStringLiteral("(All Parties)"), QStringLiteral("Page {Page} of {Pages}"),
         false, false},
        {"a long heading beside the page count", kPageLineHeading,
         QStringLiteral("Page {Page} of {Pages}"), true, false},
        {"a long name at the right", QStringLiteral("Broker : RAMESH"),
         QStringLiteral("Quality : ") + kPageLineName + u' ' + kPageLineName, false, true},
        {"both long", kPageLineHeading,
         QStringLiteral("Quality : ") + kPageLineName + u' ' + kPageLineName, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LaidOutReport r = WithHeadingLine(c.left, c.right);
        ASSERT_EQ(r.pages.size(), 1u);
        const LaidOutPage& page = r.pages[0];
        const LaidOutLine* title = PageLineOf(page, ReportLineKind::PageHeader, 0);
        const LaidOutLine* line = PageLineOf(page, ReportLineKind::PageHeader, 1);
        const LaidOutLine* captions = PageLineOf(page, ReportLineKind::ColumnCaptions);
        ASSERT_TRUE(title && line && captions);
        ASSERT_EQ(line->cells.size(), 2u);
        const LaidOutCell& left = line->cells[0];
        const LaidOutCell& right = line->cells[1];
        // Side by side, apart, within the printable width.
        EXPECT_LT(left.x + left.width, right.x);
        EXPECT_NEAR(right.x + right.width, r.pageWidth - r.marginRight, 1e-6);
        const QStringList leftLines = left.text.split(u'\n');
        const QStringList rightLines = right.text.split(u'\n');
        EXPECT_EQ(leftLines.size() > 1, c.leftWraps) << left.text.toStdString();
        EXPECT_EQ(rightLines.size() > 1, c.rightWraps) << right.text.toStdString();
        EXPECT_EQ(leftLines.join(u' ').simplified(), QString(c.left).simplified());
        if (!c.right.startsWith(u'P'))
            EXPECT_EQ(rightLines.join(u' ').simplified(), QString(c.right).simplified());
        else
            EXPECT_EQ(right.text, QStringLiteral("Page 1 of 1"));
        // The line as high as its longest text's lines, the captions under it.
        const qsizetype lines = std::max(leftLines.size(), rightLines.size());
        EXPECT_NEAR(line->height, title->height / 12 * 9 * double(lines), 1e-6);
        EXPECT_NEAR(line->y, title->y + title->height, 1e-6);
        EXPECT_GE(captions->y + 1e-6, line->y + line->height);
    }
}

// A page line that prints the record's field (a party's address on a challan) wraps on the
// record as it does on a formula.
TEST(ReportPageLines, ARecordsLongTextWrapsInThePageHeader)
{
    RecordTable records = FixtureRecords();
    const QString address = QStringLiteral(
        "PLOT 14 BLOCK C SACHIN GIDC ROAD NUMBER SIX NEAR THE WATER TANK OPPOSITE THE POST OFFICE "
        "SACHIN SURAT GUJARAT INDIA THREE NINE FOUR TWO THREE ZERO");
    for (QVariantList& row : records.rows)
        row[7] = address;
    const LaidOutReport r = WithHeadingLine(QStringLiteral("     {AgentName}"), QString(), records);
    ASSERT_FALSE(r.pages.empty());
    const LaidOutLine* line = PageLineOf(r.pages[0], ReportLineKind::PageHeader, 1);
    const LaidOutLine* captions = PageLineOf(r.pages[0], ReportLineKind::ColumnCaptions);
    ASSERT_TRUE(line && captions);
    ASSERT_EQ(line->cells.size(), 1u);
    const QStringList parts = line->cells[0].text.split(u'\n');
    EXPECT_EQ(parts.size(), 2);
    EXPECT_EQ(parts.join(u' ').simplified(), address);
    EXPECT_GE(captions->y + 1e-6, line->y + line->height);
}

// A page line that prints in the columns' places (captions of its own) keeps its texts there.
TEST(ReportPageLines, TextsInTheColumnsPlacesStayThere)
{
    const QByteArray json = R"({"source": "qry_Fixture", "formulas": {"Title": ""},
        "pageHeader": [{"left": "Month", "columns": {"Damt": "{@Title}"}, "bold": true}],
        "columns": [{"field": "SerialNo", "width": 20},
                    {"field": "Damt", "width": 30, "format": "#0.00"}]})";
    const ReportDefinition def = ParseFixtureReport(json);
    ReportFormulaValues formulas(def);
    formulas.Apply(QStringLiteral("Title='Apr-26'"));
    const LaidOutReport r =
        LayOutReport(def, formulas, FixtureRecords(), QString(), {}, QDate(2011, 1, 1));
    ASSERT_FALSE(r.pages.empty());
    const LaidOutLine* line = PageLineOf(r.pages[0], ReportLineKind::PageHeader);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Text(), QStringLiteral("Month|Apr-26"));
}

} // namespace
