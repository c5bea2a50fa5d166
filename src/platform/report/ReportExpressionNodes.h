// The parts of a parsed formula (ReportExpression.h), shared by its parser, its evaluation
// (ReportExpressionEval.cpp) and the filters it pushes into SQL (ReportExpressionSql.cpp).
#pragma once
#include "platform/report/FieldValue.h"
#include "platform/report/ReportExpression.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace FormulaNodes {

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

// The order of two values, or nullopt when they cannot be compared (the test is then false).
std::optional<int> Compare(FValue a, FValue b);

QRegularExpression WildcardPattern(const QString& pattern);

// A value used as a number in arithmetic: a null is 0, a text that reads as a number is that
// number; anything else is no number.
std::optional<double> AsNumber(const FValue& v);

QString AsText(const FValue& v);

bool Truth(const FValue& v);

QVariant ToVariant(const FValue& v);

bool IsAscii(const QString& text);

QString QuoteColumn(const QString& name);

enum class CompareOp
{
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge
};

// What a pushed condition knows of the source: its columns, and the columns whose null already
// fails the "and" the condition stands in.
struct SqlScope
{
    const std::vector<ReportExpression::SqlColumn>* columns = nullptr;
    std::vector<int> nullFails;
};

// A pushed condition on one column, and whether it keeps the column's null rows already.
struct Pushed
{
    QString sql;
    bool keepsNulls = false;
};

} // namespace FormulaNodes

struct ReportExpression::Node
{
    virtual ~Node() = default;
    virtual FormulaNodes::FValue Eval(const QVariantList& record) const = 0;
    virtual bool IsCondition() const { return false; }
    virtual const FormulaNodes::FValue* Constant() const { return nullptr; }
    virtual int Column() const { return -1; }
    // SQL that keeps every row the node keeps; empty when the node cannot be pushed.
    virtual QString Sql(const FormulaNodes::SqlScope&, QVariantList*) const { return QString(); }
    // The one source column a pushed test reads (its others are constants), or -1.
    virtual int TestedColumn() const { return -1; }
};

namespace FormulaNodes {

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
    FValue Eval(const QVariantList& record) const override;
    int Column() const override { return column; }
};

struct IsNullTest : Node
{
    NodePtr operand;
    explicit IsNullTest(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    int TestedColumn() const override { return operand->Column(); }
    QString Sql(const SqlScope& scope, QVariantList*) const override;
};

struct Comparison : Node
{
    CompareOp op;
    NodePtr left, right;
    Comparison(CompareOp o, NodePtr l, NodePtr r) : op(o), left(std::move(l)), right(std::move(r))
    {
    }
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    int TestedColumn() const override;
    QString Sql(const SqlScope& scope, QVariantList* params) const override;
};

struct InRange : Node
{
    NodePtr value, low, high;
    InRange(NodePtr v, NodePtr l, NodePtr h)
        : value(std::move(v)), low(std::move(l)), high(std::move(h))
    {
    }
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    int TestedColumn() const override;
    QString Sql(const SqlScope& scope, QVariantList* params) const override;
};

struct InList : Node
{
    NodePtr value;
    std::vector<NodePtr> items;
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    int TestedColumn() const override;
    QString Sql(const SqlScope& scope, QVariantList* params) const override;
    Pushed ListSql(const ReportExpression::SqlColumn& source, QVariantList* params) const;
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
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    int TestedColumn() const override { return pattern->Constant() ? value->Column() : -1; }
    QString Sql(const SqlScope& scope, QVariantList* params) const override;
};

// A chain of "and" or of "or", evaluated in a loop so that a long chain needs no deep stack.
struct Logic : Node
{
    bool isAnd;
    std::vector<NodePtr> terms;
    explicit Logic(bool a) : isAnd(a) {}
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
    QString Sql(const SqlScope& outer, QVariantList* params) const override;
};

struct Negation : Node
{
    NodePtr operand;
    explicit Negation(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return true; }
};

struct Choice : Node
{
    NodePtr condition, then, otherwise;
    Choice(NodePtr c, NodePtr t, NodePtr o)
        : condition(std::move(c)), then(std::move(t)), otherwise(std::move(o))
    {
    }
    FValue Eval(const QVariantList& record) const override;
    bool IsCondition() const override { return then->IsCondition() && otherwise->IsCondition(); }
};

// A chain of "+", "-" and "&" (or of "*" and "/"), evaluated left to right in a loop.
struct Arithmetic : Node
{
    NodePtr first;
    std::vector<std::pair<QChar, NodePtr>> rest;
    FValue Eval(const QVariantList& record) const override;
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
    FValue Eval(const QVariantList& record) const override;
};

} // namespace FormulaNodes
