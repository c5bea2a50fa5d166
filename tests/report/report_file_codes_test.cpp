// Every report file shipped, in each of its layouts, laid out in a new company over one record
// whose loom, beam, taka, bill and challan numbers are each as long as the mill's numbering makes
// them (WidestCode) and whose other fields hold their widest (WidestValues.h): wherever such a
// number prints, it prints whole on one line, at the preview's 100 % and in the PDF. A number
// wrapped inside itself ("LOOM-100" over "2") or cut short reads as another number.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportRenderer.h"
#include "support/PrintedPage.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

// A cell as the painter draws it at a scale: its lines, and what is shown of each.
struct DrawnCell
{
    QStringList lines, shown;
    int column = -1;
};

std::vector<DrawnCell> DrawnCells(const LaidOutReport& report, const LaidOutPage& page,
                                  double pixelsPerMm)
{
    std::map<std::pair<int, int>, DrawnCell> cells;
    for (const DrawnText& part : TextsDrawn(report, page, pixelsPerMm)) {
        DrawnCell& cell = cells[{part.line, part.cell}];
        cell.lines << part.text;
        cell.shown << part.shown;
        cell.column = part.column;
    }
    std::vector<DrawnCell> drawn;
    for (auto& [place, cell] : cells)
        drawn.push_back(std::move(cell));
    return drawn;
}

// The numbers of the record that print broken over two lines or cut short, on any page at any
// scale: "page 1 (PDF): LOOM-10025 prints as "LOOM-100" / "25" (column LoomName)".
QStringList CodesNotWhole(const LaidOutReport& report, const ReportDefinition& def,
                          const QStringList& codes)
{
    QStringList faults;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const DrawnScale& scale : kDrawnScales)
            for (const DrawnCell& cell : DrawnCells(report, report.pages[p], scale.pixelsPerMm)) {
                const QString joined = cell.lines.join(QString());
                for (const QString& code : codes) {
                    if (!joined.contains(code))
                        continue;
                    bool whole = false;
                    for (qsizetype l = 0; l < cell.lines.size() && !whole; ++l)
                        whole = cell.lines[l].contains(code) && cell.shown[l].contains(code);
                    if (whole)
                        continue;
                    faults << QStringLiteral("page %1 (%2): %3 prints as \"%4\"%5")
                                  .arg(p + 1)
                                  .arg(QString::fromLatin1(scale.where), code,
                                       cell.shown.join(QStringLiteral("\" / \"")))
                                  .arg(cell.column >= 0 && cell.column < int(def.columns.size())
                                           ? QStringLiteral(" (column %1)")
                                                 .arg(def.columns[std::size_t(cell.column)].name)
                                           : QString());
                }
            }
    faults.removeDuplicates();
    return faults;
}

// A field's value: its number at its widest where it is a loom's, beam's, taka's, bill's or
// challan's, else the widest figure or name of its kind. The numbers given, in *codes.
QVariant CodeWalkValue(const QString& field, const ReportDefinition& def, QStringList* codes)
{
    const QString code = WidestCode(field);
    if (code.isEmpty())
        return WidestFigure(field, def);
    if (!codes->contains(code))
        *codes << code;
    return code;
}

class ReportFileCodes : public ReportFileWalk
{
};

TEST_F(ReportFileCodes, EveryReportFilePrintsItsNumbersWhole)
{
    ASSERT_FALSE(ShippedFiles().isEmpty());
    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            QStringList codes;
            const LaidOutReport report = LayOut(
                path,
                [&codes](const QString& field, const ReportDefinition& d) {
                    return CodeWalkValue(field, d, &codes);
                },
                WithLongestHeadings(formulas), kWidestDay);
            QStringList faults = CodesNotWhole(report, def, codes);
            for (QString& fault : faults)
                fault.prepend(QFileInfo(path).fileName() + QStringLiteral(": "));
            return faults;
        });
    EXPECT_TRUE(failing.isEmpty())
        << failing.size() << " files: " << failing.join(u' ').toStdString();
}

// The numbers given by the field that holds them; a loom's number is its name.
TEST(WidestCodes, TheFieldsThatHoldANumberOfTheMill)
{
    const struct
    {
        const char* field;
        bool code;
    } cases[] = {
        {"LoomName", true},
        {"LoomNo", true},
        {"BeamNo", true},
        {"TakaNo", true},
        {"CartonOrTakaNo", true},
        {"BillNo", true},
        {"BVno", true},
        {"InvoiceNo", true},
        {"ChallanNo", true},
        {"DespChlNo", true},
        {"DespatchedChallanNo", true},
        {"LoomsMasterCode", false},
        {"TakaGreyName", false},
        {"BeamGreyName", false},
        {"BillDate", false},
        {"ChallanDate", false},
        {"LotNo", false},
        {"PartyName", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!WidestCode(QString::fromLatin1(c.field)).isEmpty(), c.code) << c.field;
}

} // namespace
