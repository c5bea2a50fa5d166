// The widths of plain texts worked from their letters and pairs are the widths the font's shaping
// gives (QFontMetrics), text by text and word by word, in the grid's font and in fonts of other
// sizes, weights and slants; a text with a letter past ASCII is left to the shaping, and one of
// letters the shaping joins into one glyph is worked out as shaped or left to the shaping.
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

// The grid's font made bold, oblique or larger or smaller: faces whose letters and pairs differ.
QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont Italic(QFont font)
{
    font.setItalic(true);
    return font;
}

QFont Scaled(QFont font, qreal by)
{
    font.setPointSizeF(font.pointSizeF() * by);
    return font;
}

TEST(PlainTextWidths, AsTheFontShapesThem)
{
    const FlexGrid grid;
    const QFont bold = Bold(grid.font());
    const QFont large = Scaled(grid.font(), 1.7);
    const QFont italic = Italic(grid.font());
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

    // Letters the shaping joins into one glyph ("ff", "fi", "fl") are kerned with their
    // neighbours as that glyph: a text holding them is worked out as the shaping makes it, or
    // left to the shaping.
    const QStringList joined = {
        QStringLiteral("Offwhite"),
        QStringLiteral("Offwhite and Cream Silk Mills of Surat Ring Road"),
        QStringLiteral("Raffles office efficient flow"),
        QStringLiteral("Staff Coffee Buffalo Tiffany Effort Jeff Offset"),
        QStringLiteral("affix fluffy Off. off, Fifth Waffle"),
    };
    for (const QFont& font : {grid.font(), bold, large, italic}) {
        const auto widths = PlainTextWidths::Of(font);
        const QFontMetrics metrics(font);
        for (const QString& text : joined) {
            SCOPED_TRACE(text.toStdString() + " in " + font.toString().toStdString());
            int whole = -1;
            int word = -1;
            if (!widths->Measure(text, whole, word))
                continue;
            EXPECT_EQ(whole, metrics.horizontalAdvance(text));
            EXPECT_EQ(word, WidestWord(metrics, text));
        }
    }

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
    const QFont bold = Bold(grid.font());
    const QFont large = Scaled(grid.font(), 1.7);
    const QFont small = Scaled(grid.font(), 0.8);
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
        QStringLiteral("Offwhite and Cream Silk Mills of Surat Ring Road"), // letters joined
        QStringLiteral("Staff Coffee Buffalo Tiffany Effort Jeff Offset affix fluffy"),
    };
    for (const QFont& font : {grid.font(), bold, large, small}) {
        const auto widths = PlainTextWidths::Of(font);
        const QFontMetrics metrics(font);
        int whole = 0;
        int word = 0;
        if (!widths->Measure(QStringLiteral("RAMA"), whole, word))
            continue; // a font left to the shaping: no text is within a room
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " in " + font.toString().toStdString());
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
        // A letter past ASCII, a tab, a line's end or a DEL: left to the shaping.
        for (const QString& other :
             {QStringLiteral("CAF\u00c9"), QStringLiteral("A\tB"), QStringLiteral("A\nB"),
              QStringLiteral("A\u007fB"), QStringLiteral("SURAT TEXTILE\u007f MARKET"),
              QStringLiteral("RING ROAD SURAT\t395002")}) {
            EXPECT_FALSE(widths->Within(other, 10000, false));
            EXPECT_FALSE(widths->Within(other, 10000, true));
        }
        EXPECT_TRUE(widths->Within(QString(), 0, true));
    }
}

// At every room from none to past the text's width, a text said to fit is no wider than the room
// as shaped: a text or word of only the font's widest letter, as many as just fit a room and one
// more, so that a run counted rather than summed is never one letter too long; words that end
// just inside and just past such a run, blanks doubled, leading and trailing.
TEST(PlainTextWidths, ATextWithinAnyRoomIsNoWiderThanIt)
{
    const FlexGrid grid;
    const QFont bold = Bold(grid.font());
    const QFont large = Scaled(grid.font(), 1.7);
    for (const QFont& font : {grid.font(), bold, large}) {
        const auto widths = PlainTextWidths::Of(font);
        const QFontMetrics metrics(font);
        QChar widest = QLatin1Char(' ');
        for (char16_t c = u'!'; c <= u'~'; ++c)
            if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest))
                widest = QChar(c);
        QStringList texts;
        for (int n = 1; n <= 14; ++n) {
            const QString run(n, widest);
            texts << run << run + QStringLiteral(" i") << QStringLiteral("ii ") + run
                  << QStringLiteral("AV ") + run + QStringLiteral("  To") + run.left(n / 2)
                  << QStringLiteral(" ") + run + QStringLiteral("i ")
                  << QStringLiteral("i") + run + QStringLiteral(" ") + run + QStringLiteral("i");
        }
        const QString name =
            QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 10000");
        // Letters the shaping joins, kerned as one glyph with the letters beside them.
        texts << QStringLiteral("Offwhite") << QStringLiteral("ffffffff fififi flflfl")
              << QStringLiteral("Offwhite and Cream Silk Mills of Surat Ring Road");
        texts << name << QStringLiteral("AVAVAVAV AVAVAVAVAV")
              << QStringLiteral("mmmm  mmmmm   mmmmmm")
              << name + u' ' + name + u' ' + name // past the letters read at a time
              << (name + u' ' + name).left(63) << (name + u' ' + name).left(64)
              << (name + u' ' + name).left(65) << QString(64, widest)
              << QString(70, widest) + QStringLiteral(" i")
              << QStringLiteral("i ") + QString(70, widest);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + " in " + font.toString().toStdString());
            const int shapedWhole = metrics.horizontalAdvance(text);
            const int shapedWord = WidestWord(metrics, text);
            for (int room = 0; room <= shapedWhole + 2; ++room) {
                if (widths->Within(text, room, false))
                    ASSERT_LE(shapedWhole, room);
                if (widths->Within(text, room, true))
                    ASSERT_LE(shapedWord, room);
            }
        }
    }
}

// The widest word raised by a text's words is the widest of the two as Measure gives it, from
// every starting width about the text's own widest word (below, at and above it), the raise
// measuring only the words that may widen it; a text past ASCII raises nothing and answers false.
TEST(PlainTextWidths, AWidestWordIsRaisedAsMeasured)
{
    const FlexGrid grid;
    const QFont large = Scaled(grid.font(), 1.7);
    const QStringList texts = {
        QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 10000"),
        QStringLiteral("AVAVAVAV To. WWWW iiiiiiiiiiii"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("two  blanks between"),
        QStringLiteral("mmmmmmmm m mm"),
        QStringLiteral("SHREE LAXMI NARAYANA SAREES EMPORIUM SILK MILLS 10000 WWWWWWWWWWWW mm "
                       "SHREE LAXMI NARAYANA SAREES EMPORIUM"),
        QStringLiteral("x"),
        QStringLiteral(" "),
        QString(),
    };
    for (const QFont& font : {grid.font(), large}) {
        const auto widths = PlainTextWidths::Of(font);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            int whole = 0;
            int word = 0;
            ASSERT_TRUE(widths->Measure(text, whole, word));
            for (int start = std::max(0, word - 20); start <= word + 3; ++start) {
                int widest = start;
                ASSERT_TRUE(widths->RaiseWidestWord(text, widest));
                ASSERT_EQ(widest, std::max(start, word)) << "from " << start;
            }
        }
        // A word of letters the shaping joins raises to its width as shaped, or leaves the
        // text to the shaping with the widest as it was.
        const QFontMetrics metrics(font);
        for (const QString& text :
             {QStringLiteral("Offwhite and Cream Silk Mills of Surat Ring Road"),
              QStringLiteral("Staff Coffee Buffalo Tiffany Effort Jeff Offset affix fluffy")}) {
            SCOPED_TRACE(text.toStdString());
            const int shaped = WidestWord(metrics, text);
            for (int start = std::max(0, shaped - 20); start <= shaped + 3; ++start) {
                int widest = start;
                if (widths->RaiseWidestWord(text, widest))
                    ASSERT_EQ(widest, std::max(start, shaped)) << "from " << start;
                else
                    ASSERT_EQ(widest, start);
            }
        }
        int widest = 7;
        EXPECT_FALSE(widths->RaiseWidestWord(QStringLiteral("CAF\u00c9 AVENUE"), widest));
        EXPECT_EQ(widest, 7);
    }
}

} // namespace
