// Calculated fields of a report file: formulas in the report engine's language, evaluated on a
// record into columns after the source's own, so that columns, sums, group fields, sort fields,
// conditions and templates use them as they use the source's own fields.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"

#include <memory>

class ReportExpression;

// The fields a reader of a few columns of each record needs read: the source's columns, and the
// calculated fields in the order they are worked out (each after those it uses).
struct FieldsRead
{
    std::vector<int> source;
    std::vector<int> calculated;
};

// The calculated fields of one report, read once and evaluated on each record as it is read.
class CalculatedFields
{
public:
    // Throws ReportError naming the file and the field for a formula that cannot be read, a name
    // the source already has, or fields that use each other in a circle.
    CalculatedFields(const ReportDefinition& definition, const ReportFormulaValues& formulas,
                     const RecordTable& records);
    ~CalculatedFields();
    CalculatedFields(CalculatedFields&&) noexcept;

    bool IsEmpty() const { return m_count == 0; }
    const QStringList& Names() const { return m_names; }
    // Pads a source row to the source's columns and appends one value per calculated field.
    void Append(QVariantList& row) const;
    // What reading `columns` (the source's, or calculated ones after them) takes: the columns the
    // calculated ones read, those they read in turn, and so on.
    FieldsRead Reads(const std::vector<int>& columns) const;
    // Pads a row holding the source's columns to every column, calculated ones as null, and works
    // out the calculated fields `fields` (in the order Reads gives them).
    void AppendSome(QVariantList& row, const std::vector<int>& fields) const;
    int Count() const { return m_count; }

private:
    int m_sourceColumns = 0;
    int m_count = 0;
    QStringList m_names;
    std::vector<std::unique_ptr<ReportExpression>> m_expressions; // by field
    std::vector<int> m_order;              // fields in an order that reads each after those it uses
    std::vector<std::vector<int>> m_reads; // per field, the columns its formula reads
};

// The records as the engine reads them: the source's rows, each with its calculated fields after
// the source's columns, worked out as the row is read.
class ReportRecords
{
public:
    ReportRecords(const RecordTable& table, const CalculatedFields* calculated)
        : m_table(table), m_calculated(calculated && !calculated->IsEmpty() ? calculated : nullptr),
          m_sourceColumns(int(table.fields.size()))
    {
        m_names.sourceName = table.sourceName;
        m_names.fields = table.fields;
        if (m_calculated)
            m_names.fields << m_calculated->Names();
    }

    int Count() const { return m_table.RowCount(); }
    QVariantList Row(int row) const
    {
        QVariantList r = m_table.Row(row);
        if (m_calculated)
            m_calculated->Append(r);
        return r;
    }
    // The same into `out`, whose room is kept for the next row; texts read as the reader's
    // `texts` keeps them.
    void ReadRow(int row, QVariantList* out, RowTexts* texts) const
    {
        m_table.ReadRow(row, out, m_calculated ? m_calculated->Count() : 0, texts);
        if (m_calculated)
            m_calculated->Append(*out);
    }
    // What reading `columns` of each record takes (see Read).
    FieldsRead Reads(const std::vector<int>& columns) const
    {
        if (m_calculated)
            return m_calculated->Reads(columns);
        FieldsRead out;
        for (const int c : columns) {
            if (c >= 0 && c < m_sourceColumns)
                out.source.push_back(c);
        }
        return out;
    }
    // Row `row` with only the fields `fields` read, as Row gives them; the others null.
    QVariantList Read(int row, const FieldsRead& fields) const
    {
        QVariantList r(m_names.fields.size());
        for (const int c : fields.source)
            r[c] = m_table.Value(row, c);
        if (m_calculated)
            m_calculated->AppendSome(r, fields.calculated);
        return r;
    }
    QVariant Value(int row, int column) const
    {
        if (!m_calculated || column < m_sourceColumns)
            return m_table.Value(row, column);
        return Row(row).value(column);
    }
    // Whether the column holds a calculated field (worked out from the whole row).
    bool IsCalculated(int column) const { return m_calculated && column >= m_sourceColumns; }
    // The source's name and the fields, calculated ones included, without rows: what field
    // names are looked up in.
    const RecordTable& Names() const { return m_names; }

private:
    const RecordTable& m_table;
    RecordTable m_names;
    const CalculatedFields* m_calculated;
    int m_sourceColumns;
};

// The records with one column per calculated field after the source's columns. A calculated field
// may use fields and formulas and other calculated fields ({@Name}); throws ReportError naming
// the file and the field for a formula that cannot be read, a name the source already has, or
// fields that use each other in a circle.
RecordTable WithCalculatedFields(const ReportDefinition& definition,
                                 const ReportFormulaValues& formulas, const RecordTable& records);
