#include "platform/report/ReportExpressionNodes.h"

#include <algorithm>

namespace FormulaNodes {

// ---- pushing plain column conditions into SQL ----
//
// Each pushed condition keeps a superset of the rows the in-memory test keeps, so the result is
// the same with or without it; where it can, it is a plain comparison or IN list an index serves.
// SQLite orders NULL < numbers < texts, so:
// - Dates are ISO text: a date range becomes a text range on the column (a date-time of the last
//   day still falls inside).
// - A number against a column that keeps numbers as numbers is a plain comparison: the column's
//   texts never read as numbers, and a comparison with a number keeps them or drops them as the
//   formula does (it tests them false). Against another column the rows whose value is not a
//   number are kept and tested in memory.
// - A text equal to a literal without regard to case is one of the literal's spellings (the
//   formula folds case as Unicode does, so the Kelvin sign is a "k" and the long s an "s"): an IN
//   list the column's index serves. Other text comparisons use NOCASE, which folds ASCII only, so
//   only ASCII literals are pushed and rows holding other characters or no text at all are kept.
// - A null reads as 0 or "": where that passes the test the null rows are added, unless another
//   condition of the same "and" drops them anyway.

const ReportExpression::SqlColumn* SourceColumn(const Node& node, const SqlScope& scope)
{
    const int c = node.Column();
    return c >= 0 && c < int(scope.columns->size()) ? &(*scope.columns)[c] : nullptr;
}

QString NumberHatch(const QString& column)
{
    return QStringLiteral(" OR typeof(%1) NOT IN ('integer','real'))").arg(column);
}

QString TextHatch(const QString& column)
{
    return QStringLiteral(" OR typeof(%1) <> 'text' OR %1 GLOB '*[^ -~]*')").arg(column);
}

QString IsoDate(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

bool Pushable(const FValue* v)
{
    return v && (v->kind == FValue::Number || v->kind == FValue::Date ||
                 (v->kind == FValue::Text && IsAscii(v->text)));
}

// A text literal that reads as a number: a number value compares with it as that number.
std::optional<double> TextAsNumber(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// Every spelling of an ASCII text that equals it without regard to case; empty when there are
// more than kMaxSpellings (the condition then compares with NOCASE).
constexpr int kMaxSpellings = 64;

QStringList Spellings(const QString& text)
{
    QStringList out{QString()};
    for (const QChar c : text) {
        QString forms(c);
        if (c.isLetter()) {
            forms = QString(c.toLower()) + c.toUpper();
            if (c.toLower() == u'k')
                forms += QChar(0x212A); // KELVIN SIGN
            else if (c.toLower() == u's')
                forms += QChar(0x017F); // LATIN SMALL LETTER LONG S
        }
        if (out.size() * forms.size() > kMaxSpellings)
            return {};
        QStringList next;
        for (const QString& head : out) {
            for (const QChar f : forms)
                next << head + f;
        }
        out = std::move(next);
    }
    return out;
}

CompareOp Mirror(CompareOp op)
{
    switch (op) {
    case CompareOp::Lt:
        return CompareOp::Gt;
    case CompareOp::Le:
        return CompareOp::Ge;
    case CompareOp::Gt:
        return CompareOp::Lt;
    case CompareOp::Ge:
        return CompareOp::Le;
    default:
        return op;
    }
}

const char* SqlOperator(CompareOp op)
{
    switch (op) {
    case CompareOp::Eq:
        return "=";
    case CompareOp::Ne:
        return "<>";
    case CompareOp::Lt:
        return "<";
    case CompareOp::Le:
        return "<=";
    case CompareOp::Gt:
        return ">";
    case CompareOp::Ge:
        return ">=";
    }
    return "=";
}

// A bound value of a pushed condition: named by its place in the list, so that the condition can
// stand beside a stored query's own named parameters.
QString Bind(QVariantList* params, const QVariant& value)
{
    params->append(value);
    return QStringLiteral(":RptSel%1").arg(params->size());
}

QString BindAll(QVariantList* params, const QStringList& values)
{
    QStringList names;
    for (const QString& v : values)
        names << Bind(params, v);
    return names.join(u',');
}

Pushed DateSql(const QString& column, CompareOp op, const QDate& date, QVariantList* params)
{
    const QString day = IsoDate(date);
    const QString next = IsoDate(date.addDays(1));
    switch (op) {
    case CompareOp::Eq: {
        const QString from = Bind(params, day);
        return {QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column, from, Bind(params, next))};
    }
    case CompareOp::Lt:
        return {column + QStringLiteral(" < ") + Bind(params, day)};
    case CompareOp::Le:
        return {column + QStringLiteral(" < ") + Bind(params, next)};
    case CompareOp::Gt:
        return {column + QStringLiteral(" >= ") + Bind(params, next)};
    case CompareOp::Ge:
        return {column + QStringLiteral(" >= ") + Bind(params, day)};
    case CompareOp::Ne:
        break;
    }
    return {};
}

Pushed CompareSql(const ReportExpression::SqlColumn& source, CompareOp op, const FValue& value,
                  QVariantList* params)
{
    const QString column = QuoteColumn(source.name);
    if (value.kind == FValue::Date)
        return DateSql(column, op, value.date, params);
    const QString sqlOp = QLatin1String(SqlOperator(op));
    if (value.kind == FValue::Number) {
        if (source.numeric)
            return {QStringLiteral("%1 %2 %3").arg(column, sqlOp, Bind(params, value.number))};
        return {QStringLiteral("(%1 %2 %3").arg(column, sqlOp, Bind(params, value.number)) +
                    NumberHatch(column),
                true};
    }
    if (op == CompareOp::Eq) {
        const QStringList spellings = Spellings(value.text);
        if (!spellings.isEmpty()) {
            QString sql = QStringLiteral("%1 IN (%2)").arg(column, BindAll(params, spellings));
            if (const auto number = TextAsNumber(value.text))
                sql = QStringLiteral("(%1 OR %2 = %3)").arg(sql, column, Bind(params, *number));
            return {sql};
        }
    }
    return {
        QStringLiteral("(%1 %2 %3 COLLATE NOCASE").arg(column, sqlOp, Bind(params, value.text)) +
            TextHatch(column),
        true};
}

// The pushed condition of a test on one column, with the column's null rows added where a null
// passes the test in memory and no other condition of the "and" drops them.
QString WithNulls(const Node& test, const ReportExpression::SqlColumn& source, const Pushed& pushed,
                  const SqlScope& scope)
{
    static const QVariantList none; // every field reads as null
    if (pushed.sql.isEmpty() || pushed.keepsNulls || !Truth(test.Eval(none)))
        return pushed.sql;
    const int column = int(&source - scope.columns->data());
    if (std::find(scope.nullFails.begin(), scope.nullFails.end(), column) != scope.nullFails.end())
        return pushed.sql;
    return QStringLiteral("(%1 OR %2 IS NULL)").arg(pushed.sql, QuoteColumn(source.name));
}

QString IsNullTest::Sql(const SqlScope& scope, QVariantList*) const
{
    const auto* column = SourceColumn(*operand, scope);
    return column ? QuoteColumn(column->name) + QStringLiteral(" IS NULL") : QString();
}

int Comparison::TestedColumn() const
{
    if (left->Column() >= 0 && right->Constant())
        return left->Column();
    return right->Column() >= 0 && left->Constant() ? right->Column() : -1;
}

QString Comparison::Sql(const SqlScope& scope, QVariantList* params) const
{
    const auto* column = SourceColumn(*left, scope);
    const FValue* value = right->Constant();
    CompareOp o = op;
    if (!column) {
        column = SourceColumn(*right, scope);
        value = left->Constant();
        o = Mirror(op);
    }
    if (!column || !Pushable(value))
        return QString();
    return WithNulls(*this, *column, CompareSql(*column, o, *value, params), scope);
}

int InRange::TestedColumn() const
{
    return low->Constant() && high->Constant() ? value->Column() : -1;
}

QString InRange::Sql(const SqlScope& scope, QVariantList* params) const
{
    const auto* column = SourceColumn(*value, scope);
    const FValue* lo = low->Constant();
    const FValue* hi = high->Constant();
    if (!column || !Pushable(lo) || !Pushable(hi) || lo->kind != hi->kind)
        return QString();
    const Pushed a = CompareSql(*column, CompareOp::Ge, *lo, params);
    const Pushed b = CompareSql(*column, CompareOp::Le, *hi, params);
    return WithNulls(
        *this, *column,
        {u'(' + a.sql + QStringLiteral(" AND ") + b.sql + u')', a.keepsNulls && b.keepsNulls},
        scope);
}

int InList::TestedColumn() const
{
    for (const NodePtr& item : items) {
        if (!item->Constant())
            return -1;
    }
    return value->Column();
}

QString InList::Sql(const SqlScope& scope, QVariantList* params) const
{
    const auto* source = SourceColumn(*value, scope);
    if (!source || items.empty())
        return QString();
    const FValue* first = items.front()->Constant();
    if (!Pushable(first) || first->kind == FValue::Date)
        return QString();
    for (const NodePtr& item : items) {
        const FValue* v = item->Constant();
        if (!Pushable(v) || v->kind != first->kind)
            return QString();
    }
    return WithNulls(*this, *source, ListSql(*source, params), scope);
}

Pushed InList::ListSql(const ReportExpression::SqlColumn& source, QVariantList* params) const
{
    const QString column = QuoteColumn(source.name);
    QStringList texts;
    QStringList names;
    bool spelled = items.front()->Constant()->kind == FValue::Text;
    for (const NodePtr& item : items) {
        const FValue* v = item->Constant();
        if (v->kind == FValue::Number) {
            names << Bind(params, v->number);
            continue;
        }
        texts << v->text;
        if (const auto number = TextAsNumber(v->text))
            names << Bind(params, *number);
    }
    if (texts.isEmpty()) {
        if (source.numeric)
            return {QStringLiteral("%1 IN (%2)").arg(column, names.join(u','))};
        return {QStringLiteral("(%1 IN (%2)").arg(column, names.join(u',')) + NumberHatch(column),
                true};
    }
    QStringList spellings;
    for (const QString& text : texts) {
        const QStringList each = Spellings(text);
        spelled = spelled && !each.isEmpty() && spellings.size() + each.size() <= kMaxSpellings;
        spellings += each;
    }
    if (spelled) {
        QString sql = QStringLiteral("%1 IN (%2)").arg(column, BindAll(params, spellings));
        if (!names.isEmpty())
            sql = QStringLiteral("(%1 OR %2 IN (%3))").arg(sql, column, names.join(u','));
        return {sql};
    }
    params->resize(params->size() - names.size());
    return {QStringLiteral("(%1 COLLATE NOCASE IN (%2)").arg(column, BindAll(params, texts)) +
                TextHatch(column),
            true};
}

QString Like::Sql(const SqlScope& scope, QVariantList* params) const
{
    const auto* source = SourceColumn(*value, scope);
    const FValue* p = pattern->Constant();
    if (!source || !p || p->kind != FValue::Text)
        return QString();
    const QString column = QuoteColumn(source->name);
    QString prefix;
    for (const QChar c : p->text) {
        if (c == u'*' || c == u'?')
            break;
        if (c == u'%' || c == u'_' || c == u'\\')
            prefix += u'\\';
        prefix += c;
    }
    if (prefix.isEmpty() || !IsAscii(prefix))
        return QString();
    const QString name = Bind(params, prefix + u'%');
    return QStringLiteral("(%1 LIKE %2 ESCAPE '\\'").arg(column, name) + TextHatch(column);
}

QString Logic::Sql(const SqlScope& outer, QVariantList* params) const
{
    QStringList parts;
    const qsizetype before = params->size();
    SqlScope scope = outer;
    if (isAnd) {
        // A term on one column that a null fails makes the whole "and" fail on that null.
        static const QVariantList none;
        for (const NodePtr& t : terms) {
            if (t->TestedColumn() >= 0 && !Truth(t->Eval(none)))
                scope.nullFails.push_back(t->TestedColumn());
        }
    }
    for (const NodePtr& t : terms) {
        const QString sql = t->Sql(scope, params);
        if (sql.isEmpty()) {
            if (!isAnd) {
                // One term left in memory: the "or" keeps any row.
                params->resize(before);
                return QString();
            }
            continue;
        }
        parts << sql;
    }
    if (parts.isEmpty())
        return QString();
    return u'(' + parts.join(isAnd ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + u')';
}

} // namespace FormulaNodes

QString ReportExpression::SqlFilter(const std::vector<SqlColumn>& columns,
                                    QVariantList* params) const
{
    if (!m_root || !m_root->IsCondition())
        return QString();
    params->clear();
    FormulaNodes::SqlScope scope;
    scope.columns = &columns;
    const QString sql = m_root->Sql(scope, params);
    if (sql.isEmpty())
        params->clear();
    return sql;
}
