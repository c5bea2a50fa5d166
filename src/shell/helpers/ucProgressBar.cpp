/*
 * Paints a progress bar in one of several styles into an off-screen image and copies that image to
 * the widget on paint events. The setters defined here store their state and then redraw the whole
 * image through DrawProgressBar, which caps the percentages, clears the background, draws the
 * chosen style and asks for a repaint. Progress is held as a rounded percentage, not as the
 * caller's value, so reading a value back converts it again. Each style works out where its fill
 * ends, and the text step uses that position to colour letters lying over the fill.
 */
#include "shell/helpers/ucProgressBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int RoundEven(double v)
{
    return static_cast<int>(std::nearbyint(v)); // the default rounding mode sends halves to even
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// A one-pixel line from the first point up to, not including, the second.
void Line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    p.setPen(c);
    // Qt's drawLine paints both end points, so straight lines stop one pixel early here. When the
    // end does not lie beyond the start nothing is drawn, which lets an empty fill leave no mark.
    if (y1 == y2) {
        if (x2 > x1)
            p.drawLine(x1, y1, x2 - 1, y1);
    } else if (x1 == x2) {
        if (y2 > y1)
            p.drawLine(x1, y1, x1, y2 - 1);
    } else {
        p.drawLine(x1, y1, x2, y2);
    }
}

void Pixel(QPainter& p, int x, int y, const QColor& c)
{
    p.setPen(c);
    p.drawPoint(x, y);
}

// Lines whose colour moves linearly from `from` to `to`: vertical lines at x + i from y to b for
// i = 0..a, or horizontal lines at y + i from x to a for i = 0..b.
void DrawGradient(QPainter& p, const QColor& from, const QColor& to, int x, int y, int a, int b,
                  bool verticalLines)
{
    // One of a and b is an offset and the other an absolute coordinate. Callers therefore pass a
    // plain width for vertical lines but a right edge such as 2 + w1 for horizontal ones.
    const int count = verticalLines ? a : b;
    // Both ends are included, so count + 1 lines are drawn: a channel going from 0 to 255 with
    // count 2 takes 0, 128 and 255. A count of zero or below still draws one line, in the `from`
    // colour.
    for (int i = 0; i <= std::max(count, 0); ++i) {
        const auto ch = [&](int f, int t) {
            return count == 0 ? f : RoundEven(f + double(i) * (t - f) / count);
        };
        const QColor c(ch(from.red(), to.red()), ch(from.green(), to.green()),
                       ch(from.blue(), to.blue()));
        if (verticalLines)
            Line(p, x + i, y, x + i, b, c);
        else
            Line(p, x, y + i, a, y + i, c);
        if (count <= 0)
            break;
    }
}

void FrameRect(QPainter& p, const QRect& r, const QColor& c)
{
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    // drawRect's one-pixel outline reaches one pixel past the given width and height, hence the
    // minus one on both.
    p.drawRect(r.left(), r.top(), r.width() - 1, r.height() - 1);
}

// The rounded grey frame of styles 0 to 2 and 9.
void DrawFrame(QPainter& p, int W, int H)
{
    const QColor grey190(190, 190, 190), grey239(239, 239, 239), grey104(104, 104, 104);
    Line(p, 2, 1, W - 2, 1, grey190);
    Line(p, 2, H - 2, W - 2, H - 2, grey239);
    Line(p, 1, 2, 1, H - 2, grey190);
    Line(p, 2, 2, 2, H - 2, grey239);
    Line(p, 2, 2, W - 2, 2, grey239);
    Line(p, W - 2, 2, W - 2, H - 2, grey239);
    // The square outline runs through the corners, so it has to come before the corner pixels
    // below, which overwrite it to make the frame look rounded.
    FrameRect(p, QRect(0, 0, W, H), grey104);
    const QColor c172_166(172, 171, 166), c127(127, 126, 125), c172_167(172, 171, 167),
        c119(119, 119, 119);
    // top left
    Pixel(p, 0, 0, kWhite);
    Pixel(p, 0, 1, c172_166);
    Pixel(p, 0, 2, c127);
    Pixel(p, 1, 0, c172_167);
    Pixel(p, 1, 1, c119);
    Pixel(p, 2, 0, c127);
    Pixel(p, 2, 2, grey190);
    // bottom left
    Pixel(p, 0, H - 1, kWhite);
    Pixel(p, 1, H - 1, c172_166);
    Pixel(p, 2, H - 1, c127);
    Pixel(p, 0, H - 3, c127);
    Pixel(p, 0, H - 2, c172_167);
    Pixel(p, 1, H - 2, c119);
    // top right
    Pixel(p, W - 1, 0, kWhite);
    Pixel(p, W - 1, 1, grey190);
    Pixel(p, W - 1, 2, c127);
    Pixel(p, W - 2, 2, grey190);
    Pixel(p, W - 2, 1, grey104);
    // bottom right
    Pixel(p, W - 1, H - 1, kWhite);
    Pixel(p, W - 1, H - 2, grey190);
    Pixel(p, W - 1, H - 3, c127);
    Pixel(p, W - 2, H - 2, c119);
    Pixel(p, W - 2, H - 1, grey190);
    Pixel(p, W - 3, H - 1, c127);
}

} // namespace

ucProgressBar::ucProgressBar(QWidget* parent) : QWidget(parent)
{
    color_ = palette().color(QPalette::Highlight);
    color2_ = color_;
    // Tells Qt not to erase the background before painting. This holds because paintEvent covers
    // the whole widget from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    EnsureSurface();
    DrawProgressBar();
}

QColor ucProgressBar::Lighten(const QColor& c, int a)
{
    // Moves each channel towards 255 with integer division: with a = 100, 0 becomes 100, 128
    // becomes 177 and 255 stays 255.
    const auto ch = [a](int v) { return std::min(255, a + (v * (255 - a)) / 255); };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}

QColor ucProgressBar::Mix(const QColor& c, const QColor& other, int w)
{
    // w is the share of c out of 255: 255 gives c itself and 0 gives the other colour. Mixing with
    // black at 200 turns a channel of 255 into 200.
    const auto ch = [w](int v, int o) {
        return std::clamp(RoundEven(w * v / 255.0 + o * (255 - w) / 255.0), 0, 255);
    };
    return QColor(ch(c.red(), other.red()), ch(c.green(), other.green()),
                  ch(c.blue(), other.blue()));
}

int ucProgressBar::PercentOf(int value) const
{
    // A zero Max gives 0 instead of a division by zero. Precision is lost here: with Min 0 and Max
    // 200, a value of 5 is 2.5 percent, stored as 2, and Value() then reads 4.
    return max_ == 0 ? 0 : RoundEven(double(value) * 100.0 / max_ + min_);
}

int ucProgressBar::ValueOf(int percent) const
{
    double v = double(percent) * max_ / 100.0;
    if (min_ > 0)
        v /= min_;
    return RoundEven(v);
}

int ucProgressBar::Value() const
{
    return ValueOf(percent_);
}
int ucProgressBar::Value2() const
{
    return ValueOf(percent2_);
}

void ucProgressBar::SetValue(int v)
{
    // The percentage is computed from Max as it stands now, so Max has to be set first. Changing
    // it later alters what Value() returns but not the share that is drawn.
    percent_ = PercentOf(v);
    DrawProgressBar();
}

void ucProgressBar::SetValue2(int v)
{
    percent2_ = PercentOf(v);
    DrawProgressBar();
}

void ucProgressBar::SetColor(const QColor& c)
{
    color_ = c.toRgb(); // resolved now: later palette changes do not reach the bar
    DrawProgressBar();
}

void ucProgressBar::SetColor2(const QColor& c)
{
    color2_ = c.toRgb();
    DrawProgressBar();
}

void ucProgressBar::SetOrientation(int v)
{
    orientation_ = v;
    DrawProgressBar();
}

void ucProgressBar::SetScrolling(int v)
{
    scrolling_ = v;
    DrawProgressBar();
}

void ucProgressBar::SetShowText(bool v)
{
    showText_ = v;
    DrawProgressBar();
}

void ucProgressBar::SetImage(const QImage& image)
{
    image_ = image;
    DrawProgressBar();
}

void ucProgressBar::SetDoubleValOnMetal(bool v)
{
    doubleValOnMetal_ = v;
    DrawProgressBar();
}

void ucProgressBar::EnsureSurface()
{
    // At least one pixel each way, because a painter cannot work on an empty image. The image is
    // kept while it is big enough, so it can be larger than the widget after shrinking. A new one
    // has undefined content and must be drawn before it is shown.
    const QSize need = size().expandedTo(QSize(1, 1));
    if (surface_.width() >= need.width() && surface_.height() >= need.height())
        return;
    surface_ = QImage(need, QImage::Format_RGB32);
}

void ucProgressBar::resizeEvent(QResizeEvent*)
{
    EnsureSurface();
    DrawProgressBar();
}

void ucProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the widget's own area is copied, since the image may be larger.
    p.drawImage(0, 0, surface_, 0, 0, width(), height());
}

void ucProgressBar::DrawProgressBar()
{
    // The cap is written back to the member, so it also shows in Value(): with Max 200,
    // SetValue(300) gives 150 percent, is cut to 100 and reads back as 200.
    if (percent_ > 100)
        percent_ = 100;
    if (percent2_ > 100)
        percent2_ = 100;
    EnsureSurface();
    QPainter p(&surface_);
    const QRect r(0, 0, width(), height());
    p.setClipRect(r);
    p.fillRect(r, scrolling_ == 6 ? kBlack : kWhite);
    DrawBarStyles(p, r);
    p.end();
    update();
}

void ucProgressBar::DrawBarStyles(QPainter& p, QRect r)
{
    const int W = r.width(), H = r.height();
    const int P = percent_;
    const QColor C = color_;
    // Right end of the fill, handed to DrawText. Styles that compute their own end overwrite it.
    int fillEnd = W * P / 100;
    switch (scrolling_) {
    case 3: {
        FrameRect(p, r, Lighten(C, 100));
        // A QRect made from two points includes the second one, hence the minus one: a width of
        // 200 at 50 percent fills columns 1 to 99.
        p.fillRect(QRect(QPoint(1, 1), QPoint(RoundEven(W * P / 100.0) - 1, H - 2)),
                   Lighten(C, 180));
        break;
    }
    case 4: {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(0, 0, W - 2, H - 2);
        p.setPen(kWhite);
        p.drawRect(1, 1, W - 2, H - 2);
        DrawGradient(p, Lighten(C, 140), Lighten(C, 200), 2, 2, RoundEven((W - 4) * P / 100.0),
                     H - 3, true);
        break;
    }
    case 5: {
        FrameRect(p, r, Lighten(C, 10));
        DrawGradient(p, C, Lighten(C, 100), 2, 2, W - 2, H - 5, false);
        // Dividing by 101 keeps a full bar clear of the right frame: a width of 200 at 100 percent
        // ends at 198.
        fillEnd = RoundEven(W * P / 101.0);
        DrawGradient(p, Lighten(C, 250), C, 3, 3, fillEnd, H - 7, false);
        Line(p, fillEnd, 3, fillEnd, H - 3, Lighten(C, 25));
        break;
    }
    case 6: {
        FrameRect(p, r, Mix(C, kBlack, 200));
        DrawGradient(p, kBlack, Lighten(Mix(C, kBlack, 100), 10), 2, 2,
                     RoundEven((W - 5) * P / 100.0), H - 2, true);
        break;
    }
    case 7: {
        p.setPen(kWhite);
        p.drawRect(0, 0, W - 2, H - 2);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(1, 1, W - 2, H - 2);
        fillEnd = RoundEven(W * P / 101.0);
        const QRect fill(QPoint(2, 2), QPoint(fillEnd - 1, H - 3));
        // The light tint goes first, because the hatch brush paints only its lines and leaves the
        // gaps showing what is beneath.
        p.fillRect(fill, Lighten(C, 140));
        static const Qt::BrushStyle hatch[] = {Qt::HorPattern,   Qt::VerPattern,
                                               Qt::FDiagPattern, Qt::BDiagPattern,
                                               Qt::CrossPattern, Qt::DiagCrossPattern};
        // The clamp keeps the index inside the six patterns, so an out-of-range brush style takes
        // the nearest end of the table.
        p.fillRect(fill, QBrush(C, hatch[std::clamp(brushStyle_, 0, 5)]));
        break;
    }
    case 8: {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, W - 1, 0);
        p.drawLine(0, 0, 0, H - 1);
        p.setPen(kWhite);
        p.drawLine(0, H - 1, W - 1, H - 1);
        p.drawLine(W - 1, 0, W - 1, H - 1);
        if (!image_.isNull())
            p.fillRect(QRect(2, 2, RoundEven(W * P / 101.0), H - 4), QBrush(image_));
        break;
    }
    case 9: {
        const int half = H / 2;
        DrawGradient(p, kWhite, kSilver, 0, 0, W, half, false);
        p.fillRect(QRect(0, half, W, H - half), kSilver);
        const int w1 = RoundEven((W - 4) * P / 100.0);
        // With two values the upper half shows the first percentage and the lower half the second,
        // each in its own colour. Otherwise both halves end at the same place.
        if (doubleValOnMetal_) {
            DrawGradient(p, Lighten(C, 150), Mix(C, kBlack, 200), 2, 2, 2 + w1, half - 3, false);
            const int w2 = RoundEven((W - 4) * percent2_ / 100.0);
            DrawGradient(p, Lighten(color2_, 170), color2_, 2, half, 2 + w2, H - half - 3, false);
        } else {
            DrawGradient(p, Lighten(C, 150), Mix(C, kBlack, 180), 2, 2, 2 + w1, half - 3, false);
            DrawGradient(p, Mix(C, kBlack, 190), C, 2, half, 2 + w1, H - half - 3, false);
        }
        DrawFrame(p, W, H);
        fillEnd = 2 + w1;
        break;
    }
    default: { // styles 0, 1, 2 and any other value (drawn as 1)
        const int style = (scrolling_ == 0 || scrolling_ == 2) ? scrolling_ : 1;
        const int block = style == 0 ? 6 : 0;
        const int step = block + 2;
        // The bar counts as full from 98 percent on. Above that the fraction exceeds 1, and the
        // clip set by DrawProgressBar cuts off the excess.
        const double fraction = std::max(0.0, P / 98.0);
        if (orientation_ == 0) {
            QRect R(3, 0, W - 3, H); // the left edge moves in by 3 until the frame step
            int fLeft = R.left();
            int fRight = RoundEven(R.left() + (W - R.left()) * fraction);
            // Rounds the length down to whole steps so that no block is cut. With width 203 at 50
            // percent the end is 105; style 0 keeps 96 of the 102 pixels and ends at 99.
            fRight = std::max(fLeft, fLeft + ((fRight - fLeft) / step) * step);
            if (style == 2) {
                // Three bands 12 pixels apart trail the end by up to 45 pixels, less as the
                // percentage grows: an end of 105 at 50 percent starts them at 82, 94 and 106.
                const int start = RoundEven(fRight - (100 - P) / 100.0 * 45);
                for (int i = 0; i < 3; ++i) {
                    const int x = start + i * 12;
                    DrawGradient(p, Lighten(C, 220 - 40 * i), Lighten(C, 200 - 40 * i), x, 3, 9,
                                 H - 3, true);
                }
            } else {
                // A very short fill is set to end at 12, so a small stub shows even at 0 percent.
                if (fRight <= 14)
                    fRight = 12;
                const int iBottom = H - 8;
                const int iRight = W < fRight + 4 ? fRight - 4 : fRight;
                DrawGradient(p, Lighten(C, 150), C, 4, 3, iRight, 6, false);
                p.fillRect(QRect(QPoint(4, 8), QPoint(iRight - 1, iBottom - 1)), C);
                // The three parts overlap on purpose and meet in the plain colour, so no seam
                // shows. At height 24 they cover rows 3 to 9, 8 to 15 and 14 to 20.
                DrawGradient(p, C, Lighten(C, 150), 4, iBottom - 2, iRight, 6, false);
                if (style == 0)
                    for (int x = fLeft + 6; x < fRight; x += step)
                        p.fillRect(QRect(x, 0, 2, H), kWhite);
            }
            fillEnd = fRight;
        } else {
            int fBottom = H;
            // The vertical bar grows upwards from the bottom: height 200 at 49 percent gives a top
            // of 100, which style 0 moves to 104 to keep whole blocks.
            int fTop = RoundEven(H * (1.0 - std::min(fraction, 1.0)));
            fTop = std::min(fBottom, fBottom - ((fBottom - fTop) / step) * step);
            if (style == 2) {
                for (int i = 0; i < 3; ++i)
                    DrawGradient(p, Lighten(C, 220 - 40 * i), Lighten(C, 200 - 40 * i), 3,
                                 fTop + i * 12, W - 3, 9, false);
            } else {
                DrawGradient(p, Lighten(C, 150), C, 4, fTop, 4, H, true);
                p.fillRect(QRect(QPoint(9, fTop), QPoint(W - 9, H - 1)), C);
                DrawGradient(p, C, Lighten(C, 150), W - 8, fTop, 4, H, true);
                if (style == 0)
                    for (int y = fBottom - 6; y > fTop; y -= step)
                        p.fillRect(QRect(0, y - 2, W, 2), kWhite);
            }
        }
        // Drawn after the bar because the white gaps of style 0 run across the full height or
        // width and would otherwise cut the frame.
        DrawFrame(p, W, H);
        break;
    }
    }
    if (showText_)
        DrawText(p, r, fillEnd);
}

void ucProgressBar::DrawText(QPainter& p, const QRect& r, int fillEnd)
{
    const QString text = scrolling_ == 2 ? QStringLiteral("Searching..")
                                         : QString::number(percent_) + QStringLiteral(" %");
    // Set before measuring, as the painter's font metrics follow its current font.
    p.setFont(font());
    const QRect measured = p.fontMetrics().boundingRect(text);
    QRect t(0, 0, measured.width(), measured.height());
    t.moveCenter(r.center());
    p.setPen(scrolling_ == 6 ? kSilver : kBlack);
    if (scrolling_ != 6 && scrolling_ != 9) {
        p.drawText(t, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    if (t.right() + 1 < r.width() * percent_ / 100)
        return;
    p.drawText(t, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.save();
    // The second pass repeats the text in a light colour, clipped to the fill, so a letter
    // crossing the fill's end changes colour partway through.
    p.setClipRect(QRect(0, 0, fillEnd, r.height()));
    p.setPen(scrolling_ == 6 ? Lighten(color_, 80) : kWhite);
    p.drawText(t, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}
