// Every report file shipped, in each of its layouts, laid out with the longest headings its forms
// write: the title a company's name of a master's length, the second heading the longest a form
// builds (two names, the period and the upar dates: "Type = ... (From ... to ...)  (Upar Only
// Between ... And ...)"), every other text a page line prints from a formula or a record (an
// address, a tax number) as long as a name. At the preview's 100 % and in the PDF no text of the
// page header or footer is cut, none stands on or against another text of the page, and a heading
// printed after words of the file's own stands apart from them.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportFormat.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportRenderer.h"
#include "shell/helpers/NameBox.h"
#include "support/PrintedPage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace HeadingsWalk {

// A text of kNameLength letters: a stem (cut or lengthened) and a number of three digits.
QString LongText(const char* stem, int number)
{
    return QString::fromLatin1(stem).leftJustified(kNameLength - 4, u'X', true) + u' ' +
           QString::number(number % 1000).rightJustified(3, u'0');
}

QString Day()
{
    return FormatReportValue(kWidestDay, QStringLiteral("date"));
}

// The longest second heading a form writes: an employee type's and an employee's names, the
// period and the upar dates between two days.
QString LongestSubHeader()
{
    return QStringLiteral("Type = %1 %2 (From %3 to %3)  (Upar Only Between %3 And %3)")
        .arg(LongText("SKILLED LOOM OPERATORS OF THE NIGHT SHIFT", 101),
             LongText("SANJAY RAMCHANDRA PAWAR OF BHESTAN AWAS COLONY", 102), Day());
}

// The files whose forms begin the second heading with blanks of their own (the patia's), which
// the file's words run on into.
bool HeadingBeginsWithBlanks(const ReportDefinition& def)
{
    static const QStringList files = {QStringLiteral("173.rpt"), QStringLiteral("266.rpt")};
    return files.contains(QFileInfo(def.fileName).fileName());
}

// The formulas a page line of the file prints ({@Name}).
QStringList PageLineFormulas(const ReportDefinition& def)
{
    static const QRegularExpression formula(QStringLiteral("\\{@(\\w+)\\}"));
    QStringList names;
    for (const auto* lines : {&def.pageHeader, &def.pageFooter})
        for (const ReportTextLine& line : *lines)
            for (const QString* text : {&line.left, &line.center, &line.right})
                for (const auto& m : formula.globalMatch(*text))
                    names << m.captured(1);
    names.removeDuplicates();
    return names;
}

// Sets every formula a page line prints that holds a text (the figures and switches keep what
// the walk gave them): the second heading its longest, a date the widest day, the rest a text of
// a name's length. The texts set, by formula.
QHash<QString, QString> SetHeadingFormulas(const ReportDefinition& def,
                                           ReportFormulaValues& values)
{
    QHash<QString, QString> set;
    int number = 200;
    for (const QString& name : PageLineFormulas(def)) {
        const ReportFormulaDecl* decl = def.Formula(name);
        if (!decl || !decl->defaultText.isEmpty())
            continue; // a figure or a switch
        QString text;
        if (name.compare(QLatin1String("SubHeader"), Qt::CaseInsensitive) == 0)
            text = (HeadingBeginsWithBlanks(def) ? QStringLiteral("  ") : QString()) +
                   LongestSubHeader();
        else if (NamedAsADate(name))
            text = Day();
        else
            text = LongText("SHREE GANESHAM SAREES AND DRESS MATERIALS", number++);
        values.Apply(name + QStringLiteral("='") + text + QStringLiteral("'"));
        set.insert(name, text);
    }
    return set;
}

// A record's field: a text a name's length (a party, an address line), else its widest figure.
QVariant HeadingRecordValue(const QString& field, const ReportDefinition& def)
{
    if (HoldsAText(field, def))
        return LongText("PLOT 14 BLOCK C SACHIN GIDC ROAD NO", 300 + int(qHash(field) % 600));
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
                    headings = SetHeadingFormulas(d, values);
                },
                kWidestDay);
            return HeadingFaults(report, headings);
        });
    EXPECT_TRUE(failing.isEmpty())
        << failing.size() << " files: " << failing.join(u' ').toStdString();
}

} // namespace HeadingsWalk
