#include "platform/report/ReportWrap.h"

#include "platform/report/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <optional>

namespace {
constexpr double kPixelsPerMm = 20; // measuring resolution
} // namespace

QStringList WrapText(const QString& text, double widthMm, const QString& family, double points)
{
    // The metrics of the last font asked for: a report wraps its cells in one or two fonts.
    static QString cachedFamily;
    static double cachedPoints = 0;
    static std::optional<QFontMetricsF> metrics;
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui && (!metrics || cachedFamily != family || cachedPoints != points)) {
        QFont font(family);
        font.setPixelSize(std::max(1, qRound(points * kMmPerPoint * kPixelsPerMm)));
        metrics.emplace(font);
        cachedFamily = family;
        cachedPoints = points;
    }
    const auto width = [&](const QString& s) {
        return gui ? metrics->horizontalAdvance(s) / kPixelsPerMm
                   : s.size() * points * kMmPerPoint * 0.55;
    };
    // Most cells fit as they stand: a text of single blanks between words, which the word loop
    // below would give back whole when it fits, is measured once.
    const bool plain = !text.contains(u'\n') && !text.startsWith(u' ') && !text.endsWith(u' ') &&
                       !text.contains(QLatin1String("  "));
    if (plain && width(text) <= widthMm)
        return {text};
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
