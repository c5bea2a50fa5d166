// The widths of plain texts worked from their letters and pairs are the widths the font's shaping
// gives (QFontMetrics), text by text and word by word, in the grid's font and in fonts of other
// sizes, weights and slants; a text with a letter past ASCII is left to the shaping.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/PlainTextWidths.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

int WidestWord(const QFontMetrics& metrics, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

TEST(PlainTextWidths, AsTheFontShapesThem)
{
    const FlexGrid grid;
    QFont bold = grid.font();
    bold.setBold(true);
    QFont large = grid.font();
    large.setPointSizeF(large.pointSizeF() * 1.7);
    QFont italic = grid.font();
    italic.setItalic(true);
    const QStringList texts = {
        QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 42"),
        QStringLiteral("RAMA TEXT"),
        QStringLiteral("1234567.25"),
        QStringLiteral("0.10"),
        QStringLiteral("31-03-2025"),
        QStringLiteral("B11111"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("two  blanks between"),
        QStringLiteral("AWAY TAVERN Ty Te Yo VA LT P. F, W."),
        QStringLiteral("Raffles office efficient flow"),
        QStringLiteral("Shri Krishna Weaving Works (Unit-2), Surat"),
        QStringLiteral("M/s. K.K. & Sons \"Vapi\" 'Gujarat'"),
        QStringLiteral("x"),
        QStringLiteral(" "),
    };
    // The grid's own font is worked out for every text here; an oblique face whose shaping joins
    // three letters into one ("ffi") is found so and left to the shaping.
    int taken = 0;
    for (const QFont& font : {grid.font(), bold, large, italic}) {
        const auto widths = PlainTextWidths::Of(font);
        const QFontMetrics metrics(font);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            int whole = -1;
            int word = -1;
            if (!widths->Measure(text, whole, word))
                continue;
            taken += font == grid.font() ? 1 : 0;
            EXPECT_EQ(whole, metrics.horizontalAdvance(text));
            EXPECT_EQ(word, WidestWord(metrics, text));
        }
    }
    EXPECT_EQ(taken, texts.size()) << "the grid's font is worked out from its pairs";

    int whole = 0;
    int word = 0;
    EXPECT_FALSE(
        PlainTextWidths::Of(grid.font())->Measure(QStringLiteral("CAF\u00c9"), whole, word));
    EXPECT_FALSE(PlainTextWidths::Of(grid.font())->Measure(QStringLiteral("A\tB"), whole, word));
}

// A text said to fit a room (Within) is no wider there as the font shapes it, on one line or by
// its widest word; a text wider than the room never fits it; and a text fits a room a little
// wider than it is, so that the measure it spares is spared.
TEST(PlainTextWidths, ATextWithinARoomIsNoWiderThanItAsShaped)
{
    const FlexGrid grid;
    QFont bold = grid.font();
    bold.setBold(true);
    QFont large = grid.font();
    large.setPointSizeF(large.pointSizeF() * 1.7);
    QFont small = grid.font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    // Pairs a font kerns together (AV, To, LT, "r.") and apart (-J, AA), blanks around stops.
    const QStringList texts = {
        QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 10000"),
        QStringLiteral("AVAVAVAVAVAVAVAV"),
        QStringLiteral("-J-J-J-J-J-J-J-J AAAAAAAA"), // pairs a font spreads apart
        QStringLiteral("LALALA-G-Q-O O-O-Q-"),
        QStringLiteral("AWAY TAVERN Ty Te Yo VA LT P. F, W."),
        QStringLiteral("To. Yo. r, r. f) f] f} (j [j {j"),
        QStringLiteral("1111111111.11"),
        QStringLiteral("WWWWWWWW mmmmmmm iiiiiii"),
        QStringLiteral("M/s. K.K. & Sons \"Vapi\" 'Gujarat'"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("x"),
    };
    for (const QFont& font : {grid.font(), bold, large, small}) {
        const auto widths = PlainTextWidths::Of(font);
        const QFontMetrics metrics(font);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " in " + font.toString().toStdString());
            int whole = 0;
            int word = 0;
            if (!widths->Measure(text, whole, word))
                continue; // left to the shaping: never within a room
            const int shapedWhole = metrics.horizontalAdvance(text);
            const int shapedWord = WidestWord(metrics, text);
            EXPECT_FALSE(widths->Within(text, shapedWhole - 1, false));
            EXPECT_FALSE(widths->Within(text, shapedWord - 1, true));
            // Within a room as wide as its letters unkerned, the widest pair's kerning at each.
            const QFontMetricsF exact(font);
            qreal letters = 0;
            for (const QChar c : text)
                letters += exact.horizontalAdvance(QString(c));
            const int room = int(letters + widths->WidestPair() * text.size() / 64.0) + 1;
            EXPECT_TRUE(widths->Within(text, room, false));
            EXPECT_TRUE(widths->Within(text, room, true));
        }
        EXPECT_FALSE(widths->Within(QStringLiteral("CAF\u00c9"), 10000, false));
        EXPECT_TRUE(widths->Within(QString(), 0, true));
    }
}

} // namespace
