/*
 * Lays the production of each loom worker out as a grid of days against looms and writes it to
 * tbl_TempLoomsWorkerCard. BuildWorkerCard empties the work tables, reads totals grouped by
 * worker, date, loom and quality, and gathers them as cells until the worker's name changes.
 * WriteWorker then places one worker's cells in memory and inserts the lines with the statement
 * from CardInsert. The query's order must stay as it is, because a change of worker and a further
 * quality are both found by comparing neighbouring rows. The row number runs on from one worker to
 * the next.
 */
#include "weaving/reports/WorkerCard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// One group of the query: what a worker wove of one quality on one loom in one day.
struct CardCell
{
    QDate Date;
    QString Loom;
    QVariant Grey;
    QVariant Mtrs;
    QVariant Amt;
};

struct CardLine
{
    QDate Date;
    std::vector<QVariant> Grey, Mtrs, Amt; // by loom column
};

// The columns must keep the order in which WriteWorker binds its values: row number, name, date,
// then loom, quality, metres and wage per loom column. With 18 loom columns that is 3 + 18 x 4 =
// 75 marks, on the portrait card too.
QString CardInsert()
{
    QStringList columns{QStringLiteral("TempTableRowNo"), QStringLiteral("WorkerName"),
                        QStringLiteral("WorkerProductionDate")};
    for (int k = 1; k <= kWorkerCardColumns; ++k)
        columns << QStringLiteral("McNameField%1").arg(k)
                << QStringLiteral("ItemNameField%1").arg(k)
                << QStringLiteral("WorkerMtrsField%1").arg(k)
                << QStringLiteral("WorkerAmtField%1").arg(k);
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("insert into tbl_TempLoomsWorkerCard (") + columns.join(u',') +
           QStringLiteral(") values (") + marks.join(u',') + QStringLiteral(")");
}

// Writes one worker's card from its cells (in date, loom, quality order).
void WriteWorker(Connection& connection, const QString& insert, const QString& worker,
                 const std::vector<CardCell>& cells, int loomColumns, int& rowNo)
{
    // The first change of name and an empty result both arrive here without cells, and
    // cells.front() below needs one.
    if (cells.empty())
        return;
    // The loom columns: the worker's looms in text order, the first loomColumns of them.
    QStringList looms;
    for (const CardCell& cell : cells)
        if (!looms.contains(cell.Loom))
            looms << cell.Loom;
    std::sort(looms.begin(), looms.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // The cut comes after the sort, so the looms kept are the first by name, not the first woven
    // on.
    if (looms.size() > loomColumns)
        looms = looms.mid(0, loomColumns);

    // The lines: one per day from the first to the last day, one more for each further quality of
    // a loom on a day.
    QDate first = cells.front().Date, last = cells.front().Date;
    std::map<QDate, int> extra;
    // Counts a day's further qualities over its looms together: 3 qualities on one loom and 2 on
    // another give 2 + 1 = 3 extra lines, 4 in all. The sum is never less than the busiest loom
    // needs, so each cell of a loom with a column finds a place.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        first = std::min(first, cells[i].Date);
        last = std::max(last, cells[i].Date);
        if (i > 0 && cells[i].Date == cells[i - 1].Date && cells[i].Loom == cells[i - 1].Loom)
            ++extra[cells[i].Date];
    }
    std::vector<CardLine> lines;
    std::map<QDate, std::size_t> firstLine;
    // Days without production get one blank line as well. A day's lines stand together, which lets
    // the placing below stop at the first other date.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        firstLine[day] = lines.size();
        const auto more = extra.find(day);
        const int count = 1 + (more == extra.end() ? 0 : more->second);
        for (int n = 0; n < count; ++n) {
            CardLine line;
            line.Date = day;
            // resize leaves null QVariants, and a null Grey marks a loom column that is still free
            // on that line.
            line.Grey.resize(std::size_t(kWorkerCardColumns));
            line.Mtrs.resize(std::size_t(kWorkerCardColumns));
            line.Amt.resize(std::size_t(kWorkerCardColumns));
            lines.push_back(std::move(line));
        }
    }

    // Each cell in the first line of its day whose column is still empty; a loom without a column
    // is not on the card.
    for (const CardCell& cell : cells) {
        const qsizetype k = looms.indexOf(cell.Loom);
        if (k < 0)
            continue;
        for (std::size_t at = firstLine[cell.Date];
             at < lines.size() && lines[at].Date == cell.Date; ++at) {
            CardLine& line = lines[at];
            if (line.Grey[std::size_t(k)].isNull()) {
                // A missing quality name goes in as a text value instead of a null QVariant, since
                // null means the place is free.
                line.Grey[std::size_t(k)] = cell.Grey.isNull() ? QVariant(QString()) : cell.Grey;
                line.Mtrs[std::size_t(k)] = cell.Mtrs;
                line.Amt[std::size_t(k)] = cell.Amt;
                break;
            }
        }
    }

    for (const CardLine& line : lines) {
        QVariantList values{++rowNo, worker, DbDate(line.Date)};
        for (int k = 0; k < kWorkerCardColumns; ++k) {
            const std::size_t at = std::size_t(k);
            // The loom name is repeated on every line, blank days included; columns past the last
            // loom get null in all four fields.
            values << (k < looms.size() ? QVariant(looms[k]) : QVariant()) << line.Grey[at]
                   << line.Mtrs[at] << line.Amt[at];
        }
        connection.Execute(insert, values);
    }
}

} // namespace

void BuildWorkerCard(Connection& connection, const WorkerCardRequest& request)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsWorkerCardNo1"));
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsWorkerCard"));

    // A column name cannot be bound, so DateColumn becomes part of the SQL text and has to name a
    // column of the view. The dates and the worker are bound.
    const QString column = QString::fromLatin1(request.DateColumn);
    QVariantList params{request.From, request.To};
    // The period tests DateColumn, while the lines are laid out by WorkerProductionDate. With
    // FoldingDate a card can therefore show days outside From and To.
    QString where = QStringLiteral(" where ") + column + QStringLiteral(" >= ? and ") + column +
                    QStringLiteral(" <= ? and WorkerName is not null and LoomName is not null "
                                   "and WorkerProductionDate is not null");
    if (!request.Worker.isEmpty()) {
        where += QStringLiteral(" and WorkerName = ?");
        params << request.Worker;
    }
    // A cell's wage adds the wages of its lines, each worked by the view to the paisa (WorkerWage),
    // kept to the paisa.
    Recordset rs;
    rs.Open(QStringLiteral("select WorkerName, WorkerProductionDate, LoomName, GreyName, "
                           "sum(WorkerMtrs) as Mtrs, MoneyRound(sum(WorkerAmt), 2) as Amt "
                           "from qry_LoomsProductionEntryReport") +
                where +
                QStringLiteral(" group by WorkerName, WorkerProductionDate, LoomName, GreyName "
                               "order by WorkerName, WorkerProductionDate, LoomName, GreyName"),
            connection, params);

    const QString insert = CardInsert();
    int rowNo = 0;
    QString worker;
    std::vector<CardCell> cells;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = rs.Fields(0).toString();
        if (name != worker) {
            WriteWorker(connection, insert, worker, cells, request.LoomColumns, rowNo);
            cells.clear();
            worker = name;
        }
        cells.push_back({rs.Fields(1).toDate(), rs.Fields(2).toString(), rs.Fields(3).Value(),
                         rs.Fields(4).Value(), rs.Fields(5).Value()});
    }
    // No change of name follows the last worker, whose cells are written here.
    WriteWorker(connection, insert, worker, cells, request.LoomColumns, rowNo);
}
