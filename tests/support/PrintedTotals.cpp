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
        pattern += QRegularExpression::escape(templateText.mid(at, m.capturedStart() - at).trimmed()
                                                  .simplified());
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
        summed = summed ||
                 def.texts.contains(QStringLiteral("{sum(") + col.name.toLower() + u')');
        if (summed)
            money[size_t(c)] = MoneyFormatOf(col.format);
    }

    const int groups = int(def.groups.size());
    std::vector<GroupLines> lines(static_cast<size_t>(groups));
    for (int g = 0; g < groups; ++g) {
        const ReportGroup& group = def.groups[size_t(g)];
        if (!group.sums.isEmpty() || !group.sumCaption.isEmpty())
            lines[size_t(g)].captions.push_back(PrintedAs(group.sumCaption));
        for (const ReportTextLine& footer : group.footer)
            lines[size_t(g)].captions.push_back(
                PrintedAs((footer.left + u' ' + footer.center + u' ' + footer.right).simplified()));
    }
    // The innermost group that prints lines under its records: in a summary its lines are the
    // report's lines.
    int innermost = -1;
    for (int g = 0; g < groups; ++g) {
        if (!lines[size_t(g)].captions.empty())
            innermost = g;
    }

    using Sums = std::vector<qint64>;
    std::vector<Sums> open(size_t(groups), Sums(size_t(columns), 0));
    Sums all(size_t(columns), 0);
    const auto add = [&](const PrintedPage::Line& line, int deeperThan) {
        for (int c = 0; c < columns; ++c) {
            if (!money[size_t(c)].money)
                continue;
            const std::optional<qint64> p = Paise(line.cells[c], money[size_t(c)]);
            if (!p)
                continue;
            all[size_t(c)] += *p;
            for (int g = 0; g < groups && g < deeperThan; ++g)
                open[size_t(g)][size_t(c)] += *p;
        }
    };
    QStringList faults;
    int checked = 0;
    const auto check = [&](const PrintedPage::Line& line, const Sums& sums) {
        const QString said = Said(line, def);
        for (int c = 0; c < columns; ++c) {
            if (!money[size_t(c)].money)
                continue;
            const std::optional<qint64> p = Paise(line.cells[c], money[size_t(c)]);
            if (!p)
                continue;
            ++checked;
            if (*p != sums[size_t(c)])
                faults << QStringLiteral("page %1, %2%3 prints %4, its lines add to %5")
                              .arg(line.page + 1)
                              .arg(said)
                              .arg((said.isEmpty() ? QString() : QStringLiteral(" ")) +
                                   def.columns[size_t(c)].caption)
                              .arg(Rupees(*p), Rupees(sums[size_t(c)]));
        }
    };

    // A run of a group's lines: the group they close and how many of its lines are read.
    int closing = groups; // no run
    size_t read = 0;
    const PrintedPage page(report);
    for (const PrintedPage::Line& line : page.Lines()) {
        if (line.kind == ReportLineKind::Detail) {
            closing = groups;
            add(line, groups);
            continue;
        }
        if (line.kind == ReportLineKind::ReportTotals || line.kind == ReportLineKind::ReportFooter) {
            check(line, all);
            continue;
        }
        if (line.kind != ReportLineKind::GroupFooter) {
            closing = groups;
            continue;
        }
        // Whose line it is: the group whose caption it prints, else the next of the run (the
        // innermost group first, then outwards as each group's lines are read).
        const QString spread = Said(line, def);
        int group = -1;
        int matches = 0;
        for (int g = groups - 1; g >= 0; --g) {
            for (const QRegularExpression& caption : lines[size_t(g)].captions) {
                if (caption.match(spread).hasMatch()) {
                    if (matches++ == 0)
                        group = g;
                    break;
                }
            }
        }
        if (matches != 1) {
            if (closing < groups && read < lines[size_t(closing)].captions.size()) {
                group = closing;
            } else {
                group = closing < groups ? closing - 1 : groups - 1;
                while (group >= 0 && lines[size_t(group)].captions.empty())
                    --group;
            }
        }
        if (group < 0)
            continue;
        if (group != closing) {
            closing = group;
            read = 0;
        }
        ++read;
        if (def.summaryOnly && group == innermost) {
            // A summary's line: what the groups around it and the report add.
            add(line, group);
        } else {
            check(line, open[size_t(group)]);
        }
        if (read == lines[size_t(group)].captions.size()) {
            for (int g = group; g < groups; ++g)
                std::fill(open[size_t(g)].begin(), open[size_t(g)].end(), 0);
        }
    }
    if (totalsChecked)
        *totalsChecked = checked;
    const QString file = QFileInfo(report.fileName).fileName();
    for (QString& fault : faults)
        fault.prepend(file + QStringLiteral(": "));
    return faults;
}
