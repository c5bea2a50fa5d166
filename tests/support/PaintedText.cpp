#include "support/PaintedText.h"

#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <memory>

namespace {

// A paint engine that draws nothing and keeps the texts it is asked to draw.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<PaintedText> drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QRectF rect(at.x(), at.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        drawn.append({text, painter() ? painter()->deviceTransform().mapRect(rect)
                                      : transform_.mapRect(rect)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
};

// A device of the widget's size and resolution that paints through the recorder.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QWidget& widget) : widget_(widget) {}

    QPaintEngine* paintEngine() const override { return &recorder_; }
    TextRecorder& Recorder() const { return recorder_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget_.width();
        case PdmHeight:
            return widget_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDpiX:
            return widget_.logicalDpiX();
        case PdmDpiY:
            return widget_.logicalDpiY();
        case PdmPhysicalDpiX:
            return widget_.physicalDpiX();
        case PdmPhysicalDpiY:
            return widget_.physicalDpiY();
        case PdmWidthMM:
            return widget_.widthMM();
        case PdmHeightMM:
            return widget_.heightMM();
        default:
            return 0;
        }
    }

private:
    const QWidget& widget_;
    mutable TextRecorder recorder_;
};

} // namespace

QList<PaintedText> PaintedTexts(QWidget& widget)
{
    RecordingDevice device(widget);
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QList<PaintedText> painted = device.Recorder().drawn;
    // The children in their stacking order, the lowest first: each covers what was drawn beneath
    // it (a grid's titles kept in view over its cells, a view's cells over its frame).
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !child->isVisible() || child->isWindow())
            continue;
        const QRectF covered(child->geometry());
        painted.removeIf(
            [&covered](const PaintedText& run) { return covered.contains(run.rect.center()); });
        for (PaintedText run : PaintedTexts(*child)) {
            run.rect.translate(child->pos());
            // What stands outside the child is cut away by its edges.
            if (covered.contains(run.rect.center()))
                painted << run;
        }
    }
    return painted;
}

QStringList PaintedLinesIn(const QList<PaintedText>& drawn, const QRectF& area)
{
    // A run drawn again where it stood (a title row drawn beneath the titles kept in view, then
    // over them) counts once.
    QList<PaintedText> inside;
    for (const PaintedText& run : drawn)
        if (area.contains(run.rect.center()) &&
            std::none_of(inside.cbegin(), inside.cend(), [&run](const PaintedText& seen) {
                return seen.text == run.text && seen.rect == run.rect;
            }))
            inside << run;
    std::sort(inside.begin(), inside.end(), [](const PaintedText& a, const PaintedText& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    QStringList lines;
    for (qsizetype i = 0; i < inside.size();) {
        // The runs whose middles stand on this run's line, left to right.
        qsizetype end = i + 1;
        while (end < inside.size() && inside[end].rect.center().y() - inside[i].rect.center().y() <
                                          inside[i].rect.height() / 2)
            ++end;
        std::sort(
            inside.begin() + i, inside.begin() + end,
            [](const PaintedText& a, const PaintedText& b) { return a.rect.x() < b.rect.x(); });
        // Runs that meet are parts of one text (a shortened name's "..." may come in a font of
        // its own); runs apart stand a blank apart.
        QString line = inside[i].text;
        for (qsizetype j = i + 1; j < end; ++j) {
            if (inside[j].rect.left() - inside[j - 1].rect.right() > 1.5)
                line += QLatin1Char(' ');
            line += inside[j].text;
        }
        lines << line;
        i = end;
    }
    return lines;
}

bool DrawsItsTextWhole(QLineEdit& box)
{
    QRectF drawn;
    for (const PaintedText& run : PaintedTexts(box))
        drawn |= run.rect;
    if (drawn.isEmpty())
        return box.text().trimmed().isEmpty();
    // Where the box draws its text: inside its frame, less its text margins.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.features = QStyleOptionFrame::None;
    const QRect area = box.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                           .marginsRemoved(box.textMargins());
    return drawn.left() >= area.left() && drawn.right() <= area.right() + 1;
}
