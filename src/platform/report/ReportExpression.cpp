/*
 * Turns the text of a formula into a tree of nodes once, so that a record is judged by walking the
 * tree and not by reading the text again. The text is first cut into tokens from end to end; a
 * recursive descent then builds the nodes, the loosest binding level calling the next tighter one.
 * Names are resolved on the way through the caller's resolvers, so an unknown one throws
 * ReportError before a record is evaluated. The finished expression keeps only the root node and
 * whether a field was read; a blank formula has no root and passes every record.
 */
#include "platform/report/ReportExpression.h"

#include "platform/report/ReportExpressionNodes.h"

namespace FormulaNodes {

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
    // End is the default, so a Token left without a kind serves as the closing mark of the list.
    Kind kind = End;
    QString text;  // word, operator, text literal, formula name, field name
    QString table; // qualifier of a field reference
    // Set for a Number token only; the other kinds leave it at 0.
    double number = 0;
    int pos = 0; // 0-based position in the formula
};

// Each parse method starts at m_at, takes the tokens of its own level and leaves m_at on the first
// token it does not use, which its caller then checks. The text and the resolvers are held by
// reference, so both must outlive the parser. m_at is never set back, so one parser serves one
// call of Parse.
class Parser
{
public:
    Parser(const QString& text, const ReportExpression::Resolvers& resolvers, const QString& what)
        : m_text(text), m_resolvers(resolvers), m_what(what)
    {
        // The whole text is cut up before any parsing, so a missing quote at the end is reported
        // ahead of an unknown field at the start.
        Tokenize();
    }

    NodePtr Parse()
    {
        NodePtr root = ParseExpr();
        // ParseExpr stops at the first token it has no use for. Without this test the "2" in "{a}
        // = 1 2" would be dropped silently.
        if (Peek().kind != Token::End)
            Fail(QStringLiteral("unexpected text"), Peek().pos);
        return root;
    }

    // Has its final value only after Parse. A field counts even in a branch that is seldom taken,
    // as in "if true then 1 else {a}".
    bool ReadsFields() const { return m_readsFields; }

private:
    // Counts the nesting of the recursive parse; past kMaxFormulaDepth the formula is refused.
    class Depth
    {
    public:
        explicit Depth(Parser& p) : m_p(p)
        {
            // The outermost expression is level 1, and each bracket adds two: one for the bracket
            // and one for the ParseExpr inside it. So 31 nested brackets reach 63 and pass, while
            // the 32nd reaches 65 and is refused. Throwing here skips the destructor, which does
            // no harm because the error ends the parse.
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
        // The closing token lies at the length of the text, where there is nothing to quote, so
        // the place is named in words.
        const QString here = pos >= m_text.size()
                                 ? QStringLiteral("end of formula")
                                 : QLatin1Char('"') + m_text.mid(pos, 24) + QLatin1Char('"');
        const QString shown =
            m_text.size() > 200 ? m_text.left(200) + QStringLiteral("...") : m_text;
        // Positions are 0-based inside and 1-based for the user. The quoted place and the formula
        // go in by one call of arg, so a percent mark followed by a digit in the quoted place is
        // not filled in with the formula.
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
            // Everything up to the next closing brace is the name, so names may hold blanks,
            // quotes and operators and keep their case.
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
                    // The first dot separates the table from the field: "{a.b.c}" gives table "a"
                    // and field "b.c". Without a dot the table stays empty, which tells the
                    // resolver that the reference is unqualified.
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
                        // Two quotes of the opening kind stand for one: 'it''s' gives it's. The
                        // other kind of quote is an ordinary character here.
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
                // Takes every digit and dot in one run, so that "1.2.3" fails as one bad number
                // and is not split into 1.2 and .3. A sign or an exponent is not part of a number:
                // "-5" is a Minus and a Number.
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
                // Lower case is what PeekWord and ParseOperand compare with, which makes the
                // keywords independent of case.
                t.text = m_text.mid(i, j - i).toLower();
                i = j;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                t.kind = Token::Op;
                t.text = c;
                // Joins "<=", ">=" and "<>" into one token. "==" is joined as well, and
                // ParseCompare then refuses it as an unknown operator.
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
                // ParseChain reads the operator of an arithmetic step from this text, so it must
                // be set for these one-character tokens.
                t.text = c;
                ++i;
            }
            m_tokens.push_back(t);
        }
        // The closing End token lets Peek look ahead without a bounds check. It is never stepped
        // over, because each step forward follows a test for some other kind.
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

    // The position is that of the keyword which needs the condition, so the message points at the
    // "and", "or", "not" or "if".
    void RequireCondition(const Node& node, int pos) const
    {
        if (!node.IsCondition())
            Fail(QStringLiteral("a condition is needed next to"), pos);
    }

    NodePtr ParseExpr()
    {
        // Held until the method returns, so each "else if" sits one level deeper than the one
        // before it and a long chain of them also counts toward the limit.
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

    // One method for two levels: "or" (false) takes its terms from "and" (true), which takes them
    // from ParseNot. So "a or b and c" becomes an "or" of a and the "and" of b and c.
    NodePtr ParseLogic(bool isAnd)
    {
        NodePtr first = isAnd ? ParseNot() : ParseLogic(true);
        // A lone term is handed on unwrapped and need not be a condition. This is how a plain
        // value such as "{a} + 1" passes through the logical levels.
        if (!PeekWord(isAnd ? "and" : "or"))
            return first;
        // All the terms of a chain go into one flat node, so a hundred "and"s add no depth to the
        // tree.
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
            // ParseNot calls itself for "not not x" without passing ParseExpr, so it has to count
            // its own level.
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
        // The reference stays valid after Next, because the token list does not change once the
        // parse has begun.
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
            // Takes one comparison and does not loop, so "a = b = c" leaves "= c" behind and Parse
            // refuses it.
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
            // The ends are sums, which stop at a keyword, so neither "to" nor a following "and" is
            // taken into them.
            NodePtr low = ParseSum();
            ExpectWord("to");
            NodePtr high = ParseSum();
            return std::make_unique<InRange>(std::move(left), std::move(low), std::move(high));
        }
        if (PeekWord("like")) {
            Next();
            return std::make_unique<Like>(std::move(left), ParseSum());
        }
        // No comparison follows, so the sum itself is the result and may be a value of any kind.
        return left;
    }

    // One method for two levels, as in ParseLogic: a sum takes its operands from the product level
    // and a product from ParseUnary. The operands stay in reading order, so "10 - 4 - 3" is worked
    // out from the left and gives 3.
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
        // A run of minus signs recurses here without passing ParseExpr, so each sign counts as a
        // level.
        const Depth depth(*this);
        Next();
        NodePtr operand = ParseUnary();
        // A minus before a number is folded into the literal, so "-5" is a constant like 5, and
        // "--5" folds twice to 5. Anything else becomes 0 minus the operand, which puts it under
        // the rules of Arithmetic::Eval.
        if (const FValue* c = operand->Constant(); c && c->kind == FValue::Number)
            return std::make_unique<Literal>(FValue::OfNumber(-c->number));
        auto negate = std::make_unique<Arithmetic>();
        negate->first = std::make_unique<Literal>(FValue::OfNumber(0));
        negate->rest.emplace_back(u'-', std::move(operand));
        return negate;
    }

    // Only a Number token will do: the parts of a date must be written out, as the date is built
    // during the parse. A signed part is refused, since its minus is a token of its own.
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
        // At least one argument is read, so "Abs()" fails with "expected a value". Commas inside a
        // nested call are used up by that call.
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
        // Function::Eval reads args[0] and divides by the number of arguments without testing
        // either; it relies on this check and on minArgs being at least 1.
        if (f->args.size() < minArgs || f->args.size() > maxArgs)
            Fail(QStringLiteral("wrong number of values for %1").arg(t.text), t.pos);
        return f;
    }

    NodePtr ParseOperand()
    {
        // A copy, so that the word and its position are still at hand for messages after the parse
        // has moved on.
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
            // A formula's value goes in as a text literal; it is not parsed as a formula itself. A
            // formula takes precedence over a calculated field of the same name, and being a
            // literal it does not count as reading the record.
            if (const auto value = m_resolvers.formulas(t.text))
                return std::make_unique<Literal>(FValue::OfText(*value));
            // The calculated resolver is optional, and calling an empty std::function would throw,
            // so without one the name counts as unknown.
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
            // Brackets leave no node of their own; they only decide which operands go together in
            // the tree.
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
                // Refuses days that are not in the calendar, such as Date(2023, 2, 30), before any
                // record is compared.
                if (!date.isValid())
                    Fail(QStringLiteral("not a valid date"), t.pos);
                return std::make_unique<Literal>(FValue::OfDate(date));
            }
            // The operand is a whole expression, so the test also works on a computed value, such
            // as a division that gave a null.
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
            // Fail does not return, so this case does not run on into the next one. Keywords out
            // of place end here too: "1 + if ..." needs brackets round the "if".
            Fail(QStringLiteral("unknown word \"%1\"").arg(t.text), t.pos);
        case Token::End:
            Fail(QStringLiteral("the formula ends too early"), t.pos);
        default:
            Fail(QStringLiteral("expected a value"), t.pos);
        }
    }

    // Fail quotes from the uncut text, which is why it is kept beside the tokens.
    const QString& m_text;
    const ReportExpression::Resolvers& m_resolvers;
    QString m_what;
    std::vector<Token> m_tokens;
    size_t m_at = 0;
    int m_depth = 0;
    bool m_readsFields = false;
};

} // namespace FormulaNodes

ReportExpression::ReportExpression(const QString& text, const Resolvers& resolvers,
                                   const QString& what)
{
    // A blank text leaves the root null and m_constant at true: Value then gives a null and Test
    // gives true.
    if (text.trimmed().isEmpty())
        return;
    FormulaNodes::Parser parser(text, resolvers, what);
    m_root = parser.Parse();
    m_constant = !parser.ReadsFields();
}

// Defined here and not in the header, where Node is only declared: destroying the unique_ptr needs
// the complete type.
ReportExpression::~ReportExpression() = default;
ReportExpression::ReportExpression(ReportExpression&&) noexcept = default;
ReportExpression& ReportExpression::operator=(ReportExpression&&) noexcept = default;

bool ReportExpression::IsCondition() const
{
    // An empty expression is no condition, although Test passes every record for it.
    return m_root && m_root->IsCondition();
}

QVariant ReportExpression::Value(const QVariantList& record) const
{
    return m_root ? FormulaNodes::ToVariant(m_root->Eval(record)) : QVariant();
}

bool ReportExpression::Test(const QVariantList& record) const
{
    return !m_root || FormulaNodes::Truth(m_root->Eval(record));
}
