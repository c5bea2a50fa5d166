// How the renderer fits a cell's text into its column.
#include "platform/report/ReportRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

TEST(ReportRenderer, ATextTooWideForItsColumnIsShortenedOnTheSideThatMattersLeast)
{
    const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QString caption = QStringLiteral("...................VAT 4%");
    const double width = metrics.horizontalAdvance(QStringLiteral("......VAT 4%"));
    struct Case
    {
        ReportLineKind kind;
        ReportAlign align;
        bool keepsEnd;
    };
    for (const Case& c : {Case{ReportLineKind::ColumnCaptions, ReportAlign::Right, true},
                          Case{ReportLineKind::ColumnCaptions, ReportAlign::Left, false},
                          Case{ReportLineKind::Detail, ReportAlign::Right, false},
                          Case{ReportLineKind::PageHeader, ReportAlign::Right, false}}) {
        SCOPED_TRACE(int(c.kind));
        const QString fitted = FittedCellText(caption, c.kind, c.align, metrics, width);
        EXPECT_LE(metrics.horizontalAdvance(fitted), width);
        EXPECT_EQ(fitted.endsWith(QStringLiteral("VAT 4%")), c.keepsEnd) << qPrintable(fitted);
    }
    // A text that fits stands whole.
    EXPECT_EQ(FittedCellText(QStringLiteral("VAT"), ReportLineKind::ColumnCaptions,
                             ReportAlign::Right, metrics, width),
              "VAT");
}

// On the preview at 100 % the letters of a small font round up: a text that fits its column on
// paper, or nearly, is drawn condensed and whole; only a text far too wide is cut.
TEST(ReportRenderer, ATextALittleTooWideIsCondensedNotCut)
{
    LaidOutReport frame;
    frame.fontFamily = QStringLiteral("DejaVu Sans");
    frame.fontSize = 8;
    LaidOutPage page;
    LaidOutLine line;
    line.fontSize = 8;
    line.height = 4;
    // The taka stock's "From" column, and a text twice as long as it holds.
    line.cells = {{QStringLiteral("JbWk Taka Recd"), 0, 24, ReportAlign::Left},
                  {QStringLiteral("JbWk Taka Recd JbWk Taka Recd"), 24, 24, ReportAlign::Left}};
    page.lines = {line};
    EXPECT_EQ(CutCells(frame, page, 96 / 25.4),
              QStringList{QStringLiteral("cell \"JbWk Taka Recd JbWk Taka Recd\" 24.0 mm")});
}

// The monthly outstanding's month captions are a leader of 19 dots and the month, right-aligned
// in 16 mm: on the preview at 100 % the leader gives up dots and the month shows whole, in the
// column's own type. A caption whose month alone is too wide is still cut.
TEST(ReportRenderer, ACaptionsDotLeaderShortensBeforeItsNameIsCut)
{
    LaidOutReport frame;
    frame.fontFamily = QStringLiteral("DejaVu Sans");
    frame.fontSize = 7;
    LaidOutPage page;
    LaidOutLine line;
    line.kind = ReportLineKind::ColumnCaptions;
    line.fontSize = 7;
    line.height = 4;
    const QString month = QStringLiteral("...................Prior Apr26");
    const QString tooLong = QStringLiteral("...................Prior April 2026 and before");
    line.cells = {{month, 0, 16, ReportAlign::Right},
                  {tooLong, 16, 16, ReportAlign::Right},
                  {month, 32, 16, ReportAlign::Left}};
    page.lines = {line};
    EXPECT_EQ(CutCells(frame, page, 96 / 25.4),
              QStringList({QStringLiteral("caption \"%1\" 16.0 mm").arg(tooLong),
                           QStringLiteral("caption \"%1\" 16.0 mm").arg(month)}));
}

// Where each text's letters stand: a left and a right text of one line meet only when together
// they are wider than the line; a wrapped cell's lines stand one under another; a cut text ends in
// the ellipsis and takes its column's room.
TEST(ReportRenderer, TextsDrawnTellWhereTheLettersStand)
{
    LaidOutReport frame;
    frame.fontFamily = QStringLiteral("DejaVu Sans");
    frame.fontSize = 8;
    const double pixelsPerMm = 300 / 25.4;
    const QString name = QStringLiteral("SHREE GANESHAM SAREES AND DRESS MATERIALS UNIT 1");
    LaidOutLine line;
    line.fontSize = 8;
    line.height = 4;
    LaidOutPage page;
    for (const double width : {100.0, 190.0}) {
        SCOPED_TRACE(width);
        line.cells = {{QStringLiteral("To : ") + name, 10, width, ReportAlign::Left},
                      {QStringLiteral("Broker : ") + name, 10, width, ReportAlign::Right}};
        page.lines = {line};
        const std::vector<DrawnText> drawn = TextsDrawn(frame, page, pixelsPerMm);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_DOUBLE_EQ(drawn[0].box.left(), 10 + 0.8);
        EXPECT_NEAR(drawn[1].box.right(), 10 + width - 0.8, 0.01);
        EXPECT_EQ(drawn[0].box.intersects(drawn[1].box), width < 190);
        EXPECT_EQ(drawn[1].cell, 1);
    }

    line.cells = {{QStringLiteral("SHREE GANESHAM\nSAREES AND"), 10, 30, ReportAlign::Left},
                  {name, 40, 20, ReportAlign::Left}};
    line.height = 8;
    page.lines = {LaidOutLine(), line};
    const std::vector<DrawnText> drawn = TextsDrawn(frame, page, pixelsPerMm);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, QStringLiteral("SHREE GANESHAM"));
    EXPECT_EQ(drawn[1].text, QStringLiteral("SAREES AND"));
    EXPECT_EQ(drawn[1].line, 1);
    EXPECT_EQ(drawn[1].cell, 0);
    EXPECT_GE(drawn[1].box.top(), drawn[0].box.bottom());
    EXPECT_FALSE(drawn[0].cut);
    EXPECT_TRUE(drawn[2].cut);
    EXPECT_TRUE(drawn[2].shown.endsWith(QChar(0x2026)));
    EXPECT_LE(drawn[2].box.width(), 20 - 1.6 + 1e-6);
    EXPECT_GT(drawn[2].box.width(), 15);
}
