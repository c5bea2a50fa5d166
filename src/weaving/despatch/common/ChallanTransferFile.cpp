/*
 * Carries takas out of one company's database and into another's by way of a database file. A
 * query on the sending side fills the file's single table inside a transaction, two helpers then
 * swap a compacted or copied file into place by renaming, and the receiving side reads the rows
 * back into structs. Writer and reader share one column list and go by position, so its order is
 * their contract.
 */
#include "weaving/despatch/common/ChallanTransferFile.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/AppSettings.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/SystemPath.h"
#include "shell/data/ConnectStrings.h"
#include "shell/data/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

// ReadTransferFile takes fields 0 to 9 in this order, and the select for takas without stock
// spells the same ten out by hand. A column added or moved here has to change in both places.
const QString TransferTakaColumns =
    QStringLiteral("TakaNo, ItemName, Mtrs, Wt, Rate, Amount, Remarks, GradeName, DesignNo, "
                   "ShadeName");

// Replaces `target` by `source` in one step (both in one folder).
bool RenameOver(const QString& source, const QString& target)
{
    // With an error code passed in, a failed rename comes back as false instead of an exception,
    // so the callers can first remove their temporary file.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdString()),
                            std::filesystem::path(target.toStdString()), error);
    return !error;
}

} // namespace

QString TransferWorkingFile()
{
    return ProgramFolderFile(QString::fromLatin1(kTransferFileName));
}

int WriteTransferFile(Connection& company, Connection& transfer, const QDate& from, const QDate& to,
                      bool effectInStock)
{
    // Both selects yield ten fields; the second fills the last three with empty strings, so one
    // insert serves either source.
    const QString source =
        effectInStock
            ? QStringLiteral("SELECT %1 FROM qry_LoomsChallanReport").arg(TransferTakaColumns)
            : QStringLiteral("SELECT TakaNo, ItemName, Mtrs, Wt, Rate, Amount, Remarks, '' AS "
                             "GradeName, '' AS DesignNo, '' AS ShadeName FROM "
                             "qry_LoomsChallanWithOutStockReport");
    Recordset rs;
    rs.Open(source + QStringLiteral(" WHERE ChallanDate >= ? AND ChallanDate <= ? ORDER BY TakaNo"),
            company, {from, to});
    // The delete and the inserts are committed together at the end. A period without takas still
    // empties the table and returns 0.
    Transaction transaction(transfer);
    transfer.Execute(QStringLiteral("DELETE FROM tbl_LoomsChlTransferUtility"));
    int rows = 0;
    while (!rs.Eof()) {
        // The row number comes first, then the ten fields: eleven values for the eleven marks of
        // the insert.
        QVariantList values{++rows};
        for (int i = 0; i < rs.FieldCount(); ++i)
            values << rs.Fields(i).Value();
        transfer.Execute(QStringLiteral("INSERT INTO tbl_LoomsChlTransferUtility (TempTableRowNo, "
                                        "%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(TransferTakaColumns),
                         values);
        rs.MoveNext();
    }
    transaction.Commit();
    return rows;
}

void CompactTransferFile(const QString& file)
{
    const QString real = SystemPath(file);
    const QString packed = QFileInfo(real).dir().filePath(QStringLiteral("NewTT.Ruvo"));
    // A file left under this name by an interrupted run is removed before compacting.
    QFile::remove(packed);
    Connection::CompactDatabase(real, packed);
    if (!RenameOver(packed, real)) {
        QFile::remove(packed);
        throw DbError(QStringLiteral("The transfer file could not be compacted."));
    }
}

bool CopyTransferFile(const QString& source, const QString& target)
{
    const QString from = SystemPath(source);
    const QString to = SystemPath(target);
    // The existence test comes first because canonicalFilePath is empty for a missing file: two
    // missing files would otherwise compare as equal and count as copied.
    if (QFileInfo::exists(to) &&
        QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return true;
    const QString part = to + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover part file would make the copy fail.
    QFile::remove(part);
    if (!QFile::copy(from, part))
        return false;
    if (!RenameOver(part, to)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

QList<TransferTaka> ReadTransferFile(const QString& file)
{
    Connection connection;
    connection.OpenForReading(JetConnectString(file, AppSettings::DbPassword()));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM tbl_LoomsChlTransferUtility").arg(TransferTakaColumns),
            connection);
    QList<TransferTaka> takas;
    while (!rs.Eof()) {
        TransferTaka taka;
        taka.TakaNo = PlainText(rs.Fields(0).Value());
        taka.ItemName = PlainText(rs.Fields(1).Value());
        taka.Mtrs = rs.Fields(2).Value().toDouble();
        taka.Wt = rs.Fields(3).Value().toDouble();
        taka.Rate = rs.Fields(4).Value().toDouble();
        taka.Amount = rs.Fields(5).Value().toDouble();
        taka.Remarks = PlainText(rs.Fields(6).Value());
        taka.GradeName = PlainText(rs.Fields(7).Value());
        taka.DesignNo = PlainText(rs.Fields(8).Value());
        taka.ShadeName = PlainText(rs.Fields(9).Value());
        takas << taka;
        rs.MoveNext();
    }
    return takas;
}
