// The cross-tab layout: a line per row value, a column per column value in text order, the cells
// summed, the totals of each line and column; the selection and the column limit.
#include "ReportFixture.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportRenderer.h"

#include <gtest/gtest.h>

namespace {

RecordTable DoffRecords()
{
    RecordTable t;
    t.sourceName = QStringLiteral("qry_Doffs");
    t.fields = {"DoffDt", "TwistingMcName", "NetWt"};
    t.rows = {
        {"2010-04-02", "TFO-2", 10.5},  {"2010-04-01", "tfo-10", 3.25}, {"2010-04-01", "TFO-2", 4},
        {"2010-04-02", "TFO-2", 0.125}, {"2010-04-01", "TFO-1", 1},     {"2010-05-01", "TFO-1", 7},
    };
    return t;
}

LaidOutReport CrossTabLay(const QString& crossTab, const QString& selection = {})
{
    const ReportDefinition def =
        ParseFixtureReport((R"({"source": "qry_Doffs", "crossTab": )" + crossTab +
                            R"(, "totals": {"caption": "Total"}})")
                               .toUtf8());
    return LayOutReport(def, ReportFormulaValues(def), DoffRecords(), selection, {},
                        QDate(2011, 1, 1));
}

QStringList CrossTabLines(const LaidOutReport& r)
{
    QStringList out;
    for (const auto& page : r.pages)
        for (const auto& line : page.lines)
            if (!line.rule &&
                (line.kind == ReportLineKind::Detail || line.kind == ReportLineKind::ReportTotals ||
                 line.kind == ReportLineKind::ColumnCaptions))
                out << line.Text();
    return out;
}

TEST(ReportCrossTab, SumsEachRowAndColumnWithTotals)
{
    const LaidOutReport r = CrossTabLay(
        R"({"row": "DoffDt", "rowCaption": "Date", "rowFormat": "dd-mm-yy", "column": "TwistingMcName",
            "value": "NetWt", "format": "#0.000"})",
        "{qry_Doffs.DoffDt} in Date (2010,04,01) to Date (2010,04,30)");
    EXPECT_EQ(r.recordCount, 5);
    EXPECT_EQ(CrossTabLines(r),
              (QStringList{"Date|TFO-1|tfo-10|TFO-2|Total", "01-04-10|1.000|3.250|4.000|8.250",
                           "02-04-10|||10.625|10.625", "Total|1.000|3.250|14.625|18.875"}));
}

// Columns past the limit are left out of the cells but counted in each line's total.
TEST(ReportCrossTab, ColumnsPastTheLimitCountInTheTotalOnly)
{
    const LaidOutReport r = CrossTabLay(
        R"({"row": "DoffDt", "column": "TwistingMcName", "value": "NetWt", "format": "#0.00",
            "maxColumns": 2, "totalCaption": "All"})");
    const QStringList lines = CrossTabLines(r);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "DoffDt|TFO-1|tfo-10|All");
    EXPECT_EQ(lines.last(), "Total|8.00|3.25|25.88");
}

// A column's caption is a record's name (a machine's): a long one breaks onto as many lines as it
// needs, a word wider than the column broken inside it, and shows whole.
TEST(ReportCrossTab, AColumnsNameTakesTheLinesItNeeds)
{
    RecordTable records = DoffRecords();
    const QString machine = QStringLiteral("PICANOL OMNIPLUS AIR JET TWISTER IN SHED FOUR ROW 1");
    for (QVariantList& row : records.rows)
        if (row[1] == QStringLiteral("TFO-1"))
            row[1] = machine;
    const ReportDefinition def = ParseFixtureReport(
        R"({"source": "qry_Doffs", "page": {"fontSize": 6},
            "crossTab": {"row": "DoffDt", "column": "TwistingMcName", "value": "NetWt",
                         "format": "#0.000", "width": 11}})");
    const LaidOutReport r =
        LayOutReport(def, ReportFormulaValues(def), records, QString(), {}, QDate(2011, 1, 1));
    ASSERT_FALSE(r.pages.empty());
    const LaidOutLine* captions = nullptr;
    for (const LaidOutLine& line : r.pages[0].lines)
        if (line.kind == ReportLineKind::ColumnCaptions && !line.rule)
            captions = &line;
    ASSERT_NE(captions, nullptr);
    ASSERT_GE(captions->cells.size(), 3u);
    const QStringList lines = captions->cells[1].text.split(u'\n');
    EXPECT_GT(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()).remove(u' '), QString(machine).remove(u' '));
    EXPECT_EQ(captions->cells[2].text, QStringLiteral("tfo-10"));
    EXPECT_EQ(CutCells(r, r.pages[0], 300 / 25.4), QStringList());
}

TEST(ReportCrossTab, AFieldTheSourceLacksIsNamed)
{
    try {
        CrossTabLay(R"({"row": "DoffDt", "column": "Machine", "value": "NetWt"})");
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Message().contains("Machine")) << e.Message().toStdString();
    }
}

} // namespace
