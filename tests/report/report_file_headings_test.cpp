// Every report file shipped, in each of its layouts, laid out with the longest headings its forms
// write (HeadingFormulas, WidestValues.h) and every text field of the record (a party, an address
// line) as long as a name. At the preview's 100 % and in the PDF no text of the
// page header or footer is cut, none stands on or against another text of the page, and a heading
// printed after words of the file's own stands apart from them.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportRenderer.h"
#include "support/PrintedPage.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace HeadingsWalk {

// A record's field: a text a name's length (a party, an address line), else its widest figure.
QVariant HeadingRecordValue(const QString& field, const ReportDefinition& def)
{
    if (HoldsAText(field, def))
        return NameLongText("PLOT 14 BLOCK C SACHIN GIDC ROAD NO", 300 + int(qHash(field) % 600));
    return WidestFigure(field, def);
}

bool OfAPageLine(const LaidOutPage& page, const DrawnText& text)
{
    const ReportLineKind kind = page.lines[std::size_t(text.line)].kind;
    return kind == ReportLineKind::PageHeader || kind == ReportLineKind::PageFooter;
}

// True when two texts stand on or against each other: on the same height with less than a
// blank's room between them.
bool Touch(const QRectF& a, const QRectF& b)
{
    constexpr double kBlank = 0.5; // mm
    const bool sameHeight = a.top() < b.bottom() && b.top() < a.bottom();
    const bool apart = a.right() + kBlank <= b.left() || b.right() + kBlank <= a.left();
    return sameHeight && !apart;
}

// The page lines' texts cut or touching another text, at each scale, and the headings run into
// the file's words before them.
QStringList HeadingFaults(const LaidOutReport& report, const QHash<QString, QString>& headings)
{
    QStringList faults;
    for (std::size_t p = 0; p < report.pages.size(); ++p) {
        const LaidOutPage& page = report.pages[p];
        for (const DrawnScale& scale : kDrawnScales) {
            const QString where =
                QStringLiteral("page %1 (%2)").arg(p + 1).arg(QString::fromLatin1(scale.where));
            const std::vector<DrawnText> drawn = TextsDrawn(report, page, scale.pixelsPerMm);
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const DrawnText& a = drawn[i];
                if (!OfAPageLine(page, a))
                    continue;
                if (a.cut)
                    faults << QStringLiteral("%1: \"%2\" shown \"%3\"").arg(where, a.text, a.shown);
                for (std::size_t j = 0; j < drawn.size(); ++j) {
                    const DrawnText& b = drawn[j];
                    const bool sameCell = a.line == b.line && a.cell == b.cell;
                    if (j != i && !sameCell && Touch(a.box, b.box))
                        faults << QStringLiteral("%1: \"%2\" against \"%3\"")
                                      .arg(where, a.shown, b.shown);
                }
            }
        }
        for (const LaidOutLine& line : page.lines) {
            if (line.kind != ReportLineKind::PageHeader)
                continue;
            for (const LaidOutCell& cell : line.cells) {
                // A wrapped text's lines joined again, blanks as the wrap leaves them.
                const QString text = QString(cell.text).replace(u'\n', u' ').simplified();
                for (const QString& heading : headings) {
                    const qsizetype at = text.indexOf(heading.simplified());
                    if (at > 0 && !text[at - 1].isSpace())
                        faults << QStringLiteral("page %1: \"%2\" runs into the words before it")
                                      .arg(p + 1)
                                      .arg(text);
                }
            }
        }
    }
    faults.removeDuplicates();
    return faults;
}

class ReportFileHeadings : public ReportFileWalk
{
};

TEST_F(ReportFileHeadings, EveryReportFilePrintsItsLongestHeadingsClearOfEachOther)
{
    ASSERT_FALSE(ShippedFiles().isEmpty());
    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition&, const FormulaSetter& formulas) {
            QHash<QString, QString> headings;
            const LaidOutReport report = LayOut(
                path, HeadingRecordValue,
                [&](const ReportDefinition& d, ReportFormulaValues& values) {
                    formulas(d, values);
                    headings = HeadingFormulas(d, values);
                },
                kWidestDay);
            return HeadingFaults(report, headings);
        });
    EXPECT_TRUE(failing.isEmpty())
        << failing.size() << " files: " << failing.join(u' ').toStdString();
}

} // namespace HeadingsWalk
