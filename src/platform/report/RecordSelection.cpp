#include "platform/report/RecordSelection.h"

#include "platform/report/FieldValue.h"

#include <QRegularExpression>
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

} // namespace

struct RecordSelection::Node
{
    virtual ~Node() = default;
    virtual FValue Eval(const QVariantList& record) const = 0;
    virtual bool IsCondition() const { return false; }
    virtual const FValue* Constant() const { return nullptr; }
};

namespace {

using Node = RecordSelection::Node;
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
};

struct IsNullTest : Node
{
    NodePtr operand;
    explicit IsNullTest(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override
    {
        return FValue::OfBool(operand->Eval(record).kind == FValue::Null);
    }
    bool IsCondition() const override { return true; }
};

enum class CompareOp
{
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge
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
};

struct Like : Node
{
    NodePtr value, pattern;
    std::optional<QRegularExpression> compiled; // when the pattern is a constant
    Like(NodePtr v, NodePtr p) : value(std::move(v)), pattern(std::move(p))
    {
        if (const FValue* c = pattern->Constant())
            compiled = WildcardPattern(c->text);
    }
    static QString AsText(const FValue& v)
    {
        switch (v.kind) {
        case FValue::Text:
            return v.text;
        case FValue::Number:
            return QString::number(v.number, 'g', 15);
        case FValue::Date:
            return v.date.toString(Qt::ISODate);
        default:
            return QString();
        }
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
};

struct Logic : Node
{
    bool isAnd;
    NodePtr left, right;
    Logic(bool a, NodePtr l, NodePtr r) : isAnd(a), left(std::move(l)), right(std::move(r)) {}
    FValue Eval(const QVariantList& record) const override
    {
        const bool l = left->Eval(record).boolean;
        if (isAnd ? !l : l)
            return FValue::OfBool(l);
        return FValue::OfBool(right->Eval(record).boolean);
    }
    bool IsCondition() const override { return true; }
};

struct Negation : Node
{
    NodePtr operand;
    explicit Negation(NodePtr o) : operand(std::move(o)) {}
    FValue Eval(const QVariantList& record) const override
    {
        return FValue::OfBool(!operand->Eval(record).boolean);
    }
    bool IsCondition() const override { return true; }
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
        Comma,
        Minus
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
    Parser(const QString& text, const RecordSelection::FieldResolver& fields,
           const RecordSelection::FormulaResolver& formulas)
        : m_text(text), m_fields(fields), m_formulas(formulas)
    {
        Tokenize();
    }

    NodePtr Parse()
    {
        NodePtr root = ParseOr();
        if (Peek().kind != Token::End)
            Fail(QStringLiteral("unexpected text"), Peek().pos);
        if (!root->IsCondition())
            Fail(QStringLiteral("the formula is not a condition"), 0);
        return root;
    }

private:
    [[noreturn]] void Fail(const QString& what, int pos) const
    {
        const QString here = pos >= m_text.size()
                                 ? QStringLiteral("end of formula")
                                 : QLatin1Char('"') + m_text.mid(pos, 24) + QLatin1Char('"');
        throw ReportError(QStringLiteral("Selection formula error: %1 at position %2 (%3) in: %4")
                              .arg(what)
                              .arg(pos + 1)
                              .arg(here, m_text));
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
            } else if (c == u'(' || c == u')' || c == u',' || c == u'-') {
                t.kind = c == u'(' ? Token::LParen
                                   : (c == u')' ? Token::RParen
                                                : (c == u',' ? Token::Comma : Token::Minus));
                ++i;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                t.kind = Token::Op;
                t.text = c;
                if (i + 1 < n && (m_text[i + 1] == u'=' || (c == u'<' && m_text[i + 1] == u'>'))) {
                    t.text += m_text[i + 1];
                    ++i;
                }
                ++i;
            } else {
                Fail(QStringLiteral("unexpected character"), i);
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

    NodePtr ParseOr()
    {
        NodePtr left = ParseAnd();
        while (PeekWord("or")) {
            const int pos = Next().pos;
            NodePtr right = ParseAnd();
            RequireCondition(*left, pos);
            RequireCondition(*right, pos);
            left = std::make_unique<Logic>(false, std::move(left), std::move(right));
        }
        return left;
    }

    NodePtr ParseAnd()
    {
        NodePtr left = ParseNot();
        while (PeekWord("and")) {
            const int pos = Next().pos;
            NodePtr right = ParseNot();
            RequireCondition(*left, pos);
            RequireCondition(*right, pos);
            left = std::make_unique<Logic>(true, std::move(left), std::move(right));
        }
        return left;
    }

    NodePtr ParseNot()
    {
        if (PeekWord("not")) {
            const int pos = Next().pos;
            NodePtr operand = ParseNot();
            RequireCondition(*operand, pos);
            return std::make_unique<Negation>(std::move(operand));
        }
        return ParseCompare();
    }

    void RequireCondition(const Node& node, int pos) const
    {
        if (!node.IsCondition())
            Fail(QStringLiteral("a condition is needed next to"), pos);
    }

    NodePtr ParseCompare()
    {
        NodePtr left = ParseOperand();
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
            return std::make_unique<Comparison>(op, std::move(left), ParseOperand());
        }
        if (PeekWord("in")) {
            Next();
            NodePtr low = ParseOperand();
            if (!PeekWord("to"))
                Fail(QStringLiteral("expected \"to\""), Peek().pos);
            Next();
            NodePtr high = ParseOperand();
            return std::make_unique<InRange>(std::move(left), std::move(low), std::move(high));
        }
        if (PeekWord("like")) {
            Next();
            return std::make_unique<Like>(std::move(left), ParseOperand());
        }
        return left;
    }

    double ParseWholeNumber(const char* what)
    {
        const Token t = Peek();
        if (t.kind != Token::Number)
            Fail(QStringLiteral("expected %1").arg(QLatin1String(what)), t.pos);
        Next();
        return t.number;
    }

    NodePtr ParseOperand()
    {
        const Token t = Peek();
        switch (t.kind) {
        case Token::Number:
            Next();
            return std::make_unique<Literal>(FValue::OfNumber(t.number));
        case Token::Minus: {
            Next();
            const double v = ParseWholeNumber("a number after \"-\"");
            return std::make_unique<Literal>(FValue::OfNumber(-v));
        }
        case Token::Text:
            Next();
            return std::make_unique<Literal>(FValue::OfText(t.text));
        case Token::Formula: {
            Next();
            const auto value = m_formulas(t.text);
            if (!value)
                Fail(QStringLiteral("unknown formula {@%1}").arg(t.text), t.pos);
            return std::make_unique<Literal>(FValue::OfText(*value));
        }
        case Token::Field: {
            Next();
            const int column = m_fields(t.table, t.text);
            if (column < 0) {
                const QString name = t.table.isEmpty() ? t.text : t.table + u'.' + t.text;
                Fail(QStringLiteral("unknown field {%1}").arg(name), t.pos);
            }
            return std::make_unique<FieldRef>(column);
        }
        case Token::LParen: {
            Next();
            NodePtr inner = ParseOr();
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
                NodePtr operand = ParseOperand();
                Expect(Token::RParen, "\")\"");
                return std::make_unique<IsNullTest>(std::move(operand));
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
    const RecordSelection::FieldResolver& m_fields;
    const RecordSelection::FormulaResolver& m_formulas;
    std::vector<Token> m_tokens;
    size_t m_at = 0;
};

} // namespace

RecordSelection::RecordSelection(const QString& text, const FieldResolver& fields,
                                 const FormulaResolver& formulas)
{
    if (text.trimmed().isEmpty())
        return;
    Parser parser(text, fields, formulas);
    m_root = parser.Parse();
}

RecordSelection::~RecordSelection() = default;
RecordSelection::RecordSelection(RecordSelection&&) noexcept = default;
RecordSelection& RecordSelection::operator=(RecordSelection&&) noexcept = default;

bool RecordSelection::Matches(const QVariantList& record) const
{
    return !m_root || m_root->Eval(record).boolean;
}
