/*
 * Pivots the selected records into a table with one line per row value and one cell per column
 * value, and builds the definition that prints it. PivotCrossTab first resolves the three fields,
 * then fixes the set of columns, then walks the records sorted by the row field, adding each value
 * to its cell and to the line's total. The definition comes last because its columns take their
 * field names from the new table.
 */
#include "platform/report/ReportCrossTab.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportSort.h"
#include "platform/system/PlainNumber.h"

#include <QHash>
#include <algorithm>

namespace {

int CrossTabField(const ReportDefinition& definition, const RecordTable& records,
                  const QString& name, const char* role)
{
    const int index = records.FieldIndex(name);
    if (index < 0)
        throw ReportError(
            QStringLiteral("Report file %1: the cross-tab's %2 field %3 is not in "
                           "the source %4.")
                .arg(definition.fileName, QString::fromLatin1(role), name, records.sourceName));
    return index;
}

// A value that does not convert counts as 0, which also lets a still empty cell start a sum.
double CrossTabNumber(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

} // namespace

CrossTabReport PivotCrossTab(const ReportDefinition& definition, const ReportRecords& records,
                             const std::vector<int>& order)
{
    const ReportCrossTab& x = definition.crossTab;
    const int rowField = CrossTabField(definition, records.Names(), x.rowField, "row");
    const int columnField = CrossTabField(definition, records.Names(), x.columnField, "column");
    const int valueField = CrossTabField(definition, records.Names(), x.valueField, "value");

    // The columns: the column field's values in text order, letter case aside.
    QStringList columns;
    for (int i : order) {
        // The test is case-sensitive, so two spellings that differ only in case stay two columns;
        // the stable sort then keeps them in the order found.
        const QString value = PlainText(records.Value(i, columnField));
        if (!columns.contains(value))
            columns << value;
    }
    std::stable_sort(columns.begin(), columns.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // With the columns Feb, Jan, Mar and a maxColumns of 2, Mar gets no cell, yet its values still
    // reach the line's total. A maxColumns of 0 or less sets no limit.
    const int shown =
        x.maxColumns > 0 ? std::min<int>(x.maxColumns, int(columns.size())) : int(columns.size());
    QHash<QString, int> columnOf;
    for (int c = 0; c < columns.size(); ++c)
        columnOf.insert(columns[c], c);

    // The lines: the row field's values in the order the engine sorts them.
    std::vector<int> byRow = order;
    SortRecords(records, {ReportSortField{rowField, false}}, byRow);
    CrossTabReport out;
    out.records.sourceName = records.Names().sourceName;
    out.records.fields << x.rowField;
    for (int c = 0; c < shown; ++c)
        out.records.fields << QStringLiteral("CrossTab%1").arg(c + 1);
    out.records.fields << QStringLiteral("CrossTabTotal");
    QVariant current;
    bool first = true;
    // A change of row value opens a new line, which works only because the sort has put equal
    // values next to each other.
    for (int i : byRow) {
        const QVariantList record = records.Row(i);
        const QVariant row = record.value(rowField);
        if (first || row != current) {
            QVariantList line{row};
            // One cell per shown column and one for the total. A cell no record reaches stays
            // empty rather than 0.
            for (int c = 0; c <= shown; ++c)
                line << QVariant();
            out.records.rows.push_back(line);
            current = row;
            first = false;
        }
        QVariantList& line = out.records.rows.back();
        const double value = CrossTabNumber(record.value(valueField));
        const int c = columnOf.value(PlainText(record.value(columnField)));
        if (c < shown)
            line[c + 1] = CrossTabNumber(line[c + 1]) + value;
        line[shown + 1] = CrossTabNumber(line[shown + 1]) + value;
    }

    // The cleared parts could name fields of the source that the new table no longer has.
    out.definition = definition;
    out.definition.crossTab = ReportCrossTab();
    out.definition.calculated.clear();
    out.definition.groups.clear();
    out.definition.chart = ReportChart();
    out.definition.columns.clear();
    ReportColumn head;
    head.field = head.name = x.rowField;
    head.caption = x.rowCaption;
    head.width = x.rowWidth;
    head.format = x.rowFormat;
    out.definition.columns.push_back(head);
    // fields[0] is the row field, hence c + 1; the last pass, c == shown, makes the total column.
    for (int c = 0; c <= shown; ++c) {
        ReportColumn cell;
        cell.field = cell.name = out.records.fields[c + 1];
        cell.caption = c < shown ? columns[c] : x.totalCaption;
        cell.nameCaption = c < shown;
        cell.width = c < shown ? x.width : x.totalWidth;
        cell.align = ReportAlign::Right;
        cell.format = x.format;
        cell.total = true;
        out.definition.columns.push_back(cell);
    }
    return out;
}
