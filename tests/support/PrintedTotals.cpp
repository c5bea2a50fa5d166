#include "support/PrintedTotals.h"

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportTemplate.h"
#include "support/PrintedPage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

// How a summed column prints its figures: to a number of decimals ("#0" none, "#0.000" three),
// and with its side ("#0.00 Dr/Cr" gives "Dr" and "Cr").
struct SummedFormat
{
    bool summed = false;
    int decimals = 0;
    QString debit, credit;
};

// The decimals of "#0", "#0.0", "#0.00", ...; -1 for any other text.
int DecimalsOf(const QString& number)
{
    static const QRegularExpression fixed(QStringLiteral("^#0(?:\\.(0+))?$"));
    const QRegularExpressionMatch m = fixed.match(number);
    return m.hasMatch() ? int(m.capturedLength(1)) : -1;
}

SummedFormat SummedFormatOf(const QString& format)
{
    const int decimals = DecimalsOf(format);
    if (decimals >= 0)
        return {true, decimals, {}, {}};
    static const QRegularExpression sided(QStringLiteral("^(\\S+) (\\S+)/(\\S+)$"));
    const QRegularExpressionMatch m = sided.match(format);
    if (m.hasMatch() && DecimalsOf(m.captured(1)) >= 0)
        return {true, DecimalsOf(m.captured(1)), m.captured(2), m.captured(3)};
    return {};
}

// A printed figure in units of its last decimal (paise, grams, ...); nothing for a blank cell or
// a text that is no figure of this format.
std::optional<qint64> Units(const QString& text, const SummedFormat& format)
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
    // A figure of the format's decimals, the pattern of each made once.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> made{QRegularExpression(QStringLiteral("^-?\\d+$"))};
        for (int decimals = 1; decimals <= 9; ++decimals)
            made.emplace_back(QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(decimals));
        return made;
    }();
    if (format.decimals < 0 || format.decimals >= int(patterns.size()))
        return std::nullopt;
    const QRegularExpression& fixed = patterns[size_t(format.decimals)];
    if (!fixed.match(figure).hasMatch())
        return std::nullopt;
    const bool below = figure.startsWith(u'-');
    if (below)
        figure.remove(0, 1);
    figure.remove(u'.');
    const qint64 units = figure.toLongLong();
    return (below != credit) ? -units : units;
}

// Units of the last decimal written as the column prints them, without its side: "706.77".
QString Figure(qint64 units, int decimals)
{
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    QString digits =
        QString::number(units < 0 ? -units : units).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return sign + digits;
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

namespace {

// A sum a form-style document's last page prints alone ({Sum(Amount)}): where it stands, and its
// column (one printed to fixed decimals).
struct SumText
{
    double x, y;
    int column;
};

std::vector<SumText> DocumentSums(const ReportDefinition& def)
{
    std::vector<SumText> sums;
    static const QRegularExpression sumOf(QStringLiteral("^\\{Sum\\((\\w+)\\)\\}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const ReportFormElement& e : def.form.lastPage) {
        const QRegularExpressionMatch m = sumOf.match(e.text.left.trimmed());
        const int column = m.hasMatch() ? ColumnByName(def, m.captured(1)) : -1;
        if (column >= 0 && SummedFormatOf(def.columns[size_t(column)].format).summed)
            sums.push_back({e.x, e.y, column});
    }
    return sums;
}

// A form-style document's totals: each text of its last page that prints a column's sum alone
// ({Sum(Amount)}), against the document's printed lines of that column, from its first page on.
QStringList DocumentTotalsApart(const LaidOutReport& report, const ReportDefinition& def,
                                int* totalsChecked)
{
    const std::vector<SumText> sums = DocumentSums(def);
    QStringList faults;
    int checked = 0;
    std::vector<qint64> lines(def.columns.size(), 0); // the document's lines so far, by column
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        // The page's lines first (its last-page texts may be laid out before them), then its sums.
        for (const LaidOutLine& line : report.pages[p].lines) {
            if (line.kind != ReportLineKind::Detail)
                continue;
            for (const LaidOutCell& cell : line.cells) {
                if (cell.column < 0 || cell.column >= int(lines.size()))
                    continue;
                const SummedFormat format = SummedFormatOf(def.columns[size_t(cell.column)].format);
                if (format.summed)
                    lines[size_t(cell.column)] += Units(cell.text, format).value_or(0);
            }
        }
        bool documentEnds = false;
        for (const LaidOutLine& line : report.pages[p].lines) {
            if (line.kind != ReportLineKind::FormText)
                continue;
            for (const LaidOutCell& cell : line.cells)
                for (const SumText& sum : sums) {
                    if (!near(cell.x, sum.x) || !near(line.y, sum.y))
                        continue;
                    const ReportColumn& column = def.columns[size_t(sum.column)];
                    const SummedFormat format = SummedFormatOf(column.format);
                    documentEnds = true;
                    ++checked;
                    if (Units(cell.text, format) != lines[size_t(sum.column)])
                        faults << QStringLiteral("page %1, %2 prints %3, its lines add to %4")
                                      .arg(p + 1)
                                      .arg(column.name, cell.text,
                                           Figure(lines[size_t(sum.column)], format.decimals));
                }
        }
        if (documentEnds)
            std::fill(lines.begin(), lines.end(), 0);
    }
    if (totalsChecked)
        *totalsChecked = checked;
    const QString file = QFileInfo(report.fileName).fileName();
    for (QString& fault : faults)
        fault.prepend(file + QStringLiteral(": "));
    return faults;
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
    if (def.form.present)
        return DocumentTotalsApart(report, def, totalsChecked);
    if (def.crossTab.present)
        return {};
    // The columns whose sums print.
    const int columns = int(def.columns.size());
    std::vector<SummedFormat> summedAs(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const ReportColumn& col = def.columns[size_t(c)];
        bool summed = col.total;
        for (const ReportGroup& g : def.groups)
            summed = summed || g.sums.contains(col.name, Qt::CaseInsensitive);
        summed = summed || def.texts.contains(QStringLiteral("{sum(") + col.name.toLower() + u')');
        if (summed)
            summedAs[size_t(c)] = SummedFormatOf(col.format);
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
    // A summary without a group's lines prints its totals alone: no line stands above them.
    if (def.summaryOnly && innermost < 0)
        return {};

    using Sums = std::vector<qint64>;
    // The printed figures of a line in units of their last decimal, by column; a column that
    // prints none is absent.
    const auto figures = [&](const PrintedPage::Line& line) {
        std::vector<std::optional<qint64>> f(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (summedAs[size_t(c)].summed)
                f[size_t(c)] = Units(line.cells[c], summedAs[size_t(c)]);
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
                          .arg(Figure(*f[size_t(c)], summedAs[size_t(c)].decimals),
                               Figure(lines, summedAs[size_t(c)].decimals));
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

bool PrintsTotalsOverLines(const ReportDefinition& def)
{
    if (def.crossTab.present)
        return false;
    if (def.form.present)
        return !DocumentSums(def).empty();
    // A summary's innermost group that sums prints its lines.
    int lines = -1;
    for (int g = 0; g < int(def.groups.size()); ++g)
        if (def.summaryOnly && !def.groups[size_t(g)].sums.isEmpty())
            lines = g;
    if (def.summaryOnly && lines < 0)
        return false; // its totals stand alone, over no printed line
    for (const ReportColumn& col : def.columns) {
        if (!SummedFormatOf(col.format).summed)
            continue;
        if (col.total)
            return true;
        for (int g = 0; g < int(def.groups.size()); ++g)
            if (g != lines && def.groups[size_t(g)].sums.contains(col.name, Qt::CaseInsensitive))
                return true;
    }
    return false;
}
