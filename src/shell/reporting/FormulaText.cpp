/*
 * Builds the pieces of text that make up a report's formulas and record selection. The functions
 * keep no state; the date range is built from FormulaDate, and the comparisons with names pass
 * them through FormulaQuote.
 */
#include "shell/reporting/FormulaText.h"

#include <QLocale>
#include <cmath>

QString FormulaQuote(const QString& text)
{
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return out;
}

QString FormulaSetting(const QString& name, const QString& value)
{
    return name + QStringLiteral("='") + value + u'\'';
}

QString FormulaPlaceholder(const QString& name)
{
    return QStringLiteral("{@%1}={@%1}").arg(name);
}

QString FormulaNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The nine decimals put a point in every text, so the loop cannot eat the zeros of a whole
    // number: 1000000.000000000 shrinks to "1000000." and then loses its point.
    QString text = QString::number(value, 'f', 9);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative such as -0.0000000001 rounds to -0.000000000 and arrives here as "-0".
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

QString FormulaDate(const QDate& date)
{
    return QStringLiteral("Date (") + QLocale::c().toString(date, QStringLiteral("yyyy,MM,dd")) +
           u')';
}

QString FormulaDateRange(const QString& field, const QDate& from, const QDate& to)
{
    return QStringLiteral("(") + field + QStringLiteral(" in ") + FormulaDate(from) +
           QStringLiteral(" to ") + FormulaDate(to) + u')';
}

QString FormulaEquals(const QString& field, const QString& text)
{
    return field + QStringLiteral(" = '") + FormulaQuote(text) + u'\'';
}

QString SelectiveCondition(const QString& fieldText, const QStringList& names, bool selected)
{
    // Exclusion needs "and": with "or", a record named A would pass for being different from B.
    const QString comparison = selected ? QStringLiteral(" = ") : QStringLiteral(" <> ");
    QStringList terms;
    for (const QString& name : names)
        terms << fieldText + comparison + u'\'' + FormulaQuote(name) + u'\'';
    return terms.join(selected ? QStringLiteral(" or ") : QStringLiteral(" and "));
}
