#include "WidestValues.h"

#include "ReportFileWalk.h"

#include "platform/report/ReportFormat.h"
#include "platform/report/ReportFormulas.h"
#include "shell/helpers/NameBox.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace {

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

// What a field holds, by the rules of WidestValues.h.
enum class FigureKind
{
    Date,
    LinePlace,
    KeptNumber,
    Phone,
    Rate,
    Percentage,
    Days,
    Count,
    Metres,
    Kilograms,
    FineQuantity,
    Amount,
    SignedAmount,
};

std::optional<FigureKind> KindOf(const QString& field, const ReportDefinition& def)
{
    if (NamedAsADate(field))
        return FigureKind::Date;
    if (Named(field, "^(RowNo|SrNo\\w+Set)$"))
        return FigureKind::LinePlace;
    if (Named(field, "No($|[A-Z0-9])|no$", QRegularExpression::NoPatternOption) ||
        Named(field, "(Code|^Pin)$"))
        return FigureKind::KeptNumber;
    if (Named(field, "^Phone$"))
        return FigureKind::Phone;
    if (Named(field, "Rate|Cost$|PerDay$"))
        return FigureKind::Rate;
    if (Named(field, "(Per|Percentage)$"))
        return FigureKind::Percentage;
    if (Named(field, "Days$"))
        return FigureKind::Days;
    if (Named(field, "Takas|Pieces|Cartons|Rolls|Beams$|Count$"))
        return FigureKind::Count;
    if (Named(field, "Mtrs|Length"))
        return FigureKind::Metres;
    if (Named(field, "Wt|Kgs"))
        return FigureKind::Kilograms;
    const QString format = FormatOf(field, def);
    if (format == QLatin1String("#0"))
        return FigureKind::Count;
    if (format == QLatin1String("#0.000"))
        return FigureKind::Kilograms;
    if (format == QLatin1String("#0.0000"))
        return FigureKind::FineQuantity;
    const bool amount = format.startsWith(QLatin1String("#0.00")) ||
                        (format.isEmpty() && Named(field, "Amt|Amount|Value"));
    if (amount)
        return Named(field, "Bal|Closing|Diff|Movement|^Op|^Cl") ? FigureKind::SignedAmount
                                                                 : FigureKind::Amount;
    return std::nullopt;
}

QVariant Widest(FigureKind kind)
{
    switch (kind) {
    case FigureKind::Date:
        return kWidestDay.toString(Qt::ISODate);
    case FigureKind::LinePlace:
    case FigureKind::Days:
        return 9999;
    case FigureKind::KeptNumber:
        return QStringLiteral("999999");
    case FigureKind::Phone:
        return QStringLiteral("0261-2345678, 98250 12345"); // a line and a mobile
    case FigureKind::Rate:
        return 99999.99;
    case FigureKind::Percentage:
        return 100.0;
    case FigureKind::Count:
        return 999999;
    case FigureKind::Metres:
        return 9999.99;
    case FigureKind::Kilograms:
        return 99999.999;
    case FigureKind::FineQuantity:
        return 9999.9999;
    case FigureKind::Amount:
        return 12345678.99;
    case FigureKind::SignedAmount:
        return -12345678.99;
    }
    return QVariant();
}

} // namespace

QString WidestCode(const QString& field)
{
    const struct
    {
        const char* pattern;
        const char* code;
    } codes[] = {
        {"^(\\w*Loom(Name|No)|McNameField\\d+)$", "LOOM-10025"},
        {"BeamNo$", "BEAM-10025"},
        {"TakaNo$", "TAKA-10025"},
        {"^(\\w*BillNo|BVno|InvoiceNo)$", "BILL-10025"},
        {"(ChallanNo|ChlNo)$", "CHLN-10025"},
    };
    for (const auto& c : codes)
        if (Named(field, c.pattern, QRegularExpression::NoPatternOption))
            return QString::fromLatin1(c.code);
    return QString();
}

QVariant WidestFigure(const QString& field, const ReportDefinition& def)
{
    const std::optional<FigureKind> kind = KindOf(field, def);
    return kind ? Widest(*kind) : QVariant(LongestName());
}

bool HoldsAText(const QString& field, const ReportDefinition& def)
{
    return !KindOf(field, def).has_value();
}

QVariant YearLineFigure(const QString& field, const ReportDefinition& def)
{
    const std::optional<FigureKind> kind = KindOf(field, def);
    if (!kind)
        return LongestName();
    // A ratio (a weight per metre, an average per taka) is no share of a total.
    if (Named(field, "Per[A-Z]|^Avg|Average", QRegularExpression::NoPatternOption))
        return Widest(*kind);
    switch (*kind) {
    case FigureKind::Count:
        return 9999;
    case FigureKind::Metres:
        return 99999.99;
    case FigureKind::Kilograms:
        return 99999.999;
    case FigureKind::Amount:
        return 123456.79;
    case FigureKind::SignedAmount:
        return -123456.79;
    default:
        return Widest(*kind);
    }
}

QVariant PaisaLineFigure(const QString& field, const ReportDefinition& def, int line)
{
    const std::optional<FigureKind> kind = KindOf(field, def);
    if (!kind)
        return LongestName();
    const auto pick = [line](std::initializer_list<double> figures) {
        return QVariant(figures.begin()[size_t(line) % figures.size()]);
    };
    switch (*kind) {
    case FigureKind::Rate:
        return pick({2.35, 0.333, 1.50, 0.10});
    case FigureKind::Percentage:
        return pick({12.0, 12.5, 4.0});
    case FigureKind::Days:
        return pick({11, 10, 9});
    case FigureKind::Count:
        return pick({3, 1, 2, 10});
    case FigureKind::Metres:
        return pick({100.25, 33.33, 25.47, 76.40, 123456.79});
    case FigureKind::Kilograms:
        return pick({12.345, 7.125, 25.463, 0.333});
    case FigureKind::FineQuantity:
        return pick({0.0712, 0.3333, 1.0005});
    case FigureKind::Amount:
        return pick({235.59, 78.33, 38.21, 1315.06, 9444444.45});
    case FigureKind::SignedAmount:
        return pick({-2260.27, 361.64, 657.53, -0.35});
    default:
        return Widest(*kind);
    }
}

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

namespace {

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

} // namespace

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

// A text of kNameLength letters: a stem (cut or lengthened) and a number of three digits.
QString NameLongText(const char* stem, int number)
{
    return QString::fromLatin1(stem).leftJustified(kNameLength - 4, u'X', true) + u' ' +
           QString::number(number % 1000).rightJustified(3, u'0');
}

namespace {

QString WidestDayText()
{
    return FormatReportValue(kWidestDay, QStringLiteral("date"));
}

// The longest second heading a form writes: an employee type's and an employee's names, the
// period and the upar dates between two days.
QString LongestSubHeader()
{
    return QStringLiteral("Type = %1 %2 (From %3 to %3)  (Upar Only Between %3 And %3)")
        .arg(NameLongText("SKILLED SHUTTLELESS RAPIER WEAVERS NIGHT SHIFT", 101),
             NameLongText("RAMESHBHAI SHANKARRAO PAWAR ICHALKARANJI NORTH", 102), WidestDayText());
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

} // namespace

// Sets every formula a page line prints that holds a text (the figures and switches keep what
// the walk gave them): the second heading its longest, a date the widest day, the rest a text of
// a name's length. The texts set, by formula.
QHash<QString, QString> HeadingFormulas(const ReportDefinition& def, ReportFormulaValues& values)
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
            text = WidestDayText();
        else
            text = NameLongText("SHREE DHARMAVARAM SILK MILLS ICHALKARANJI UNIT", number++);
        values.Apply(name + QStringLiteral("='") + text + QStringLiteral("'"));
        set.insert(name, text);
    }
    return set;
}
