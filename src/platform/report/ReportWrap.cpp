#include "platform/report/ReportWrap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <functional>

namespace {
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kPixelsPerMm = 20; // measuring resolution
} // namespace

QStringList WrapText(const QString& text, double widthMm, const QString& family, double points)
{
    std::function<double(const QString&)> width;
    std::optional<QFontMetricsF> metrics;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font(family);
        font.setPixelSize(std::max(1, qRound(points * kMmPerPoint * kPixelsPerMm)));
        metrics.emplace(font);
        width = [&](const QString& s) { return metrics->horizontalAdvance(s) / kPixelsPerMm; };
    } else {
        width = [&](const QString& s) { return s.size() * points * kMmPerPoint * 0.55; };
    }
    QStringList out;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (width(candidate) <= widthMm) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            line = word;
            // A word wider than the column is broken where it reaches the edge.
            while (line.size() > 1 && width(line) > widthMm) {
                int fit = line.size() - 1;
                while (fit > 1 && width(line.left(fit)) > widthMm)
                    --fit;
                out << line.left(fit);
                line = line.mid(fit);
            }
        }
        out << line;
    }
    return out;
}
