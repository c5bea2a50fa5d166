/*
 * Reads the formulas of a report's calculated fields once and works out their values on record
 * rows. CalculatedParser reads depth first, so a field named in a formula is read before that
 * formula is finished; this gives the order of evaluation and the columns each formula reads.
 * CalculatedFields keeps both: Append fills every field of a row, while Reads finds what a few
 * columns need and AppendSome fills just that. Throughout, field k has the column number of the
 * source's column count plus k.
 */
#include "platform/report/ReportCalculated.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportTemplate.h"

namespace {

// Used once: ParseAll runs first, then the results are taken, the expressions and reads by moving
// them out.
class CalculatedParser
{
public:
    CalculatedParser(const ReportDefinition& def, const ReportFormulaValues& formulas,
                     const RecordTable& records)
        : m_def(def), m_formulas(formulas), m_records(records), m_lookup(def, records),
          m_state(def.calculated.size(), 0), m_expressions(def.calculated.size()),
          m_reads(def.calculated.size())
    {
    }

    void ParseAll()
    {
        for (size_t k = 0; k < m_def.calculated.size(); ++k)
            Parse(int(k));
    }

    const std::vector<int>& Order() const { return m_order; }
    // Per field, the columns its formula reads (the source's and other calculated fields').
    std::vector<std::vector<int>> TakeReads() { return std::move(m_reads); }
    std::vector<std::unique_ptr<ReportExpression>> TakeExpressions()
    {
        return std::move(m_expressions);
    }

private:
    int Index(const QString& name) const
    {
        for (size_t k = 0; k < m_def.calculated.size(); ++k) {
            if (m_def.calculated[k].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(k);
        }
        return -1;
    }

    // Reads field k after the fields it names. With 5 source columns and field 0 using field 1,
    // the resolver reads field 1 at once and returns column 6, and m_order ends as 1, 0.
    void Parse(int k)
    {
        if (m_state[k] == 2)
            return;
        const ReportCalculatedField& field = m_def.calculated[k];
        if (m_state[k] == 1) {
            throw ReportError(QStringLiteral("Report file %1: the calculated field %2 uses itself "
                                             "through other calculated fields.")
                                  .arg(m_def.fileName, field.name));
        }
        // Set before the formula is read, since the resolvers come back to Parse: meeting state 1
        // there is how a circle is found instead of recursing without end.
        m_state[k] = 1;
        const int source = int(m_records.fields.size());
        ReportExpression::Resolvers resolvers;
        resolvers.fields = [&](const QString& table, const QString& name) {
            const int column = m_lookup.Resolve(table, name);
            if (column >= 0) {
                m_reads[k].push_back(column);
                return column;
            }
            // The source's fields are tried first; the table name plays no part in finding a
            // calculated field.
            const int other = Index(name);
            if (other < 0)
                return -1;
            Parse(other);
            m_reads[k].push_back(source + other);
            return source + other;
        };
        resolvers.formulas = [&](const QString& name) { return m_formulas.Value(name); };
        resolvers.calculated = [&](const QString& name) {
            const int other = Index(name);
            if (other < 0)
                return -1;
            Parse(other);
            m_reads[k].push_back(source + other);
            return source + other;
        };
        m_expressions[k] = std::make_unique<ReportExpression>(
            field.formula, resolvers,
            QStringLiteral("Report file %1: calculated field %2").arg(m_def.fileName, field.name));
        m_state[k] = 2;
        m_order.push_back(k);
    }

    const ReportDefinition& m_def;
    const ReportFormulaValues& m_formulas;
    const RecordTable& m_records;
    FieldLookup m_lookup;
    std::vector<int> m_state; // 0 not read, 1 being read, 2 read
    std::vector<std::unique_ptr<ReportExpression>> m_expressions;
    std::vector<int> m_order;
    std::vector<std::vector<int>> m_reads;
};

} // namespace

CalculatedFields::CalculatedFields(const ReportDefinition& definition,
                                   const ReportFormulaValues& formulas, const RecordTable& records)
    : m_sourceColumns(int(records.fields.size())), m_count(int(definition.calculated.size()))
{
    // Checked before parsing, because the field resolver would take the source's column for a
    // shared name.
    for (const ReportCalculatedField& c : definition.calculated) {
        if (records.FieldIndex(c.name) >= 0) {
            throw ReportError(QStringLiteral("Report file %1: the calculated field %2 has the name "
                                             "of a field of the record source %3.")
                                  .arg(definition.fileName, c.name, definition.source));
        }
    }
    for (const ReportCalculatedField& c : definition.calculated)
        m_names << c.name;
    CalculatedParser parser(definition, formulas, records);
    parser.ParseAll();
    m_expressions = parser.TakeExpressions();
    m_order = parser.Order();
    m_reads = parser.TakeReads();
}

// Defined here because the header only declares ReportExpression, and destroying a unique_ptr
// needs the full type.
CalculatedFields::~CalculatedFields() = default;
CalculatedFields::CalculatedFields(CalculatedFields&&) noexcept = default;

// The row may hold at most the source's columns, as the values go in at fixed positions after
// them. With no calculated fields it is left as it came, not even padded.
void CalculatedFields::Append(QVariantList& row) const
{
    if (m_count == 0)
        return;
    while (row.size() < m_sourceColumns)
        row.append(QVariant());
    row.reserve(m_sourceColumns + m_count);
    // The places are made first because m_order may fill column 6 before column 5.
    for (int k = 0; k < m_count; ++k)
        row.append(QVariant());
    for (int k : m_order)
        row[m_sourceColumns + k] = m_expressions[std::size_t(k)]->Value(row);
}

// Follows the reads through a list of fields still to be looked at. With 5 source columns, field 0
// reading columns 1 and 6 and field 1 reading 2, asking for column 5 gives source 1, 2 and
// calculated 1, 0.
FieldsRead CalculatedFields::Reads(const std::vector<int>& columns) const
{
    std::vector<bool> source(std::size_t(m_sourceColumns), false);
    std::vector<bool> wanted(std::size_t(m_count), false);
    std::vector<int> open;
    // Numbers outside the known columns are ignored, and a field is queued only the first time it
    // is wanted, so the loop below ends.
    const auto want = [&](int column) {
        if (column < 0)
            return;
        if (column < m_sourceColumns) {
            source[std::size_t(column)] = true;
        } else if (column < m_sourceColumns + m_count &&
                   !wanted[std::size_t(column - m_sourceColumns)]) {
            wanted[std::size_t(column - m_sourceColumns)] = true;
            open.push_back(column - m_sourceColumns);
        }
    };
    for (const int column : columns)
        want(column);
    while (!open.empty()) {
        const int k = open.back();
        open.pop_back();
        for (const int column : m_reads[std::size_t(k)])
            want(column);
    }
    FieldsRead out;
    for (int c = 0; c < m_sourceColumns; ++c) {
        if (source[std::size_t(c)])
            out.source.push_back(c);
    }
    for (const int k : m_order) {
        if (wanted[std::size_t(k)])
            out.calculated.push_back(k);
    }
    return out;
}

// The source columns that these fields read must already be in the row, and the fields must come
// in evaluation order; neither is checked here.
void CalculatedFields::AppendSome(QVariantList& row, const std::vector<int>& fields) const
{
    while (row.size() < m_sourceColumns + m_count)
        row.append(QVariant());
    for (const int k : fields)
        row[m_sourceColumns + k] = m_expressions[std::size_t(k)]->Value(row);
}

// Copies each row with its values into a new table. The names are added in definition order, which
// is also where Append puts the values.
RecordTable WithCalculatedFields(const ReportDefinition& definition,
                                 const ReportFormulaValues& formulas, const RecordTable& records)
{
    const CalculatedFields calculated(definition, formulas, records);
    RecordTable out;
    out.sourceName = records.sourceName;
    out.fields = records.fields;
    for (const ReportCalculatedField& c : definition.calculated)
        out.fields << c.name;
    const int count = records.RowCount();
    out.rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        QVariantList r = records.Row(i);
        calculated.Append(r);
        out.rows.push_back(std::move(r));
    }
    return out;
}
