// Every shipped report prints its column titles whole: the bold caption of each column fits the
// column's width inside its padding, as the renderer lays it ("Vou. No." is not cut to ". No.").
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportError.h"

#include "support/BuildPaths.h"
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

TEST(ReportCaptions, EveryColumnTitleFitsItsColumn)
{
    constexpr double kPixelsPerMm = 10; // the preview's scale at 100 %: 254 dpi
    constexpr double kMmPerPoint = 25.4 / 72;
    constexpr double kPadMm = 0.8; // each side of a cell
    const QDir shipped(RuvoProgramDir() + QStringLiteral("/RPTFILES"));
    const QStringList files = shipped.entryList({QStringLiteral("*.rpt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList faults;
    for (const QString& file : files) {
        ReportDefinition definition;
        try {
            definition = LoadReportDefinition(shipped.filePath(file));
        } catch (const ReportError&) {
            continue; // the report-file tests read every file; this one looks at captions
        }
        if (!definition.columnCaptions)
            continue;
        QFont font(definition.fontFamily);
        font.setPixelSize(std::max(1, qRound(definition.fontSize * kMmPerPoint * kPixelsPerMm)));
        font.setBold(true);
        const QFontMetricsF metrics(font);
        for (const ReportColumn& column : definition.columns) {
            // A caption made by a formula is measured by what the form sets, not here.
            if (column.caption.isEmpty() || column.caption.contains(u'{'))
                continue;
            const double room = (column.width - 2 * kPadMm) * kPixelsPerMm;
            if (column.width > 0 && metrics.horizontalAdvance(column.caption) > room)
                faults << QStringLiteral("%1: \"%2\" needs %3 mm, its column gives %4")
                              .arg(file, column.caption)
                              .arg(metrics.horizontalAdvance(column.caption) / kPixelsPerMm +
                                       2 * kPadMm,
                                   0, 'f', 1)
                              .arg(column.width);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " cut:\n" << faults.join(u'\n').toStdString();
}

} // namespace
