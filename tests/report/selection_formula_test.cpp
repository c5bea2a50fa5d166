// Selection formulas as the report forms write them, evaluated over a small fixture.
#include "ReportFixture.h"
#include "platform/report/RecordSelection.h"
#include "shell/reporting/FormulaText.h"

#include <gtest/gtest.h>

namespace {

// Returns the zero-based indexes of the fixture rows the formula selects, in fixture order. Serial
// numbers run from 1 to 5 down the rows, so an expected index is the serial number less one. A
// formula that cannot be read or evaluated leaves here as a ReportError, which the error tests
// catch.
std::vector<int> Selected(const QString& formula)
{
    const RecordTable records = FixtureRecords();
    // The selection knows neither table nor formulas itself: it asks the first callback for a
    // field's column index and the second for a named formula's text.
    const RecordSelection selection(
        formula,
        [&](const QString& table, const QString& field) {
            // A field written without its table, as in {AccName}, comes with an empty table name
            // and is accepted. Another table's name gives -1, which the selection reports as an
            // unknown field.
            if (!table.isEmpty() && table != records.sourceName)
                return -1;
            return records.FieldIndex(field);
        },
        [](const QString& name) -> std::optional<QString> {
            // The name arrives without its @ sign and is matched without regard to case. The value
            // holds an apostrophe so that the case comparing it with 'O''Neil Mills' shows a
            // doubled quote being read as one.
            if (name.compare(QStringLiteral("Title"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("O'Neil Mills");
            // No value makes the selection report an unknown formula, as the {@Missing} case
            // expects.
            return std::nullopt;
        });
    std::vector<int> rows;
    for (int i = 0; i < int(records.rows.size()); ++i) {
        if (selection.Matches(records.rows[i]))
            rows.push_back(i);
    }
    return rows;
}

struct FormulaCase
{
    const char* formula;
    // Indexes in ascending order, since the comparison with the result of Selected also compares
    // order.
    std::vector<int> rows;
};

// Carries only the parameter type; the cases come from the instantiation below, one test for each.
class SelectionFormulaTable : public ::testing::TestWithParam<FormulaCase>
{
};

TEST_P(SelectionFormulaTable, SelectsTheExpectedRows)
{
    EXPECT_EQ(Selected(QString::fromUtf8(GetParam().formula)), GetParam().rows)
        << GetParam().formula;
}

// The cases lean on each other's fixture values. Text compares without regard to case: 'SAL' and
// 'sal-sal' find the same rows 0, 2 and 3. An empty formula selects every row. Row 1 holds a Camt
// of 50.5, so Abs(50.5 - 60) is 9.5, below 20, and 50.5 / 3 = 16.833 rounds to 16.8. Tests are
// named by index because a formula's punctuation is not allowed in a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(
    FormsOfThePieces, SelectionFormulaTable,
    ::testing::Values(
        FormulaCase{"{@Title}={@Title}", {0, 1, 2, 3, 4}}, FormulaCase{"", {0, 1, 2, 3, 4}},
        FormulaCase{"{qry_Fixture.SerialNo} >=2 and {qry_Fixture.SerialNo} <= 4", {1, 2, 3}},
        FormulaCase{"({qry_Fixture.Date} in Date (2010,04,01) to Date (2011,03,31))", {0, 1, 2, 3}},
        FormulaCase{"{qry_Fixture.Date} = Date (2010,05,02)", {2}},
        FormulaCase{
            "{qry_Fixture.AccName}  = 'ALPHA TEXTILES' or {qry_Fixture.AccName}  = 'BETA MILLS'",
            {0, 1, 3}},
        FormulaCase{"({qry_Fixture.AccName}  <> 'ALPHA TEXTILES' and {qry_Fixture.AccName}  <> "
                    "'BETA MILLS') "
                    "and ({qry_Fixture.Type} = 'SAL')",
                    {2}},
        FormulaCase{
            "({qry_Fixture.AgentName} like 'RA*') and ({qry_Fixture.Date} in Date (2010,04,01) to "
            "Date (2011,03,31))",
            {0, 3}},
        FormulaCase{"({qry_Fixture.AgentName} like '*') and ({qry_Fixture.Type} like 'S?L')",
                    {0, 2, 3}},
        FormulaCase{"(IsNull({qry_Fixture.LoomName}))", {0, 3}},
        FormulaCase{"Not IsNull({qry_Fixture.LoomName}) and({qry_Fixture.BalBeamTakas} >= 1 and "
                    "{qry_Fixture.BalBeamTakas} <= 10)",
                    {4}},
        FormulaCase{"(IsNull({qry_Fixture.LoomName}) or ({qry_Fixture.Date} > Date (2010,04,30)))",
                    {0, 2, 3, 4}},
        FormulaCase{"{qry_Fixture.AccName} = 'O''NEIL & SONS'", {2}},
        FormulaCase{"{AccName} = \"GAMMA\"", {4}},
        FormulaCase{"({qry_Fixture.Damt} <> 0)", {0, 2, 3}},
        FormulaCase{"{qry_Fixture.Camt} >= -1 and {qry_Fixture.Camt} < 51", {0, 1, 2, 3}},
        FormulaCase{"not ({qry_Fixture.Type} = 'SAL')", {1, 4}},
        FormulaCase{"(({qry_Fixture.Date} in Date (2010,04,01) to Date (2011,03,31))) and "
                    "((({qry_Fixture.Damt} >= 50 and {qry_Fixture.Damt} <= 300)) or "
                    "(({qry_Fixture.Camt} >= 50 and {qry_Fixture.Camt} <= 300)))",
                    {0, 1, 2}},
        FormulaCase{"({qry_Fixture.SerialNo} >=  2.5) AND ({qry_Fixture.SerialNo} <= 4)", {2, 3}},
        FormulaCase{"{@Title} = 'O''Neil Mills'", {0, 1, 2, 3, 4}},
        FormulaCase{"{Type} in ['PUR', 'rsl']", {1, 4}},
        FormulaCase{"{SerialNo} in [1, 5, 9]", {0, 4}}, FormulaCase{"{Damt} - {Camt} < 0", {1, 4}},
        FormulaCase{"{Damt} * 2 + {BalBeamTakas} / 2 >= 200.5", {0, 2}},
        FormulaCase{"-{Camt} <= -50", {1, 4}},
        FormulaCase{"({Type} & '/' & {SerialNo}) = 'sal/3'", {2}},
        FormulaCase{"({SerialNo} & '/' & {Type} & {SerialNo}) = '3/sal3'", {2}},
        FormulaCase{"({Type} + '-' + {Type}) = 'sal-sal'", {0, 2, 3}},
        FormulaCase{"(if {Type} = 'SAL' then {Damt} else {Camt}) > 60", {0, 2, 4}},
        FormulaCase{"Abs({Camt} - 60) < 20 and Round({Camt} / 3, 1) = 16.8", {1}},
        FormulaCase{"{Damt} / {Camt} > 1 or IsNull({Damt} / {Camt})", {0, 2, 3}}),
    [](const auto& info) { return "Formula" + std::to_string(info.index); });

TEST(SelectionFormula, NamesSplicedThroughTheQuotingHelperSelectOnlyThatName)
{
    const QString field = QStringLiteral("{qry_Fixture.AccName} ");
    // The helper doubles the apostrophe, so the condition compares with 'O''NEIL & SONS' and finds
    // row 2. Left single, it would close the text after the O.
    EXPECT_EQ(Selected(SelectiveCondition(field, {"O'NEIL & SONS"}, true)), std::vector<int>{2});
    // A typed name that tries to widen the selection stays one name.
    EXPECT_EQ(Selected(SelectiveCondition(field, {"X' or 'a'='a"}, true)), std::vector<int>{});
    // With false the listed names are left out: GAMMA is row 4 and BETA MILLS row 1, so the other
    // three remain.
    EXPECT_EQ(Selected(SelectiveCondition(field, {"GAMMA", "BETA MILLS"}, false)),
              (std::vector<int>{0, 2, 3}));
    // The two helpers' texts can be joined with "and" as they are. Row 2 is dated 2 May 2010,
    // inside the range.
    EXPECT_EQ(
        Selected(FormulaEquals(QStringLiteral("{qry_Fixture.AccName}"), "O'NEIL & SONS") + " and " +
                 FormulaDateRange("{qry_Fixture.Date}", QDate(2010, 4, 1), QDate(2010, 5, 31))),
        std::vector<int>{2});
}

// Brackets, "not" and unary minus each nest in their own way, so each is tried at 100000 levels. A
// stack overflow would end the whole test program rather than fail one test.
TEST(SelectionFormula, DeepOrLongFormulasGiveAnErrorOrAResultNeverACrash)
{
    // Nesting past the limit is refused with a clear message.
    const QString deep = QString(100000, u'(') + "{SerialNo} = 1" + QString(100000, u')');
    try {
        Selected(deep);
        ADD_FAILURE() << "no error for deep nesting";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Message().contains("nested too deeply"))
            << e.Message().left(200).toStdString();
    }
    const QString nots = QString("not ").repeated(100000) + "{SerialNo} = 1";
    EXPECT_THROW(Selected(nots), ReportError);
    const QString minus = QString("-").repeated(100000) + "1 = 1";
    EXPECT_THROW(Selected(minus), ReportError);
    // Long flat chains are evaluated in a loop.
    QStringList terms;
    // Even terms ask for 2 and odd ones for 1001 and up, beyond any serial number, so only row 1
    // can match.
    for (int i = 0; i < 200000; ++i)
        terms << QStringLiteral("{SerialNo} = %1").arg(i % 2 == 0 ? 2 : 1000 + i);
    EXPECT_EQ(Selected(terms.join(" or ")), std::vector<int>{1});
    EXPECT_EQ(Selected(QStringLiteral("{SerialNo} > 0 and ").repeated(200000) + "{SerialNo} < 3"),
              (std::vector<int>{0, 1}));
    // Adding the serial number 200000 times reaches 600000 only for 3, which is row 2; whole
    // numbers of this size add exactly in a double.
    EXPECT_EQ(Selected("0" + QStringLiteral(" + {SerialNo}").repeated(200000) + " = 600000"),
              std::vector<int>{2});
}

// Numbers must come out without an exponent, trailing zeros or a minus on zero; 1e-12 is too small
// for the decimals written and becomes 0. The read back finds row 2 by its Damt and row 1 by its
// Camt of 50.5.
TEST(SelectionFormula, FormulaNumberWritesPlainDecimals)
{
    const std::vector<std::pair<double, const char*>> cases = {
        {1000000, "1000000"}, {1e15, "1000000000000000"},
        {-2.5, "-2.5"},       {0.125, "0.125"},
        {1e-12, "0"},         {-0.0, "0"},
        {12.10, "12.1"},      {0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormulaNumber(value), QString::fromLatin1(text)) << value;
    // What it writes reads back as the same number.
    EXPECT_EQ(Selected("{qry_Fixture.Damt} >= " + FormulaNumber(250.0) +
                       " or {qry_Fixture.Camt} = " + FormulaNumber(50.5)),
              (std::vector<int>{1, 2}));
}

TEST(SelectionFormula, FormulaTextHelpersWriteTheSystemsSyntax)
{
    EXPECT_EQ(FormulaDate(QDate(2010, 4, 1)), QStringLiteral("Date (2010,04,01)"));
    EXPECT_EQ(
        FormulaDateRange("{qry_VATSaleBook.BillDate}", QDate(2010, 4, 1), QDate(2010, 4, 30)),
        QStringLiteral("({qry_VATSaleBook.BillDate} in Date (2010,04,01) to Date (2010,04,30))"));
    // The field is passed with a trailing space and the helper adds its own, hence the two spaces
    // before each equals sign.
    EXPECT_EQ(
        SelectiveCondition("{qry_SaleSummaryReport.AccName} ", {"A", "B"}, true),
        QStringLiteral(
            "{qry_SaleSummaryReport.AccName}  = 'A' or {qry_SaleSummaryReport.AccName}  = 'B'"));
    EXPECT_EQ(FormulaSetting("Title", "Shree's"), QStringLiteral("Title='Shree's'"));
    // Only the quotes inside are doubled, one to two and two to four; the enclosing pair is left
    // to the caller. FormulaSetting above keeps its apostrophe single.
    EXPECT_EQ(FormulaQuote("a'b''c"), QStringLiteral("a''b''''c"));
}

struct ErrorCase
{
    const char* formula;
    const char* message; // part of the error text
};

class SelectionFormulaErrors : public ::testing::TestWithParam<ErrorCase>
{
};

// Each message must hold the expected part and also say where in the formula the trouble lies.
TEST_P(SelectionFormulaErrors, NameThePlace)
{
    try {
        Selected(QString::fromUtf8(GetParam().formula));
        // Reached only when the formula was accepted; the rows it selected do not matter.
        FAIL() << "no error for " << GetParam().formula;
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().message)))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("at position")))
            << e.Message().toStdString();
    }
}

// Each formula breaks one rule: a name that does not resolve, a missing bracket, quote or "to", a
// thirteenth month, a bare number where a condition is needed, an "and" with nothing after it, or
// a character outside the syntax.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, SelectionFormulaErrors,
    ::testing::Values(ErrorCase{"{qry_Fixture.Nope} = 1", "unknown field {qry_Fixture.Nope}"},
                      ErrorCase{"{qry_Other.AccName} = 'A'", "unknown field {qry_Other.AccName}"},
                      ErrorCase{"{@Missing}={@Missing}", "unknown formula {@Missing}"},
                      ErrorCase{"({qry_Fixture.Damt} = 1", "expected \")\""},
                      ErrorCase{"{qry_Fixture.Date} in Date (2010,13,01) to Date (2011,01,01)",
                                "not a valid date"},
                      ErrorCase{"{qry_Fixture.AccName} = 'abc", "closing quote"},
                      ErrorCase{"{qry_Fixture.Damt}", "not a condition"},
                      ErrorCase{"{qry_Fixture.Damt} = 1 and", "ends too early"},
                      ErrorCase{"{qry_Fixture.Damt} = 1 ; drop", "unexpected character"},
                      ErrorCase{"{qry_Fixture.Date} in Date (2010,04,01) Date (2011,01,01)",
                                "expected \"to\""}),
    [](const auto& info) { return "Formula" + std::to_string(info.index); });

} // namespace
