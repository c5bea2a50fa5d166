// The system's own owner-drawn progress bar, in ten drawing styles. The splash form uses style 1:
// a smooth bar with a light band along its top and bottom and a rounded grey frame.
// Drawing goes to an off-screen image, which the paint event copies onto the control in one go.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class ucProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit ucProgressBar(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void SetMin(int v) { min_ = v; } // takes effect at the next drawing
    int Max() const { return max_; }
    void SetMax(int v) { max_ = v; }
    // The value shown. Setting stores the percentage rounded half to even; reading gives it back
    // in the Min..Max scale.
    int Value() const;
    void SetValue(int v);
    int Value2() const;
    void SetValue2(int v);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    QColor Color2() const { return color2_; }
    void SetColor2(const QColor& c);
    int Orientation() const { return orientation_; }
    void SetOrientation(int v);
    int Scrolling() const { return scrolling_; }
    void SetScrolling(int v);
    bool ShowText() const { return showText_; }
    void SetShowText(bool v);
    int BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(int v) { brushStyle_ = v; }
    QImage Image() const { return image_; }
    void SetImage(const QImage& image);
    bool DoubleValOnMetal() const { return doubleValOnMetal_; }
    void SetDoubleValOnMetal(bool v);

    // The percentage actually drawn (0..100 once drawn).
    int Percent() const { return percent_; }
    // Draws the whole control into the off-screen image and shows it.
    void DrawProgressBar();
    // The off-screen image as last drawn (what the control shows).
    const QImage& Surface() const { return surface_; }

    // Colour helpers of the styles.
    static QColor Lighten(const QColor& c, int amount);
    static QColor Mix(const QColor& c, const QColor& other, int weight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int PercentOf(int value) const;
    int ValueOf(int percent) const;
    void EnsureSurface();
    void DrawBarStyles(class QPainter& p, QRect r);
    void DrawText(class QPainter& p, const QRect& r, int fillEnd);

    int min_ = 0;
    int max_ = 100;
    int percent_ = 0;
    int percent2_ = 0;
    QColor color_;
    QColor color2_;
    int orientation_ = 0;
    int scrolling_ = 0;
    bool showText_ = false;
    int brushStyle_ = 4;
    QImage image_;
    bool doubleValOnMetal_ = false;
    QImage surface_;
};
