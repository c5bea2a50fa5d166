#include "support/PrintedTotals.h"

#include "platform/report/ReportDefinition.h"
#include "support/PrintedPage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

// The words of a figure printed with its side: "#0.00 Dr/Cr" gives "Dr" and "Cr".
struct MoneyFormat
{
    bool money = false;
    QString debit, credit;
};

MoneyFormat MoneyFormatOf(const QString& format)
{
    if (format == u"#0.00")
        return {true, {}, {}};
    static const QRegularExpression sided(QStringLiteral("^#0\\.00 (\\S+)/(\\S+)$"));
    const QRegularExpressionMatch m = sided.match(format);
    if (m.hasMatch())
        return {true, m.captured(1), m.captured(2)};
    return {};
}

// A printed figure in paise; nothing for a blank cell or a text that is no figure of this format.
std::optional<qint64> Paise(const QString& text, const MoneyFormat& format)
{
    QString figure = text.trimmed();
    if (figure.isEmpty())
        return std::nullopt;
    bool credit = false;
    if (!format.credit.isEmpty()) {
        if (figure.endsWith(u' ' + format.credit)) {
            credit = true;
            figure.chop(format.credit.size() + 1);
        } else if (figure.endsWith(u' ' + format.debit)) {
            figure.chop(format.debit.size() + 1);
        }
    }
    static const QRegularExpression twoDecimals(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    if (!twoDecimals.match(figure).hasMatch())
        return std::nullopt;
    const bool below = figure.startsWith(u'-');
    if (below)
        figure.remove(0, 1);
    const qsizetype point = figure.indexOf(u'.');
    const qint64 paise = figure.left(point).toLongLong() * 100 + figure.mid(point + 1).toLongLong();
    return (below != credit) ? -paise : paise;
}

QString Rupees(qint64 paise)
{
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const qint64 size = paise < 0 ? -paise : paise;
    return sign + QString::number(size / 100) + u'.' +
           QStringLiteral("%1").arg(size % 100, 2, 10, QLatin1Char('0'));
}

// A line template as a pattern of what it prints: each placeholder stands for any text.
QRegularExpression PrintedAs(const QString& templateText)
{
    QString pattern;
    qsizetype at = 0;
    static const QRegularExpression placeholder(QStringLiteral("\\{[^}]*\\}"));
    auto it = placeholder.globalMatch(templateText);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(
            templateText.mid(at, m.capturedStart() - at).trimmed().simplified());
        pattern += QStringLiteral(".*");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(templateText.mid(at).trimmed().simplified());
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// What one group prints under its records: a sums line (its caption's pattern) and footer lines.
struct GroupLines
{
    std::vector<QRegularExpression> captions; // one a line, in order
};

// What a line says besides its figures, on one line: its caption, the name it totals.
QString Said(const PrintedPage::Line& line, const ReportDefinition& def)
{
    QStringList words = line.spread;
    for (size_t c = 0; c < def.columns.size() && c < size_t(line.cells.size()); ++c) {
        if (!def.columns[c].format.startsWith(u'#'))
            words << line.cells[qsizetype(c)];
    }
    return words.join(u' ').simplified();
}

} // namespace

QStringList TotalsApartFromTheirLines(const LaidOutReport& report, int* totalsChecked)
{
    ReportDefinition def;
    try {
        def = LoadReportDefinition(report.fileName);
    } catch (const std::exception& e) {
        return {QFileInfo(report.fileName).fileName() + QStringLiteral(": ") +
                QString::fromUtf8(e.what())};
    }
    if (def.form.present || def.crossTab.present)
        return {};
    // The money columns whose sums print.
    const int columns = int(def.columns.size());
    std::vector<MoneyFormat> money(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const ReportColumn& col = def.columns[size_t(c)];
        bool summed = col.total;
        for (const ReportGroup& g : def.groups)
            summed = summed || g.sums.contains(col.name, Qt::CaseInsensitive);
        summed = summed || def.texts.contains(QStringLiteral("{sum(") + col.name.toLower() + u')');
        if (summed)
            money[size_t(c)] = MoneyFormatOf(col.format);
    }
    // What each group prints under its records, by the pattern of its captions; the innermost
    // that prints any (in a summary its lines are the report's lines).
    const int groups = int(def.groups.size());
    std::vector<GroupLines> lines(static_cast<size_t>(groups));
    int innermost = -1;
    for (int g = 0; g < groups; ++g) {
        const ReportGroup& group = def.groups[size_t(g)];
        if (!group.sums.isEmpty() || !group.sumCaption.isEmpty())
            lines[size_t(g)].captions.push_back(PrintedAs(group.sumCaption));
        for (const ReportTextLine& footer : group.footer)
            lines[size_t(g)].captions.push_back(
                PrintedAs((footer.left + u' ' + footer.center + u' ' + footer.right).simplified()));
        if (!lines[size_t(g)].captions.empty())
            innermost = g;
    }

    using Sums = std::vector<qint64>;
    // The printed figures of a line in paise, by column; a column that prints none is absent.
    const auto figures = [&](const PrintedPage::Line& line) {
        std::vector<std::optional<qint64>> f(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (money[size_t(c)].money)
                f[size_t(c)] = Paise(line.cells[c], money[size_t(c)]);
        }
        return f;
    };
    // The sums of the lines read so far: before[i] adds the first i lines.
    std::vector<Sums> before{Sums(static_cast<size_t>(columns), 0)};
    const auto addLine = [&](const std::vector<std::optional<qint64>>& f) {
        Sums next = before.back();
        for (int c = 0; c < columns; ++c)
            next[size_t(c)] += f[size_t(c)].value_or(0);
        before.push_back(std::move(next));
    };
    const size_t noLines = size_t(-1);
    // How far a total's figures stand from the last k lines: the k nearest them (0 apart: the
    // lines it stands under), or only all lines.
    const auto nearest = [&](const std::vector<std::optional<qint64>>& f, bool all) {
        const size_t n = before.size() - 1;
        size_t bestK = noLines;
        qint64 bestApart = 0;
        for (size_t k = all ? n : 1; k <= n; ++k) {
            qint64 apart = 0;
            for (int c = 0; c < columns; ++c) {
                if (f[size_t(c)]) {
                    const qint64 lines = before[n][size_t(c)] - before[n - k][size_t(c)];
                    apart += std::abs(*f[size_t(c)] - lines);
                }
            }
            if (bestK == noLines || apart < bestApart) {
                bestK = k;
                bestApart = apart;
            }
            if (apart == 0)
                break;
        }
        return std::pair<size_t, qint64>{bestK, bestApart};
    };

    QStringList faults;
    int checked = 0;
    const auto check = [&](const PrintedPage::Line& line,
                           const std::vector<std::optional<qint64>>& f, bool all) {
        const size_t k = nearest(f, all).first;
        const size_t n = before.size() - 1;
        for (int c = 0; c < columns; ++c) {
            if (!f[size_t(c)])
                continue;
            ++checked;
            const qint64 lines = k == noLines ? 0 : before[n][size_t(c)] - before[n - k][size_t(c)];
            if (*f[size_t(c)] == lines)
                continue; // told only in the columns that stand apart
            const QString said = Said(line, def);
            faults << QStringLiteral("page %1, %2%3 prints %4, its lines add to %5")
                          .arg(line.page + 1)
                          .arg(said)
                          .arg((said.isEmpty() ? QString() : QStringLiteral(" ")) +
                               def.columns[size_t(c)].caption)
                          .arg(Rupees(*f[size_t(c)]), Rupees(lines));
        }
    };
    const auto printsFigures = [](const std::vector<std::optional<qint64>>& f) {
        return std::any_of(f.begin(), f.end(), [](const auto& v) { return v.has_value(); });
    };

    const PrintedPage page(report);
    for (const PrintedPage::Line& line : page.Lines()) {
        const std::vector<std::optional<qint64>> f = figures(line);
        if (line.kind == ReportLineKind::Detail) {
            addLine(f);
            continue;
        }
        if (!printsFigures(f))
            continue;
        if (line.kind == ReportLineKind::ReportTotals ||
            line.kind == ReportLineKind::ReportFooter) {
            check(line, f, true);
            continue;
        }
        if (line.kind != ReportLineKind::GroupFooter)
            continue;
        if (def.summaryOnly) {
            // A summary's line or a total of its lines: by the group whose caption it prints;
            // where the captions do not tell, a total when it adds the lines just above it.
            const QString said = Said(line, def);
            bool ofInnermost = false, ofOuter = false;
            for (int g = 0; g < groups; ++g) {
                for (const QRegularExpression& caption : lines[size_t(g)].captions) {
                    if (caption.match(said).hasMatch())
                        (g == innermost ? ofInnermost : ofOuter) = true;
                }
            }
            const bool total = ofOuter && (!ofInnermost || nearest(f, false).second == 0);
            if (!total) {
                addLine(f);
                continue;
            }
        }
        // A group's total: the sum of the lines of its group, the last lines read.
        check(line, f, false);
    }
    if (totalsChecked)
        *totalsChecked = checked;
    const QString file = QFileInfo(report.fileName).fileName();
    for (QString& fault : faults)
        fault.prepend(file + QStringLiteral(": "));
    return faults;
}
