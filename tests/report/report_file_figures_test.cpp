// Every report file shipped, in each of its layouts (as it prints by default, and with every
// switch the forms set on it the other way), laid out over one record of its source in a new
// company, every field holding the widest figure a busy firm prints for what it is: no figure on
// any page is cut or shortened with an ellipsis, at the preview's 100 % nor in the PDF.
//
// A field's value, by its name (the first rule that fits), else by the format of the column that
// shows it:
// - named as a date (…Date, …Dt, Dated): 28 May 2026;
// - a line's place in its entry (RowNo, the small challan's SrNo…Set): 9999;
// - a number kept as text (…No, …NoOfPosition2, …no, …Code, Pin): "999999", a taka's, a beam's, a
//   bill's number; Phone: "9999999999";
// - a rate or a cost (…Rate…, …Cost, …PerDay): 99999.99; a percentage (…Per, …Percentage):
//   100.00; days (…Days): 9999;
// - takas, pieces, cartons, rolls, beams counted: 999999;
// - metres (…Mtrs…, …Length…): 9999.99, a taka's or a day's;
// - kilograms (…Wt…, …Kgs…): 99999.999;
// - else by the column's format: "#0" a count, 999999; "#0.000" a quantity in kilograms,
//   99999.999; "#0.0000" 9999.9999; "#0.00" an amount of crores, 12345678.99, or -12345678.99
//   where it falls below zero (balances, closings, differences, movements, openings);
// - a field shown without a format is an amount when named as one (…Amt…, …Amount…, …Value…),
//   else a text: a name (or an address) as long as a master keeps, 100 letters.
// The formulas that carry a figure (the gross profit and its percentage, the upar total, the
// balance brought forward, the production days, the standard weight, a voucher's amount) hold
// theirs; the others keep their defaults, or their other value where they are switches. A figure
// is a word of a cell's text that holds a digit; a name cut after its figures leaves them whole,
// and a column caption is not a figure.
#include "ReportFileWalk.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportRenderer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QDate kWidestDay(2026, 5, 28);

// A name as long as a master keeps (100 letters), without a digit.
QString LongestName()
{
    QString name = QStringLiteral("SHREE KAMDHENU SYNTHETICS AND GARMENTS PRIVATE LIMITED OF "
                                  "BHIWANDI RING ROAD SURAT TEXTILE MARKET GUJARAT STATE");
    while (name.size() < 100)
        name += QStringLiteral(" X");
    return name.left(100);
}

// The format of the column (or the template) that prints a field, "" when none.
QString FormatOf(const QString& field, const ReportDefinition& def)
{
    for (const ReportColumn& col : def.columns)
        if (col.field.compare(field, Qt::CaseInsensitive) == 0 && !col.format.isEmpty())
            return col.format;
    if (def.crossTab.present && def.crossTab.valueField.compare(field, Qt::CaseInsensitive) == 0)
        return def.crossTab.format;
    // A field in a template with a format of its own: {Field:#0.00}.
    const QRegularExpression inTemplate(
        QStringLiteral("\\{(?:\\w+\\.)?%1:([^}]+)\\}").arg(QRegularExpression::escape(field)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = inTemplate.match(def.texts);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool Named(const QString& field, const char* pattern,
           QRegularExpression::PatternOptions options = QRegularExpression::CaseInsensitiveOption)
{
    return QRegularExpression(QString::fromLatin1(pattern), options).match(field).hasMatch();
}

QVariant WidestFigure(const QString& field, const ReportDefinition& def)
{
    if (NamedAsADate(field))
        return kWidestDay.toString(Qt::ISODate);
    if (Named(field, "^(RowNo|SrNo\\w+Set)$"))
        return 9999;
    if (Named(field, "No($|[A-Z0-9])|no$", QRegularExpression::NoPatternOption) ||
        Named(field, "(Code|^Pin)$"))
        return QStringLiteral("999999");
    if (Named(field, "^Phone$"))
        return QStringLiteral("9999999999");
    if (Named(field, "Rate|Cost$|PerDay$"))
        return 99999.99;
    if (Named(field, "(Per|Percentage)$"))
        return 100.0;
    if (Named(field, "Days$"))
        return 9999;
    if (Named(field, "Takas|Pieces|Cartons|Rolls|Beams$|Count$"))
        return 999999;
    if (Named(field, "Mtrs|Length"))
        return 9999.99;
    if (Named(field, "Wt|Kgs"))
        return 99999.999;
    const QString format = FormatOf(field, def);
    if (format == QLatin1String("#0"))
        return 999999;
    if (format == QLatin1String("#0.000"))
        return 99999.999;
    if (format == QLatin1String("#0.0000"))
        return 9999.9999;
    const bool amount = format.startsWith(QLatin1String("#0.00")) ||
                        (format.isEmpty() && Named(field, "Amt|Amount|Value"));
    if (amount)
        return Named(field, "Bal|Closing|Diff|Movement|^Op|^Cl") ? -12345678.99 : 12345678.99;
    return LongestName();
}

// The formulas that carry a figure, as the forms write them.
void WidestFormulas(const ReportDefinition& def, ReportFormulaValues& formulas)
{
    const struct
    {
        const char* name;
        const char* value;
    } figures[] = {
        {"GP", "-12345678.99"},          {"GPPercentage", "-100.00"},
        {"GrandTotUpar", "12345678.99"}, {"BalBroughtFwd", "-12345678.99"},
        {"Amount", "12345678.99"},       {"ProdDays", "366"},
        {"StdWt", "99999.999"},
    };
    for (const auto& f : figures) {
        const QString name = QString::fromLatin1(f.name);
        if (def.Formula(name))
            formulas.Apply(name + QStringLiteral("='") + QString::fromLatin1(f.value) +
                           QStringLiteral("'"));
    }
}

// The other value of a switch a form sets on the file: "1" and "0", "YES" and "NO"; a tax
// column's leader of dots (no tax named, the column left out) gets a tax's name. Empty for a
// formula that is no switch.
QString OtherValue(const QString& value)
{
    if (value == QLatin1String("1"))
        return QStringLiteral("0");
    if (value == QLatin1String("0"))
        return QStringLiteral("1");
    if (value.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("NO");
    if (value.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("YES");
    if (!value.isEmpty() && value.count(u'.') == value.size())
        return QStringLiteral("ADDITIONAL VAT");
    return QString();
}

// Every switch of the file turned to its other value; false when it has none.
bool SwitchAll(const ReportDefinition& def, ReportFormulaValues* formulas)
{
    bool any = false;
    for (const ReportFormulaDecl& f : def.formulas) {
        const QString other = OtherValue(f.defaultText);
        if (other.isEmpty())
            continue;
        any = true;
        if (formulas)
            formulas->Apply(f.name + QStringLiteral("='") + other + QStringLiteral("'"));
    }
    return any;
}

// The figures a text prints: its words that hold a digit ("-12345678.99", "28-May-26", "(1").
QStringList Figures(const QString& text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QStringList figures;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        if (word.contains(digit))
            figures << word;
    return figures;
}

// The figures of every page that are not shown whole, at each of the scales the report is drawn
// at: a name cut after its figures leaves them whole.
QStringList CutFigures(const LaidOutReport& report, const ReportDefinition& def)
{
    const struct
    {
        const char* where;
        double pixelsPerMm;
    } scales[] = {{"preview", 96 / 25.4}, {"PDF", 300 / 25.4}};
    QStringList cut;
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const auto& scale : scales)
            for (const CutCell& cell : CutCellsShown(report, report.pages[p], scale.pixelsPerMm)) {
                if (cell.caption)
                    continue;
                const QStringList shown = cell.shown.split(u' ', Qt::SkipEmptyParts);
                for (const QString& figure : Figures(cell.text))
                    if (!shown.contains(figure))
                        cut << QStringLiteral("page %1 (%2): \"%3\" of \"%4\" in %5 mm%6")
                                   .arg(p + 1)
                                   .arg(QString::fromLatin1(scale.where), figure, cell.text)
                                   .arg(cell.width, 0, 'f', 1)
                                   .arg(cell.column >= 0 && cell.column < int(def.columns.size())
                                            ? QStringLiteral(" (column %1)")
                                                  .arg(def.columns[std::size_t(cell.column)].name)
                                            : QString());
            }
    return cut;
}

class ReportFileFigures : public ReportFileWalk
{
};

TEST_F(ReportFileFigures, EveryReportFilePrintsTheWidestFiguresWhole)
{
    const QStringList files = ShippedFiles();
    ASSERT_FALSE(files.isEmpty());
    QStringList failing;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = ShippedFile(file);
        ReportDefinition def;
        try {
            def = LoadReportDefinition(path);
        } catch (const ReportError& e) {
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        // As the file prints by default, and with every switch of it the other way.
        for (const bool switched : {false, true}) {
            if (switched && !SwitchAll(def, nullptr))
                continue;
            SCOPED_TRACE(switched ? "switches turned" : "switches as they are");
            LaidOutReport report;
            try {
                report = LayOut(
                    path, WidestFigure,
                    [switched](const ReportDefinition& d, ReportFormulaValues& formulas) {
                        WidestFormulas(d, formulas);
                        if (switched)
                            SwitchAll(d, &formulas);
                    },
                    kWidestDay);
            } catch (const ReportError& e) {
                ADD_FAILURE() << e.Message().toStdString();
                continue;
            }
            const QStringList cut = CutFigures(report, def);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
            if (!cut.isEmpty())
                failing << file;
        }
    }
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
}

} // namespace
