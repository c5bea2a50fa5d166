// Record selection: a condition in the report engine's formula language (ReportExpression.h),
// parsed once and evaluated in memory on each record. Text a user typed reaches it only through
// the quoting helper, and it reaches SQL only as bound values (ReportExpression::SqlFilter).
#pragma once
#include "platform/report/ReportExpression.h"

class RecordSelection
{
public:
    using FieldResolver = ReportExpression::FieldResolver;
    using FormulaResolver = ReportExpression::FormulaResolver;

    // Parses the text; throws ReportError naming the place (character position and the text
    // there) for a formula it cannot read, an unknown field or formula, or a formula that is not a
    // condition. An empty or blank text selects every record.
    RecordSelection(const QString& text, const FieldResolver& fields,
                    const FormulaResolver& formulas,
                    const ReportExpression::CalculatedResolver& calculated = {});

    bool Matches(const QVariantList& record) const { return m_expression.Test(record); }
    bool SelectsAll() const { return m_expression.IsEmpty(); }
    const ReportExpression& Expression() const { return m_expression; }

private:
    ReportExpression m_expression;
};
