// Text templates of a report file, compiled once: literal text with placeholders for formulas,
// fields, sums, averages, counts, running totals, page numbers and the print date.
#pragma once
#include "platform/report/RecordTable.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFormulas.h"

#include <QHash>
#include <vector>

// Finds the fields of the record source for one report file, and names the file when one is
// missing. Calculated fields are columns of the record table like the source's own. The names are
// hashed once: a form's file names a field in each of its hundreds of texts and conditions.
class FieldLookup
{
public:
    FieldLookup(const ReportDefinition& def, const RecordTable& records);

    // A {table.Field} reference: the table must be the report's record source.
    int Resolve(const QString& table, const QString& field) const;
    // The column of a field; throws ReportError naming the file, the field and `where`.
    int Require(const QString& field, const QString& where) const;

    const ReportDefinition& Definition() const { return m_def; }
    const RecordTable& Records() const { return m_records; }

private:
    const ReportDefinition& m_def;
    const RecordTable& m_records;
    QHash<QString, int> m_columns; // by the name folded to one case: the first column of a name
};

// The column of the report file by name (without regard to case), or -1.
int ColumnByName(const ReportDefinition& def, const QString& name);

struct TemplateContext
{
    const QVariantList* record = nullptr;
    const std::vector<double>* sums = nullptr;    // per column of the report file
    const std::vector<double>* running = nullptr; // per column: running totals so far
    int count = 0;                                // records summed into `sums`
    int page = 0;
    int pages = 0; // -1 while the pages are still being counted: shown as "..."
    int groupNumber = 0;
    QString printDate;
};

class ReportTemplate
{
public:
    // Throws ReportError naming the file and `where` for an unknown formula, field or column.
    static ReportTemplate Compile(const QString& text, const FieldLookup& fields,
                                  const ReportFormulaValues& formulas, const QString& where);

    QString Render(const TemplateContext& c) const;
    bool IsEmpty() const { return m_parts.empty(); }
    // Whether it prints a field of the record.
    bool ReadsFields() const;
    // Whether it prints what changes with the records laid out before it: sums, averages, counts,
    // running totals, the group's number.
    bool ReadsTotals() const;

private:
    struct Part
    {
        enum Kind
        {
            Literal,
            Field,
            Sum,
            Average,
            Running,
            Count,
            Page,
            Pages,
            PrintDate,
            GroupNumber
        };
        Kind kind = Literal;
        QString text;
        int index = -1;
        QString format;
    };
    std::vector<Part> m_parts;
};
