#include "platform/report/ReportExpression.h"

#include "platform/report/FieldValue.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A value while a formula is evaluated.
struct FValue
{
    enum Kind
    {
        Null,
        Number,
        Text,
        Date,
        Bool
    };
    Kind kind = Null;
    double number = 0;
    QString text;
    QDate date;
    bool boolean = false;

    static FValue OfNumber(double v)
    {
        FValue r;
        r.kind = Number;
        r.number = v;
        return r;
    }
    static FValue OfText(const QString& v)
    {
        FValue r;
        r.kind = Text;
        r.text = v;
        return r;
    }
    static FValue OfDate(const QDate& v)
    {
        FValue r;
        r.kind = Date;
        r.date = v;
        return r;
    }
    static FValue OfBool(bool v)
    {
        FValue r;
        r.kind = Bool;
        r.boolean = v;
        return r;
    }
    static FValue OfVariant(const QVariant& v)
    {
        if (v.isNull())
            return {};
        if (IsNumericValue(v))
            return OfNumber(v.toDouble());
        switch (v.typeId()) {
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return OfDate(*ValueAsDate(v));
        case QMetaType::Bool:
            return OfBool(v.toBool());
        default:
            return OfText(v.toString());
        }
    }
};

// A null compared with a value of another kind takes that kind's default: "" or 0 or false.
FValue DefaultFor(FValue::Kind kind)
{
    switch (kind) {
    case FValue::Number:
        return FValue::OfNumber(0);
    case FValue::Text:
        return FValue::OfText(QString());
    case FValue::Bool:
        return FValue::OfBool(false);
    default:
        return {};
    }
}

template <typename T> int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::optional<QDate> AsDate(const FValue& v)
{
    if (v.kind == FValue::Date)
        return v.date;
    if (v.kind == FValue::Text)
        return ValueAsDate(QVariant(v.text));
    return std::nullopt;
}

// The order of two values, or nullopt when they cannot be compared (the test is then false).
std::optional<int> Compare(FValue a, FValue b)
{
    if (a.kind == FValue::Null && b.kind == FValue::Null)
        return 0;
    if (a.kind == FValue::Null)
        a = DefaultFor(b.kind);
    if (b.kind == FValue::Null)
        b = DefaultFor(a.kind);
    if (a.kind == FValue::Null || b.kind == FValue::Null)
        return std::nullopt;
    if (a.kind == FValue::Date || b.kind == FValue::Date) {
        const auto x = AsDate(a);
        const auto y = AsDate(b);
        if (!x || !y)
            return std::nullopt;
        return Order(*x, *y);
    }
    if (a.kind == FValue::Number && b.kind == FValue::Number)
        return Order(a.number, b.number);
    if (a.kind == FValue::Bool && b.kind == FValue::Bool)
        return Order(a.boolean, b.boolean);
    if (a.kind == FValue::Number || b.kind == FValue::Number) {
        const FValue& num = a.kind == FValue::Number ? a : b;
        const FValue& other = a.kind == FValue::Number ? b : a;
        if (other.kind != FValue::Text)
            return std::nullopt;
        bool ok = false;
        const double value = other.text.trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return a.kind == FValue::Number ? Order(num.number, value) : Order(value, num.number);
    }
    if (a.kind == FValue::Text && b.kind == FValue::Text) {
        const int c = a.text.compare(b.text, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

QRegularExpression WildcardPattern(const QString& pattern)
{
    QString rx;
    rx.reserve(pattern.size() * 2 + 4);
    for (const QChar c : pattern) {
        if (c == u'*')
            rx += QStringLiteral(".*");
        else if (c == u'?')
            rx += u'.';
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// A value used as a number in arithmetic: a null is 0, a text that reads as a number is that
// number; anything else is no number.
std::optional<double> AsNumber(const FValue& v)
{
    switch (v.kind) {
    case FValue::Null:
        return 0.0;
    case FValue::Number:
        return v.number;
    case FValue::Text: {
        bool ok = false;
        const double d = v.text.trimmed().toDouble(&ok);
        if (ok)
            return d;
        if (v.text.trimmed().isEmpty())
            return 0.0;
        return std::nullopt;
    }
    case FValue::Bool:
        return v.boolean ? 1.0 : 0.0;
    default:
        return std::nullopt;
    }
}

QString AsText(const FValue& v)
{
    switch (v.kind) {
    case FValue::Text:
        return v.text;
    case FValue::Number:
        return QString::number(v.number, 'g', 15);
    case FValue::Date:
        return v.date.toString(Qt::ISODate);
    case FValue::Bool:
        return v.boolean ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString();
    }
}

bool Truth(const FValue& v)
{
    switch (v.kind) {
    case FValue::Bool:
        return v.boolean;
    case FValue::Number:
        return v.number != 0;
    case FValue::Text:
        return !v.text.isEmpty();
    case FValue::Date:
        return v.date.isValid();
    default:
        return false;
    }
}

QVariant ToVariant(const FValue& v)
{
    switch (v.kind) {
    case FValue::Number:
        return v.number;
    case FValue::Text:
        return v.text;
    case FValue::Date:
        return v.date;
    case FValue::Bool:
        return v.boolean;
    default:
        return QVariant();
    }
}

bool IsAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QString QuoteColumn(const QString& name)
{
    QString out = name;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

} // namespace

// What a pushed condition knows of the source: its columns, and the columns whose null already
// fails the "and" the condition stands in.
struct SqlScope
{
    const std::vector<ReportExpression::SqlColumn>* columns = nullptr;
    std::vector<int> nullFails;
};

struct ReportExpression::Node
{
    virtual ~Node() = default;
    virtual FValue Eval(const QVariantList& record) const = 0;
    virtual bool IsCondition() const { return false; }
    virtual const FValue* Constant() const { return nullptr; }
    virtual int Column() const { return -1; }
    // SQL that keeps every row the node keeps; empty when the node cannot be pushed.
    virtual QString Sql(const SqlScope&, QVariantList*) const { return QString(); }
    // The one source column a pushed test reads (its others are constants), or -1.
    virtual int TestedColumn() const { return -1; }
};

namespace {

using Node = ReportExpression::Node;
using NodePtr = std::unique_ptr<Node>;

struct Literal : Node
{
    FValue value;
    explicit Literal(FValue v) : value(std::move(v)) {}
    FValue Eval(const QVariantList&) const override { return value; }
    bool IsCondition() const override { return value.kind == FValue::Bool; }
    const FValue* Constant() const override { return &value; }
};

struct FieldRef : Node
{
    int column;
    explicit FieldRef(int c) : column(c) {}
    FValue Eval(const QVariantList& record) const override
    {
        return column < record.size() ? FValue::OfVariant(record[column]) : FValue();
    }
    int Column() const override { return column; }
};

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

enum class CompareOp
{
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge
};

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

// A pushed condition on one column, and whether it keeps the column's null rows already.
struct Pushed
{
    QString sql;
    bool keepsNulls = false;
};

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

struct IsNullTest : Node
{
    NodePtr operand;
    explicit IsNullTest(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override
    {
        return FValue::OfBool(operand->Eval(record).kind == FValue::Null);
    }
    bool IsCondition() const override { return true; }
    int TestedColumn() const override { return operand->Column(); }
    QString Sql(const SqlScope& scope, QVariantList*) const override
    {
        const auto* column = SourceColumn(*operand, scope);
        return column ? QuoteColumn(column->name) + QStringLiteral(" IS NULL") : QString();
    }
};

struct Comparison : Node
{
    CompareOp op;
    NodePtr left, right;
    Comparison(CompareOp o, NodePtr l, NodePtr r) : op(o), left(std::move(l)), right(std::move(r))
    {
    }
    FValue Eval(const QVariantList& record) const override
    {
        const auto c = Compare(left->Eval(record), right->Eval(record));
        if (!c)
            return FValue::OfBool(false);
        switch (op) {
        case CompareOp::Eq:
            return FValue::OfBool(*c == 0);
        case CompareOp::Ne:
            return FValue::OfBool(*c != 0);
        case CompareOp::Lt:
            return FValue::OfBool(*c < 0);
        case CompareOp::Le:
            return FValue::OfBool(*c <= 0);
        case CompareOp::Gt:
            return FValue::OfBool(*c > 0);
        case CompareOp::Ge:
            return FValue::OfBool(*c >= 0);
        }
        return FValue::OfBool(false);
    }
    bool IsCondition() const override { return true; }
    int TestedColumn() const override
    {
        if (left->Column() >= 0 && right->Constant())
            return left->Column();
        return right->Column() >= 0 && left->Constant() ? right->Column() : -1;
    }
    QString Sql(const SqlScope& scope, QVariantList* params) const override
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
};

struct InRange : Node
{
    NodePtr value, low, high;
    InRange(NodePtr v, NodePtr l, NodePtr h)
        : value(std::move(v)), low(std::move(l)), high(std::move(h))
    {
    }
    FValue Eval(const QVariantList& record) const override
    {
        FValue v = value->Eval(record);
        const FValue lowValue = low->Eval(record);
        const FValue highValue = high->Eval(record);
        if (v.kind == FValue::Text &&
            (lowValue.kind == FValue::Date || highValue.kind == FValue::Date)) {
            // A date field read once for both ends of the range.
            const auto date = AsDate(v);
            if (!date)
                return FValue::OfBool(false);
            v = FValue::OfDate(*date);
        }
        const auto lo = Compare(v, lowValue);
        const auto hi = Compare(v, highValue);
        return FValue::OfBool(lo && hi && *lo >= 0 && *hi <= 0);
    }
    bool IsCondition() const override { return true; }
    int TestedColumn() const override
    {
        return low->Constant() && high->Constant() ? value->Column() : -1;
    }
    QString Sql(const SqlScope& scope, QVariantList* params) const override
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
};

struct InList : Node
{
    NodePtr value;
    std::vector<NodePtr> items;
    FValue Eval(const QVariantList& record) const override
    {
        const FValue v = value->Eval(record);
        for (const NodePtr& item : items) {
            const auto c = Compare(v, item->Eval(record));
            if (c && *c == 0)
                return FValue::OfBool(true);
        }
        return FValue::OfBool(false);
    }
    bool IsCondition() const override { return true; }
    int TestedColumn() const override
    {
        for (const NodePtr& item : items) {
            if (!item->Constant())
                return -1;
        }
        return value->Column();
    }
    QString Sql(const SqlScope& scope, QVariantList* params) const override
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
    Pushed ListSql(const ReportExpression::SqlColumn& source, QVariantList* params) const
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
            return {QStringLiteral("(%1 IN (%2)").arg(column, names.join(u',')) +
                        NumberHatch(column),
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
};

struct Like : Node
{
    NodePtr value, pattern;
    std::optional<QRegularExpression> compiled; // when the pattern is a constant
    Like(NodePtr v, NodePtr p) : value(std::move(v)), pattern(std::move(p))
    {
        if (const FValue* c = pattern->Constant())
            compiled = WildcardPattern(AsText(*c));
    }
    FValue Eval(const QVariantList& record) const override
    {
        const QString subject = AsText(value->Eval(record));
        if (compiled)
            return FValue::OfBool(compiled->match(subject).hasMatch());
        return FValue::OfBool(
            WildcardPattern(AsText(pattern->Eval(record))).match(subject).hasMatch());
    }
    bool IsCondition() const override { return true; }
    int TestedColumn() const override { return pattern->Constant() ? value->Column() : -1; }
    QString Sql(const SqlScope& scope, QVariantList* params) const override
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
};

// A chain of "and" or of "or", evaluated in a loop so that a long chain needs no deep stack.
struct Logic : Node
{
    bool isAnd;
    std::vector<NodePtr> terms;
    explicit Logic(bool a) : isAnd(a) {}
    FValue Eval(const QVariantList& record) const override
    {
        for (const NodePtr& t : terms) {
            const bool v = Truth(t->Eval(record));
            if (isAnd ? !v : v)
                return FValue::OfBool(v);
        }
        return FValue::OfBool(isAnd);
    }
    bool IsCondition() const override { return true; }
    QString Sql(const SqlScope& outer, QVariantList* params) const override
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
};

struct Negation : Node
{
    NodePtr operand;
    explicit Negation(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override
    {
        return FValue::OfBool(!Truth(operand->Eval(record)));
    }
    bool IsCondition() const override { return true; }
};

struct Choice : Node
{
    NodePtr condition, then, otherwise;
    Choice(NodePtr c, NodePtr t, NodePtr o)
        : condition(std::move(c)), then(std::move(t)), otherwise(std::move(o))
    {
    }
    FValue Eval(const QVariantList& record) const override
    {
        return Truth(condition->Eval(record)) ? then->Eval(record) : otherwise->Eval(record);
    }
    bool IsCondition() const override { return then->IsCondition() && otherwise->IsCondition(); }
};

// A chain of "+", "-" and "&" (or of "*" and "/"), evaluated left to right in a loop.
struct Arithmetic : Node
{
    NodePtr first;
    std::vector<std::pair<QChar, NodePtr>> rest;
    FValue Eval(const QVariantList& record) const override
    {
        FValue acc = first->Eval(record);
        for (const auto& [op, node] : rest) {
            const FValue v = node->Eval(record);
            const bool text =
                op == u'&' || (op == u'+' && (acc.kind == FValue::Text || v.kind == FValue::Text) &&
                               (!AsNumber(acc) || !AsNumber(v)));
            if (text) {
                acc = FValue::OfText(AsText(acc) + AsText(v));
                continue;
            }
            if (acc.kind == FValue::Date && v.kind == FValue::Number && op != u'*' && op != u'/') {
                acc = FValue::OfDate(acc.date.addDays(qint64(op == u'-' ? -v.number : v.number)));
                continue;
            }
            if (acc.kind == FValue::Date && v.kind == FValue::Date && op == u'-') {
                acc = FValue::OfNumber(double(v.date.daysTo(acc.date)));
                continue;
            }
            const auto x = AsNumber(acc);
            const auto y = AsNumber(v);
            if (!x || !y || (op == u'/' && *y == 0))
                return {};
            switch (op.unicode()) {
            case u'+':
                acc = FValue::OfNumber(*x + *y);
                break;
            case u'-':
                acc = FValue::OfNumber(*x - *y);
                break;
            case u'*':
                acc = FValue::OfNumber(*x * *y);
                break;
            default:
                acc = FValue::OfNumber(*x / *y);
                break;
            }
        }
        return acc;
    }
};

struct Function : Node
{
    enum Kind
    {
        Abs,
        Round,
        Average
    };
    Kind kind;
    std::vector<NodePtr> args;
    explicit Function(Kind k) : kind(k) {}
    FValue Eval(const QVariantList& record) const override
    {
        switch (kind) {
        case Abs: {
            const auto x = AsNumber(args[0]->Eval(record));
            return x ? FValue::OfNumber(std::fabs(*x)) : FValue();
        }
        case Round: {
            const auto x = AsNumber(args[0]->Eval(record));
            const auto n = args.size() > 1 ? AsNumber(args[1]->Eval(record)) : 0.0;
            if (!x || !n)
                return {};
            const double scale = std::pow(10.0, std::clamp(int(*n), 0, 9));
            return FValue::OfNumber(std::round(*x * scale + (*x >= 0 ? 1e-7 : -1e-7)) / scale);
        }
        case Average: {
            double sum = 0;
            for (const NodePtr& a : args) {
                const auto x = AsNumber(a->Eval(record));
                if (!x)
                    return {};
                sum += *x;
            }
            return FValue::OfNumber(sum / double(args.size()));
        }
        }
        return {};
    }
};

// ---- tokens ----

struct Token
{
    enum Kind
    {
        End,
        Number,
        Text,
        Field,
        Formula,
        Word,
        Op,
        LParen,
        RParen,
        LBracket,
        RBracket,
        Comma,
        Minus,
        Plus,
        Star,
        Slash,
        Amp
    };
    Kind kind = End;
    QString text;  // word, operator, text literal, formula name, field name
    QString table; // qualifier of a field reference
    double number = 0;
    int pos = 0; // 0-based position in the formula
};

class Parser
{
public:
    Parser(const QString& text, const ReportExpression::Resolvers& resolvers, const QString& what)
        : m_text(text), m_resolvers(resolvers), m_what(what)
    {
        Tokenize();
    }

    NodePtr Parse()
    {
        NodePtr root = ParseExpr();
        if (Peek().kind != Token::End)
            Fail(QStringLiteral("unexpected text"), Peek().pos);
        return root;
    }

    bool ReadsFields() const { return m_readsFields; }

private:
    // Counts the nesting of the recursive parse; past kMaxFormulaDepth the formula is refused.
    class Depth
    {
    public:
        explicit Depth(Parser& p) : m_p(p)
        {
            if (++m_p.m_depth > kMaxFormulaDepth)
                m_p.Fail(QStringLiteral("the formula is nested too deeply (more than %1 levels)")
                             .arg(kMaxFormulaDepth),
                         m_p.Peek().pos);
        }
        ~Depth() { --m_p.m_depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        Parser& m_p;
    };

    [[noreturn]] void Fail(const QString& what, int pos) const
    {
        const QString here = pos >= m_text.size()
                                 ? QStringLiteral("end of formula")
                                 : QLatin1Char('"') + m_text.mid(pos, 24) + QLatin1Char('"');
        const QString shown =
            m_text.size() > 200 ? m_text.left(200) + QStringLiteral("...") : m_text;
        throw ReportError(QStringLiteral("%1 error: %2 at position %3 (%4) in: %5")
                              .arg(m_what, what)
                              .arg(pos + 1)
                              .arg(here, shown));
    }

    void Tokenize()
    {
        int i = 0;
        const int n = m_text.size();
        while (i < n) {
            const QChar c = m_text[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            if (c == u'{') {
                const int close = m_text.indexOf(u'}', i + 1);
                if (close < 0)
                    Fail(QStringLiteral("missing \"}\""), i);
                const QString inner = m_text.mid(i + 1, close - i - 1).trimmed();
                if (inner.startsWith(u'@')) {
                    t.kind = Token::Formula;
                    t.text = inner.mid(1).trimmed();
                } else {
                    t.kind = Token::Field;
                    const int dot = inner.indexOf(u'.');
                    t.table = dot < 0 ? QString() : inner.left(dot).trimmed();
                    t.text = dot < 0 ? inner : inner.mid(dot + 1).trimmed();
                }
                if (t.text.isEmpty())
                    Fail(QStringLiteral("empty name in braces"), i);
                i = close + 1;
            } else if (c == u'\'' || c == u'"') {
                QString value;
                int j = i + 1;
                bool closed = false;
                while (j < n) {
                    if (m_text[j] == c) {
                        if (j + 1 < n && m_text[j + 1] == c) {
                            value += c;
                            j += 2;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    value += m_text[j++];
                }
                if (!closed)
                    Fail(QStringLiteral("text without its closing quote"), i);
                t.kind = Token::Text;
                t.text = value;
                i = j + 1;
            } else if (c.isDigit() || (c == u'.' && i + 1 < n && m_text[i + 1].isDigit())) {
                int j = i;
                while (j < n && (m_text[j].isDigit() || m_text[j] == u'.'))
                    ++j;
                bool ok = false;
                t.kind = Token::Number;
                t.number = m_text.mid(i, j - i).toDouble(&ok);
                if (!ok)
                    Fail(QStringLiteral("bad number"), i);
                i = j;
            } else if (c.isLetter() || c == u'_') {
                int j = i;
                while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == u'_'))
                    ++j;
                t.kind = Token::Word;
                t.text = m_text.mid(i, j - i).toLower();
                i = j;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                t.kind = Token::Op;
                t.text = c;
                if (i + 1 < n && (m_text[i + 1] == u'=' || (c == u'<' && m_text[i + 1] == u'>'))) {
                    t.text += m_text[i + 1];
                    ++i;
                }
                ++i;
            } else {
                switch (c.unicode()) {
                case u'(':
                    t.kind = Token::LParen;
                    break;
                case u')':
                    t.kind = Token::RParen;
                    break;
                case u'[':
                    t.kind = Token::LBracket;
                    break;
                case u']':
                    t.kind = Token::RBracket;
                    break;
                case u',':
                    t.kind = Token::Comma;
                    break;
                case u'-':
                    t.kind = Token::Minus;
                    break;
                case u'+':
                    t.kind = Token::Plus;
                    break;
                case u'*':
                    t.kind = Token::Star;
                    break;
                case u'/':
                    t.kind = Token::Slash;
                    break;
                case u'&':
                    t.kind = Token::Amp;
                    break;
                default:
                    Fail(QStringLiteral("unexpected character"), i);
                }
                t.text = c;
                ++i;
            }
            m_tokens.push_back(t);
        }
        Token end;
        end.pos = n;
        m_tokens.push_back(end);
    }

    const Token& Peek() const { return m_tokens[m_at]; }
    Token Next() { return m_tokens[m_at++]; }
    bool PeekWord(const char* word) const
    {
        return Peek().kind == Token::Word && Peek().text == QLatin1String(word);
    }
    void Expect(Token::Kind kind, const char* what)
    {
        if (Peek().kind != kind)
            Fail(QStringLiteral("expected %1").arg(QLatin1String(what)), Peek().pos);
        ++m_at;
    }
    void ExpectWord(const char* word)
    {
        if (!PeekWord(word))
            Fail(QStringLiteral("expected \"%1\"").arg(QLatin1String(word)), Peek().pos);
        ++m_at;
    }

    void RequireCondition(const Node& node, int pos) const
    {
        if (!node.IsCondition())
            Fail(QStringLiteral("a condition is needed next to"), pos);
    }

    NodePtr ParseExpr()
    {
        const Depth depth(*this);
        if (PeekWord("if")) {
            const int pos = Next().pos;
            NodePtr condition = ParseExpr();
            RequireCondition(*condition, pos);
            ExpectWord("then");
            NodePtr then = ParseExpr();
            ExpectWord("else");
            NodePtr otherwise = ParseExpr();
            return std::make_unique<Choice>(std::move(condition), std::move(then),
                                            std::move(otherwise));
        }
        return ParseLogic(false);
    }

    NodePtr ParseLogic(bool isAnd)
    {
        NodePtr first = isAnd ? ParseNot() : ParseLogic(true);
        if (!PeekWord(isAnd ? "and" : "or"))
            return first;
        auto chain = std::make_unique<Logic>(isAnd);
        RequireCondition(*first, Peek().pos);
        chain->terms.push_back(std::move(first));
        while (PeekWord(isAnd ? "and" : "or")) {
            const int pos = Next().pos;
            NodePtr next = isAnd ? ParseNot() : ParseLogic(true);
            RequireCondition(*next, pos);
            chain->terms.push_back(std::move(next));
        }
        return chain;
    }

    NodePtr ParseNot()
    {
        if (PeekWord("not")) {
            const Depth depth(*this);
            const int pos = Next().pos;
            NodePtr operand = ParseNot();
            RequireCondition(*operand, pos);
            return std::make_unique<Negation>(std::move(operand));
        }
        return ParseCompare();
    }

    NodePtr ParseCompare()
    {
        NodePtr left = ParseSum();
        const Token& t = Peek();
        if (t.kind == Token::Op) {
            Next();
            CompareOp op = CompareOp::Eq;
            if (t.text == u"<>")
                op = CompareOp::Ne;
            else if (t.text == u"<")
                op = CompareOp::Lt;
            else if (t.text == u"<=")
                op = CompareOp::Le;
            else if (t.text == u">")
                op = CompareOp::Gt;
            else if (t.text == u">=")
                op = CompareOp::Ge;
            else if (t.text != u"=")
                Fail(QStringLiteral("unknown operator"), t.pos);
            return std::make_unique<Comparison>(op, std::move(left), ParseSum());
        }
        if (PeekWord("in")) {
            Next();
            if (Peek().kind == Token::LBracket) {
                Next();
                auto list = std::make_unique<InList>();
                list->value = std::move(left);
                list->items.push_back(ParseSum());
                while (Peek().kind == Token::Comma) {
                    Next();
                    list->items.push_back(ParseSum());
                }
                Expect(Token::RBracket, "\"]\"");
                return list;
            }
            NodePtr low = ParseSum();
            ExpectWord("to");
            NodePtr high = ParseSum();
            return std::make_unique<InRange>(std::move(left), std::move(low), std::move(high));
        }
        if (PeekWord("like")) {
            Next();
            return std::make_unique<Like>(std::move(left), ParseSum());
        }
        return left;
    }

    NodePtr ParseChain(bool sum)
    {
        NodePtr first = sum ? ParseChain(false) : ParseUnary();
        auto isOp = [&] {
            const Token::Kind k = Peek().kind;
            return sum ? (k == Token::Plus || k == Token::Minus || k == Token::Amp)
                       : (k == Token::Star || k == Token::Slash);
        };
        if (!isOp())
            return first;
        auto chain = std::make_unique<Arithmetic>();
        chain->first = std::move(first);
        while (isOp()) {
            const QChar op = Next().text.at(0);
            chain->rest.emplace_back(op, sum ? ParseChain(false) : ParseUnary());
        }
        return chain;
    }
    NodePtr ParseSum() { return ParseChain(true); }

    NodePtr ParseUnary()
    {
        if (Peek().kind != Token::Minus)
            return ParseOperand();
        const Depth depth(*this);
        Next();
        NodePtr operand = ParseUnary();
        if (const FValue* c = operand->Constant(); c && c->kind == FValue::Number)
            return std::make_unique<Literal>(FValue::OfNumber(-c->number));
        auto negate = std::make_unique<Arithmetic>();
        negate->first = std::make_unique<Literal>(FValue::OfNumber(0));
        negate->rest.emplace_back(u'-', std::move(operand));
        return negate;
    }

    double ParseWholeNumber(const char* what)
    {
        const Token t = Peek();
        if (t.kind != Token::Number)
            Fail(QStringLiteral("expected %1").arg(QLatin1String(what)), t.pos);
        Next();
        return t.number;
    }

    std::vector<NodePtr> ParseArguments(const char* function)
    {
        Expect(Token::LParen, function);
        std::vector<NodePtr> args;
        args.push_back(ParseExpr());
        while (Peek().kind == Token::Comma) {
            Next();
            args.push_back(ParseExpr());
        }
        Expect(Token::RParen, "\")\"");
        return args;
    }

    NodePtr ParseFunction(Function::Kind kind, const Token& t, size_t minArgs, size_t maxArgs)
    {
        auto f = std::make_unique<Function>(kind);
        f->args = ParseArguments("\"(\" after the function name");
        if (f->args.size() < minArgs || f->args.size() > maxArgs)
            Fail(QStringLiteral("wrong number of values for %1").arg(t.text), t.pos);
        return f;
    }

    NodePtr ParseOperand()
    {
        const Token t = Peek();
        switch (t.kind) {
        case Token::Number:
            Next();
            return std::make_unique<Literal>(FValue::OfNumber(t.number));
        case Token::Text:
            Next();
            return std::make_unique<Literal>(FValue::OfText(t.text));
        case Token::Formula: {
            Next();
            if (const auto value = m_resolvers.formulas(t.text))
                return std::make_unique<Literal>(FValue::OfText(*value));
            const int column = m_resolvers.calculated ? m_resolvers.calculated(t.text) : -1;
            if (column < 0)
                Fail(QStringLiteral("unknown formula {@%1}").arg(t.text), t.pos);
            m_readsFields = true;
            return std::make_unique<FieldRef>(column);
        }
        case Token::Field: {
            Next();
            const int column = m_resolvers.fields(t.table, t.text);
            if (column < 0) {
                const QString name = t.table.isEmpty() ? t.text : t.table + u'.' + t.text;
                Fail(QStringLiteral("unknown field {%1}").arg(name), t.pos);
            }
            m_readsFields = true;
            return std::make_unique<FieldRef>(column);
        }
        case Token::LParen: {
            const Depth depth(*this);
            Next();
            NodePtr inner = ParseExpr();
            Expect(Token::RParen, "\")\"");
            return inner;
        }
        case Token::Word:
            if (t.text == u"date") {
                Next();
                Expect(Token::LParen, "\"(\" after Date");
                const double y = ParseWholeNumber("the year");
                Expect(Token::Comma, "\",\"");
                const double m = ParseWholeNumber("the month");
                Expect(Token::Comma, "\",\"");
                const double d = ParseWholeNumber("the day");
                Expect(Token::RParen, "\")\"");
                const QDate date{int(y), int(m), int(d)};
                if (!date.isValid())
                    Fail(QStringLiteral("not a valid date"), t.pos);
                return std::make_unique<Literal>(FValue::OfDate(date));
            }
            if (t.text == u"isnull") {
                Next();
                Expect(Token::LParen, "\"(\" after IsNull");
                NodePtr operand = ParseExpr();
                Expect(Token::RParen, "\")\"");
                return std::make_unique<IsNullTest>(std::move(operand));
            }
            if (t.text == u"abs") {
                Next();
                return ParseFunction(Function::Abs, t, 1, 1);
            }
            if (t.text == u"round") {
                Next();
                return ParseFunction(Function::Round, t, 1, 2);
            }
            if (t.text == u"average") {
                Next();
                return ParseFunction(Function::Average, t, 1, 1000);
            }
            if (t.text == u"true" || t.text == u"false") {
                Next();
                return std::make_unique<Literal>(FValue::OfBool(t.text == u"true"));
            }
            Fail(QStringLiteral("unknown word \"%1\"").arg(t.text), t.pos);
        case Token::End:
            Fail(QStringLiteral("the formula ends too early"), t.pos);
        default:
            Fail(QStringLiteral("expected a value"), t.pos);
        }
    }

    const QString& m_text;
    const ReportExpression::Resolvers& m_resolvers;
    QString m_what;
    std::vector<Token> m_tokens;
    size_t m_at = 0;
    int m_depth = 0;
    bool m_readsFields = false;
};

} // namespace

ReportExpression::ReportExpression(const QString& text, const Resolvers& resolvers,
                                   const QString& what)
{
    if (text.trimmed().isEmpty())
        return;
    Parser parser(text, resolvers, what);
    m_root = parser.Parse();
    m_constant = !parser.ReadsFields();
}

ReportExpression::~ReportExpression() = default;
ReportExpression::ReportExpression(ReportExpression&&) noexcept = default;
ReportExpression& ReportExpression::operator=(ReportExpression&&) noexcept = default;

bool ReportExpression::IsCondition() const
{
    return m_root && m_root->IsCondition();
}

QVariant ReportExpression::Value(const QVariantList& record) const
{
    return m_root ? ToVariant(m_root->Eval(record)) : QVariant();
}

bool ReportExpression::Test(const QVariantList& record) const
{
    return !m_root || Truth(m_root->Eval(record));
}

QString ReportExpression::SqlFilter(const std::vector<SqlColumn>& columns,
                                    QVariantList* params) const
{
    if (!m_root || !m_root->IsCondition())
        return QString();
    params->clear();
    SqlScope scope;
    scope.columns = &columns;
    const QString sql = m_root->Sql(scope, params);
    if (sql.isEmpty())
        params->clear();
    return sql;
}
