/*
 * Rebuilds the three patia work tables in a single pass over grouped production rows. The query
 * sorts by loom and then worker, so a change of name between neighbouring rows is enough to start
 * a new loom or a new column. Each row goes into the cell table and the sheet table under the same
 * row number. A loom's headings gather while its rows are read and are written once the next loom
 * begins or the rows run out.
 */
#include "weaving/reports/PatiaBuilder.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVariantList>
#include <array>

namespace {

// The insert of a sheet row whose cell stands in column k (0: in none).
QString SheetInsert(int k)
{
    QString columns = QStringLiteral("TempTableRowNo, LoomName, Dated, TakaNo, WorkerName");
    QString values = QStringLiteral("?, ?, ?, ?, ?");
    // The name and metres columns carry the worker's number: k = 3 adds WorkerNameField3 and
    // MtrsField3 and makes seven parameters, k = 0 leaves five.
    if (k > 0) {
        columns += QStringLiteral(", WorkerNameField%1, MtrsField%1").arg(k);
        values += QStringLiteral(", ?, ?");
    }
    return QStringLiteral("insert into tbl_TempLoomsPatiaReport (") + columns +
           QStringLiteral(") values (") + values + QStringLiteral(")");
}

// Takes the loom and kPatiaColumns names, so its parameter list must always hold kPatiaColumns + 1
// values.
QString HeadingInsert()
{
    QStringList columns{QStringLiteral("LoomName")};
    QStringList marks{QStringLiteral("?")};
    for (int j = 1; j <= kPatiaColumns; ++j) {
        columns << QStringLiteral("WorkerName%1").arg(j);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("insert into tbl_TempPatiaWorkerName (") + columns.join(u',') +
           QStringLiteral(") values (") + marks.join(u',') + QStringLiteral(")");
}

} // namespace

void BuildPatia(Connection& connection, const QDate& from, const QDate& to, const QString& loom)
{
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsPatiaReport1"));
    connection.Execute(QStringLiteral("delete from tbl_TempLoomsPatiaReport"));
    connection.Execute(QStringLiteral("delete from tbl_TempPatiaWorkerName"));

    // One row per cell: a loom, a worker, a date and a taka, with the worker's metres on it,
    // in loom, worker, date order.
    QVariantList params{from, to};
    QString where = QStringLiteral("WorkerProductionDate >= ? and WorkerProductionDate <= ? and "
                                   "LoomName is not null and WorkerName is not null and "
                                   "WorkerName <> ''");
    // The loom's value goes in after the two dates because the parameters are matched to the
    // question marks by position.
    if (!loom.isEmpty()) {
        where += QStringLiteral(" and LoomName = ?");
        params << loom;
    }
    Recordset cells;
    // The sum folds repeated entries into one cell: 12 and 8 metres by one worker on the same
    // loom, date and taka give 20.
    cells.Open(QStringLiteral("select LoomName, WorkerProductionDate, WorkerName, "
                              "sum(WorkerMtrs) as Mtrs, TakaNo from qry_LoomsProductionEntryReport "
                              "where ") +
                   where +
                   QStringLiteral(" group by LoomName, WorkerName, WorkerProductionDate, TakaNo "
                                  "order by LoomName, WorkerName, WorkerProductionDate, TakaNo"),
               connection, params);

    const QString cellInsert = QStringLiteral(
        "insert into tbl_TempLoomsPatiaReport1 (TempTableRowNo, LoomName, Dated, TakaNo, "
        "WorkerName, WorkerColNo, Mtrs) values (?, ?, ?, ?, ?, ?, ?)");
    // Indexed by column number, with place 0 for the insert without a column, hence the one extra
    // element.
    std::array<QString, kPatiaColumns + 1> sheetInserts;
    for (int k = 0; k <= kPatiaColumns; ++k)
        sheetInserts[std::size_t(k)] = SheetInsert(k);
    const QString headingInsert = HeadingInsert();

    QVariantList heading; // the present loom's row of headings
    auto writeHeading = [&] {
        if (heading.isEmpty())
            return;
        // A loom with three workers has four values here and gets twelve nulls to fill the sixteen
        // parameters.
        while (heading.size() < kPatiaColumns + 1)
            heading << QVariant();
        connection.Execute(headingInsert, heading);
        heading.clear();
    };

    int rowNo = 0;
    int column = 0;
    QString loomName, workerName;
    for (; !cells.Eof(); cells.MoveNext()) {
        const QString rowLoom = cells.Fields(0).toString();
        const QVariant dated = cells.Fields(1).Value();
        const QString rowWorker = cells.Fields(2).toString();
        const QVariant mtrs = cells.Fields(3).Value();
        const QVariant takaNo = cells.Fields(4).Value();
        // The rowNo test opens the first loom even if its name is empty, which would compare equal
        // to the still unset loomName.
        if (rowNo == 0 || rowLoom != loomName) {
            writeHeading();
            heading << rowLoom;
            loomName = rowLoom;
            column = 0;
            workerName.clear();
        }
        // For workers A, A, B the column runs 1, 1, 2, and a new loom starts again at 1 while
        // rowNo runs on.
        if (column == 0 || rowWorker != workerName) {
            ++column;
            workerName = rowWorker;
            if (column <= kPatiaColumns)
                heading << rowWorker;
        }
        ++rowNo;
        connection.Execute(cellInsert, {rowNo, rowLoom, dated, takaNo, rowWorker, column, mtrs});
        QVariantList sheet{rowNo, rowLoom, dated, takaNo, rowWorker};
        // A sixteenth worker keeps WorkerColNo 16 in the cell table, but his sheet row carries no
        // metres.
        const int k = column <= kPatiaColumns ? column : 0;
        if (k > 0)
            sheet << rowWorker << mtrs;
        connection.Execute(sheetInserts[std::size_t(k)], sheet);
    }
    // The last loom has no following row to trigger its heading; without any rows this writes
    // nothing.
    writeHeading();
}
