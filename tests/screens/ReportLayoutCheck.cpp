#include "ReportLayoutCheck.h"

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Less than this leaves a text no room for one figure between the cell's paddings.
constexpr double kNoWidthMm = 3;
constexpr double kSameMm = 0.01;

bool Body(ReportLineKind kind)
{
    return kind != ReportLineKind::PageHeader && kind != ReportLineKind::PageFooter &&
           kind != ReportLineKind::ColumnCaptions;
}

QString KindName(ReportLineKind kind)
{
    switch (kind) {
    case ReportLineKind::GroupHeader:
        return QStringLiteral("group header");
    case ReportLineKind::GroupFooter:
        return QStringLiteral("group footer");
    case ReportLineKind::ReportTotals:
        return QStringLiteral("totals");
    case ReportLineKind::Detail:
        return QStringLiteral("detail");
    default:
        return QStringLiteral("line");
    }
}

} // namespace

QStringList HiddenByLayout(const LaidOutReport& report)
{
    const QString file = QFileInfo(report.fileName).fileName();
    QStringList faults;
    ReportDefinition def;
    try {
        def = LoadReportDefinition(report.fileName);
    } catch (const std::exception& e) {
        return {file + QStringLiteral(": ") + QString::fromLocal8Bit(e.what())};
    }
    const double printable = report.pageWidth - report.marginLeft - report.marginRight;
    std::vector<double> columnX;
    double x = def.marginLeft;
    for (const ReportColumn& col : def.columns) {
        // A column under another stands in its place.
        const auto host = std::find_if(def.columns.begin(), def.columns.end(),
                                       [&](const ReportColumn& c) { return c.name == col.under; });
        if (!col.under.isEmpty() && host != def.columns.end()) {
            columnX.push_back(columnX[size_t(host - def.columns.begin())]);
            continue;
        }
        columnX.push_back(x);
        x += col.width;
    }
    std::vector<bool> prints(def.columns.size(), false);
    // Lines that print the records: their details, or a summary's sums. Only then must every
    // column print (a report whose records all fall under a suppressed detail shows none).
    bool recordsShown = false;
    QStringList noWidth;
    for (const LaidOutPage& page : report.pages) {
        for (const LaidOutLine& line : page.lines) {
            if (line.rule)
                continue;
            recordsShown = recordsShown || line.kind == ReportLineKind::Detail ||
                           (def.summaryOnly && (line.kind == ReportLineKind::GroupFooter ||
                                                line.kind == ReportLineKind::ReportTotals));
            for (const LaidOutCell& cell : line.cells) {
                if (!cell.text.isEmpty() && cell.width < kNoWidthMm) {
                    const QString fault = QStringLiteral("the %1 text \"%2\" has %3 mm to print in")
                                              .arg(KindName(line.kind), cell.text)
                                              .arg(std::max(0.0, cell.width), 0, 'f', 1);
                    if (!noWidth.contains(fault))
                        noWidth << fault;
                }
                if (!Body(line.kind))
                    continue;
                const bool acrossThePage = cell.width > printable - kSameMm;
                for (size_t c = 0; c < def.columns.size(); ++c) {
                    const double left = columnX[c], right = left + def.columns[c].width;
                    if (cell.column >= 0
                            ? cell.column == int(c)
                            : std::abs(cell.x - left) < kSameMm &&
                                  std::abs(cell.width - def.columns[c].width) < kSameMm) {
                        prints[c] = true; // the column's own cell, blank or not
                    } else if (!acrossThePage && !cell.text.isEmpty()) {
                        // A caption spread over the column (a group's name left of its sums).
                        const double over =
                            std::min(right, cell.x + cell.width) - std::max(left, cell.x);
                        if (over >= def.columns[c].width / 2)
                            prints[c] = true;
                    }
                }
            }
        }
    }
    for (const QString& fault : noWidth)
        faults << file + QStringLiteral(": ") + fault;
    if (report.recordCount > 0 && recordsShown && !def.crossTab.present) {
        for (size_t c = 0; c < def.columns.size(); ++c) {
            if (!prints[c] && def.columns[c].width > 0)
                faults << file + QStringLiteral(": the column %1 never prints")
                                     .arg(def.columns[c].name);
        }
    }
    return faults;
}
