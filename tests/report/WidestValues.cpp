#include "WidestValues.h"

#include "platform/report/ReportFormulas.h"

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

std::optional<QVariant> FigureOf(const QString& field, const ReportDefinition& def)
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
    return std::nullopt;
}

} // namespace

QVariant WidestFigure(const QString& field, const ReportDefinition& def)
{
    const std::optional<QVariant> figure = FigureOf(field, def);
    return figure ? *figure : QVariant(LongestName());
}

bool HoldsAText(const QString& field, const ReportDefinition& def)
{
    return !FigureOf(field, def).has_value();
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
