/*
 * Checks the progress bar by reading single pixels of the image it draws into, without showing a
 * window. The splash tests share one size, style and colour, and find the end of the fill by
 * scanning the middle row for the first white column. The other tests build their own bars for
 * block gaps, colours and a run through the styles.
 */
#include "shell/helpers/ucProgressBar.h"

#include <gtest/gtest.h>

namespace {

// The splash's bar: style 1, 449 by 17 pixels, RGB(49, 106, 197).
struct SplashBar : ::testing::Test
{
    SplashBar()
    {
        bar.resize(449, 17);
        bar.SetScrolling(1);
        bar.SetColor(QColor(49, 106, 197));
    }
    // A pixel that is not white counts as filled, the grey frame too, so a scan must stay inside
    // the frame. Row 8 is the middle of the 17 rows, 0 to 16.
    bool Filled(int x, int y = 8) const { return bar.Surface().pixelColor(x, y) != Qt::white; }
    // The first unfilled column of the middle row, inside the frame.
    int FillEnd() const
    {
        int x = 4;
        while (x < bar.width() - 3 && Filled(x))
            ++x;
        return x;
    }
    ucProgressBar bar;
};

TEST_F(SplashBar, ValueReadsBackAndAboveFullDrawsFull)
{
    bar.SetValue(37);
    EXPECT_EQ(bar.Value(), 37);
    bar.SetValue(150);
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_TRUE(Filled(bar.width() - 6));
}

TEST_F(SplashBar, EmptyBarStillShowsTheStubAndFullWidthComesAt98)
{
    bar.SetValue(0);
    EXPECT_EQ(FillEnd(), 12);
    bar.SetValue(98);
    EXPECT_EQ(FillEnd(), bar.width() - 4); // the inner edge stops 4 pixels short of the right
    bar.SetValue(50);
    const int end = FillEnd();
    // Half of the 442 inner columns, 3 to 444, would end near column 224.
    EXPECT_GT(end, 200);
    EXPECT_LT(end, 240);
    EXPECT_EQ((end - 3) % 2, 0) << "style 1 fills end on an even width from the inner left edge";
}

TEST_F(SplashBar, FrameAndCornersAreGrey)
{
    bar.SetValue(50);
    const QImage& s = bar.Surface();
    EXPECT_EQ(s.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(s.pixelColor(1, 1), QColor(119, 119, 119));
    EXPECT_EQ(s.pixelColor(100, 0), QColor(104, 104, 104));
    EXPECT_EQ(s.pixelColor(100, 16), QColor(104, 104, 104));
}

// The pattern repeats from the inner left edge at column 3: columns 9 and 10 are the gap, and 11
// starts the next block.
TEST(ProgressBar, BlockStyleLeavesGapsEveryEightPixels)
{
    ucProgressBar bar;
    bar.resize(200, 17);
    bar.SetScrolling(0);
    bar.SetValue(60);
    const QImage& s = bar.Surface();
    EXPECT_NE(s.pixelColor(5, 8), QColor(Qt::white));
    EXPECT_EQ(s.pixelColor(3 + 6, 8), QColor(Qt::white));
    EXPECT_EQ(s.pixelColor(3 + 7, 8), QColor(Qt::white));
    EXPECT_NE(s.pixelColor(3 + 8, 8), QColor(Qt::white));
}

TEST(ProgressBar, ColourIsResolvedWhenSet)
{
    ucProgressBar bar;
    QPalette pal = bar.palette();
    pal.setColor(QPalette::Highlight, QColor(10, 20, 30));
    bar.setPalette(pal);
    bar.SetColor(bar.palette().color(QPalette::Highlight));
    pal.setColor(QPalette::Highlight, QColor(200, 0, 0));
    bar.setPalette(pal);
    EXPECT_EQ(bar.Color(), QColor(10, 20, 30));
}

TEST(ProgressBar, ColourHelpers)
{
    EXPECT_EQ(ucProgressBar::Lighten(QColor(49, 106, 197), 0), QColor(49, 106, 197));
    EXPECT_EQ(ucProgressBar::Lighten(QColor(49, 106, 197), 255), QColor(255, 255, 255));
    // Each channel moves 150/255 of its way to 255: 100 gains 155 * 150 / 255 = 91 and gives 191,
    // while 255 stays.
    EXPECT_EQ(ucProgressBar::Lighten(QColor(0, 100, 255), 150), QColor(150, 191, 255));
    EXPECT_EQ(ucProgressBar::Mix(QColor(255, 0, 100), QColor(0, 0, 0), 128), QColor(128, 0, 50));
}

TEST(ProgressBar, EveryStyleDrawsWithoutFault)
{
    for (int style = 0; style <= 10; ++style) {
        // A fresh bar per style keeps settings from carrying over; odd styles get orientation 1,
        // even ones 0.
        ucProgressBar bar;
        bar.resize(120, 20);
        bar.SetScrolling(style);
        bar.SetShowText(true);
        bar.SetOrientation(style % 2);
        bar.SetValue(45);
        EXPECT_EQ(bar.Value(), 45) << style;
    }
}

} // namespace
