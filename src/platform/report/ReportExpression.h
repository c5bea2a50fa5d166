// The report engine's formula language, parsed once and evaluated in memory on each record: the
// record selection, the calculated fields of a report file and its suppress conditions.
//
// Grammar (keywords without regard to case, blanks optional between tokens):
//   expr    := "if" expr "then" expr "else" expr | or
//   or      := and ("or" and)*
//   and     := not ("and" not)*
//   not     := "not" not | compare
//   compare := sum [("=" | "<>" | "<" | "<=" | ">" | ">=") sum
//                   | "in" sum "to" sum | "in" "[" sum ("," sum)* "]" | "like" sum]
//   sum     := product (("+" | "-" | "&") product)*
//   product := unary (("*" | "/") unary)*
//   unary   := "-" unary | operand
//   operand := number | 'text' | "text" | "Date" "(" y "," m "," d ")"
//              | "{" table "." field "}" | "{" field "}" | "{@" name "}"
//              | "IsNull" "(" expr ")" | "Abs" "(" expr ")" | "Round" "(" expr ["," n] ")"
//              | "Average" "(" expr ("," expr)* ")" | "true" | "false" | "(" expr ")"
// A quote inside a text literal is written twice. `like` takes "*" for any run of characters and
// "?" for one. A null field compares as "" against a text and as 0 against a number; against a
// date it compares false. IsNull sees the null itself. In arithmetic a null is 0, a text that reads
// as a number is that number; "+" of two texts and "&" join texts. A division by zero gives a null
// (an empty cell), never an error on the page.
//
// Deep nesting is refused with a clear error (kMaxFormulaDepth), and chains of "and", "or", "+"
// or "*" are evaluated in a loop, so no formula can overflow the stack.
#pragma once
#include "platform/report/ReportError.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

constexpr int kMaxFormulaDepth = 64;

class ReportExpression
{
public:
    // Finds the column of a field reference: table is empty for an unqualified {Field}. Returns the
    // column index, or -1 when the record source has no such field.
    using FieldResolver = std::function<int(const QString& table, const QString& field)>;
    // The text of a formula by name, or nullopt when the report declares no such formula.
    using FormulaResolver = std::function<std::optional<QString>(const QString& name)>;
    // The column holding a calculated field's value ({@Name} that is not a formula), or -1.
    using CalculatedResolver = std::function<int(const QString& name)>;

    struct Resolvers
    {
        FieldResolver fields;
        FormulaResolver formulas;
        CalculatedResolver calculated; // may be empty
    };

    struct Node;

    // Parses the text; throws ReportError naming `what` and the place (character position and the
    // text there) for a formula it cannot read, an unknown field or an unknown formula. An empty
    // or blank text gives an empty expression.
    ReportExpression(const QString& text, const Resolvers& resolvers,
                     const QString& what = QStringLiteral("Formula"));
    ~ReportExpression();
    ReportExpression(ReportExpression&&) noexcept;
    ReportExpression& operator=(ReportExpression&&) noexcept;

    bool IsEmpty() const { return !m_root; }
    // True when the formula is a test (a comparison, and/or/not, IsNull, true/false).
    bool IsCondition() const;
    // True when the formula reads no field of the record: its value is the same on every record.
    bool IsConstant() const { return m_constant; }

    // The value on a record: a double, a QString, a QDate, a bool or a null. Empty: a null.
    QVariant Value(const QVariantList& record) const;
    // The formula as a test: a condition's result; a number is true when not zero, a text when
    // not empty. Empty: true.
    bool Test(const QVariantList& record) const;

    // A column of the record source as a pushed filter sees it: its name, and whether it keeps
    // numbers as numbers (a declared type of INTEGER, REAL or NUMERIC affinity: SQLite stores
    // every text that reads as a number there as the number), so that a comparison with a number
    // can be pushed as a plain range an index serves.
    struct SqlColumn
    {
        QString name;
        bool numeric = false;
    };

    // A filter for the record source's SQL that keeps every row this formula (a condition) keeps
    // and usually far fewer: the plain column conditions joined by "and" (and "or" of such
    // conditions), each comparing a column with a literal. Column names come from `columns`
    // (indexes as the field resolver gave them) and are quoted; each value is a named parameter
    // :RptSel1, :RptSel2, ... whose value is (*params)[0], (*params)[1], ... Empty when nothing
    // can be pushed. The formula is still evaluated in memory on the rows read.
    QString SqlFilter(const std::vector<SqlColumn>& columns, QVariantList* params) const;

private:
    std::unique_ptr<Node> m_root;
    bool m_constant = true;
};
