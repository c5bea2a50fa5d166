/*
 * Builds the SQL text and bound values for reading a pick-list, whole or narrowed to what the user
 * typed. Both builders join the catalogue's fragments in Compose, then pass the finished text to
 * BindNames, so the parameters are the ones that text names. Typed text travels only as the bound
 * pattern. HelpFilterRequeries and HelpParametersPresent are plain tests that build no query.
 */
#include "shell/lookup/HelpListQuery.h"
#include "platform/system/PlainNumber.h"

#include <QRegularExpression>

namespace {

bool IsEmptyValue(const QVariant& value)
{
    return value.isNull() || !value.isValid() || PlainText(value).isEmpty();
}

// Binds each :Name of the text once: the filter pattern, or the caller's value (null when absent).
QVariantMap BindNames(const QString& sql, const QVariantMap& values, const QString& pattern)
{
    static const QRegularExpression name(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QVariantMap bound;
    for (auto it = name.globalMatch(sql); it.hasNext();) {
        const QString param = it.next().captured(1);
        if (param == QLatin1String("Filter")) {
            bound.insert(QStringLiteral(":Filter"), pattern);
            continue;
        }
        const QVariant value = values.value(param);
        bound.insert(QLatin1Char(':') + param, IsEmptyValue(value) ? QVariant() : value);
    }
    return bound;
}

QString Compose(const QString& select, const QStringList& conditions, const QString& orderBy)
{
    QString sql = select;
    QStringList present;
    for (const QString& c : conditions)
        if (!c.isEmpty())
            present << c;
    // A lone condition goes in bare; two or more are each bracketed, so an `or` inside one cannot
    // change how its neighbour applies.
    if (present.size() == 1)
        sql += QStringLiteral(" where ") + present.front();
    else if (present.size() > 1)
        sql +=
            QStringLiteral(" where (") + present.join(QStringLiteral(") and (")) + QLatin1Char(')');
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + orderBy;
    return sql;
}

} // namespace

QString LikePrefixPattern(const QString& typed)
{
    QString pattern;
    pattern.reserve(typed.size() + 2);
    for (const QChar c : typed) {
        // The escape character is escaped as well. Typing 5%_ gives 5\%\_%, where only the last %
        // is a wildcard.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

HelpQuery HelpLoadQuery(const HelpList& list, const QVariantMap& values)
{
    HelpQuery query;
    query.Sql = Compose(list.Select, {list.Where}, list.OrderBy);
    query.Parameters = BindNames(query.Sql, values, {});
    return query;
}

HelpQuery HelpFilterQuery(const HelpList& list, const QString& typed, const QVariantMap& values)
{
    const QString select = list.FilterSelect.isEmpty() ? list.Select : list.FilterSelect;
    const QString like = list.FilterColumn + QStringLiteral(" like :Filter escape '\\'");
    HelpQuery query;
    // FilterWhere stands in for Where here, so a condition of the load applies while filtering
    // only if FilterWhere repeats it.
    query.Sql = Compose(select, {like, list.FilterWhere}, list.OrderBy);
    query.Parameters = BindNames(query.Sql, values, LikePrefixPattern(typed));
    return query;
}

bool HelpFilterRequeries(const HelpList& list, const QString& companyType)
{
    if (list.Filter != HelpFilterMode::Requery || list.FilterColumn.isEmpty())
        return false;
    // An empty company list admits every company type.
    return list.FilterCompanyTypes.isEmpty() || list.FilterCompanyTypes.contains(companyType);
}

bool HelpParametersPresent(const HelpList& list, const QVariantMap& values)
{
    // A name the caller left out reads as an invalid value and counts as empty.
    for (const QString& name : list.RequiredParameters)
        if (IsEmptyValue(values.value(name)))
            return false;
    return true;
}
