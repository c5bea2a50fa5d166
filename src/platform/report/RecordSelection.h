// Record selection in the report engine's formula language, parsed once and evaluated in memory on
// each record. It is never turned into SQL, so nothing a user typed into a formula can change a
// query.
//
// Grammar (keywords without regard to case, blanks optional between tokens):
//   expr    := and ("or" and)*
//   and     := not ("and" not)*
//   not     := "not" not | compare
//   compare := operand [("=" | "<>" | "<" | "<=" | ">" | ">=") operand
//                       | "in" operand "to" operand | "like" operand]
//   operand := number | "-" number | 'text' | "text" | "Date" "(" y "," m "," d ")"
//              | "{" table "." field "}" | "{" field "}" | "{@" formula "}"
//              | "IsNull" "(" operand ")" | "true" | "false" | "(" expr ")"
// A quote inside a text literal is written twice. `like` takes "*" for any run of characters and
// "?" for one. A null field compares as "" against a text and as 0 against a number; against a
// date it compares false. IsNull sees the null itself.
#pragma once
#include "platform/report/ReportError.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class RecordSelection
{
public:
    // Finds the column of a field reference: table is empty for an unqualified {Field}. Returns the
    // column index, or -1 when the record source has no such field.
    using FieldResolver = std::function<int(const QString& table, const QString& field)>;
    // The text of a formula by name, or nullopt when the report declares no such formula.
    using FormulaResolver = std::function<std::optional<QString>(const QString& name)>;

    struct Node;

    // Parses the text; throws ReportError naming the place (character position and the text
    // there) for a formula it cannot read, an unknown field or an unknown formula. An empty or
    // blank text selects every record.
    RecordSelection(const QString& text, const FieldResolver& fields,
                    const FormulaResolver& formulas);
    ~RecordSelection();
    RecordSelection(RecordSelection&&) noexcept;
    RecordSelection& operator=(RecordSelection&&) noexcept;

    bool Matches(const QVariantList& record) const;
    bool SelectsAll() const { return !m_root; }

private:
    std::unique_ptr<Node> m_root;
};
