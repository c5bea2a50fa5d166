/*
 * Draws laid-out pages with a QPainter on the screen, into a PDF or on a printer, turning the
 * layout's millimetres into device pixels by one factor, pixels per mm. PaintLaidOutPage draws a
 * single page; the export and print functions set up the device and call it for page after page.
 * ForEachCellPart places and fits the cell texts both for painting and for the functions that
 * report what is cut or where text stands, so these reports agree with the drawing at the same
 * scale.
 */
#include "platform/report/ReportRenderer.h"

#include "platform/report/ReportPages.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

namespace {

Qt::Alignment ToQt(ReportAlign a)
{
    switch (a) {
    case ReportAlign::Center:
        return Qt::AlignHCenter;
    case ReportAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Fonts by size and weight, made once per page paint.
class FontCache
{
public:
    FontCache(const QString& family, double pixelsPerMm) : m_family(family), m_scale(pixelsPerMm) {}

    // The reference is for use at once: a later call that adds a font may move the entries of the
    // hash.
    const QFont& Font(double points, bool bold)
    {
        // Tenths of a point and the weight make the key: 9.5 points bold gives 95 * 2 + 1 = 191.
        // Sizes that agree to the tenth share the font made for the first of them.
        const int key = int(points * 10) * 2 + (bold ? 1 : 0);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            QFont f(m_family);
            // Sized in pixels from the page's scale, so that text grows with the zoom like
            // everything else. At least 1, since QFont does not accept a pixel size of zero.
            f.setPixelSize(std::max(1, qRound(points * kMmPerPoint * m_scale)));
            f.setBold(bold);
            it = m_fonts.insert(key, f);
        }
        return *it;
    }

private:
    QString m_family;
    double m_scale;
    QHash<int, QFont> m_fonts;
};

void PaintChart(QPainter& painter, const LaidOutChart& chart, double s, FontCache& fonts,
                double points)
{
    const QRectF area(chart.area.left() * s, chart.area.top() * s, chart.area.width() * s,
                      chart.area.height() * s);
    painter.setFont(fonts.Font(points, true));
    // The title stands in a band just above the chart's area, so the layout has to leave that room
    // free.
    painter.drawText(QRectF(area.left(), area.top() - points * kMmPerPoint * 1.5 * s, area.width(),
                            points * kMmPerPoint * 1.5 * s),
                     Qt::AlignHCenter | Qt::AlignVCenter, chart.title);
    painter.setFont(fonts.Font(points * 0.9, false));
    static const QColor palette[] = {QColor(0x2e, 0x6d, 0xb4), QColor(0xd9, 0x7a, 0x2b),
                                     QColor(0x3f, 0x9e, 0x4d), QColor(0xb8, 0x3b, 0x3b),
                                     QColor(0x7d, 0x5b, 0xa6), QColor(0x8c, 0x8c, 0x2a)};
    const double lineH = points * kMmPerPoint * 1.4 * s;
    if (chart.kind == ReportChart::Kind::Bar) {
        painter.setPen(Qt::black);
        // The bars are taken to share one base line, so the first one's lower edge serves for all;
        // a chart without items has its line at the area's lower edge.
        const double baseY =
            chart.items.empty() ? area.bottom() : chart.items.front().bar.bottom() * s;
        painter.drawLine(QPointF(area.left(), baseY), QPointF(area.right(), baseY));
        for (const auto& item : chart.items) {
            const QRectF bar(item.bar.left() * s, item.bar.top() * s, item.bar.width() * s,
                             item.bar.height() * s);
            painter.fillRect(bar, palette[0]);
            // The slot is wider than its bar by a fifth on each side: a bar from 100 to 140 gets a
            // slot from 92 to 148, centered on it. It is built at height 0 and moved to the base
            // line for the label and to one text line above the bar for the value.
            const QRectF slot(bar.left() - bar.width() * 0.2, 0, bar.width() * 1.4, lineH);
            painter.drawText(slot.translated(0, baseY), Qt::AlignHCenter | Qt::TextDontClip,
                             item.label);
            painter.drawText(slot.translated(0, bar.top() - lineH),
                             Qt::AlignHCenter | Qt::TextDontClip,
                             QString::number(item.value, 'f', 2));
        }
        return;
    }
    // At most 55 % of the width, so that the legend has room at the right: an area of 100 by 80
    // gives a pie 55 across, one of 100 by 40 a pie 40 across. The pie is centered in the height.
    const double d = std::min(area.width() * 0.55, area.height());
    const QRectF pie(area.left(), area.top() + (area.height() - d) / 2, d, d);
    int i = 0;
    for (const auto& item : chart.items) {
        // The colors repeat after six items, so the seventh slice looks like the first.
        painter.setBrush(palette[i % 6]);
        painter.setPen(Qt::white);
        // QPainter takes angles in sixteenths of a degree: a quarter of the pie, 90 degrees, is
        // 1440.
        painter.drawPie(pie, qRound(item.startAngle * 16), qRound(item.spanAngle * 16));
        // The legend starts 5 mm right of the pie, level with its top, one text line per item: a
        // square in the slice's color, then label and value.
        painter.fillRect(
            QRectF(pie.right() + 5 * s, pie.top() + i * lineH, lineH * 0.8, lineH * 0.8),
            palette[i % 6]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(pie.right() + 5 * s + lineH, pie.top() + i * lineH,
                                area.right() - pie.right(), lineH),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         item.label + QStringLiteral("  ") + QString::number(item.value, 'f', 2));
        ++i;
    }
    // The painter goes on to the next page of a PDF or print run, where a box shape would
    // otherwise be filled with the last slice's color.
    painter.setBrush(Qt::NoBrush);
}

QPageSize PageSizeOf(const LaidOutReport& report)
{
    // An exact match keeps the report's own measures instead of taking a standard paper size that
    // is merely close.
    return QPageSize(QSizeF(report.pageWidth, report.pageHeight), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

} // namespace

QString FittedCellText(const QString& text, ReportLineKind kind, ReportAlign align,
                       const QFontMetricsF& metrics, double width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // A right-aligned caption loses its beginning, so that its end still stands over the column's
    // right edge; other texts lose their end.
    const bool keepEnd = kind == ReportLineKind::ColumnCaptions && align == ReportAlign::Right;
    return metrics.elidedText(text, keepEnd ? Qt::ElideLeft : Qt::ElideRight, width);
}

void PaintReportPage(QPainter& painter, const LaidOutReport& report, int page, double s)
{
    // A page out of range draws nothing.
    if (page < 0 || page >= int(report.pages.size()))
        return;
    PaintLaidOutPage(painter, report, report.pages[page], s);
}

namespace {

// The narrowest a cell's font is condensed to show its text whole before the text is cut: a
// caption or a name a little wider than its column at the screen's pixel sizes (the letters of
// a small font round up) reads whole rather than ending in an ellipsis.
constexpr int kNarrowestStretch = 80; // percent

// How a cell's line is drawn: its text, and the font's stretch (100 when it fits as it is).
struct FittedPart
{
    QString text;
    int stretch = 100;
    bool cut = false; // shortened with an ellipsis
};

// A right-aligned column caption padded on the left with a leader of dots ("......VAT") gives
// up dots of its leader before anything else, so that its name stands whole in the column's own
// type: the text as wide as the width allows, down to no dots at all.
QString WithoutSpareLeader(const QString& text, const QFontMetricsF& metrics, double width)
{
    qsizetype dots = 0;
    while (dots < text.size() && text[dots] == u'.')
        ++dots;
    // Drops one dot at a time from the front. If every character took 2 pixels, "......VAT" would
    // need 18; in a width of 12 it becomes "...VAT". Letters are not dropped, so the result can
    // still be too wide and the caller has to measure it.
    qsizetype from = 0;
    while (from < dots && metrics.horizontalAdvance(text.mid(from)) > width)
        ++from;
    return text.mid(from);
}

// Tries the mildest change first: the text as it is, then with fewer leader dots, then in a
// condensed font, and last shortened with an ellipsis at the narrowest stretch.
FittedPart FitPart(const QString& text, const LaidOutLine& line, ReportAlign align,
                   const QFont& font, const QFontMetricsF& metrics, double width)
{
    // Measuring shapes the text; most cells are short enough to skip it.
    if (text.size() * metrics.maxWidth() <= width)
        return {text, 100};
    double advance = metrics.horizontalAdvance(text);
    if (advance <= width)
        return {text, 100};
    QString shown = text;
    if (line.kind == ReportLineKind::ColumnCaptions && align == ReportAlign::Right &&
        text.startsWith(u'.')) {
        shown = WithoutSpareLeader(text, metrics, width);
        advance = metrics.horizontalAdvance(shown);
        if (advance <= width)
            return {shown, 100};
    }
    QFont narrow(font);
    // Starts near the stretch the ratio calls for: 90 pixels for a text of 100 gives 90 %, while
    // 70 for 100 starts at the limit of 80. The loop measures again because a condensed font need
    // not shrink exactly in proportion.
    int stretch = std::max(kNarrowestStretch, int(100.0 * width / advance));
    for (; stretch >= kNarrowestStretch; stretch -= 2) {
        narrow.setStretch(stretch);
        if (QFontMetricsF(narrow).horizontalAdvance(shown) <= width)
            return {shown, stretch};
    }
    // Steps of 2 from an odd start, such as 85, 83, 81, pass over 80, so the narrowest stretch is
    // set here whatever the loop tried last. The text may turn out to fit whole at it.
    narrow.setStretch(kNarrowestStretch);
    QString fitted = FittedCellText(shown, line.kind, align, QFontMetricsF(narrow), width);
    // Compared with `shown`, not `text`: giving up leader dots does not count as cut.
    const bool cut = fitted != shown;
    return {std::move(fitted), kNarrowestStretch, cut};
}

// Each line of a cell with where it is drawn.
template <typename Draw>
void ForEachCellPart(const LaidOutReport& report, const LaidOutPage& p, double s, Draw draw)
{
    FontCache fonts(report.fontFamily, s);
    for (const LaidOutLine& line : p.lines) {
        if (line.rule)
            continue;
        const QFont& font = fonts.Font(line.fontSize, line.bold);
        const QFontMetricsF metrics(font);
        for (const LaidOutCell& cell : line.cells) {
            if (cell.text.isEmpty())
                continue;
            const double height = cell.height > 0 ? cell.height : line.height - cell.top;
            const QRectF rect(cell.x * s, (line.y + cell.top) * s, cell.width * s, height * s);
            // The same 0.8 mm as kCellPadding in ReportPageLines.h, which describes how cells are
            // drawn here; the two have to change together.
            const double pad = 0.8 * s;
            const QRectF inner = rect.adjusted(pad, 0, -pad, 0);
            // A wrapped cell holds its lines; each is drawn in a line's height of its own.
            const QStringList parts = cell.text.split(u'\n');
            // Three lines in a height of 12 mm get 4 mm each. Splitting a text that is not empty
            // gives at least one part, so this does not divide by zero.
            const double step = inner.height() / parts.size();
            for (int i = 0; i < parts.size(); ++i) {
                const QRectF part(inner.left(), inner.top() + i * step, inner.width(), step);
                // Each line is fitted by itself, so within a wrapped cell one line may be
                // condensed and the next not.
                draw(line, cell, font, parts[i], part,
                     FitPart(parts[i], line, cell.align, font, metrics, inner.width()));
            }
        }
    }
}

} // namespace

// Lists lines of cells, not whole cells: a wrapped cell with two shortened lines gives two
// entries. The answer belongs to the scale given, since font sizes are rounded to whole pixels and
// a text cut on the screen may fit in a PDF.
std::vector<CutCell> CutCellsShown(const LaidOutReport& frame, const LaidOutPage& page,
                                   double pixelsPerMm)
{
    std::vector<CutCell> cut;
    ForEachCellPart(frame, page, pixelsPerMm,
                    [&](const LaidOutLine& line, const LaidOutCell& cell, const QFont&,
                        const QString& text, const QRectF&, const FittedPart& fitted) {
                        if (fitted.cut)
                            cut.push_back({text, fitted.text, cell.width,
                                           line.kind == ReportLineKind::ColumnCaptions,
                                           cell.column});
                    });
    return cut;
}

std::vector<DrawnText> TextsDrawn(const LaidOutReport& frame, const LaidOutPage& page,
                                  double pixelsPerMm)
{
    std::vector<DrawnText> drawn;
    ForEachCellPart(frame, page, pixelsPerMm,
                    [&](const LaidOutLine& line, const LaidOutCell& cell, const QFont& font,
                        const QString& text, const QRectF& part, const FittedPart& fitted) {
                        // Measured in the stretch the painter uses, or the box of a condensed text
                        // would come out too wide.
                        QFont shownFont(font);
                        shownFont.setStretch(fitted.stretch);
                        const QFontMetricsF shownMetrics(shownFont);
                        // The letters stand in the middle of the line's height, as the painter
                        // aligns them.
                        const double width =
                            std::min(part.width(), shownMetrics.horizontalAdvance(fitted.text));
                        const double height = std::min(part.height(), shownMetrics.height());
                        // For a part from 10 to 50 and a text 15 wide, the left edge is 10, 35
                        // when aligned right, or 22.5 when centered.
                        double left = part.left();
                        if (cell.align == ReportAlign::Right)
                            left = part.right() - width;
                        else if (cell.align == ReportAlign::Center)
                            left = part.left() + (part.width() - width) / 2;
                        const double top = part.top() + (part.height() - height) / 2;
                        // Back to millimetres, so that the boxes compare with the layout whatever
                        // the scale.
                        const QRectF box(left / pixelsPerMm, top / pixelsPerMm, width / pixelsPerMm,
                                         height / pixelsPerMm);
                        // The last two values are the line's index on the page and the cell's in
                        // its line, worked out from addresses. This relies on ForEachCellPart
                        // passing references into the page's own vectors, not copies.
                        drawn.push_back({text, fitted.text, box, fitted.cut,
                                         line.kind == ReportLineKind::ColumnCaptions, cell.column,
                                         int(&line - page.lines.data()),
                                         int(&cell - line.cells.data())});
                    });
    return drawn;
}

// Puts each entry of CutCellsShown into words, for example: caption "Amount" 12.0 mm.
QStringList CutCells(const LaidOutReport& frame, const LaidOutPage& page, double pixelsPerMm)
{
    QStringList cut;
    for (const CutCell& cell : CutCellsShown(frame, page, pixelsPerMm))
        cut << QStringLiteral("%1 \"%2\" %3 mm")
                   .arg(cell.caption ? QStringLiteral("caption") : QStringLiteral("cell"),
                        cell.text)
                   .arg(cell.width, 0, 'f', 1);
    return cut;
}

void PaintLaidOutPage(QPainter& painter, const LaidOutReport& report, const LaidOutPage& p,
                      double s)
{
    // Set for each page, because the painter may come from a page before with another pen. What
    // follows is drawn in layers: rules, texts, shapes, then charts on top.
    painter.setPen(Qt::black);
    const double ruleLeft = report.marginLeft * s;
    const double ruleRight = (report.pageWidth - report.marginRight) * s;
    for (const LaidOutLine& line : p.lines) {
        if (line.rule) {
            // A rule runs from margin to margin through the middle of its line: with y at 50 mm
            // and a height of 4 mm it lies at 52 mm.
            const double y = (line.y + line.height / 2) * s;
            painter.drawLine(QPointF(ruleLeft, y), QPointF(ruleRight, y));
        }
    }
    ForEachCellPart(report, p, s,
                    [&](const LaidOutLine&, const LaidOutCell& cell, const QFont& font,
                        const QString&, const QRectF& part, const FittedPart& fitted) {
                        if (fitted.stretch == 100) {
                            painter.setFont(font);
                        } else {
                            // The stretch goes on a copy, as the cached font is shared by the
                            // other cells of its size and weight.
                            QFont narrow(font);
                            narrow.setStretch(fitted.stretch);
                            painter.setFont(narrow);
                        }
                        painter.drawText(part,
                                         ToQt(cell.align) | Qt::AlignVCenter | Qt::TextDontClip,
                                         fitted.text);
                    });
    // A cache for the chart texts alone; ForEachCellPart keeps its own for the cells.
    FontCache fonts(report.fontFamily, s);
    for (const LaidOutShape& shape : p.shapes) {
        if (shape.box)
            painter.drawRect(QRectF(shape.rect.left() * s, shape.rect.top() * s,
                                    shape.rect.width() * s, shape.rect.height() * s));
        else
            painter.drawLine(QLineF(shape.line.p1() * s, shape.line.p2() * s));
    }
    for (const LaidOutChart& chart : p.charts)
        PaintChart(painter, chart, s, fonts, report.fontSize);
}

namespace {

// Writes `count` pages into a PDF file, each taken from `page` as it is written.
bool WritePdfPages(const LaidOutReport& frame, int count,
                   const std::function<void(QPainter&, int, double)>& page, const QString& path,
                   QString* error)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageSize(PageSizeOf(frame));
    // No margins from the writer: the layout's coordinates start at the paper's corner and contain
    // the report's margins already.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("Ruvo"));
    writer.setTitle(QFileInfo(frame.fileName).fileName());
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written.").arg(path);
        return false;
    }
    // At 300 dots per inch this is about 11.8 pixels per mm.
    const double s = writer.resolution() / 25.4;
    for (int i = 0; i < count; ++i) {
        // Beginning to paint has opened the first page, so a new one is started only before the
        // later ones.
        if (i > 0)
            writer.newPage();
        page(painter, i, s);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written.").arg(path);
        return false;
    }
    return true;
}

// Prints the pages the printer's range asks for (all when it names none) of `count`.
void PrintPages(const LaidOutReport& frame, int count,
                const std::function<void(QPainter&, int, double)>& page, QPrinter& printer)
{
    // Puts the origin at the paper's corner instead of the printable area's, as the layout's
    // coordinates expect. The page setup is done before painting begins.
    printer.setFullPage(true);
    printer.setPageSize(PageSizeOf(frame));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // A page number of 0 means that no range was set, so printing starts at the first page and
    // goes to the last. A range of 3 to 9 in a report of 5 pages prints 3 to 5.
    const int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int to = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;
    const double s = printer.resolution() / 25.4;
    for (int p = from; p <= to; ++p) {
        if (p > from)
            printer.newPage();
        // The printer's range counts from 1, the pages from 0.
        page(painter, p - 1, s);
    }
    painter.end();
}

} // namespace

bool ExportReportPdf(const LaidOutReport& report, const QString& path, QString* error)
{
    return WritePdfPages(
        report, int(report.pages.size()),
        [&](QPainter& painter, int p, double s) { PaintReportPage(painter, report, p, s); }, path,
        error);
}

bool ExportReportPdf(const ReportPages& report, const QString& path, QString* error)
{
    // PageCount waits for the count to end before the file is opened, and it may throw if the
    // count failed; ReportPreview::ExportPdf catches that.
    return WritePdfPages(
        report.Frame(), report.PageCount(),
        [&](QPainter& painter, int p, double s) {
            // The page is laid out for this call and let go after it, so a long report does not
            // pile up laid-out pages while it is written.
            PaintLaidOutPage(painter, report.Frame(), report.Page(p), s);
        },
        path, error);
}

void PrintReport(const LaidOutReport& report, QPrinter& printer)
{
    PrintPages(
        report, int(report.pages.size()),
        [&](QPainter& painter, int p, double s) { PaintReportPage(painter, report, p, s); },
        printer);
}

void PrintReport(const ReportPages& report, QPrinter& printer)
{
    // As in the PDF export, the count is finished first and each page is laid out as its turn
    // comes; pages outside the printer's range are not laid out here.
    PrintPages(
        report.Frame(), report.PageCount(),
        [&](QPainter& painter, int p, double s) {
            PaintLaidOutPage(painter, report.Frame(), report.Page(p), s);
        },
        printer);
}
