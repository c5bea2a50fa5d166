/*
 * Parses a selection formula once, when the object is built, and refuses one that is not a
 * condition, so a RecordSelection that exists can be tested on records.
 */
#include "platform/report/RecordSelection.h"

namespace {
ReportExpression ParseSelection(const QString& text, const ReportExpression::Resolvers& resolvers)
{
    ReportExpression e(text, resolvers, QStringLiteral("Selection formula"));
    // Blank text passes without the condition test, as it stands for no selection.
    if (!e.IsEmpty() && !e.IsCondition()) {
        throw ReportError(
            QStringLiteral("Selection formula error: the formula is not a condition at position "
                           "1 in: %1")
                .arg(text));
    }
    return e;
}
} // namespace

RecordSelection::RecordSelection(const QString& text, const FieldResolver& fields,
                                 const FormulaResolver& formulas,
                                 const ReportExpression::CalculatedResolver& calculated)
    : m_expression(ParseSelection(text, {fields, formulas, calculated}))
{
}
