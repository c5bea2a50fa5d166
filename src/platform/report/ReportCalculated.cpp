#include "platform/report/ReportCalculated.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportExpression.h"
#include "platform/report/ReportTemplate.h"

namespace {

class CalculatedParser
{
public:
    CalculatedParser(const ReportDefinition& def, const ReportFormulaValues& formulas,
                     const RecordTable& records)
        : m_def(def), m_formulas(formulas), m_records(records), m_lookup(def, records),
          m_state(def.calculated.size(), 0), m_expressions(def.calculated.size())
    {
    }

    void ParseAll()
    {
        for (size_t k = 0; k < m_def.calculated.size(); ++k)
            Parse(int(k));
    }

    const std::vector<int>& Order() const { return m_order; }
    const ReportExpression& Expression(int k) const { return *m_expressions[k]; }

private:
    int Index(const QString& name) const
    {
        for (size_t k = 0; k < m_def.calculated.size(); ++k) {
            if (m_def.calculated[k].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(k);
        }
        return -1;
    }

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
        m_state[k] = 1;
        const int source = int(m_records.fields.size());
        ReportExpression::Resolvers resolvers;
        resolvers.fields = [&](const QString& table, const QString& name) {
            const int column = m_lookup.Resolve(table, name);
            if (column >= 0)
                return column;
            const int other = Index(name);
            if (other < 0)
                return -1;
            Parse(other);
            return source + other;
        };
        resolvers.formulas = [&](const QString& name) { return m_formulas.Value(name); };
        resolvers.calculated = [&](const QString& name) {
            const int other = Index(name);
            if (other < 0)
                return -1;
            Parse(other);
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
};

} // namespace

RecordTable WithCalculatedFields(const ReportDefinition& definition,
                                 const ReportFormulaValues& formulas, const RecordTable& records)
{
    for (const ReportCalculatedField& c : definition.calculated) {
        if (records.FieldIndex(c.name) >= 0) {
            throw ReportError(QStringLiteral("Report file %1: the calculated field %2 has the name "
                                             "of a field of the record source %3.")
                                  .arg(definition.fileName, c.name, definition.source));
        }
    }
    CalculatedParser parser(definition, formulas, records);
    parser.ParseAll();

    RecordTable out;
    out.sourceName = records.sourceName;
    out.fields = records.fields;
    for (const ReportCalculatedField& c : definition.calculated)
        out.fields << c.name;
    const int source = int(records.fields.size());
    const int count = int(definition.calculated.size());
    out.rows.reserve(records.rows.size());
    for (const QVariantList& row : records.rows) {
        QVariantList r = row;
        while (r.size() < source)
            r.append(QVariant());
        r.reserve(source + count);
        for (int k = 0; k < count; ++k)
            r.append(QVariant());
        for (int k : parser.Order())
            r[source + k] = parser.Expression(k).Value(r);
        out.rows.push_back(std::move(r));
    }
    return out;
}
