/*
 * Turns a report file's text with {placeholders} into a list of parts once, then writes those
 * parts out as often as needed from the values of the moment. Compile scans the text and asks
 * FieldLookup for record columns and ColumnByName for report columns, so a bad name throws there
 * and not while pages are drawn. Formula values are put into the literal text during Compile; all
 * else is read from the TemplateContext at Render. A part's index therefore means one of two
 * things: a record table column for Field, a report file column for Sum, Average and Running.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportFormat.h"

#include <algorithm>

// Keeps references to both arguments, so the definition and the record table must outlive the
// lookup. The hash is filled only here; fields added to the table later are not found.
FieldLookup::FieldLookup(const ReportDefinition& def, const RecordTable& records)
    : m_def(def), m_records(records)
{
    m_columns.reserve(records.fields.size());
    for (int i = 0; i < records.fields.size(); ++i) {
        const QString key = records.fields[i].toCaseFolded();
        // insert would replace an earlier entry, so without this test the last column of a
        // repeated name would win.
        if (!m_columns.contains(key))
            m_columns.insert(key, i);
    }
}

int FieldLookup::Resolve(const QString& table, const QString& field) const
{
    // An empty table name stands for the record source. Otherwise either the definition's source
    // or the table's own sourceName is accepted, in any case.
    if (!table.isEmpty() && table.compare(m_def.source, Qt::CaseInsensitive) != 0 &&
        table.compare(m_records.sourceName, Qt::CaseInsensitive) != 0)
        return -1;
    return m_columns.value(field.toCaseFolded(), -1);
}

int FieldLookup::Require(const QString& field, const QString& where) const
{
    // Only the first dot separates table from field: "a.b.c" looks for the field "b.c" in the
    // table "a".
    const int dot = field.indexOf(u'.');
    const int index =
        dot < 0 ? Resolve(QString(), field) : Resolve(field.left(dot), field.mid(dot + 1));
    if (index < 0) {
        throw ReportError(QStringLiteral("Report file %1: the field %2 (%3) is not in the record "
                                         "source %4.")
                              .arg(m_def.fileName, field, where, m_def.source));
    }
    return index;
}

int ColumnByName(const ReportDefinition& def, const QString& name)
{
    for (size_t i = 0; i < def.columns.size(); ++i) {
        if (def.columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

namespace {
// "Sum(Damt)" -> "Damt" when `inner` is that function of a column.
bool FunctionOf(const QString& inner, const char* name, QString* argument)
{
    // The bracket must follow the name directly. For "Sum(Damt)" the prefix has 4 characters, so 9
    // - 4 - 1 = 4 characters are taken from position 4. *argument is written only on a match.
    const QString prefix = QLatin1String(name) + u'(';
    if (!inner.startsWith(prefix, Qt::CaseInsensitive) || !inner.endsWith(u')'))
        return false;
    *argument = inner.mid(prefix.size(), inner.size() - prefix.size() - 1).trimmed();
    return true;
}
} // namespace

ReportTemplate ReportTemplate::Compile(const QString& text, const FieldLookup& fields,
                                       const ReportFormulaValues& formulas, const QString& where)
{
    const ReportDefinition& def = fields.Definition();
    ReportTemplate t;
    int i = 0;
    QString literal;
    while (i < text.size()) {
        const int open = text.indexOf(u'{', i);
        const int close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        // A brace that is never closed is no placeholder: the rest of the text, brace included, is
        // kept as it stands.
        if (open < 0 || close < 0) {
            literal += text.mid(i);
            break;
        }
        // Text is gathered here rather than stored at once, so that a formula's value joins the
        // text on both sides of it in one part.
        literal += text.mid(i, open - i);
        const QString inner = text.mid(open + 1, close - open - 1).trimmed();
        i = close + 1;
        Part part;
        const QString lower = inner.toLower();
        QString argument;
        if (inner.startsWith(u'@')) {
            const QString name = inner.mid(1).trimmed();
            // The scan has already moved past the closing brace, so braces inside a formula's
            // value are printed and not read as placeholders.
            if (const auto value = formulas.Value(name)) {
                literal += *value;
                continue;
            }
            // A calculated field is a column of the record table.
            part.kind = Part::Field;
            // Being in the record table is not enough: the name must also be among the
            // definition's calculated fields, so "{@Name}" on a plain source field throws.
            part.index = fields.Records().FieldIndex(name);
            if (part.index < 0 || !std::any_of(def.calculated.begin(), def.calculated.end(),
                                               [&](const ReportCalculatedField& c) {
                                                   return c.name.compare(name,
                                                                         Qt::CaseInsensitive) == 0;
                                               })) {
                throw ReportError(QStringLiteral("Report file %1: unknown formula {%2} in %3.")
                                      .arg(def.fileName, inner, where));
            }
        } else if (lower == u"page") {
            part.kind = Part::Page;
        } else if (lower == u"pages") {
            part.kind = Part::Pages;
        } else if (lower == u"printdate") {
            part.kind = Part::PrintDate;
        } else if (lower == u"count") {
            part.kind = Part::Count;
        } else if (lower == u"groupnumber") {
            part.kind = Part::GroupNumber;
        } else if (FunctionOf(inner, "sum", &argument) || FunctionOf(inner, "avg", &argument)) {
            part.kind = lower.startsWith(u"sum") ? Part::Sum : Part::Average;
            part.index = ColumnByName(def, argument);
            if (part.index < 0) {
                throw ReportError(QStringLiteral("Report file %1: no column named %2 for {%3} in "
                                                 "%4.")
                                      .arg(def.fileName, argument, inner, where));
            }
            part.format = def.columns[part.index].format;
        } else {
            const int colon = inner.indexOf(u':');
            const QString field = colon < 0 ? inner : inner.left(colon).trimmed();
            const int column = ColumnByName(def, field);
            const int dot = field.indexOf(u'.');
            // A record field takes precedence over a running total's column of the same name.
            const bool known = (dot < 0 ? fields.Resolve(QString(), field)
                                        : fields.Resolve(field.left(dot), field.mid(dot + 1))) >= 0;
            if (!known && column >= 0 && def.columns[column].hasRunning) {
                // A running total's name: its value so far (a group's closing balance in the
                // group's footer).
                part.kind = Part::Running;
                part.index = column;
                part.format = def.columns[column].format;
            } else {
                part.kind = Part::Field;
                part.index = fields.Require(field, where);
                // Without a dot, dot + 1 is 0 and the whole name is kept.
                const QString bare = field.mid(dot + 1);
                // The first report column that prints this field lends its format, so the value
                // looks the same in a text as in its column.
                for (const auto& c : def.columns) {
                    if (c.field.compare(bare, Qt::CaseInsensitive) == 0) {
                        part.format = c.format;
                        break;
                    }
                }
            }
            // A format after the colon replaces the column's, even when it is empty.
            if (colon >= 0)
                part.format = inner.mid(colon + 1).trimmed();
        }
        // The text before a placeholder must be stored ahead of it, as Render writes the parts in
        // list order.
        if (!literal.isEmpty()) {
            t.m_parts.push_back({Part::Literal, literal, -1, {}});
            literal.clear();
        }
        t.m_parts.push_back(part);
    }
    if (!literal.isEmpty())
        t.m_parts.push_back({Part::Literal, literal, -1, {}});
    return t;
}

// A value whose source is absent from the context prints as nothing, and the text around it still
// appears.
QString ReportTemplate::Render(const TemplateContext& c) const
{
    QString out;
    for (const Part& p : m_parts) {
        switch (p.kind) {
        case Part::Literal:
            out += p.text;
            break;
        case Part::Field:
            // A record shorter than the table leaves the field blank instead of reading past its
            // end.
            if (c.record && p.index < c.record->size())
                out += FormatReportValue(c.record->at(p.index), p.format);
            break;
        case Part::Sum:
            // The index is not checked here: sums, like running below, must hold an entry for each
            // column of the report file.
            if (c.sums)
                out += FormatReportValue((*c.sums)[p.index], p.format);
            break;
        case Part::Average:
            // With no records counted the average is left blank, which also avoids dividing by
            // zero.
            if (c.sums && c.count > 0)
                out += FormatReportValue((*c.sums)[p.index] / c.count, p.format);
            break;
        case Part::Running:
            if (c.running)
                out += FormatReportValue((*c.running)[p.index], p.format);
            break;
        case Part::Count:
            out += QString::number(c.count);
            break;
        case Part::Page:
            out += QString::number(c.page);
            break;
        case Part::Pages:
            out += c.pages < 0 ? QStringLiteral("...") : QString::number(c.pages);
            break;
        case Part::PrintDate:
            out += c.printDate;
            break;
        case Part::GroupNumber:
            out += QString::number(c.groupNumber);
            break;
        }
    }
    return out;
}

// Calculated fields count as fields here; formulas do not, having become literal text in Compile.
bool ReportTemplate::ReadsFields() const
{
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [](const Part& p) { return p.kind == Part::Field; });
}

bool ReportTemplate::ReadsTotals() const
{
    return std::any_of(m_parts.begin(), m_parts.end(), [](const Part& p) {
        return p.kind == Part::Sum || p.kind == Part::Average || p.kind == Part::Running ||
               p.kind == Part::Count || p.kind == Part::GroupNumber;
    });
}
