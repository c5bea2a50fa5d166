#include "platform/report/ReportWrap.h"

#include "platform/report/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace {
constexpr double kPixelsPerMm = 20; // measuring resolution
constexpr int kMemoTexts = 8192;    // texts remembered before the memo starts again
} // namespace

TextWrapper::TextWrapper(const QString& family, double points) : m_points(points)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font(family);
        font.setPixelSize(std::max(1, qRound(points * kMmPerPoint * kPixelsPerMm)));
        m_metrics = std::make_unique<QFontMetricsF>(font);
    }
}

TextWrapper::~TextWrapper() = default;

double TextWrapper::Width(const QString& text) const
{
    return m_metrics ? m_metrics->horizontalAdvance(text) / kPixelsPerMm
                     : text.size() * m_points * kMmPerPoint * 0.55;
}

QStringList TextWrapper::Wrap(const QString& text, double widthMm)
{
    QString key = QString::number(widthMm, 'g', 17);
    key += u'\n';
    key += text;
    if (const auto found = m_memo.constFind(key); found != m_memo.constEnd())
        return *found;
    QStringList lines = Lines(text, widthMm);
    if (m_memo.size() >= kMemoTexts)
        m_memo.clear();
    m_memo.insert(key, lines);
    return lines;
}

QStringList TextWrapper::Lines(const QString& text, double widthMm) const
{
    QStringList out;
    for (const QString& paragraph : text.split(u'\n')) {
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        // Most paragraphs fit as they stand: the word loop below would give back the words
        // joined by single blanks, so that is measured once.
        const QString whole = words.join(u' ');
        if (Width(whole) <= widthMm) {
            out << whole;
            continue;
        }
        QString line;
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (Width(candidate) <= widthMm) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            line = word;
            // A word wider than the column is broken where it reaches the edge.
            while (line.size() > 1 && Width(line) > widthMm) {
                int fit = line.size() - 1;
                while (fit > 1 && Width(line.left(fit)) > widthMm)
                    --fit;
                out << line.left(fit);
                line = line.mid(fit);
            }
        }
        out << line;
    }
    return out;
}

QStringList WrapText(const QString& text, double widthMm, const QString& family, double points)
{
    return TextWrapper(family, points).Wrap(text, widthMm);
}
