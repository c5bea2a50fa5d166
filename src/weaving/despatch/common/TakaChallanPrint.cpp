/*
 * Folds a challan's takas into a temporary print table of at most twelve rows, each row carrying
 * up to four takas side by side. Lines are read in order from the query of the chosen book, held
 * in memory and then dealt out by position. The line count and the report choice are separate
 * steps that do not touch that table.
 */
#include "weaving/despatch/common/TakaChallanPrint.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVariantList>
#include <vector>

namespace {

constexpr int RowsPerSet = 12;
// Must stay RowsPerSet times the number of entries in SetSuffix (12 x 4); a larger limit would
// read lines that no set has room for.
constexpr int MaxTakas = 48;

// The columns of the header and of the first set, copied from the line of set 1.
const QStringList FirstSetColumns = {
    QStringLiteral("ChallanNo"),     QStringLiteral("ChallanDate"),
    QStringLiteral("BillNo"),        QStringLiteral("BillDate"),
    QStringLiteral("PartyCode"),     QStringLiteral("PartyName"),
    QStringLiteral("BrokerCode"),    QStringLiteral("BrokerName"),
    QStringLiteral("Add1"),          QStringLiteral("Add2"),
    QStringLiteral("Add3"),          QStringLiteral("Pin"),
    QStringLiteral("RowNo"),         QStringLiteral("TakaNo"),
    QStringLiteral("DesignNo"),      QStringLiteral("ItemCode"),
    QStringLiteral("ItemName"),      QStringLiteral("ItemGroupCode"),
    QStringLiteral("ItemGroupName"), QStringLiteral("Rate"),
    QStringLiteral("Amount"),        QStringLiteral("ChallanMtrs"),
    QStringLiteral("ChallanWt"),     QStringLiteral("Remarks"),
    QStringLiteral("PartyExciseNo"), QStringLiteral("PartyExciseDate"),
    QStringLiteral("RemovalTime"),   QStringLiteral("RemovalTimeForCR"),
    QStringLiteral("VehicleNo")};

// Indexed by set number and appended to column names, so the spellings must match the print
// table's columns. Entry 0 is a placeholder: the loop starts at 1 because the first set has its
// own column names.
const char* const SetSuffix[] = {"", "SecSet", "ThrSet", "FthSet"};

} // namespace

int TakaChallanLineCount(Connection& connection, qlonglong fromSrNo, qlonglong toSrNo,
                         TakaChallanBook book)
{
    const QString table = book == TakaChallanBook::WithStock
                              ? QStringLiteral("tbl_LoomsChallanTrn")
                              : QStringLiteral("tbl_LoomsChallanWithOutStkTrn");
    return connection
        .Scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE SrNo >= ? AND SrNo <= ?").arg(table),
                {fromSrNo, toSrNo})
        .toInt();
}

QString SmallFormatReportFile(int takas)
{
    // The steps follow whole sets of twelve: 24 takas still fit the first report, 25 to 36 take
    // the second and 37 to 48 the third. Outside 1 to 48 the result is a null string, which the
    // caller has to handle.
    if (takas < 1 || takas > MaxTakas)
        return {};
    if (takas <= 24)
        return QStringLiteral("118.rpt");
    return takas <= 36 ? QStringLiteral("253.rpt") : QStringLiteral("254.rpt");
}

int FillTakaChallanPrint(Connection& connection, qlonglong fromSrNo, qlonglong toSrNo,
                         TakaChallanBook book)
{
    // Clears every row, whatever its challan, so the table holds one fill at a time; it is left
    // empty when the range has no lines.
    connection.Execute(QStringLiteral("DELETE FROM tbl_TempLoomsChallanPtg"));
    const QString query = book == TakaChallanBook::WithStock
                              ? QStringLiteral("qry_LoomsChallanReport")
                              : QStringLiteral("qry_LoomsChallanWithOutStockReport");
    Recordset rs;
    // The order decides which cell a taka lands in. The limit also caps the returned count at 48,
    // so only TakaChallanLineCount can reveal a longer challan.
    rs.Open(QStringLiteral("SELECT * FROM %1 WHERE SrNo >= ? AND SrNo <= ? "
                           "ORDER BY SrNo, RowNo LIMIT %2")
                .arg(query)
                .arg(MaxTakas),
            connection, {fromSrNo, toSrNo});
    // Buffered because one output row needs lines that lie twelve apart.
    std::vector<QVariantMap> lines;
    while (!rs.Eof()) {
        QVariantMap line;
        for (int i = 0; i < rs.FieldCount(); ++i)
            line.insert(rs.Fields(i).Name(), rs.Fields(i).Value());
        lines.push_back(std::move(line));
        rs.MoveNext();
    }
    const int count = int(lines.size());
    const int rows = std::min(count, RowsPerSet);
    for (int r = 0; r < rows; ++r) {
        QStringList names{QStringLiteral("TempTableRowNo")};
        QVariantList values{r + 1};
        const QVariantMap& first = lines[r];
        // ChallanMtrs and ChallanWt are the challan's totals over the lines it has now.
        for (const QString& column : FirstSetColumns) {
            names << column;
            values << first.value(column);
        }
        names << QStringLiteral("MtrsFirstSet") << QStringLiteral("WtFirstSet");
        values << first.value(QStringLiteral("Mtrs")) << first.value(QStringLiteral("Wt"));
        for (int set = 1; set < 4; ++set) {
            const int k = set * RowsPerSet + r;
            if (k >= count)
                break;
            const QVariantMap& line = lines[k];
            const QString suffix = QString::fromLatin1(SetSuffix[set]);
            // The suffixed SrNo column receives the line's RowNo, not the challan's SrNo.
            names << QStringLiteral("SrNo") + suffix << QStringLiteral("TakaNo") + suffix
                  << QStringLiteral("DesignNo") + suffix << QStringLiteral("Mtrs") + suffix
                  << QStringLiteral("Wt") + suffix;
            values << line.value(QStringLiteral("RowNo")) << line.value(QStringLiteral("TakaNo"))
                   << line.value(QStringLiteral("DesignNo")) << line.value(QStringLiteral("Mtrs"))
                   << line.value(QStringLiteral("Wt"));
        }
        // The placeholders are counted from names, so each name added above needs its value added
        // in the same order.
        connection.Execute(
            QStringLiteral("INSERT INTO tbl_TempLoomsChallanPtg (%1) VALUES (%2)")
                .arg(names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
    }
    return count;
}
