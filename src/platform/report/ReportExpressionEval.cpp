// A formula's values and how each part of it is worked out on a record.
#include "platform/report/ReportExpressionNodes.h"

#include <algorithm>
#include <cmath>

namespace FormulaNodes {

// A null compared with a value of another kind takes that kind's default: "" or 0 or false.
FValue DefaultFor(FValue::Kind kind)
{
    // A date has no default, so a null set against a date stays a null, and Compare then reports
    // that the two cannot be ordered.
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
    // Needs only "<" of the type, so the same code orders numbers, dates and booleans.
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::optional<QDate> AsDate(const FValue& v)
{
    // A number is never taken for a date, so comparing the two gives no order.
    if (v.kind == FValue::Date)
        return v.date;
    if (v.kind == FValue::Text)
        return ValueAsDate(QVariant(v.text));
    return std::nullopt;
}

// The order of two values, or nullopt when they cannot be compared (the test is then false).
std::optional<int> Compare(FValue a, FValue b)
{
    // Two nulls are equal, so "=", "<=" and ">=" hold between them and "<>" does not.
    if (a.kind == FValue::Null && b.kind == FValue::Null)
        return 0;
    if (a.kind == FValue::Null)
        a = DefaultFor(b.kind);
    if (b.kind == FValue::Null)
        b = DefaultFor(a.kind);
    // Reached by a null against a date, for which DefaultFor has nothing to offer.
    if (a.kind == FValue::Null || b.kind == FValue::Null)
        return std::nullopt;
    // One date is enough to make this a comparison of dates; a text on the other side is read as a
    // date first. It must come before the number and text cases, which know nothing of dates.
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
        // A blank text does not read as a number here and gives no order, unlike a null, which
        // became 0 above, and unlike arithmetic, where a blank text counts as 0.
        if (!ok)
            return std::nullopt;
        // The sides are kept as they were given: the text "5" against 12 is Order(5, 12), which is
        // -1, and 12 against "5" is 1.
        return a.kind == FValue::Number ? Order(num.number, value) : Order(value, num.number);
    }
    if (a.kind == FValue::Text && b.kind == FValue::Text) {
        // Case is ignored, so "abc" equals "ABC" in comparisons and in lists. The result is then
        // brought to -1, 0 or 1 like that of Order.
        const int c = a.text.compare(b.text, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

// Each character but the two wildcards is escaped, so a dot in the pattern matches only a dot.
// "A*1?" becomes "A.*1." and matches "ab-10". The anchors make the pattern cover the whole text,
// and a "*" also runs across line breaks.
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
        // A blank text counts as 0 like a null; a text such as "abc" is no number and turns the
        // calculation into a null.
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
        // Fifteen digits hide the rounding noise of a double: 0.1 + 0.2 is written as 0.3.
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
        // Only the length counts, so the texts "0" and "False" are true as well.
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

// True for an empty text. The limit is 0x7e, so the control character 0x7f is refused too.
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
    // A quote inside a quoted SQL name is written twice, or it would end the name early: a"b
    // becomes "a""b".
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

FValue FieldRef::Eval(const QVariantList& record) const
{
    // A record shorter than the column list reads as a null. Only the upper end is tested, as the
    // parser refuses negative columns.
    return column < record.size() ? FValue::OfVariant(record[column]) : FValue();
}

FValue IsNullTest::Eval(const QVariantList& record) const
{
    return FValue::OfBool(operand->Eval(record).kind == FValue::Null);
}

FValue Comparison::Eval(const QVariantList& record) const
{
    const auto c = Compare(left->Eval(record), right->Eval(record));
    // Values that cannot be ordered fail every operator, "<>" included: 5 <> 'abc' is false. A
    // "not" around such a comparison is therefore true.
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

FValue InRange::Eval(const QVariantList& record) const
{
    FValue v = value->Eval(record);
    const FValue lowValue = low->Eval(record);
    const FValue highValue = high->Eval(record);
    if (v.kind == FValue::Text &&
        (lowValue.kind == FValue::Date || highValue.kind == FValue::Date)) {
        // A date field read once for both ends of the range.
        const auto date = AsDate(v);
        // A text that is no date lies outside every range of dates.
        if (!date)
            return FValue::OfBool(false);
        v = FValue::OfDate(*date);
    }
    const auto lo = Compare(v, lowValue);
    const auto hi = Compare(v, highValue);
    // Both ends belong to the range: 1 and 5 are in "1 to 5". With the ends reversed, "5 to 1"
    // keeps no number.
    return FValue::OfBool(lo && hi && *lo >= 0 && *hi <= 0);
}

FValue InList::Eval(const QVariantList& record) const
{
    const FValue v = value->Eval(record);
    for (const NodePtr& item : items) {
        const auto c = Compare(v, item->Eval(record));
        // An item that cannot be compared with the value is passed over and does not fail the
        // list. The items after the first match are not evaluated.
        if (c && *c == 0)
            return FValue::OfBool(true);
    }
    return FValue::OfBool(false);
}

FValue Like::Eval(const QVariantList& record) const
{
    // The value is matched as AsText writes it, so the number 1234.5 matches "12*" and a date is
    // matched in its ISO form.
    const QString subject = AsText(value->Eval(record));
    // Uses the pattern made beforehand if there is one; otherwise the expression is built anew for
    // each record.
    if (compiled)
        return FValue::OfBool(compiled->match(subject).hasMatch());
    return FValue::OfBool(WildcardPattern(AsText(pattern->Eval(record))).match(subject).hasMatch());
}

FValue Logic::Eval(const QVariantList& record) const
{
    for (const NodePtr& t : terms) {
        const bool v = Truth(t->Eval(record));
        // Stops at the first term that settles the result: a false one for "and", a true one for
        // "or". If none does, the result is true for "and" and false for "or".
        if (isAnd ? !v : v)
            return FValue::OfBool(v);
    }
    return FValue::OfBool(isAnd);
}

FValue Negation::Eval(const QVariantList& record) const
{
    return FValue::OfBool(!Truth(operand->Eval(record)));
}

FValue Choice::Eval(const QVariantList& record) const
{
    // Only the chosen side is evaluated. A condition that gives a null counts as false and takes
    // the "else" side.
    return Truth(condition->Eval(record)) ? then->Eval(record) : otherwise->Eval(record);
}

FValue Arithmetic::Eval(const QVariantList& record) const
{
    // Works from left to right with acc as the result so far, so its kind may change on the way: a
    // date minus a date is a number for the next step.
    FValue acc = first->Eval(record);
    FValue evaluated;
    for (const auto& [op, node] : rest) {
        // A constant (the blank between two fields) is read where it stands: no copy of it per
        // record, which threads evaluating at once would all count references on.
        const FValue* constant = node->Constant();
        if (!constant)
            evaluated = node->Eval(record);
        const FValue& v = constant ? *constant : evaluated;
        // "&" joins whatever the kinds are: 2 & 3 gives "23". "+" joins only if one side is a text
        // and at least one side does not read as a number: "2" + "3" gives 5, while "2" + "a"
        // gives "2a".
        const bool text =
            op == u'&' || (op == u'+' && (acc.kind == FValue::Text || v.kind == FValue::Text) &&
                           (!AsNumber(acc) || !AsNumber(v)));
        if (text) {
            // Joined onto the text so far, which grows in place along a chain of joins.
            if (acc.kind != FValue::Text)
                acc = FValue::OfText(AsText(acc));
            if (v.kind == FValue::Text)
                acc.text += v.text;
            else
                acc.text += AsText(v);
            continue;
        }
        // A number moves a date by whole days, its fraction being cut off: 1.7 adds one day. The
        // date has to be on the left.
        if (acc.kind == FValue::Date && v.kind == FValue::Number && op != u'*' && op != u'/') {
            acc = FValue::OfDate(acc.date.addDays(qint64(op == u'-' ? -v.number : v.number)));
            continue;
        }
        if (acc.kind == FValue::Date && v.kind == FValue::Date && op == u'-') {
            // Counted from the right date to the left one, so 10 March minus 3 March is 7 and the
            // reverse is -7.
            acc = FValue::OfNumber(double(v.date.daysTo(acc.date)));
            continue;
        }
        const auto x = AsNumber(acc);
        const auto y = AsNumber(v);
        // Ends the whole chain with a null, not just this step: the operands that follow are not
        // evaluated.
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
        // Only "/" is left here, since "&" was joined above, and a zero divisor has already
        // returned.
        default:
            acc = FValue::OfNumber(*x / *y);
            break;
        }
    }
    return acc;
}

FValue Function::Eval(const QVariantList& record) const
{
    switch (kind) {
    case Abs: {
        const auto x = AsNumber(args[0]->Eval(record));
        return x ? FValue::OfNumber(std::fabs(*x)) : FValue();
    }
    case Round: {
        const auto x = AsNumber(args[0]->Eval(record));
        // Without a second argument the number is rounded to a whole one.
        const auto n = args.size() > 1 ? AsNumber(args[1]->Eval(record)) : 0.0;
        if (!x || !n)
            return {};
        // The number of decimals is held between 0 and 9, so a negative one rounds to a whole
        // number.
        const double scale = std::pow(10.0, std::clamp(int(*n), 0, 9));
        // The small push away from zero makes up for decimals that a double holds slightly too
        // low. 1.005 times 100 is 100.49999999999999, which would round to 100; with the push it
        // rounds to 101 and gives 1.01.
        return FValue::OfNumber(std::round(*x * scale + (*x >= 0 ? 1e-7 : -1e-7)) / scale);
    }
    case Average: {
        double sum = 0;
        for (const NodePtr& a : args) {
            // A null counts as 0 and still counts in the divisor: 10, a null and 20 average to 10.
            // One value that is no number makes the whole average a null.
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

} // namespace FormulaNodes
